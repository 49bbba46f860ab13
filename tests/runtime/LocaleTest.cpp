#include <QLocale>

#include "Rows.h"
#include "runtime/Locale.h"

namespace {

struct PatternRow {
    const char* name;
    QString qtPattern;
    QChar dateSeparator;
    QChar timeSeparator;
    QString pattern;
};
QVTEST_PRINTS_NAME(PatternRow);

class FromQtPattern : public testing::TestWithParam<PatternRow> {};

TEST_P(FromQtPattern, TranslatesIntoTheRunTimeNotation) {
    const PatternRow& row = GetParam();
    EXPECT_EQ(rt::fromQtDateTimeFormat(row.qtPattern, row.dateSeparator, row.timeSeparator),
              row.pattern);
}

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
    EXPECT_EQ(s.timeSeparator, row.qtLocale.language() == QLocale::Finnish ? u'.' : u':');
    EXPECT_EQ(s.shortDateFormat, row.shortDateFormat);
    EXPECT_EQ(s.longTimeFormat, row.longTimeFormat);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, SettingsFromQtLocale,
    testing::Values(LocaleRow{"UnitedStates", QLocale(QLocale::English, QLocale::UnitedStates),
                              u'.', u'/', "M/d/yy", "h:nn:ss AMPM"},
                    LocaleRow{"UnitedKingdom", QLocale(QLocale::English, QLocale::UnitedKingdom),
                              u'.', u'/', "dd/MM/yyyy", "hh:nn:ss"},
                    LocaleRow{"Germany", QLocale(QLocale::German, QLocale::Germany), u',', u'.',
                              "dd/MM/yy", "hh:nn:ss"},
                    LocaleRow{"FinlandDotsForBoth", QLocale(QLocale::Finnish, QLocale::Finland),
                              u',', u'.', "d/M/yyyy", "h:nn:ss"},
                    LocaleRow{"JapanYearFirst", QLocale(QLocale::Japanese, QLocale::Japan), u'.',
                              u'/', "yyyy/MM/dd", QStringLiteral("h\u6642nn\u5206ss\u79d2")},
                    // A month name cannot be typed back: the short date becomes numeric.
                    LocaleRow{"PlainCNamesItsMonth", QLocale::c(), u'.', u'/', "d/MM/yyyy",
                              "hh:nn:ss"}),
    RowName());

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

TEST(ScopedLocale, RestoresThePreviousSettings) {
    const rt::LocaleSettings before = rt::locale();
    {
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
    rt::ScopedLocale keep(rt::locale());
    rt::locale().decimalSeparator = u'#';
    rt::loadSystemLocale();
    const rt::LocaleSettings expected = rt::settingsFromQLocale(QLocale::system());
    EXPECT_EQ(rt::locale().decimalSeparator, expected.decimalSeparator);
    EXPECT_EQ(rt::locale().shortDateFormat, expected.shortDateFormat);
    EXPECT_EQ(rt::locale().longTimeFormat, expected.longTimeFormat);
}

}  // namespace
