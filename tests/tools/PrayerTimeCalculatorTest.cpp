/*
 * Tests TPrayerTimeCalculator, which writes into a PrayerResults table it is given: names at even
 * entries and hh:nn times at odd ones, with Midnight in the last pair. The Select methods turn
 * item texts into the method, Asr and high-latitude indices. FillPrayerResultTable computes a
 * day's times, and ComputePrayerHours gives them as hours. ComputeMidnightText derives midnight
 * from the Sunrise and Sunset texts already in the table. ApplyCustomMethodParams reads edit texts
 * into the custom row. Clock formatting, wrapping helpers, angle reduction and a comparison with
 * an outside data file are checked as well.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <QTextStream>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "runtime/Locale.h"
#include "tools/PrayerTimeCalculator.h"

namespace {

const char* const Karachi = "University of Islamic Sciences, Karachi";
const char* const Isna = "Islamic Society of North America (ISNA)";
const char* const Mwl = "Muslim World League (MWL)";
const char* const Makkah = "Umm al-Qura, Makkah";
const char* const Egypt = "Egyptian General Authority of Survey";
const char* const Kuwait = "Kuwait";
const char* const Custom = "Custom Setting";
const char* const Shafii = "Shafii (standard)";
const char* const Hanafi = "Hanafi";
const char* const NoAdjustment = "No adjustment";
const char* const MiddleOfNight = "Middle Of Night";
const char* const SeventhOfNight = "Seventh Of Night";
const char* const AngleBased = "Angle/60th Of Night";

// Midnight is written in the long time format, so this format gives texts such as "23:47:00".
rt::LocaleSettings clockLocale() {
    rt::LocaleSettings s;
    s.longTimeFormat = QStringLiteral("hh:nn:ss");
    return s;
}

struct DayCase {
    const char* name;
    const char* method;
    const char* asr;
    const char* highLatitude;
    double latitude;
    double longitude;
    double timeZone;
    int year, month, day;
    // Fajr, Sunrise, Dhuhr, Asr, Sunset, Maghrib, Isha; then Midnight ("fails" when it fails).
    std::array<const char*, 7> times;
    const char* midnight;
};

QVTEST_PRINTS_NAME(DayCase);

// One row a day, kept as laid out.
// clang-format off
const DayCase dayCases[] = {
    {"Kuwait 14 June 2020", Kuwait, Shafii, NoAdjustment, 29.0825, 48.130278, 3, 2020, 6, 14,
     {"03:13", "04:48", "11:48", "15:21", "18:48", "18:48", "20:19"}, "23:47:00"},
    {"Umm al-Qura 14 June 2020", Makkah, Shafii, NoAdjustment, 29.0825, 48.130278, 3, 2020, 6, 14,
     {"03:10", "04:48", "11:48", "15:21", "18:48", "18:48", "20:18"}, "23:47:00"},
    {"Kuwait 21 December 2020 Shafii", Kuwait, Shafii, NoAdjustment, 29.0825, 48.130278, 3,
     2020, 12, 21, {"05:12", "06:37", "11:46", "14:36", "16:54", "16:54", "18:17"}, "23:45:00"},
    {"Kuwait 21 December 2020 Hanafi", Kuwait, Hanafi, NoAdjustment, 29.0825, 48.130278, 3,
     2020, 12, 21, {"05:12", "06:37", "11:46", "15:18", "16:54", "16:54", "18:17"}, "23:45:00"},
    {"60 N no adjustment", Mwl, Shafii, NoAdjustment, 60, 10, 1, 2020, 6, 21,
     {"", "02:56", "12:22", "17:04", "21:48", "21:48", ""}, "00:21:00"},
    {"60 N middle of night", Mwl, Shafii, MiddleOfNight, 60, 10, 1, 2020, 6, 21,
     {"00:22", "02:56", "12:22", "17:04", "21:48", "21:48", "00:22"}, "00:21:00"},
    {"60 N seventh of night", Mwl, Shafii, SeventhOfNight, 60, 10, 1, 2020, 6, 21,
     {"02:12", "02:56", "12:22", "17:04", "21:48", "21:48", "22:32"}, "00:21:00"},
    {"60 N angle over 60", Mwl, Shafii, AngleBased, 60, 10, 1, 2020, 6, 21,
     {"01:23", "02:56", "12:22", "17:04", "21:48", "21:48", "23:15"}, "00:21:00"},
    {"70 N polar day", Kuwait, Shafii, NoAdjustment, 70, 20, 2, 2020, 6, 21,
     {"", "", "12:42", "17:55", "", "", ""}, "fails"},
};
// clang-format on

class PrayerDay : public ::testing::TestWithParam<DayCase> {};

TEST_P(PrayerDay, TextsOfTheDay) {
    const DayCase& c = GetParam();
    rt::ScopedLocale locale(clockLocale());
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectAsrJuristicMethod(QString::fromUtf8(c.asr));
    calc.SelectHighLatitudeMethod(QString::fromUtf8(c.highLatitude));
    calc.SelectCalculationMethod(QString::fromUtf8(c.method));
    // The midnight name is set beforehand and checked at the end, which shows that neither call
    // rewrites it.
    results[MidnightNameEntry] = QStringLiteral("Midnight");
    calc.FillPrayerResultTable(rt::encodeDate(c.year, c.month, c.day), c.latitude, c.longitude,
                               c.timeZone);

    const QStringList names{"Fajr", "Sunrise", "Dhuhr", "Asr", "Sunset", "Maghrib", "Isha"};
    for (int i = 0; i < 7; ++i) {
        // Entry 2i holds the name of time i and entry 2i + 1 its text.
        EXPECT_EQ(results[2 * i], names[i]);
        EXPECT_EQ(results[2 * i + 1], QString::fromUtf8(c.times[i])) << names[i].toStdString();
    }
    if (QString::fromUtf8(c.midnight) == QStringLiteral("fails")) {
        // On failure the midnight text keeps whatever it held before.
        results[MidnightTextEntry] = QStringLiteral("before");
        EXPECT_THROW(calc.ComputeMidnightText(), rt::EConvertError);
        EXPECT_EQ(results[MidnightTextEntry], QStringLiteral("before"));
    } else {
        calc.ComputeMidnightText();
        EXPECT_EQ(results[MidnightTextEntry], QString::fromUtf8(c.midnight));
    }
    EXPECT_EQ(results[MidnightNameEntry], QStringLiteral("Midnight"));
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, PrayerDay, ::testing::ValuesIn(dayCases),
                         qvtest::RowName{});

TEST(PrayerTimeCalculator, JulianDayOfTheKuwaitExample) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectCalculationMethod(QString::fromUtf8(Kuwait));
    calc.FillPrayerResultTable(rt::encodeDate(2020, 6, 14), 29.0825, 48.130278, 3);
    // Filling also stores the Julian day and the calendar date as fields of the calculator.
    EXPECT_NEAR(calc.julianDay, 2459014.3663048, 1e-7);
    EXPECT_EQ(calc.year, 2020);
    EXPECT_EQ(calc.month, 6);
    EXPECT_EQ(calc.day, 14);
}

TEST(PrayerTimeCalculator, UmmAlQuraIshaIsNinetyMinutesAfterMaghrib) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectCalculationMethod(QString::fromUtf8(Makkah));
    calc.FillPrayerResultTable(rt::encodeDate(2020, 6, 14), 29.0825, 48.130278, 3);
    PrayerHours hours;
    calc.ComputePrayerHours(hours);
    EXPECT_NEAR(hours[Maghrib], 18.7937, 1e-4);
    // Umm al-Qura's Isha is a count of minutes (90) after Maghrib, so it lies exactly 1.5 hours
    // later.
    EXPECT_DOUBLE_EQ(hours[Isha], hours[Maghrib] + 1.5);
}

TEST(PrayerTimeCalculator, MethodTableAtStart) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    // Rows 0 to 6 are Karachi, ISNA, MWL, Makkah, Egypt, Kuwait and Custom. Every row puts Maghrib
    // 0 minutes after sunset, and only row 3 gives Isha in minutes.
    const double fajr[] = {18, 15, 18, 18.5, 19.5, 18, 18};
    const double isha[] = {18, 15, 17, 90, 17.5, 17.5, 18};
    for (int i = 0; i < TPrayerTimeCalculator::MethodCount; ++i) {
        SCOPED_TRACE(i);
        const CalculationMethodParams& row = calc.methodTable[i];
        EXPECT_EQ(row.fajrAngle, fajr[i]);
        EXPECT_TRUE(row.maghribIsMinutes);
        EXPECT_EQ(row.maghribValue, 0);
        EXPECT_EQ(row.ishaIsMinutes, i == 3);
        EXPECT_EQ(row.ishaValue, isha[i]);
    }
    EXPECT_EQ(calc.methodIndex, 0);
    EXPECT_EQ(calc.asrMethod, 0);
    EXPECT_EQ(calc.highLatitudeMethod, 0);
    EXPECT_EQ(calc.dhuhrOffsetMinutes, 0);
    // A new calculator leaves every result entry empty.
    for (const QString& entry : results) EXPECT_TRUE(entry.isEmpty());
}

struct SelectionCase {
    const char* name;
    const char* item;
    int expected;
};

TEST(PrayerTimeCalculator, SelectCalculationMethod) {
    const SelectionCase cases[] = {
        {"Karachi", Karachi, 0},
        {"ISNA", Isna, 1},
        {"MWL", Mwl, 2},
        {"Makkah", Makkah, 3},
        {"Egypt", Egypt, 4},
        {"Kuwait", Kuwait, 5},
        {"Custom", Custom, 6},
        {"no key word", "Some other method", 5},
        {"empty", "", 5},
        {"lower case", "isna", 1},
        {"upper case", "UMM AL-QURA, MAKKAH", 3},
        // The first test that holds wins.
        {"two key words", "Kuwait or Karachi", 0},
    };
    for (const auto& c : cases) {
        PrayerResults results;
        TPrayerTimeCalculator calc(results);
        // The start index 2 differs from every expected value, so each case shows a write. Text
        // with no key word, even empty text, selects 5 (Kuwait). Matching ignores case.
        calc.methodIndex = 2;
        calc.SelectCalculationMethod(QString::fromUtf8(c.item));
        EXPECT_EQ(calc.methodIndex, c.expected) << c.name;
    }
}

TEST(PrayerTimeCalculator, MethodNamesAreLowerCasedWithoutTheUsersLocale) {
    const QLocale saved;
    // Lowering "ISNA" with Turkish rules would give a dotless i and miss the key word; index 1
    // shows the lowering ignores the default locale. The locale is restored before the checks.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.SelectCalculationMethod(QStringLiteral("ISNA"));
    const int isna = calc.methodIndex;
    calc.SelectAsrJuristicMethod(QStringLiteral("HANAFI"));
    const int hanafi = calc.asrMethod;
    calc.SelectHighLatitudeMethod(QStringLiteral("MIDDLE OF NIGHT"));
    const int middle = calc.highLatitudeMethod;
    QLocale::setDefault(saved);
    EXPECT_EQ(isna, 1);
    EXPECT_EQ(hanafi, 1);
    EXPECT_EQ(middle, 1);
}

TEST(PrayerTimeCalculator, SelectAsrJuristicMethod) {
    const SelectionCase cases[] = {
        {"Shafii", Shafii, 0}, {"Hanafi", Hanafi, 1},  {"upper case", "HANAFI", 1},
        {"empty", "", 0},      {"other", "Maliki", 0},
    };
    for (const auto& c : cases) {
        PrayerResults results;
        TPrayerTimeCalculator calc(results);
        // Starting from 1 shows that only "Hanafi" in any case selects 1; every other text, empty
        // included, resets to 0.
        calc.asrMethod = 1;
        calc.SelectAsrJuristicMethod(QString::fromUtf8(c.item));
        EXPECT_EQ(calc.asrMethod, c.expected) << c.name;
    }
}

TEST(PrayerTimeCalculator, SelectHighLatitudeMethodComparesWholeTexts) {
    const SelectionCase cases[] = {
        {"none", NoAdjustment, 0},
        {"middle", MiddleOfNight, 1},
        {"seventh", SeventhOfNight, 2},
        {"angle", AngleBased, 3},
        {"other case", "SEVENTH OF NIGHT", 2},
        {"trailing blank", "Seventh Of Night ", 0},
        {"part of a text", "Middle", 0},
        {"empty", "", 0},
    };
    for (const auto& c : cases) {
        PrayerResults results;
        TPrayerTimeCalculator calc(results);
        // The whole text must match, ignoring case; a trailing blank or part of an item falls back
        // to 0.
        calc.highLatitudeMethod = 3;
        calc.SelectHighLatitudeMethod(QString::fromUtf8(c.item));
        EXPECT_EQ(calc.highLatitudeMethod, c.expected) << c.name;
    }
}

TEST(PrayerTimeCalculator, HighLatitudeNightFraction) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    const double expected[] = {0, 0.5, 1.0 / 7.0, 18.0 / 60, 0};
    for (int m = 0; m < 5; ++m) {
        calc.highLatitudeMethod = static_cast<std::int8_t>(m);
        // With an angle of 18, rule 0 gives 0, rule 1 a half, rule 2 a seventh and rule 3 18/60 of
        // the night; an unknown rule 4 gives 0.
        EXPECT_DOUBLE_EQ(calc.HighLatitudeNightFraction(18), expected[m]) << m;
    }
}

// The text is rounded to the nearest minute and wrapped into one day: 23 h 59.6 min rounds to
// 24:00, shown as 00:00; -0.25 h becomes 23:45; NaN gives an empty text.
TEST(PrayerTimeCalculator, FormatClockText) {
    const struct {
        const char* name;
        double hours;
        const char* text;
    } cases[] = {
        {"whole hour", 5, "05:00"},
        {"rounds down", 5 + 29.49 / 60, "05:29"},
        {"rounds up", 5 + 29.51 / 60, "05:30"},
        {"23 h 59.6 min", 23 + 59.6 / 60, "00:00"},
        {"minus a quarter hour", -0.25, "23:45"},
        {"past 24 h", 24.364863, "00:22"},
        {"several days", 50.5, "02:30"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), ""},
        // The half minute added is the double just below 1/120: a time half a minute past a
        // minute lies a little short of the next one in extended precision.
        {"seven and a half minutes", 0.125, "00:07"},
        {"half a minute before midnight", -0.0083333333333333922, "23:59"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TPrayerTimeCalculator::FormatClockText(c.hours), QString::fromUtf8(c.text))
            << c.name;
}

TEST(PrayerTimeCalculator, WrapHelpers) {
    EXPECT_EQ(TPrayerTimeCalculator::WrapHours(25), 1);
    EXPECT_EQ(TPrayerTimeCalculator::WrapHours(-1), 23);
    EXPECT_EQ(TPrayerTimeCalculator::WrapDegrees(-90), 270);
    EXPECT_EQ(TPrayerTimeCalculator::WrapDegrees(720.5), 0.5);
    EXPECT_TRUE(
        std::isnan(TPrayerTimeCalculator::WrapHours(std::numeric_limits<double>::quiet_NaN())));
    // Every bit as the formula gives it with the run time's floor, signed zeros, values next to
    // whole periods and values too large for a day included.
    const auto formula = [](double a, long double period) {
        // Reference formula with a long double period; a negative remainder gets one period added
        // back.
        long double r = a - period * std::floor(a / period);
        if (r < 0) r += period;
        return static_cast<double>(r);
    };
    const auto bits = [](double v) {
        // Every NaN maps to 1, so NaNs compare equal whatever their bits. Other values are
        // compared bit for bit, which tells 0.0 from -0.0.
        return std::isnan(v) ? std::uint64_t(1) : std::bit_cast<std::uint64_t>(v);
    };
    const double values[] = {0.0,
                             -0.0,
                             1e-300,
                             -1e-300,
                             0.5,
                             -0.5,
                             23.5,
                             24,
                             -24,
                             std::nextafter(24.0, 0.0),
                             std::nextafter(-24.0, 0.0),
                             std::nextafter(360.0, 1000.0),
                             -1e-17,
                             1e15 + 0.5,
                             1.1e20,
                             -1.1e20,
                             1e300,
                             -1e300,
                             std::numeric_limits<double>::infinity()};
    for (const double v : values) {
        SCOPED_TRACE(v);
        EXPECT_EQ(bits(TPrayerTimeCalculator::WrapHours(v)), bits(formula(v, 24)));
        EXPECT_EQ(bits(TPrayerTimeCalculator::WrapDegrees(v)), bits(formula(v, 360)));
    }
}

TEST(PrayerTimeCalculator, MidnightNeedsBothTimes) {
    const struct {
        const char* name;
        const char* sunrise;
        const char* sunset;
        const char* midnight;
    } cases[] = {
        {"usual night", "04:48", "18:48", "23:47:00"},
        {"sunset after midnight", "02:00", "00:30", "13:14:00"},
        // 6 h 59 min + 6 h 41 min: half is 6 h 50 min exactly.
        {"whole half night", "06:41", "17:00", "23:50:00"},
        {"whole half night in summer", "04:48", "18:49", "23:48:00"},
        // 6 h 59 min + 6 h 42 min: half is 6 h 50.5 min, truncated.
        {"half a minute over", "06:42", "17:00", "23:50:00"},
        // 4 h 59 min + 4 h 40 min: half is 4 h 49.5 min, truncated.
        {"half a minute dropped", "04:40", "19:00", "23:49:00"},
        {"longest night", "23:59", "00:00", "23:59:00"},
        {"no night", "00:00", "23:59", "23:59:00"},
        {"sunrise empty", "", "18:48", "fails"},
        {"sunset empty", "04:48", "", "fails"},
        {"not a time", "04:48", "18.48", "fails"},
        {"minutes past 59", "04:60", "18:48", "fails"},
    };
    rt::ScopedLocale locale(clockLocale());
    for (const auto& c : cases) {
        PrayerResults results;
        TPrayerTimeCalculator calc(results);
        // Entry 3 is Sunrise's text and entry 9 Sunset's.
        results[3] = QString::fromUtf8(c.sunrise);
        results[9] = QString::fromUtf8(c.sunset);
        results[MidnightTextEntry] = QStringLiteral("kept");
        // Worked example: sunset 18:48 to 23:59 is 5 h 11 min; with sunrise 04:48 that makes 9 h
        // 59 min, whose half 4 h 59.5 min truncates to 4 h 59 min, and 18:48 plus that gives
        // 23:47.
        if (QString::fromUtf8(c.midnight) == QStringLiteral("fails")) {
            EXPECT_THROW(calc.ComputeMidnightText(), rt::EConvertError) << c.name;
            // A missing or malformed time throws and leaves the entry as it was.
            EXPECT_EQ(results[MidnightTextEntry], QStringLiteral("kept")) << c.name;
        } else {
            calc.ComputeMidnightText();
            EXPECT_EQ(results[MidnightTextEntry], QString::fromUtf8(c.midnight)) << c.name;
        }
    }
}

TEST(PrayerTimeCalculator, MidnightUsesTheLongTimeFormat) {
    rt::LocaleSettings s;
    s.longTimeFormat = QStringLiteral("h:nn:ss AMPM");
    rt::ScopedLocale locale(s);
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    results[3] = QStringLiteral("04:48");
    results[9] = QStringLiteral("18:48");
    calc.ComputeMidnightText();
    // Sunset 18:48 with sunrise 04:48 gives 23:47, shown in the twelve-hour format.
    EXPECT_EQ(results[MidnightTextEntry], QStringLiteral("11:47:00 PM"));
}

CustomMethodTexts defaultEdits(const char* method) {
    // Texts in the order method, Dhuhr minutes, Maghrib minutes, Isha minutes, Fajr angle, Maghrib
    // angle, Isha angle.
    return {QString::fromUtf8(method), "1.0", "1.0", "1.0", "18", "1.0", "17.5"};
}

TEST(PrayerTimeCalculator, ApplyCustomMethodParamsWithTheDefaultTexts) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    CustomMethodTexts edits = defaultEdits(Kuwait);
    edits.ishaMinutes = QStringLiteral("7");
    calc.ApplyCustomMethodParams(edits);
    // The Isha-minutes text is rewritten before use: "1.0" here, "90.0" when Umm al-Qura is the
    // method.
    EXPECT_EQ(edits.ishaMinutes, QStringLiteral("1.0"));
    EXPECT_EQ(calc.dhuhrOffsetMinutes, 1);
    // Row 6 is the custom row: Fajr at 18 degrees, Maghrib at a 1-degree angle, Isha at 17.5
    // degrees, and the custom method selected.
    const CalculationMethodParams& row = calc.methodTable[6];
    EXPECT_EQ(row.fajrAngle, 18);
    EXPECT_FALSE(row.maghribIsMinutes);
    EXPECT_EQ(row.maghribValue, 1);
    EXPECT_FALSE(row.ishaIsMinutes);
    EXPECT_EQ(row.ishaValue, 17.5);
    EXPECT_EQ(calc.methodIndex, 6);
    // The other rows never change.
    EXPECT_EQ(calc.methodTable[5].ishaValue, 17.5);
    EXPECT_FALSE(calc.methodTable[5].ishaIsMinutes);
}

TEST(PrayerTimeCalculator, ApplyCustomMethodParamsStopsAtTheFirstBadText) {
    const struct {
        const char* name;
        const char* method;
        int badEdit;  // index in dhuhr, maghrib min, isha min, fajr, maghrib angle, isha angle; -1
                      // none
        const char* ishaMinutesText;
        double dhuhr;
        double fajr;
        bool maghribIsMinutes;
        double maghrib;
        bool ishaIsMinutes;
        double isha;
        int methodIndex;
    } cases[] = {
        {"Umm al-Qura writes 90", Makkah, 4, "90.0", 1, 16, true, 1, true, 90, 6},
        {"bad Dhuhr minutes", Kuwait, 0, "1.0", 0, 18, true, 0, false, 18, 0},
        {"bad Maghrib minutes", Kuwait, 1, "1.0", 1, 18, true, 0, false, 18, 0},
        {"bad Fajr angle", Kuwait, 3, "1.0", 1, 18, true, 1, true, 1, 6},
        {"bad Isha angle", Kuwait, 5, "1.0", 1, 16, false, 1, true, 1, 6},
        {"nothing selected", "", -1, "1.0", 1, 16, false, 1, false, 17.5, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PrayerResults results;
        TPrayerTimeCalculator calc(results);
        CustomMethodTexts edits{
            QString::fromUtf8(c.method), "1.0", "1.0", "1.0", "16", "1.0", "17.5"};
        QString* fields[] = {&edits.dhuhrMinutes, &edits.maghribMinutes, &edits.ishaMinutes,
                             &edits.fajrAngle,    &edits.maghribAngle,   &edits.ishaAngle};
        // "x" fails conversion in whichever field the row names.
        if (c.badEdit >= 0) *fields[c.badEdit] = QStringLiteral("x");
        calc.ApplyCustomMethodParams(edits);
        EXPECT_EQ(edits.ishaMinutes, QString::fromUtf8(c.ishaMinutesText));
        const CalculationMethodParams& row = calc.methodTable[6];
        EXPECT_EQ(calc.dhuhrOffsetMinutes, c.dhuhr);
        EXPECT_EQ(row.fajrAngle, c.fajr);
        EXPECT_EQ(row.maghribIsMinutes, c.maghribIsMinutes);
        EXPECT_EQ(row.maghribValue, c.maghrib);
        EXPECT_EQ(row.ishaIsMinutes, c.ishaIsMinutes);
        EXPECT_EQ(row.ishaValue, c.isha);
        EXPECT_EQ(calc.methodIndex, c.methodIndex);
    }
}

TEST(PrayerTimeCalculator, DhuhrMinutesAreAdded) {
    PrayerResults results;
    TPrayerTimeCalculator calc(results);
    calc.dhuhrOffsetMinutes = 5;
    calc.SelectCalculationMethod(QString::fromUtf8(Kuwait));
    calc.FillPrayerResultTable(rt::encodeDate(2020, 6, 14), 29.0825, 48.130278, 3);
    // Entry 5 is Dhuhr's text: 11:48 plus 5 minutes.
    EXPECT_EQ(results[5], QStringLiteral("11:53"));
}

TEST(PrayerTimeCalculator, ResetLeavesNamesAndNoTimes) {
    PrayerResults results;
    results.fill(QStringLiteral("old"));
    TPrayerTimeCalculator calc(results);
    calc.ResetPrayerResultTable();
    const QStringList names{"Fajr",   "Sunrise", "Dhuhr", "Asr",
                            "Sunset", "Maghrib", "Isha",  "Midnight"};
    // Reset writes all eight names, Midnight included, and empties every time text.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(results[2 * i], names[i]);
        EXPECT_TRUE(results[2 * i + 1].isEmpty()) << i;
    }
}

// Angles beyond a turn, from the custom method's angles and the latitude, give the times of the
// same angles within one: whole turns come off the sines and cosines, for negative angles too,
// up to the largest arguments reduced by the calculator itself (ten turns, some 63 radians) and
// beyond them (a hundred turns), where the library reduces them.
TEST(PrayerTimeCalculator, AnglesBeyondATurnGiveTheSameTimes) {
    const struct {
        const char* name;
        const char* highLatitude;
        double latitude;
        double longitude;
        double timeZone;
        // The latitude's turns go north for a place north of the sun's path, south for one
        // south of it, which keeps |latitude - declination| the same angle for the Asr.
        double side;
    } places[] = {
        {"Kuwait", NoAdjustment, 29.0825, 48.130278, 3, 1},
        {"60 N", SeventhOfNight, 60, 10, 1, 1},
        {"Cape Town", NoAdjustment, -33.9249, 18.4241, 2, -1},
        {"60 S", SeventhOfNight, -60, -45, -3, -1},
    };
    const rt::TDateTime days[] = {rt::encodeDate(2020, 3, 20), rt::encodeDate(2020, 6, 21),
                                  rt::encodeDate(2020, 9, 22), rt::encodeDate(2020, 12, 21),
                                  rt::encodeDate(1900, 1, 1),  rt::encodeDate(2100, 7, 4)};
    for (const auto& place : places) {
        for (const rt::TDateTime day : days) {
            const auto computed = [&](int turns, PrayerResults& results, PrayerHours& hours) {
                TPrayerTimeCalculator calc(results);
                calc.SelectHighLatitudeMethod(QString::fromUtf8(place.highLatitude));
                calc.SelectCalculationMethod(QString::fromUtf8(Custom));
                // Fajr at 180 - 18 + 360 n degrees, Maghrib and Isha at 1 and 17.5 - 360 n.
                const double turn = 360.0 * turns;
                // Each angle moves by whole turns, and the latitude by the same number of turns
                // toward the place's side.
                calc.methodTable[TPrayerTimeCalculator::CustomMethod] = {18 - turn, false, 1 - turn,
                                                                         false, 17.5 - turn};
                calc.FillPrayerResultTable(day, place.latitude + place.side * turn, place.longitude,
                                           place.timeZone);
                calc.ComputePrayerHours(hours);
            };
            PrayerResults plain;
            PrayerHours plainHours;
            computed(0, plain, plainHours);
            // The plain day must have every time, or comparing empty texts would prove nothing.
            for (int i = 0; i < PrayerTimeCount; ++i) EXPECT_FALSE(plain[2 * i + 1].isEmpty());
            for (const int turns : {1, 10, 100}) {
                SCOPED_TRACE(std::string(place.name) + ", day " + std::to_string(day) + ", " +
                             std::to_string(turns) + " turns");
                PrayerResults results;
                PrayerHours hours;
                computed(turns, results, hours);
                for (int i = 0; i < PrayerTimeCount; ++i) {
                    EXPECT_EQ(results[2 * i + 1], plain[2 * i + 1]) << PrayerTimeNames[i].name;
                    // The hours must agree within 1e-9 h, and the minute texts exactly.
                    EXPECT_NEAR(hours[i], plainHours[i], 1e-9) << PrayerTimeNames[i].name;
                }
            }
        }
    }
}

// The outside check: times of an independent implementation, kept as data beside this file.
// Rows under a header whose last column is "high_latitude" are computed with that high-latitude
// item, the others with none.
TEST(PrayerTimeCalculator, AgreesWithAnIndependentImplementation) {
    // Columns: place, latitude, longitude, time zone, method, Asr item, date as y-m-d, six times
    // as h:m:s, and under a high-latitude header the rule's item.
    QFile file(QStringLiteral(QT_TESTCASE_SOURCEDIR "/tools/data/adhan_reference_times.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << file.fileName().toStdString();
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    QSet<QString> places;
    QSet<QString> methods;
    QSet<QString> highLatitudeItems;
    int rows = 0;
    // High-latitude rows by what the rule does there: Fajr or Isha has no time of its own (the
    // twilight does not end), the rule moves a time that exists, or it changes nothing.
    int twilightNeverEnds = 0;
    int ruleMovesATime = 0;
    int ruleChangesNothing = 0;
    qsizetype columns = 0;
    bool highLatitude = false;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(u'#') || line.trimmed().isEmpty()) continue;
        const QStringList f = line.split(u';');
        // A header row sets the column count and the high-latitude mode for the rows after it.
        if (f[0] == QStringLiteral("place")) {
            columns = f.size();
            highLatitude = f.last() == QStringLiteral("high_latitude");
            ASSERT_EQ(columns, highLatitude ? 14 : 13) << line.toStdString();
            continue;
        }
        ASSERT_GT(columns, 0) << "a row before the first header: " << line.toStdString();
        ASSERT_EQ(f.size(), columns) << line.toStdString();
        SCOPED_TRACE(line.toStdString());
        const QString item = highLatitude ? f[13] : QString::fromUtf8(NoAdjustment);
        const QStringList ymd = f[6].split(u'-');
        const rt::TDateTime date = rt::encodeDate(ymd[0].toInt(), ymd[1].toInt(), ymd[2].toInt());
        struct Day {
            PrayerHours hours;
            int highLatitudeMethod;
            bool ishaIsMinutes;
            double fajrFraction;  // of the night, under the high-latitude rule
            double ishaFraction;
        };
        // Selects the row's Asr item, rule and method, fills the given day, and returns the hours
        // together with the rule's night fractions for the method's Fajr and Isha angles.
        const auto computed = [&](const QString& highLatitudeItem, rt::TDateTime day) {
            PrayerResults results;
            TPrayerTimeCalculator calc(results);
            calc.SelectAsrJuristicMethod(f[5]);
            calc.SelectHighLatitudeMethod(highLatitudeItem);
            calc.SelectCalculationMethod(f[4]);
            calc.FillPrayerResultTable(day, f[1].toDouble(), f[2].toDouble(), f[3].toDouble());
            Day d;
            calc.ComputePrayerHours(d.hours);
            d.highLatitudeMethod = calc.highLatitudeMethod;
            const CalculationMethodParams& row = calc.methodTable[calc.methodIndex];
            d.ishaIsMinutes = row.ishaIsMinutes;
            d.fajrFraction = calc.HighLatitudeNightFraction(row.fajrAngle);
            d.ishaFraction = calc.HighLatitudeNightFraction(row.ishaValue);
            return d;
        };
        const Day day = computed(item, date);
        // Hours added to the reference's Fajr, Sunrise, Dhuhr, Asr, Maghrib and Isha.
        double shift[6] = {};
        if (highLatitude) {
            // A rule's item that the calculator does not know would check the row without it;
            // and the reference leaves an Isha a number of minutes after Maghrib as it is.
            EXPECT_NE(day.highLatitudeMethod, 0) << item.toStdString();
            EXPECT_FALSE(day.ishaIsMinutes);
            highLatitudeItems.insert(item);
            // The reference's night runs from Sunset to the next day's Sunrise, this
            // calculator's to the same day's Sunrise: a Fajr or Isha that the rule sets lies
            // the rule's part of the difference apart, which is taken out here.
            const PrayerHours plain = computed(QString::fromUtf8(NoAdjustment), date).hours;
            const double nextSunrise = computed(item, date + 1).hours[Sunrise];
            // std::remainder brings the change in sunrise from one day to the next into a half day
            // either way.
            const double longer = std::remainder(nextSunrise - day.hours[Sunrise], 24.0);
            // The rule set Fajr if there is no plain time or it moved the plain time; the same
            // holds for Isha.
            const bool fajrSet = std::isnan(plain[Fajr]) || plain[Fajr] != day.hours[Fajr];
            const bool ishaSet = std::isnan(plain[Isha]) || plain[Isha] != day.hours[Isha];
            if (fajrSet) shift[0] = day.fajrFraction * longer;
            if (ishaSet) shift[5] = -day.ishaFraction * longer;
            if (std::isnan(plain[Fajr]) || std::isnan(plain[Isha]))
                ++twilightNeverEnds;
            else if (fajrSet || ishaSet)
                ++ruleMovesATime;
            else
                ++ruleChangesNothing;
        }
        // Reference columns: Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha; Sunset is Maghrib there.
        const PrayerTime ours[] = {Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha};
        for (int i = 0; i < 6; ++i) {
            const QStringList hms = f[7 + i].split(u':');
            const double reference =
                hms[0].toDouble() + hms[1].toDouble() / 60 + hms[2].toDouble() / 3600 + shift[i];
            // Both times are wrapped into a day and compared the short way round: 23:59 against
            // 00:01 counts as 2 minutes, not 1438.
            double minutes = std::fabs(TPrayerTimeCalculator::WrapHours(day.hours[ours[i]]) -
                                       TPrayerTimeCalculator::WrapHours(reference)) *
                             60;
            minutes = std::min(minutes, 24 * 60 - minutes);
            EXPECT_LE(minutes, 2.0) << PrayerTimeNames[ours[i]].name;
        }
        // Maghrib is 0 minutes after sunset in these methods, so Sunset and Maghrib hours must
        // coincide.
        EXPECT_LE(std::fabs(day.hours[Sunset] - day.hours[Maghrib]), 1e-9);
        places.insert(f[0]);
        methods.insert(f[4]);
        ++rows;
    }
    // At least two places and two methods, so the file cannot be too narrow to test much.
    EXPECT_GE(places.size(), 2);
    EXPECT_GE(methods.size(), 2);
    EXPECT_GT(rows, 0);
    // Each of the three rules, and each of the three cases, is among the rows.
    const QSet<QString> rules{QString::fromUtf8(MiddleOfNight), QString::fromUtf8(SeventhOfNight),
                              QString::fromUtf8(AngleBased)};
    EXPECT_EQ(highLatitudeItems, rules);
    EXPECT_GT(twilightNeverEnds, 0);
    EXPECT_GT(ruleMovesATime, 0);
    EXPECT_GT(ruleChangesNothing, 0);
}

}  // namespace
