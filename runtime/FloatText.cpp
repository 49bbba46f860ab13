#include "runtime/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "runtime/Locale.h"
#include "runtime/Parse.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 80-bit extended format");

namespace rt {

namespace {

constexpr int kFirstDigits = 18;
constexpr int kShownDigits = 15;

// The significant digits of |value| (no trailing zeros) and E such that the magnitude is
// 0.d1d2d3... x 10^E, after the two roundings of the general format.
struct Digits {
    char d[kFirstDigits + 1];
    int count;
    int exponent;
};

Digits generalDigits(long double magnitude) {
    // The exact binary value rounded once to 18 significant digits, ties to even. A value that
    // is exactly a double (nearly every value the windows show) takes the double conversion:
    // the same correctly rounded digits, many times faster than the extended one.
    char buf[64];
    const double asDouble = static_cast<double>(magnitude);
    const auto res = static_cast<long double>(asDouble) == magnitude
                         ? std::to_chars(buf, buf + sizeof buf, asDouble,
                                         std::chars_format::scientific, kFirstDigits - 1)
                         : std::to_chars(buf, buf + sizeof buf, magnitude,
                                         std::chars_format::scientific, kFirstDigits - 1);
    *res.ptr = '\0';
    // buf holds "d.ddddddddddddddddde[+-]xx".
    Digits out{};
    int k = 0;
    out.d[k++] = buf[0];
    const char* p = buf + 2;
    while (*p != 'e') out.d[k++] = *p++;
    const int exp10 = std::atoi(p + 1);
    out.exponent = exp10 + 1;

    // Then cut to 15 digits, the 16th deciding (half up).
    bool up = out.d[kShownDigits] >= '5';
    int n = kShownDigits;
    if (up) {
        int i = n - 1;
        while (i >= 0 && out.d[i] == '9') {
            out.d[i] = '0';
            --i;
        }
        if (i < 0) {
            // All nines: the carry adds a digit in front.
            out.d[0] = '1';
            for (int j = 1; j < n; ++j) out.d[j] = '0';
            ++out.exponent;
        } else {
            ++out.d[i];
        }
    }
    while (n > 1 && out.d[n - 1] == '0') --n;
    out.count = n;
    out.d[n] = '\0';
    return out;
}

}  // namespace

QString floatText(long double value) {
    return floatText(value, locale().decimalSeparator);
}

QString floatText(long double value, QChar decimalSeparator) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0) return QStringLiteral("0");

    const Digits g = generalDigits(std::fabs(value));
    const int e = g.exponent;
    // At most a sign, 15 digits, 14 zeros or "0." and 3 zeros, a separator and "E-4951".
    char16_t out[48];
    int n = 0;
    const auto put = [&](const char* digits, int count) {
        for (int i = 0; i < count; ++i) out[n++] = char16_t(digits[i]);
    };
    const auto zeros = [&](int count) {
        for (int i = 0; i < count; ++i) out[n++] = u'0';
    };
    if (value < 0) out[n++] = u'-';

    if (e > kShownDigits || e < -3) {
        put(g.d, 1);
        if (g.count > 1) {
            out[n++] = decimalSeparator.unicode();
            put(g.d + 1, g.count - 1);
        }
        out[n++] = u'E';
        const int shown = e - 1;
        if (shown < 0) out[n++] = u'-';
        char exponent[8];
        const auto res = std::to_chars(exponent, exponent + sizeof exponent, std::abs(shown));
        put(exponent, int(res.ptr - exponent));
    } else if (e <= 0) {
        out[n++] = u'0';
        out[n++] = decimalSeparator.unicode();
        zeros(-e);
        put(g.d, g.count);
    } else if (g.count <= e) {
        put(g.d, g.count);
        zeros(e - g.count);
    } else {
        put(g.d, e);
        out[n++] = decimalSeparator.unicode();
        put(g.d + e, g.count - e);
    }
    return QString(reinterpret_cast<const QChar*>(out), n);
}

QString localDecimals(const QString& pointText) {
    const QChar separator = locale().decimalSeparator;
    if (separator == u'.') return pointText;
    QString text = pointText;
    return text.replace(u'.', separator);
}

QString localNumber(const QString& pointText) {
    return withDecimalSeparator(pointText, u'.', locale().decimalSeparator);
}

QString withDecimalSeparator(const QString& text, QChar from, QChar to) {
    if (from == to || !isFloatText(text, from)) return text;
    QString out = text;
    return out.replace(from, to);
}

QString intText(qint64 value) {
    return QString::number(value);
}

QString hexText(qint64 value) {
    return QString::number(quint64(value), 16).toUpper();
}

QString hexText(qint64 value, int digits) {
    QString text = hexText(value);
    if (text.size() < digits) text.prepend(QString(digits - text.size(), u'0'));
    return text;
}

}  // namespace rt
