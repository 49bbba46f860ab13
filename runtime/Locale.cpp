#include "runtime/Locale.h"

#include <QLocale>
#include <algorithm>
#include <iterator>

namespace rt {

LocaleSettings& locale() {
    static LocaleSettings settings;
    return settings;
}

namespace {

constexpr QChar ArabicDecimalSeparator = u'\u066B';
constexpr QChar ArabicThousandSeparator = u'\u066C';

enum class Field { None, Date, Time, Other };

Field fieldOf(QChar c) {
    switch (c.unicode()) {
        case u'd':
        case u'M':
        case u'y':
            return Field::Date;
        case u'h':
        case u'H':
        case u'm':
        case u's':
        case u'z':
        case u'a':
        case u'A':
        case u'p':
        case u'P':
            return Field::Time;
        default:
            return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ? Field::Other
                                                                        : Field::None;
    }
}

bool canSeparate(QChar c) {
    return !c.isLetterOrNumber() && !c.isSpace() && c.category() != QChar::Other_Format &&
           c != u'\'';
}

// The first character of a pattern that stands between two of its fields: the one that the
// run time's "/" (or ":") stands for.
QChar firstSeparator(const QString& qtFormat, QChar fallback) {
    bool quoted = false;
    bool seenField = false;
    for (QChar c : qtFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (fieldOf(c) == Field::Date || fieldOf(c) == Field::Time) {
            seenField = true;
        } else if (seenField && canSeparate(c)) {
            return c;
        }
    }
    return fallback;
}

QString quoted(const QString& literal) {
    const QChar quote = literal.contains(u'"') ? u'\'' : u'"';
    return quote + literal + quote;
}

// A short date pattern that names its month or has no separator between its fields cannot be
// typed back; it becomes the numeric pattern of the same field order.
QString numericShortDate(const QString& pattern, QChar separator) {
    const bool named = pattern.contains(QStringLiteral("MMM"));
    const int d = int(pattern.indexOf(u'd'));
    const int m = int(pattern.indexOf(u'M'));
    const int y = int(pattern.indexOf(u'y'));
    if (d < 0 || m < 0 || y < 0) return QStringLiteral("M/d/yyyy");
    if (!named && pattern.count(u'/') == 2 && separator != u' ') return pattern;
    struct Part {
        int at;
        QString text;
    };
    Part parts[] = {{d, pattern.count(u'd') >= 2 ? QStringLiteral("dd") : QStringLiteral("d")},
                    {m, pattern.count(u'M') >= 2 ? QStringLiteral("MM") : QStringLiteral("M")},
                    {y, pattern.count(u'y') <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy")}};
    std::sort(std::begin(parts), std::end(parts),
              [](const Part& a, const Part& b) { return a.at < b.at; });
    return parts[0].text + u'/' + parts[1].text + u'/' + parts[2].text;
}

}  // namespace

QString fromQtDateTimeFormat(const QString& qtFormat, QChar dateSeparator, QChar timeSeparator) {
    QString out;
    Field last = Field::None;
    qsizetype i = 0;
    const qsizetype n = qtFormat.size();
    while (i < n) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            // Qt's quoted literal ('' being a quote) becomes the run time's quoted literal.
            qsizetype j = i + 1;
            if (j < n && qtFormat[j] == u'\'') {
                out += quoted(QStringLiteral("'"));
                i = j + 1;
                continue;
            }
            QString literal;
            while (j < n) {
                if (qtFormat[j] == u'\'') {
                    if (j + 1 < n && qtFormat[j + 1] == u'\'') {
                        literal += u'\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += qtFormat[j++];
            }
            out += quoted(literal);
            i = j + 1;
            continue;
        }
        int run = 1;
        while (i + run < n && qtFormat[i + run] == c) ++run;
        switch (c.unicode()) {
            case u'd':
                out += QString(qMin(run, 4), u'd');
                break;
            case u'M':
                out += QString(qMin(run, 4), u'M');
                break;
            case u'y':
                out += run <= 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
                break;
            case u'h':
            case u'H':
                out += QString(qMin(run, 2), u'h');
                break;
            case u'm':
                out += QString(qMin(run, 2), u'n');
                break;
            case u's':
                out += QString(qMin(run, 2), u's');
                break;
            case u'z':
                out += run >= 3 ? QStringLiteral("zzz") : QStringLiteral("z");
                break;
            case u'a':
            case u'A':
                out += QStringLiteral("AMPM");
                if (i + run < n && (qtFormat[i + run] == u'p' || qtFormat[i + run] == u'P')) {
                    ++run;
                }
                break;
            case u't':
                // Time zone names have no place in the run time's patterns.
                break;
            default: {
                // Only a separator between two fields of its own kind becomes "/" or ":".
                const Field next = i + run < n ? fieldOf(qtFormat[i + run]) : Field::None;
                const QString same(run, c);
                if (c == timeSeparator && last == Field::Time && next == Field::Time) {
                    out += QString(run, u':');
                } else if (c == dateSeparator && last == Field::Date && next == Field::Date) {
                    out += QString(run, u'/');
                } else if (fieldOf(c) == Field::Other || c == u'/' || c == u':' || c == u'"') {
                    out += quoted(same);
                } else {
                    out += same;
                }
                i += run;
                continue;
            }
        }
        last = fieldOf(c);
        i += run;
    }
    return out.trimmed();
}

LocaleSettings settingsFromQLocale(const QLocale& qtLocale) {
    LocaleSettings s;
    const QString decimal = qtLocale.decimalPoint();
    if (decimal.size() == 1) s.decimalSeparator = decimal[0];
    const QString group = qtLocale.groupSeparator();
    if (group.size() == 1) s.thousandSeparator = group[0];
    // Where Qt has the Arabic separators, the desktops the windows are made for write numbers
    // with "." and "," (and Latin digits).
    if (s.decimalSeparator == ArabicDecimalSeparator) s.decimalSeparator = u'.';
    if (s.thousandSeparator == ArabicThousandSeparator) s.thousandSeparator = u',';

    const QString qtShortDate = qtLocale.dateFormat(QLocale::ShortFormat);
    const QString qtLongDate = qtLocale.dateFormat(QLocale::LongFormat);
    const QString qtShortTime = qtLocale.timeFormat(QLocale::ShortFormat);
    const QString qtLongTime = qtLocale.timeFormat(QLocale::LongFormat);
    s.dateSeparator = firstSeparator(qtShortDate, u'/');
    s.timeSeparator = firstSeparator(qtShortTime, firstSeparator(qtLongTime, u':'));

    s.shortDateFormat = numericShortDate(
        fromQtDateTimeFormat(qtShortDate, s.dateSeparator, s.timeSeparator), s.dateSeparator);
    s.longDateFormat = fromQtDateTimeFormat(qtLongDate, s.dateSeparator, s.timeSeparator);
    s.shortTimeFormat = fromQtDateTimeFormat(qtShortTime, s.dateSeparator, s.timeSeparator);
    s.longTimeFormat = fromQtDateTimeFormat(qtLongTime, s.dateSeparator, s.timeSeparator);
    const QString am = qtLocale.amText();
    const QString pm = qtLocale.pmText();
    if (!am.isEmpty()) s.timeAMString = am;
    if (!pm.isEmpty()) s.timePMString = pm;
    return s;
}

void loadSystemLocale() {
    locale() = settingsFromQLocale(QLocale::system());
}

ScopedLocale::ScopedLocale(const LocaleSettings& settings) : saved_(locale()) {
    locale() = settings;
}

ScopedLocale::~ScopedLocale() {
    locale() = saved_;
}

}  // namespace rt
