/*
 * Checks the runtime's locale layer against Qt's locale data with parameterized Google Test
 * suites. Each row struct carries a name that RowName() turns into the test name, and each TEST_P
 * reads one row through GetParam(). The suites cover four areas: turning Qt date/time patterns
 * into the runtime notation, building LocaleSettings from a QLocale, writing and reading dates and
 * times under an installed locale, and the month names and number separators given to widgets.
 * Tests that change the process-wide settings returned by rt::locale() do so through
 * rt::ScopedLocale, which puts the previous settings back when the scope ends.
 */
#include <QDate>
#include <QLocale>

#include "Rows.h"
#include "runtime/DateTime.h"
#include "runtime/Locale.h"

namespace {

// One translation case: the Qt pattern, the locale's date and time separators it is read with, and
// the runtime pattern expected back.
struct PatternRow {
    const char* name;
    QString qtPattern;
    // A character equal to this separator between date fields becomes '/' in the result, so
    // "dd.MM.yy" read with '.' gives "dd/MM/yy".
    QChar dateSeparator;
    // A character equal to this separator between time fields becomes ':' in the result, so
    // "HH.mm" read with '.' gives "hh:nn".
    QChar timeSeparator;
    QString pattern;
};
QVTEST_PRINTS_NAME(PatternRow);

class FromQtPattern : public testing::TestWithParam<PatternRow> {};

// The rows fix the mapping. Qt minutes "mm" become "nn" and "HH" becomes "hh". AP or ap becomes
// "AMPM". The zone letter 't' is dropped together with the blank before it. Single-quoted text
// becomes double-quoted, and a doubled quote becomes a quoted single quote. For example, "h:mm:ss
// AP t" gives "h:nn:ss AMPM".
TEST_P(FromQtPattern, TranslatesIntoTheRunTimeNotation) {
    const PatternRow& row = GetParam();
    EXPECT_EQ(rt::fromQtDateTimeFormat(row.qtPattern, row.dateSeparator, row.timeSeparator),
              row.pattern);
}

// A separator character that does not sit between two fields stays as written, as in "d. MMMM". A
// '/' that is not the locale's date separator is quoted so that it stays a literal. Latin letters
// with no runtime meaning are quoted, while letters of other scripts pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FromQtPattern,
    testing::Values(PatternRow{"DayMonthYear", "dd/MM/yyyy", u'/', u':', "dd/MM/yyyy"},
                    PatternRow{"DottedShortYear", "dd.MM.yy", u'.', u':', "dd/MM/yy"},
                    PatternRow{"MonthDayYear", "M/d/yy", u'/', u':', "M/d/yy"},
                    PatternRow{"IsoDate", "yyyy-MM-dd", u'-', u':', "yyyy/MM/dd"},
                    PatternRow{"LongDate", "dddd, d MMMM yyyy", u'/', u':', "dddd, d MMMM yyyy"},
                    PatternRow{"TwelveHourClock", "h:mm:ss AP t", u'/', u':', "h:nn:ss AMPM"},
                    PatternRow{"TwentyFourHourClock", "HH:mm:ss t", u'/', u':', "hh:nn:ss"},
                    PatternRow{"LowerCaseMarker", "h:mm ap", u'/', u':', "h:nn AMPM"},
                    PatternRow{"DottedTime", "HH.mm", u'/', u'.', "hh:nn"},
                    PatternRow{"Milliseconds", "HH:mm:ss.zzz", u'/', u':', "hh:nn:ss.zzz"},
                    PatternRow{"QuotedText", "d 'de' MMMM 'de' yyyy", u'/', u':',
                               "d \"de\" MMMM \"de\" yyyy"},
                    PatternRow{"QuotedQuote", "hh''mm", u'/', u':', "hh\"'\"nn"},
                    PatternRow{"SameSeparatorForDateAndTime", "d.M.yyyy H.mm.ss", u'.', u'.',
                               "d/M/yyyy h:nn:ss"},
                    PatternRow{"SeparatorNotBetweenFieldsStays", "dddd, d. MMMM yyyy", u'.', u':',
                               "dddd, d. MMMM yyyy"},
                    PatternRow{"SlashThatIsNotTheSeparatorIsQuoted", "dd/MM/yyyy", u'.', u':',
                               "dd\"/\"MM\"/\"yyyy"},
                    PatternRow{"OtherLettersAreQuoted", "H.mm 'Uhr'", u'/', u'.', "h:nn \"Uhr\""},
                    PatternRow{"LettersOfOtherScriptsStay", QStringLiteral("H\u6642mm\u5206"), u'/',
                               u':', QStringLiteral("h\u6642nn\u5206")}),
    RowName());

// Expected LocaleSettings fields for one QLocale. The time separator is not stored in the row; the
// test derives it from the language.
struct LocaleRow {
    const char* name;
    QLocale qtLocale;
    QChar decimalSeparator;
    QChar dateSeparator;
    QString shortDateFormat;
    QString longTimeFormat;
};
QVTEST_PRINTS_NAME(LocaleRow);

class SettingsFromQtLocale : public testing::TestWithParam<LocaleRow> {};

TEST_P(SettingsFromQtLocale, ReadsSeparatorsAndPatterns) {
    const LocaleRow& row = GetParam();
    const rt::LocaleSettings s = rt::settingsFromQLocale(row.qtLocale);
    EXPECT_EQ(s.decimalSeparator, row.decimalSeparator);
    EXPECT_EQ(s.dateSeparator, row.dateSeparator);
    // Among these rows only Finnish has '.' between time fields, so every other row expects ':'.
    EXPECT_EQ(s.timeSeparator, row.qtLocale.language() == QLocale::Finnish ? u'.' : u':');
    EXPECT_EQ(s.shortDateFormat, row.shortDateFormat);
    EXPECT_EQ(s.longTimeFormat, row.longTimeFormat);
}

// The patterns come out in runtime notation with '/' standing for the date separator. Germany, for
// example, keeps '.' as its dateSeparator, yet its short date reads "dd/MM/yyyy".
INSTANTIATE_TEST_SUITE_P(
    Locales, SettingsFromQtLocale,
    testing::Values(LocaleRow{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates),
                              u'.', u'/', "M/d/yyyy", "h:nn:ss AMPM"},
                    LocaleRow{"UnitedKingdom", QLocale(QLocale::English, QLocale::UnitedKingdom),
                              u'.', u'/', "dd/MM/yyyy", "hh:nn:ss"},
                    LocaleRow{"Germany", QLocale(QLocale::German, QLocale::Germany), u',', u'.',
                              "dd/MM/yyyy", "hh:nn:ss"},
                    LocaleRow{"FinlandDotsForBoth", QLocale(QLocale::Finnish, QLocale::Finland),
                              u',', u'.', "d/M/yyyy", "h:nn:ss"},
                    LocaleRow{"JapanYearFirst", QLocale(QLocale::Japanese, QLocale::Japan), u'.',
                              u'/', "yyyy/MM/dd", "h:nn:ss"},
                    // A month name cannot be typed back: the short date becomes numeric.
                    LocaleRow{"PlainCNamesItsMonth", QLocale::c(), u'.', u'/', "d/MM/yyyy",
                              "hh:nn:ss"}),
    RowName());

struct DateTimeRow {
    const char* name;  // the locale's
    QString date;      // 2 March 1890 in the short date
    QString evening;   // 23:43:00 in the long time
    QString morning;   // 09:05:07 in the long time
    // Expected rt::locale().timeSeparator once the locale is installed. It is '.' for fi_FI,
    // da_DK, id_ID and si_LK.
    QChar timeSeparator;
    // Expected first day of the week, counted as Qt counts it.
    Qt::DayOfWeek firstDayOfWeek;
};
QVTEST_PRINTS_NAME(DateTimeRow);

class DatesAndTimesOfALocale : public testing::TestWithParam<DateTimeRow> {};

// What a locale's dates and times look like as the desktops the windows are made for write
// them: four-digit years in the locale's order of fields, separator and leading zeros, no
// direction marks, the clock time with seconds and the locale's AM/PM text only; both read back.
// The date widgets write 0-9 and begin the week on the locale's first day.
TEST_P(DatesAndTimesOfALocale, AreWrittenAsTheDesktopWritesThem) {
    const DateTimeRow& row = GetParam();
    // Asserting that name() gives the row name back stops the row if Qt resolves the name to a
    // different locale. Without this check the row would silently test some other locale's data.
    const QLocale qtLocale(QString::fromLatin1(row.name));
    ASSERT_EQ(qtLocale.name(), QString::fromLatin1(row.name));
    // Installs the derived settings for the rest of the test. Every rt:: call below reads them
    // through rt::locale().
    const rt::ScopedLocale scoped(rt::settingsFromQLocale(qtLocale));
    // Day 2 and month 3 differ, so the field order shows in the text: en_US writes "3/2/1890" and
    // en_GB writes "02/03/1890".
    const rt::TDateTime date = rt::encodeDate(1890, 3, 2);
    // 23:43 shows the 12-hour form (11:43 PM). 09:05:07 shows whether the hour keeps its leading
    // zero ("9" or "09").
    const rt::TDateTime evening = rt::encodeTime(23, 43, 0, 0);
    const rt::TDateTime morning = rt::encodeTime(9, 5, 7, 0);
    EXPECT_EQ(rt::dateToText(date), row.date);
    EXPECT_EQ(rt::timeToText(evening), row.evening);
    EXPECT_EQ(rt::timeToText(morning), row.morning);
    EXPECT_EQ(rt::locale().timeSeparator, row.timeSeparator);
    // Round trips: the text dateToText writes must parse back to the same TDateTime, both through
    // parseDate and through parseDateTime.
    EXPECT_EQ(rt::parseDate(rt::dateToText(date)), date);
    EXPECT_EQ(rt::parseDateTime(rt::dateToText(date)), date);
    // A date and a time joined by one blank parse to the date with its time part replaced by the
    // evening time.
    EXPECT_EQ(rt::parseDateTime(rt::dateToText(date) + u' ' + rt::timeToText(evening)),
              rt::replaceTime(date, evening));
    EXPECT_EQ(rt::parseTime(rt::timeToText(evening)), evening);
    EXPECT_EQ(rt::parseTime(rt::timeToText(morning)), morning);
    // dateLocale is the QLocale the date widgets format with. The rows expect it to write ASCII
    // digits for every locale listed, so the fixed pattern always gives "02-03-1890".
    const QLocale& widgets = rt::locale().dateLocale;
    EXPECT_EQ(widgets.zeroDigit(), QStringLiteral("0"));
    EXPECT_EQ(widgets.toString(QDate(1890, 3, 2), QStringLiteral("dd-MM-yyyy")),
              QStringLiteral("02-03-1890"));
    EXPECT_EQ(rt::locale().firstDayOfWeek, row.firstDayOfWeek);
}

// Sunday = 7, Saturday = 6, Monday = 1, as Qt counts them.
INSTANTIATE_TEST_SUITE_P(
    Locales, DatesAndTimesOfALocale,
    testing::Values(DateTimeRow{"C", "2/03/1890", "23:43:00", "09:05:07", u':', Qt::Monday},
                    DateTimeRow{"en_US", "3/2/1890", "11:43:00 PM", "9:05:07 AM", u':', Qt::Sunday},
                    DateTimeRow{"en_GB", "02/03/1890", "23:43:00", "09:05:07", u':', Qt::Monday},
                    DateTimeRow{"de_DE", "02.03.1890", "23:43:00", "09:05:07", u':', Qt::Monday},
                    DateTimeRow{"fr_FR", "02/03/1890", "23:43:00", "09:05:07", u':', Qt::Monday},
                    DateTimeRow{"tr_TR", "2.03.1890", "23:43:00", "09:05:07", u':', Qt::Monday},
                    DateTimeRow{"ru_RU", "02.03.1890", "23:43:00", "09:05:07", u':', Qt::Monday},
                    DateTimeRow{"sv_SE", "1890-03-02", "23:43:00", "09:05:07", u':', Qt::Monday},
                    DateTimeRow{"fi_FI", "2.3.1890", "23.43.00", "9.05.07", u'.', Qt::Monday},
                    DateTimeRow{"da_DK", "02.03.1890", "23.43.00", "09.05.07", u'.', Qt::Monday},
                    DateTimeRow{"id_ID", "02/03/1890", "23.43.00", "09.05.07", u'.', Qt::Sunday},
                    DateTimeRow{"es_ES", "2/3/1890", "23:43:00", "9:05:07", u':', Qt::Monday},
                    DateTimeRow{"ja_JP", "1890/03/02", "23:43:00", "9:05:07", u':', Qt::Sunday},
                    DateTimeRow{"ko_KR", "1890.3.2", QStringLiteral("\uC624\uD6C4 11:43:00"),
                                QStringLiteral("\uC624\uC804 9:05:07"), u':', Qt::Sunday},
                    DateTimeRow{"zh_TW", "1890/3/2", QStringLiteral("\u4E0B\u5348 11:43:00"),
                                QStringLiteral("\u4E0A\u5348 9:05:07"), u':', Qt::Sunday},
                    DateTimeRow{"th_TH", "2/3/1890", "23:43:00", "09:05:07", u':', Qt::Sunday},
                    DateTimeRow{"ar_SA", "2/3/1890", QStringLiteral("11:43:00 \u0645"),
                                QStringLiteral("9:05:07 \u0635"), u':', Qt::Sunday},
                    DateTimeRow{"ar_EG", "2/3/1890", QStringLiteral("11:43:00 \u0645"),
                                QStringLiteral("9:05:07 \u0635"), u':', Qt::Saturday},
                    DateTimeRow{"fa_IR", "1890/3/2", "23:43:00", "9:05:07", u':', Qt::Saturday},
                    DateTimeRow{"hi_IN", "2/3/1890", "11:43:00 pm", "9:05:07 am", u':', Qt::Sunday},
                    DateTimeRow{"bn_BD", "2/3/1890", "11:43:00 PM", "9:05:07 AM", u':', Qt::Sunday},
                    DateTimeRow{"si_LK", "1890-03-02", "23.43.00", "09.05.07", u'.', Qt::Monday},
                    // A word or a point after the date.
                    DateTimeRow{"bg_BG", QStringLiteral("2.03.1890 \u0433."), "23:43:00", "9:05:07",
                                u':', Qt::Monday},
                    DateTimeRow{"sr_RS", "2.3.1890.", "23:43:00", "09:05:07", u':', Qt::Monday}),
    RowName());

// One locale and how it is expected to write 2 March 1890 with the month's full name.
struct MonthNameRow {
    const char* name;  // the locale's
    QString date;      // 2 March 1890 with the month's name, as the date widgets write it
};
QVTEST_PRINTS_NAME(MonthNameRow);

class MonthsOfTheDateWidgets : public testing::TestWithParam<MonthNameRow> {};

// The date widgets name the months as the locale does, also where they write 0-9 in place of
// the locale's own digits; where no locale of its language writes 0-9, in English.
TEST_P(MonthsOfTheDateWidgets, AreNamedAsTheLocaleNamesThem) {
    const MonthNameRow& row = GetParam();
    const QLocale qtLocale(QString::fromLatin1(row.name));
    ASSERT_EQ(qtLocale.name(), QString::fromLatin1(row.name));
    const rt::LocaleSettings s = rt::settingsFromQLocale(qtLocale);
    // The fixed pattern "d MMMM yyyy" and the ASCII digits pin down everything except the month
    // name. Here fa_IR and bn_BD expect the English name.
    EXPECT_EQ(s.dateLocale.toString(QDate(1890, 3, 2), QStringLiteral("d MMMM yyyy")), row.date);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MonthsOfTheDateWidgets,
    testing::Values(MonthNameRow{"en_US", "2 March 1890"},
                    MonthNameRow{"de_DE", QStringLiteral("2 M\u00E4rz 1890")},
                    MonthNameRow{"ja_JP", QStringLiteral("2 3\u6708 1890")},
                    MonthNameRow{"hi_IN", QStringLiteral("2 \u092E\u093E\u0930\u094D\u091A 1890")},
                    MonthNameRow{"ar_SA", QStringLiteral("2 \u0645\u0627\u0631\u0633 1890")},
                    MonthNameRow{"ar_EG", QStringLiteral("2 \u0645\u0627\u0631\u0633 1890")},
                    MonthNameRow{"fa_IR", "2 March 1890"}, MonthNameRow{"bn_BD", "2 March 1890"}),
    RowName());

// Expected decimal and thousands separators for one locale, given by name.
struct SeparatorRow {
    const char* name;
    QChar decimalSeparator;
    QChar thousandSeparator;
};
QVTEST_PRINTS_NAME(SeparatorRow);

class NumberSeparators : public testing::TestWithParam<SeparatorRow> {};

// The separators a locale's numbers are read and written with; Qt's Arabic ones (U+066B,
// U+066C) are "." and "," as the desktops the windows are made for have them.
TEST_P(NumberSeparators, AreTheLocalesWithLatinPunctuation) {
    const SeparatorRow& row = GetParam();
    // fr_FR, ru_RU and sv_SE expect Qt's space characters as the thousands separator, kept
    // unchanged. The Arabic-script rows expect '.' and ','.
    const rt::LocaleSettings s = rt::settingsFromQLocale(QLocale(QString::fromUtf8(row.name)));
    EXPECT_EQ(s.decimalSeparator, row.decimalSeparator);
    EXPECT_EQ(s.thousandSeparator, row.thousandSeparator);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, NumberSeparators,
    testing::Values(SeparatorRow{"C", u'.', u','}, SeparatorRow{"en_US", u'.', u','},
                    SeparatorRow{"de_DE", u',', u'.'}, SeparatorRow{"fr_FR", u',', u'\u202F'},
                    SeparatorRow{"tr_TR", u',', u'.'}, SeparatorRow{"ru_RU", u',', u'\u00A0'},
                    SeparatorRow{"sv_SE", u',', u'\u00A0'}, SeparatorRow{"ar_SA", u'.', u','},
                    SeparatorRow{"ar_EG", u'.', u','}, SeparatorRow{"fa_IR", u'.', u','},
                    SeparatorRow{"ur_PK", u'.', u','}),
    RowName());

// Settings installed in an inner scope are visible through rt::locale() until the scope closes.
// After that, the values copied beforehand are back.
TEST(ScopedLocale, RestoresThePreviousSettings) {
    const rt::LocaleSettings before = rt::locale();
    {
        // Default-constructed settings with two fields changed. Every other field keeps
        // LocaleSettings' defaults.
        rt::LocaleSettings comma;
        comma.decimalSeparator = u',';
        comma.shortDateFormat = "dd/MM/yyyy";
        rt::ScopedLocale scoped(comma);
        EXPECT_EQ(rt::locale().decimalSeparator, u',');
        EXPECT_EQ(rt::locale().shortDateFormat, "dd/MM/yyyy");
    }
    EXPECT_EQ(rt::locale().decimalSeparator, before.decimalSeparator);
    EXPECT_EQ(rt::locale().shortDateFormat, before.shortDateFormat);
}

TEST(LoadSystemLocale, FillsTheSettingsFromTheSystemLocale) {
    // keep copies the current settings and restores them at exit, so loading the machine's locale
    // does not leak into later tests.
    rt::ScopedLocale keep(rt::locale());
    // The field is changed first so that the comparison below shows loadSystemLocale overwrote it
    // rather than left it as it was.
    rt::locale().decimalSeparator = u'#';
    rt::loadSystemLocale();
    // The expectation comes from the same conversion applied to QLocale::system(), so the test
    // holds whatever locale the machine has.
    const rt::LocaleSettings expected = rt::settingsFromQLocale(QLocale::system());
    EXPECT_EQ(rt::locale().decimalSeparator, expected.decimalSeparator);
    EXPECT_EQ(rt::locale().shortDateFormat, expected.shortDateFormat);
    EXPECT_EQ(rt::locale().longTimeFormat, expected.longTimeFormat);
}

}  // namespace
