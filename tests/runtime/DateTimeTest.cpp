/*
 * Tests the runtime's dates and times, which are day numbers counted from 30 December 1899 with
 * the time of day as a fraction: conversion to and from calendar parts, comparing and replacing
 * parts on either side of day zero, formatting by pattern and by locale settings, parsing short
 * dates and times, and spans between values. The DateTimeTest fixture fixes the clock through
 * rt::setClock, so its tests and the ParseDate and ParseTime suites derived from it see 1 March
 * 2025 as today, and year-less dates take 2025. Locale-dependent checks hold their settings in an
 * rt::ScopedLocale, which applies them only inside its block. Each parameterised suite takes rows
 * that QVTEST_PRINTS_NAME and RowName turn into test names.
 */
#include <QDate>
#include <cmath>

#include "Rows.h"
#include "runtime/DateTime.h"
#include "runtime/Errors.h"
#include "runtime/Locale.h"

namespace {

// A fixed clock (1 March 2025, noon) and chosen locale settings for every test.
class DateTimeTest : public testing::Test {
protected:
    // Noon on 1 March 2025 is the encoded date plus 0.5. now() returns this value and today()
    // returns its date part.
    void SetUp() override {
        rt::setClock([] { return rt::encodeDate(2025, 3, 1) + 0.5; });
    }
    // Passing nullptr goes back to the system clock, which TheClockIsReplaceable relies on once it
    // clears the fixed clock itself.
    void TearDown() override { rt::setClock(nullptr); }
};

// A day-first short date with a 24-hour long time. The date separator keeps its default, the '/'
// that LocaleTextsOfDateAndTime shows in 6/14/2020.
rt::LocaleSettings dayMonthYear() {
    rt::LocaleSettings s;
    s.shortDateFormat = "dd/MM/yyyy";
    s.longTimeFormat = "hh:nn:ss";
    return s;
}

// The '/' in a format stands for dateSeparator, so this format writes and reads "2020-06-14", not
// "2020/06/14".
rt::LocaleSettings yearMonthDay() {
    rt::LocaleSettings s;
    s.dateSeparator = u'-';
    s.shortDateFormat = "yyyy/MM/dd";
    s.longTimeFormat = "hh:nn:ss";
    return s;
}

// serial is the expected day number. dayOfWeek counts Sunday as 1 through Saturday as 7, so the
// Epoch row, a Saturday, has 7 and PrayerDay, a Sunday, has 1.
struct DateRow {
    const char* name;
    int year, month, day;
    double serial;
    int dayOfWeek;
};
QVTEST_PRINTS_NAME(DateRow);

class EncodeDate : public testing::TestWithParam<DateRow> {};

// Encoding and decoding must round-trip. The evening value moves away from day zero so that its
// date part stays the row's day: for Before1899, -1 - 0.75 = -1.75 is still 29 December, at 18:00,
// because the fraction of a negative value counts forward from its day.
TEST_P(EncodeDate, CountsDaysFromTheEndOf1899) {
    const DateRow& row = GetParam();
    EXPECT_EQ(rt::encodeDate(row.year, row.month, row.day), row.serial);
    int y, m, d;
    rt::decodeDate(row.serial, y, m, d);
    EXPECT_EQ(y, row.year);
    EXPECT_EQ(m, row.month);
    EXPECT_EQ(d, row.day);
    // The time of day of a date before 1899 counts forward from that day too.
    const rt::TDateTime evening = row.serial < 0 ? row.serial - 0.75 : row.serial + 0.75;
    EXPECT_EQ(rt::dayOfWeek(evening), row.dayOfWeek);
}

// 31 December 1899 is day 1, so 1 January 1900 is day 2. The first and last rows bound the range
// from 1 January 1 to 31 December 9999.
INSTANTIATE_TEST_SUITE_P(Dates, EncodeDate,
                         testing::Values(DateRow{"Epoch", 1899, 12, 30, 0, 7},
                                         DateRow{"NewYear1900", 1900, 1, 1, 2, 2},
                                         DateRow{"LeapDay", 2020, 2, 29, 43890, 7},
                                         DateRow{"PickerDefault", 2020, 10, 28, 44132, 4},
                                         DateRow{"PrayerDay", 2020, 6, 14, 43996, 1},
                                         DateRow{"FirstDay", 1, 1, 1, -693593, 2},
                                         DateRow{"LastDay", 9999, 12, 31, 2958465, 6},
                                         DateRow{"Before1899", 1899, 12, 29, -1, 6}),
                         RowName());

// 2021 and 1900 have no 29 February, while 2000, divisible by 400, does. Year 0 and month 13 are
// rejected. The throwing forms raise EConvertError for the same inputs and for hour 24.
TEST_F(DateTimeTest, InvalidDatesDoNotEncode) {
    rt::TDateTime v = 123;
    EXPECT_FALSE(rt::tryEncodeDate(2021, 2, 29, v));
    EXPECT_FALSE(rt::tryEncodeDate(2020, 13, 1, v));
    EXPECT_FALSE(rt::tryEncodeDate(2020, 4, 31, v));
    EXPECT_FALSE(rt::tryEncodeDate(0, 1, 1, v));
    EXPECT_FALSE(rt::tryEncodeDate(1900, 2, 29, v));
    EXPECT_TRUE(rt::tryEncodeDate(2000, 2, 29, v));
    EXPECT_EQ(v, 36585);
    EXPECT_THROW(rt::encodeDate(2021, 2, 29), rt::EConvertError);
    EXPECT_THROW(rt::encodeTime(24, 0, 0, 0), rt::EConvertError);
}

// 10:30 is 10.5 hours, and 10.5 / 24 = 0.4375. decodeTime ignores the date part of its argument.
TEST_F(DateTimeTest, TimesAreFractionsOfADay) {
    EXPECT_EQ(rt::encodeTime(10, 30, 0, 0), 0.4375);
    EXPECT_EQ(rt::encodeTime(0, 0, 0, 0), 0);
    int h, n, s, z;
    rt::decodeTime(rt::encodeDate(2020, 6, 14) + rt::encodeTime(23, 47, 5, 7), h, n, s, z);
    EXPECT_EQ(h, 23);
    EXPECT_EQ(n, 47);
    EXPECT_EQ(s, 5);
    EXPECT_EQ(z, 7);
}

// The date part of -1.25 is -1 and its fraction 0.25 counts forward from that day. From 06:00 on
// 29 December to midnight on day 0 is therefore 18 hours, a daySpan of 0.75.
TEST_F(DateTimeTest, NegativeValuesCountTheirTimeForward) {
    // -1.25 is 29 December 1899, 06:00.
    int y, m, d, h, n, s, z;
    rt::decodeDate(-1.25, y, m, d);
    rt::decodeTime(-1.25, h, n, s, z);
    EXPECT_EQ(d, 29);
    EXPECT_EQ(h, 6);
    EXPECT_EQ(rt::timeOf(-1.25), 0.25);
    EXPECT_EQ(rt::dateOf(-1.25), -1);
    EXPECT_EQ(rt::daySpan(-1.25, 0), 0.75);
}

// compareDateTime orders moments, not raw doubles. -2.4375 is numerically greater than -2.5208 yet
// earlier in time, because both fractions count forward from day -2.
TEST_F(DateTimeTest, ComparedInTimeOrderOnEitherSideOfDayZero) {
    // a comes before b in time
    const struct {
        rt::TDateTime a, b;
    } cases[] = {
        {-2.4375, -2.5208333333333335},  // 28 December 1899, 10:30 and 12:30
        {-2, -2.0000115740740740},       // 28 December 1899, midnight and one second later
        {-2.9, -1.1},                    // 28 December 1899, 21:36 and 29 December, 02:24
        {-1.25, 0},                      // 29 December 1899, 06:00 and 30 December, midnight
        {-0.25, 0.5},                    // 30 December 1899, 06:00 and 12:00
        {0.25, 1.1},                     // 30 December 1899, 06:00 and 31 December, 02:24
        {44132.4375, 44132.5208333333},  // 28 October 2020, 10:30 and 12:30
    };
    // Each pair must compare both ways, and each value must compare equal to itself.
    for (const auto& c : cases) {
        EXPECT_LT(rt::compareDateTime(c.a, c.b), 0) << c.a << " " << c.b;
        EXPECT_GT(rt::compareDateTime(c.b, c.a), 0) << c.a << " " << c.b;
        EXPECT_EQ(rt::compareDateTime(c.a, c.a), 0) << c.a;
    }
    // -0.5 and 0.5 are different doubles for the same moment, so they compare equal.
    EXPECT_EQ(rt::compareDateTime(-0.5, 0.5), 0);  // both 30 December 1899, 12:00
}

// replaceDate keeps the value's time of day and takes the other's date, and replaceTime does the
// reverse. For example, -2.25 with 43996.75 gives 43996.25 (14 June at 06:00) and -2.75 (28
// December at 18:00).
TEST_F(DateTimeTest, DateAndTimeOfDayReplacedOnEitherSideOfDayZero) {
    // value, date or time given, result of replacing the date, result of replacing the time
    const struct {
        rt::TDateTime value, other, newDate, newTime;
    } cases[] = {
        {43996.5, -2, -2.5, 43996},          // 14 June 2020 12:00; 28 December 1899; midnight
        {-2.25, 43996.75, 43996.25, -2.75},  // 28 December 1899 06:00; 14 June 2020 18:00
        {-2.25, -1.75, -1.25, -2.75},        // 29 December 1899 18:00
        {-1.5, 0, 0.5, -1},                  // day 0, 30 December 1899
        {0.25, -0.5, 0.25, 0.5},             // -0.5 is day 0 at 12:00
        {1.75, 1, 1.75, 1},                  // 31 December 1899; a time of 0
        {-693593.5, 2958465.25, 2958465.5, -693593.25},  // 1 January 1 and 31 December 9999
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(rt::replaceDate(c.value, c.other), c.newDate);
        EXPECT_EQ(rt::replaceTime(c.value, c.other), c.newTime);
        // Checked through dateOf and timeOf as well, so the result splits back into the intended
        // parts even where it is negative.
        EXPECT_EQ(rt::dateOf(rt::replaceDate(c.value, c.other)), rt::dateOf(c.other));
        EXPECT_EQ(rt::timeOf(rt::replaceDate(c.value, c.other)), rt::timeOf(c.value));
    }
}

// 0.99999999999 of a day falls less than a millisecond short of midnight. Decoding rounds to the
// millisecond, so the value reads as 15 June at 00:00:00.000.
TEST_F(DateTimeTest, AValueJustBeforeMidnightRoundsIntoTheNextDay) {
    const rt::TDateTime v = rt::encodeDate(2020, 6, 14) + 0.99999999999;
    int y, m, d, h, n, s, z;
    rt::decodeDate(v, y, m, d);
    rt::decodeTime(v, h, n, s, z);
    EXPECT_EQ(d, 15);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(z, 0);
}

// After the fixed clock is cleared, the date is read before and after the call so that midnight
// passing in between still matches one of them.
TEST_F(DateTimeTest, TheClockIsReplaceable) {
    EXPECT_EQ(rt::now(), rt::encodeDate(2025, 3, 1) + 0.5);
    EXPECT_EQ(rt::today(), rt::encodeDate(2025, 3, 1));
    rt::setClock(nullptr);
    const QDate before = QDate::currentDate();
    const rt::TDateTime systemToday = rt::today();
    const QDate after = QDate::currentDate();
    EXPECT_TRUE(systemToday == rt::encodeDate(before.year(), before.month(), before.day()) ||
                systemToday == rt::encodeDate(after.year(), after.month(), after.day()));
}

struct FormatRow {
    const char* name;
    QString format;
    QString text;
};
QVTEST_PRINTS_NAME(FormatRow);

class FormatDateTime : public testing::TestWithParam<FormatRow> {};

// With dateSeparator set to '.', each '/' in a pattern writes '.'.
TEST_P(FormatDateTime, WritesThePattern) {
    rt::LocaleSettings s;
    s.dateSeparator = u'.';
    rt::ScopedLocale scoped(s);
    // Sunday 14 June 2020, 23:47:05.007
    const rt::TDateTime v = rt::encodeDate(2020, 6, 14) + rt::encodeTime(23, 47, 5, 7);
    EXPECT_EQ(rt::formatDateTime(GetParam().format, v), GetParam().text);
}

// Letters match in either case. "m" means minutes right after an hour and month after minutes.
// "AMPM" writes the locale's marker. Quoted text is copied as it is, and letters that are not
// codes stay unchanged.
INSTANTIATE_TEST_SUITE_P(Patterns, FormatDateTime,
                         testing::Values(FormatRow{"PaddedDate", "dd/mm/yyyy", "14.06.2020"},
                                         FormatRow{"UnpaddedDate", "d/m/yy", "14.6.20"},
                                         FormatRow{"UpperCaseLetters", "DD/MM/YYYY", "14.06.2020"},
                                         FormatRow{"Names", "dddd, mmmm d, yyyy",
                                                   "Sunday, June 14, 2020"},
                                         FormatRow{"ShortNames", "ddd mmm", "Sun Jun"},
                                         FormatRow{"FullTime", "hh:nn:ss.zzz", "23:47:05.007"},
                                         FormatRow{"UnpaddedMilliseconds", "s.z", "5.7"},
                                         FormatRow{"MAfterHourIsMinutes", "h:mm", "23:47"},
                                         FormatRow{"MAfterMinutesIsMonth", "h:nn m", "23:47 6"},
                                         FormatRow{"UpperMarker", "h:nn AM/PM", "11:47 PM"},
                                         FormatRow{"LowerMarker", "h:nn am/pm", "11:47 pm"},
                                         FormatRow{"LetterMarker", "h:nn a/p", "11:47 p"},
                                         FormatRow{"LocaleMarker", "hh:nn AMPM", "11:47 PM"},
                                         FormatRow{"QuotedText", "'at' hh \"h\"", "at 23 h"},
                                         FormatRow{"OtherLettersStay", "yyyy x", "2020 x"}),
                         RowName());

// Hour 0 and hour 12 both write as 12 on the twelve-hour clock, with AM at 0 and PM at 0.5.
TEST_F(DateTimeTest, TwelveHourClockAroundMidnightAndNoon) {
    EXPECT_EQ(rt::formatDateTime("h AM/PM", 0), "12 AM");
    EXPECT_EQ(rt::formatDateTime("h AM/PM", 0.5), "12 PM");
    EXPECT_EQ(rt::formatDateTime("h AM/PM", rt::encodeTime(13, 0, 0, 0)), "1 PM");
}

// Default settings write the month first and a twelve-hour long time. dateTimeToText leaves the
// time out when the time of day is zero.
TEST_F(DateTimeTest, LocaleTextsOfDateAndTime) {
    const rt::TDateTime v = rt::encodeDate(2020, 6, 14) + rt::encodeTime(23, 47, 5, 0);
    {
        rt::ScopedLocale scoped(rt::LocaleSettings{});
        EXPECT_EQ(rt::dateToText(v), "6/14/2020");
        EXPECT_EQ(rt::timeToText(v), "11:47:05 PM");
        EXPECT_EQ(rt::dateTimeToText(v), "6/14/2020 11:47:05 PM");
        EXPECT_EQ(rt::dateTimeToText(rt::dateOf(v)), "6/14/2020");
    }
    rt::ScopedLocale scoped(dayMonthYear());
    EXPECT_EQ(rt::dateToText(v), "14/06/2020");
    EXPECT_EQ(rt::timeToText(v), "23:47:05");
}

// Parsed times add as fractions of a day. 23:30 + 1:15 is 1.03125 days, and timeToText writes only
// its time of day, 00:45:00.
TEST_F(DateTimeTest, MidnightIsSunsetPlusTheHalfNightInTheLongTimeFormat) {
    rt::ScopedLocale scoped(dayMonthYear());
    const rt::TDateTime sum = rt::parseTime("18:48") + rt::parseTime("4:59");
    EXPECT_EQ(rt::timeToText(sum), "23:47:00");
    const rt::TDateTime pastMidnight = rt::parseTime("23:30") + rt::parseTime("1:15");
    EXPECT_EQ(rt::timeToText(pastMidnight), "00:45:00");
}

struct ParseRow {
    const char* name;
    QString text;
    bool valid;
    int year, month, day;
};
QVTEST_PRINTS_NAME(ParseRow);

class ParseDate : public DateTimeTest, public testing::WithParamInterface<ParseRow> {};

// When parsing fails, tryParseDate returns false and leaves its output at 7. parseDate throws
// EConvertError whose message quotes the text.
TEST_P(ParseDate, ReadsTheShortDateOrder) {
    rt::ScopedLocale scoped(dayMonthYear());
    const ParseRow& row = GetParam();
    if (!row.valid) {
        rt::TDateTime v = 7;
        EXPECT_FALSE(rt::tryParseDate(row.text, v));
        EXPECT_EQ(v, 7);
        try {
            rt::parseDate(row.text);
            ADD_FAILURE() << "parsed";
        } catch (const rt::EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + row.text + "' is not a valid date");
        }
        return;
    }
    EXPECT_EQ(rt::parseDate(row.text), rt::encodeDate(row.year, row.month, row.day));
}

// Separators must be the locale's own, and surrounding blanks are allowed. With the clock in 2025,
// the two-digit rows put the year window's boundary between 74 (2074) and 75 (1975). A four-digit
// 0075 stays year 75.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDate,
    testing::Values(ParseRow{"Full", "14/06/2020", true, 2020, 6, 14},
                    ParseRow{"Unpadded", "1/2/2021", true, 2021, 2, 1},
                    ParseRow{"Blanks", " 14 / 6 / 2020 ", true, 2020, 6, 14},
                    ParseRow{"NoYearTakesThisYear", "14/6", true, 2025, 6, 14},
                    ParseRow{"TwoDigitYear", "14/06/20", true, 2020, 6, 14},
                    ParseRow{"TwoDigitYearWindowTop", "14/06/74", true, 2074, 6, 14},
                    ParseRow{"TwoDigitYearWindowBottom", "14/06/75", true, 1975, 6, 14},
                    ParseRow{"FourDigitEarlyYear", "14/06/0075", true, 75, 6, 14},
                    ParseRow{"NoSuchDay", "31/02/2020", false, 0, 0, 0},
                    ParseRow{"OtherSeparator", "14-06-2020", false, 0, 0, 0},
                    ParseRow{"TrailingText", "14/06/2020x", false, 0, 0, 0},
                    ParseRow{"Empty", "", false, 0, 0, 0},
                    ParseRow{"OneNumber", "14", false, 0, 0, 0},
                    ParseRow{"FourParts", "1/2/3/4", false, 0, 0, 0},
                    ParseRow{"Time", "10:30", false, 0, 0, 0}),
    RowName());

// A short date with a word after it ("28.10.2020 \u0433.") reads back with the word or
// without it, blanks allowed; other text after the date is no date.
TEST_F(DateTimeTest, AWordAfterTheShortDateReadsBack) {
    rt::LocaleSettings s;
    s.shortDateFormat = QStringLiteral("d/MM/yyyy \"\u0433\".");
    s.dateSeparator = u'.';
    rt::ScopedLocale scoped(s);
    const rt::TDateTime date = rt::encodeDate(2020, 10, 28);
    ASSERT_EQ(rt::dateToText(date), QStringLiteral("28.10.2020 \u0433."));
    // The last text differs only in the letter's case, so matching the word ignores case.
    for (const QString& text :
         {QStringLiteral("28.10.2020 \u0433."), QStringLiteral("28.10.2020"),
          QStringLiteral("28.10.2020\u0433."), QStringLiteral(" 28.10.2020 \u0433 . "),
          QStringLiteral("28.10.2020 \u0413.")}) {
        EXPECT_EQ(rt::parseDate(text), date) << text.toStdString();
        EXPECT_EQ(rt::parseDateTime(text), date) << text.toStdString();
    }
    EXPECT_EQ(rt::parseDateTime(QStringLiteral("28.10.2020 \u0433. 10:30")),
              date + rt::encodeTime(10, 30, 0, 0));
    rt::TDateTime unused = 0;
    // Rejected texts include the word without its dot, another word, a doubled dot, and the word
    // with no date.
    for (const QString& text :
         {QStringLiteral("28.10.2020 \u0433"), QStringLiteral("28.10.2020 x."),
          QStringLiteral("28.10.2020 \u0433.."), QStringLiteral("\u0433.")})
        EXPECT_FALSE(rt::tryParseDate(text, unused)) << text.toStdString();
}

// Under default settings "14/6/2020" fails because it would put 14 in the month place.
TEST_F(DateTimeTest, DateOrderFollowsTheShortDateFormat) {
    {
        rt::ScopedLocale scoped(rt::LocaleSettings{});
        EXPECT_EQ(rt::parseDate("6/14/2020"), rt::encodeDate(2020, 6, 14));
        rt::TDateTime unused = 0;
        EXPECT_FALSE(rt::tryParseDate("14/6/2020", unused));
    }
    // In year-first order, a text of two parts reads as month and day and takes the clock's year.
    // A leading two-digit 20 is the year 2020.
    rt::ScopedLocale scoped(yearMonthDay());
    EXPECT_EQ(rt::parseDate("2020-06-14"), rt::encodeDate(2020, 6, 14));
    EXPECT_EQ(rt::parseDate("06-14"), rt::encodeDate(2025, 6, 14));
    EXPECT_EQ(rt::parseDate("20-6-14"), rt::encodeDate(2020, 6, 14));
}

struct TimeRow {
    const char* name;
    QString text;
    bool valid;
    int hour, minute, second, msec;
};
QVTEST_PRINTS_NAME(TimeRow);

class ParseTime : public DateTimeTest, public testing::WithParamInterface<TimeRow> {};

// Parsed under default settings, which read the AM and PM markers.
TEST_P(ParseTime, ReadsHoursMinutesSecondsAndMarker) {
    rt::ScopedLocale scoped(rt::LocaleSettings{});
    const TimeRow& row = GetParam();
    if (!row.valid) {
        try {
            rt::parseTime(row.text);
            ADD_FAILURE() << "parsed";
        } catch (const rt::EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + row.text + "' is not a valid time");
        }
        return;
    }
    EXPECT_EQ(rt::parseTime(row.text), rt::encodeTime(row.hour, row.minute, row.second, row.msec));
}

// The marker may come before or after the time but not on both sides. An hour over 12 with a
// marker is rejected, as is a mask's '_' placeholder.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseTime,
    testing::Values(TimeRow{"HoursMinutes", "10:30", true, 10, 30, 0, 0},
                    TimeRow{"OneDigitHour", "4:48", true, 4, 48, 0, 0},
                    TimeRow{"LastMinute", "23:59", true, 23, 59, 0, 0},
                    TimeRow{"Midnight", "00:00", true, 0, 0, 0, 0},
                    TimeRow{"Seconds", "10:30:15", true, 10, 30, 15, 0},
                    TimeRow{"Milliseconds", "10:30:15.250", true, 10, 30, 15, 250},
                    TimeRow{"Blanks", " 10:30 ", true, 10, 30, 0, 0},
                    TimeRow{"Pm", "10:30 PM", true, 22, 30, 0, 0},
                    TimeRow{"LowerCasePm", "10:30pm", true, 22, 30, 0, 0},
                    TimeRow{"TwelveAm", "12:00 AM", true, 0, 0, 0, 0},
                    TimeRow{"TwelvePm", "12:00 PM", true, 12, 0, 0, 0},
                    // The marker before the time, as some locales'
                    // long times have it.
                    TimeRow{"PmFirst", "PM 11:43:00", true, 23, 43, 0, 0},
                    TimeRow{"TwelveAmFirst", "am 12:05", true, 0, 5, 0, 0},
                    TimeRow{"MarkerOnBothSides", "PM 1:00 PM", false, 0, 0, 0, 0},
                    TimeRow{"ThirteenPm", "13:00 PM", false, 0, 0, 0, 0},
                    TimeRow{"HourTooLarge", "25:00", false, 0, 0, 0, 0},
                    TimeRow{"MinuteTooLarge", "10:60", false, 0, 0, 0, 0},
                    TimeRow{"HourOnly", "10", false, 0, 0, 0, 0},
                    TimeRow{"DanglingSeparator", "10:30:", false, 0, 0, 0, 0},
                    TimeRow{"Empty", "", false, 0, 0, 0, 0},
                    TimeRow{"Letters", "ab:cd", false, 0, 0, 0, 0},
                    TimeRow{"MaskBlanks", "1_:30", false, 0, 0, 0, 0}),
    RowName());

// parseDateTime accepts a time alone (date part 0), a date alone, or both together. A date before
// day zero with a time counts forward, so 06:00 on 29 December 1899 is -1.25.
TEST_F(DateTimeTest, DateAndTimeTogetherOrTimeAlone) {
    rt::ScopedLocale scoped(dayMonthYear());
    EXPECT_EQ(rt::parseDateTime("10:30"), 0.4375);
    EXPECT_EQ(rt::parseDateTime("14/06/2020"), rt::encodeDate(2020, 6, 14));
    EXPECT_EQ(rt::parseDateTime("14/06/2020 10:30"), rt::encodeDate(2020, 6, 14) + 0.4375);
    EXPECT_EQ(rt::parseDateTime("29/12/1899 06:00"), -1.25);
    for (const QString& text :
         {QString("25:00"), QString(""), QString("14/06/2020 25:00"), QString("14/06/2020 x")}) {
        // Every failure, including a valid date followed by a bad time, throws with the combined
        // "date and time" message.
        try {
            rt::parseDateTime(text);
            ADD_FAILURE() << "parsed " << text.toStdString();
        } catch (const rt::EConvertError& e) {
            EXPECT_EQ(e.message(), "'" + text + "' is not a valid date and time");
        }
    }
}

struct SpanRow {
    const char* name;
    rt::TDateTime from, to;
    double days;
    qint64 seconds;
};
QVTEST_PRINTS_NAME(SpanRow);

class Spans : public testing::TestWithParam<SpanRow> {};

// Both spans are absolute, so swapping the ends changes nothing. Seconds are whole, and half a
// second counts as 0.
TEST_P(Spans, AreAbsoluteDifferences) {
    const SpanRow& row = GetParam();
    EXPECT_EQ(rt::daySpan(row.from, row.to), row.days);
    EXPECT_EQ(rt::daySpan(row.to, row.from), row.days);
    EXPECT_EQ(rt::secondsBetween(row.from, row.to), row.seconds);
    EXPECT_EQ(rt::secondsBetween(row.to, row.from), row.seconds);
}

// Also the PickerDefault row's serial.
const double kPicker = 44132;  // 28 October 2020

// 44497 - 44132 = 365 days. 10:30 (0.4375) to 12:45 the next day (1.53125) is 1.09375 days, or
// 86400 + 8100 = 94500 seconds.
INSTANTIATE_TEST_SUITE_P(Values, Spans,
                         testing::Values(SpanRow{"OneYear", kPicker + 0.4375, 44497 + 0.4375, 365,
                                                 31536000},
                                         SpanRow{"OneDayAndTwoHours", kPicker + 0.4375,
                                                 kPicker + 1 + 0.53125, 1.09375, 94500},
                                         SpanRow{"Same", kPicker, kPicker, 0, 0},
                                         SpanRow{"AcrossTheEpoch", -1.25, 0.25, 1, 86400},
                                         SpanRow{"UnderOneSecond", 0, 0.5 / 86400, 0.5 / 86400, 0}),
                         RowName());

struct MillisecondRow {
    const char* name;
    rt::TDateTime from, to;
    qint64 ms;
};
QVTEST_PRINTS_NAME(MillisecondRow);

class MillisecondSpans : public testing::TestWithParam<MillisecondRow> {};

// The result is exact even where the days' difference times 86400000 lands just below a whole
// millisecond, as the first row shows.
TEST_P(MillisecondSpans, AreExactForValuesExactToTheMillisecond) {
    const MillisecondRow& row = GetParam();
    EXPECT_EQ(rt::millisecondsBetween(row.from, row.to), row.ms);
    EXPECT_EQ(rt::millisecondsBetween(row.to, row.from), row.ms);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MillisecondSpans,
    testing::Values(
        // 1 January 2020 01:05 to 2 January 2020 10:30: the days' difference times 86400 is
        // 120299.9999998 seconds.
        MillisecondRow{"NextDayAtOtherTime", 43831 + rt::encodeTime(1, 5, 0, 0),
                       43832 + rt::encodeTime(10, 30, 0, 0), 120300000},
        MillisecondRow{"OneMinuteShortOfTwoDays", 43831, 43832 + rt::encodeTime(23, 59, 0, 0),
                       172740000},
        MillisecondRow{"StartValueToAWholeMinute", kPicker + rt::encodeTime(9, 23, 25, 903),
                       kPicker + rt::encodeTime(10, 30, 0, 0), 3994097},
        MillisecondRow{"AcrossTheEpoch", -1.25, 0.25, 86400000},
        MillisecondRow{"BeforeTheEpoch", -2.75, -1.25, 43200000},
        MillisecondRow{"Same", kPicker, kPicker, 0}),
    RowName());

// A NaN or a value as large as 1e300 is no date and raises EInvalidOp rather than returning a
// count.
TEST(MillisecondSpan, OfAValueThatIsNoDateIsAnInvalidOperation) {
    EXPECT_THROW(rt::millisecondsBetween(std::nan(""), 0), rt::EInvalidOp);
    EXPECT_THROW(rt::millisecondsBetween(0, 1e300), rt::EInvalidOp);
}

}  // namespace
