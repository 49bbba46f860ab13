#include "runtime/Locale.h"

#include <QLocale>

namespace rt {

LocaleSettings& locale() {
    static LocaleSettings settings;
    return settings;
}

namespace {

bool isPatternLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

// The first character of a date or time pattern that separates two fields: the one that the
// run time's "/" or ":" stands for.
QChar firstSeparator(const QString& qtFormat, QChar fallback) {
    bool quoted = false;
    bool seenField = false;
    for (QChar c : qtFormat) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        if (isPatternLetter(c)) {
            seenField = true;
        } else if (seenField && c != u' ') {
            return c;
        }
    }
    return fallback;
}

}  // namespace

QString fromQtDateTimeFormat(const QString& qtFormat, QChar dateSeparator, QChar timeSeparator) {
    QString out;
    int i = 0;
    const int n = int(qtFormat.size());
    while (i < n) {
        const QChar c = qtFormat[i];
        if (c == u'\'') {
            // Qt's quoted literal ('' is a quote) becomes the run time's double-quoted one.
            int j = i + 1;
            if (j < n && qtFormat[j] == u'\'') {
                out += QStringLiteral("\"'\"");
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
            const QChar quote = literal.contains(u'"') ? u'\'' : u'"';
            out += quote + literal + quote;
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
            default:
                if (c == dateSeparator && c != u' ') {
                    out += QString(run, u'/');
                } else if (c == timeSeparator && c != u' ') {
                    out += QString(run, u':');
                } else if (isPatternLetter(c)) {
                    out += u'"' + QString(run, c) + u'"';
                } else {
                    out += QString(run, c);
                }
                break;
        }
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

    const QString qtShortDate = qtLocale.dateFormat(QLocale::ShortFormat);
    const QString qtLongDate = qtLocale.dateFormat(QLocale::LongFormat);
    const QString qtShortTime = qtLocale.timeFormat(QLocale::ShortFormat);
    const QString qtLongTime = qtLocale.timeFormat(QLocale::LongFormat);
    s.dateSeparator = firstSeparator(qtShortDate, u'/');
    s.timeSeparator = firstSeparator(qtLongTime, u':');

    s.shortDateFormat = fromQtDateTimeFormat(qtShortDate, s.dateSeparator, s.timeSeparator);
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
