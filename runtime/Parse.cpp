#include "runtime/Parse.h"

#include <locale.h>

#include <cerrno>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "runtime/Errors.h"
#include "runtime/Locale.h"
#include "runtime/Text.h"

namespace rt {

namespace {

// Checks the float grammar and rewrites the number as plain ASCII for strtold:
// blanks, [+|-], digits with at most one separator (at least one digit or the separator),
// [E|e [+|-] digits...], blanks. An exponent without digits counts as 0.
bool normaliseFloat(const QString& text, QChar separator, std::string& ascii) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    ascii.clear();
    while (i < n && text[i] == u' ') ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') ascii += '-';
        ++i;
    }
    bool mantissa = false;
    bool seenSeparator = false;
    std::string digits;
    while (i < n) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits += char(c.unicode());
            mantissa = true;
        } else if (c == separator && !seenSeparator) {
            digits += '.';
            seenSeparator = true;
            mantissa = true;
        } else {
            break;
        }
        ++i;
    }
    if (!mantissa) return false;
    // "." alone, or "5." / ".5": strtold wants a digit on one side.
    ascii += '0';
    ascii += digits;
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        ++i;
        std::string exponent;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            if (text[i] == u'-') exponent += '-';
            ++i;
        }
        bool any = false;
        while (i < n && text[i] >= u'0' && text[i] <= u'9') {
            exponent += char(text[i].unicode());
            any = true;
            ++i;
        }
        if (any) {
            ascii += 'e';
            ascii += exponent;
        }
    }
    while (i < n && text[i] == u' ') ++i;
    return i == n;
}

// The value of a checked ASCII number, correctly rounded to extended precision, read
// in the C locale whatever the process locale is.
bool extendedValue(const std::string& ascii, long double& value) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    errno = 0;
    char* end = nullptr;
    const long double v = strtold_l(ascii.c_str(), &end, cLocale);
    if (end != ascii.c_str() + ascii.size()) return false;
    // ERANGE on underflow still gives the nearest value (0 or a denormal); only an
    // infinity is out of range.
    if (std::isinf(v)) return false;
    value = v;
    return true;
}

}  // namespace

bool isFloatText(const QString& text, QChar decimalSeparator) {
    std::string ascii;
    return normaliseFloat(text, decimalSeparator, ascii);
}

namespace {

bool parseExtended(const QString& text, long double& value) {
    std::string ascii;
    if (!normaliseFloat(text, locale().decimalSeparator, ascii)) return false;
    return extendedValue(ascii, value);
}

// Integer scan shared by the throwing and the lenient parses.
struct IntScan {
    bool whole = false;   // the whole text is one number of the type
    quint64 partial = 0;  // magnitude of the digits read before the first misfit
    quint64 bits = 0;     // the value's bits, two's complement, when whole
};

// maxDecimal: the largest magnitude of a non-negative decimal; a negative one may be one
// more. Hexadecimal digits fill the type's bits (so "$FFFFFFFF" is -1 in 32 bits).
IntScan scanInt(const QString& text, int bitsInType) {
    const quint64 maxPositive = (quint64(1) << (bitsInType - 1)) - 1;
    const quint64 maxHex =
        bitsInType == 64 ? std::numeric_limits<quint64>::max() : (quint64(1) << bitsInType) - 1;
    IntScan scan;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && text[i] == u' ') ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    bool hex = false;
    if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    const quint64 limit = hex ? maxHex : maxPositive + (negative ? 1 : 0);
    const quint64 base = hex ? 16 : 10;
    quint64 magnitude = 0;
    bool any = false;
    while (i < n) {
        const char16_t c = text[i].unicode();
        quint64 digit;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (hex && c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (hex && c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        } else {
            break;
        }
        if (magnitude > (limit - digit) / base) break;  // this digit would not fit
        magnitude = magnitude * base + digit;
        any = true;
        ++i;
    }
    scan.partial = magnitude;
    scan.whole = any && i == n;
    if (scan.whole) scan.bits = negative ? quint64(0) - magnitude : magnitude;
    return scan;
}

[[noreturn]] void throwInvalidInteger(const QString& text) {
    throw EConvertError(QString::fromLatin1(msg::InvalidInteger).arg(text));
}

}  // namespace

bool tryParseFloat(const QString& text, float& target) {
    long double v;
    if (!parseExtended(text, v)) return false;
    if (std::fabs(v) > FLT_MAX) return false;
    target = float(v);
    return true;
}

bool tryParseFloat(const QString& text, double& target) {
    long double v;
    if (!parseExtended(text, v)) return false;
    if (std::fabs(v) > DBL_MAX) return false;
    target = double(v);
    return true;
}

bool tryParseFloat(const QString& text, long double& target) {
    long double v;
    if (!parseExtended(text, v)) return false;
    target = v;
    return true;
}

long double parseFloat(const QString& text) {
    long double v;
    if (!parseExtended(text, v)) {
        throw EConvertError(QString::fromLatin1(msg::InvalidFloat).arg(text));
    }
    return v;
}

int parseIntLenient(const QString& text) {
    const IntScan scan = scanInt(text, 32);
    return scan.whole ? int(quint32(scan.bits)) : int(scan.partial);
}

qint64 parseInt64Lenient(const QString& text) {
    const IntScan scan = scanInt(text, 64);
    return scan.whole ? qint64(scan.bits) : qint64(scan.partial);
}

int parseInt(const QString& text) {
    const IntScan scan = scanInt(text, 32);
    if (!scan.whole) throwInvalidInteger(text);
    return int(quint32(scan.bits));
}

qint64 parseInt64(const QString& text) {
    const IntScan scan = scanInt(text, 64);
    if (!scan.whole) throwInvalidInteger(text);
    return qint64(scan.bits);
}

bool parseBool(const QString& text) {
    double number = 0;
    if (tryParseFloat(text, number)) return number != 0;
    if (sameText(text, QStringLiteral("True"))) return true;
    if (sameText(text, QStringLiteral("False"))) return false;
    throw EConvertError(QString::fromLatin1(msg::InvalidBoolean).arg(text));
}

double variantToDouble(const QString& text) {
    double v = 0;
    if (!tryParseFloat(text, v)) {
        throw EVariantTypeCastError(QString::fromLatin1(msg::VariantToDouble));
    }
    return v;
}

}  // namespace rt
