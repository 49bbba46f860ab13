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

bool isDirectionMark(QChar c) {
    return c.category() == QChar::Other_Format;
}

// The first character of a pattern that stands between two of its fields with nothing but
// blanks beside it: the one that the run time's "/" (or ":") stands for.
QChar firstSeparator(const QString& qtFormat, QChar fallback) {
    bool quoted = false;
    bool seenField = false;
    QChar separator;
    bool other = false;  // something else stands between the two fields
    for (QChar c : qtFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            other = true;
            continue;
        }
        if (quoted) continue;
        if (fieldOf(c) == Field::Date || fieldOf(c) == Field::Time) {
            if (seenField && !separator.isNull() && !other) return separator;
            seenField = true;
            separator = QChar();
            other = false;
        } else if (c.isSpace() || isDirectionMark(c)) {
            continue;
        } else if (canSeparate(c) && separator.isNull()) {
            separator = c;
        } else {
            other = true;
        }
    }
    return fallback;
}

QString quoted(const QString& literal) {
    const QChar quote = literal.contains(u'"') ? u'\'' : u'"';
    return quote + literal + quote;
}

// The run time's pattern with its two-digit year written with four digits.
QString withFourDigitYear(const QString& pattern) {
    QString out;
    QChar quote;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (!quote.isNull() || c == u'"' || c == u'\'') {
            if (c == quote)
                quote = QChar();
            else if (quote.isNull())
                quote = c;
            out += c;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        out += c == u'y' && run <= 2 ? QStringLiteral("yyyy") : pattern.mid(i, run);
        i += run;
    }
    return out;
}

// A short date pattern that names its month or has no separator between its fields cannot be
// typed back; it becomes the numeric pattern of the same field order. The year has four digits.
QString numericShortDate(const QString& pattern, QChar separator) {
    const bool named = pattern.contains(QStringLiteral("MMM"));
    const int d = int(pattern.indexOf(u'd'));
    const int m = int(pattern.indexOf(u'M'));
    const int y = int(pattern.indexOf(u'y'));
    if (d < 0 || m < 0 || y < 0) return QStringLiteral("M/d/yyyy");
    if (!named && pattern.count(u'/') == 2 && separator != u' ') return withFourDigitYear(pattern);
    struct Part {
        int at;
        QString text;
    };
    Part parts[] = {{d, pattern.count(u'd') >= 2 ? QStringLiteral("dd") : QStringLiteral("d")},
                    {m, pattern.count(u'M') >= 2 ? QStringLiteral("MM") : QStringLiteral("M")},
                    {y, QStringLiteral("yyyy")}};
    std::sort(std::begin(parts), std::end(parts),
              [](const Part& a, const Part& b) { return a.at < b.at; });
    return parts[0].text + u'/' + parts[1].text + u'/' + parts[2].text;
}

// A run time pattern that is the clock time with seconds and at most an AM/PM marker before or
// after it.
bool isClockTime(QString pattern) {
    if (pattern.startsWith(QStringLiteral("AMPM ")))
        pattern.remove(0, 5);
    else if (pattern.endsWith(QStringLiteral(" AMPM")))
        pattern.chop(5);
    return pattern == QStringLiteral("h:nn:ss") || pattern == QStringLiteral("hh:nn:ss");
}

// The clock time with seconds in the run time's notation made of a Qt short time pattern: its
// hour, minutes and seconds, and its AM/PM marker before or after them as it has it (its day
// period "B", which Qt writes as the letter, counting as one).
QString clockTime(const QString& qtShortTime) {
    QString hour = QStringLiteral("hh");
    bool hourSeen = false;
    int marker = 0;  // -1 before the clock, 1 after it
    bool quoted = false;
    for (qsizetype i = 0; i < qtShortTime.size();) {
        const QChar c = qtShortTime[i];
        qsizetype run = 1;
        while (i + run < qtShortTime.size() && qtShortTime[i + run] == c) ++run;
        if (c == u'\'') {
            quoted = !quoted;
            run = 1;
        } else if (!quoted && (c == u'h' || c == u'H') && !hourSeen) {
            hour = run >= 2 ? QStringLiteral("hh") : QStringLiteral("h");
            hourSeen = true;
        } else if (!quoted && (c == u'a' || c == u'A' || c == u'B') && marker == 0) {
            marker = hourSeen ? 1 : -1;
        }
        i += run;
    }
    const QString clock = hour + QStringLiteral(":nn:ss");
    if (marker < 0) return QStringLiteral("AMPM ") + clock;
    if (marker > 0) return clock + QStringLiteral(" AMPM");
    return clock;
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
                if (isDirectionMark(c)) {
                    i += run;
                    continue;
                }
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
    if (!isClockTime(s.longTimeFormat)) s.longTimeFormat = clockTime(qtShortTime);
    const QString am = qtLocale.amText();
    const QString pm = qtLocale.pmText();
    if (!am.isEmpty()) s.timeAMString = am;
    if (!pm.isEmpty()) s.timePMString = pm;
    s.dateLocale = withLatinDigits(qtLocale);
    s.firstDayOfWeek = qtLocale.firstDayOfWeek();
    return s;
}

QLocale withLatinDigits(const QLocale& qtLocale) {
    const QString latin = QStringLiteral("0");
    if (qtLocale.zeroDigit() == latin) return qtLocale;
    // Of those, the one that names the most months as the locale does (ar_SA: ar_LY, not the
    // Maghreb's ar_DZ).
    QLocale best(QLocale::English, QLocale::UnitedStates);
    int bestNames = -1;
    for (const QLocale& l :
         QLocale::matchingLocales(qtLocale.language(), qtLocale.script(), QLocale::AnyTerritory)) {
        if (l.zeroDigit() != latin) continue;
        int names = 0;
        for (int month = 1; month <= 12; ++month)
            names += l.monthName(month) == qtLocale.monthName(month) ? 1 : 0;
        if (names > bestNames) {
            best = l;
            bestNames = names;
        }
    }
    return best;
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
