/*
 * Tests the prayer times window: its layout and size limits, the one-day report, the multi-day
 * table, how failures show one database message, how numbers are parsed under the locale in force,
 * and the font menu. The fixture builds the prayer and settings windows, shows the prayer window
 * and picks 14 June 2020 under a day-first locale. Each test then types into the settings or
 * day-count edits and clicks Calculate. It compares the memo's lines with exact expected text and
 * reads the recorded dialog calls. The settings texts are read again at every calculation, so a
 * test can change them between clicks.
 */
#include <QContextMenuEvent>
#include <QWindow>

#include "PrayerDayCount.h"
#include "PrayerFixture.h"
#include "runtime/Locale.h"

namespace {

using prayertest::PrayerWindowsTest;

// The one message text the tests expect from a ShowMessage dialog whenever a report or a table
// fails.
const QString DbError = QStringLiteral("DB Error (0)\nUnable to read data from DB!\n");
// One-day reports use a 56-dash rule and tables a 131-dash rule, and lines are compared whole, so
// these lengths must match exactly.
const QString DayRule(56, u'-');
const QString TableRule(131, u'-');

// Builds a day-first locale with '/' as the date separator; other fields keep their LocaleSettings
// defaults. Two-digit-year tests pass "dd/MM/yy".
rt::LocaleSettings dayMonthYear(const QString& shortDate = QStringLiteral("dd/MM/yyyy")) {
    rt::LocaleSettings s;
    s.shortDateFormat = shortDate;
    s.dateSeparator = u'/';
    s.longTimeFormat = QStringLiteral("hh:nn:ss");
    return s;
}

// Fixture shared by every test here. The helpers keep each test to typing, clicking and comparing
// memo lines.
class PrayerTimesTest : public PrayerWindowsTest {
protected:
    // The date is set only after showing, because each showing resets the picker to today (see
    // EveryShowingSetsThePickerToToday). Setting it earlier would be overwritten.
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        createPrayerWindows();
        w = fMPT;
        qvtest::showAndActivate(w);
        w->deDate->setDate(rt::encodeDate(2020, 6, 14));
    }
    // A click on the default button drives the same path as a user, so the handler runs with the
    // current settings texts.
    void calculate() { qvtest::click(w->bCalcPTimes); }
    void enterDayCount(const QString& count) { prayertest::enterDayCount(w, count); }
    QStringList lines() const { return w->mPTimes->Lines(); }
    // Only ShowMessage calls count, so other dialog kinds cannot turn up in the message
    // comparisons.
    QStringList messages() const { return dialogs.texts(ui::DialogCall::Kind::ShowMessage); }

    TfMPT* w = nullptr;
    // A fixture member is built before SetUp runs, so this locale is already in force while the
    // windows are created. It stays in force until the fixture is destroyed.
    rt::ScopedLocale locale{dayMonthYear()};
};

// Header for the default settings. Its latitude and longitude differ from the last-used values the
// window holds before its first calculation.
const QString KuwaitHeader = QStringLiteral(
    "Prayer times for date 14/06/2020 using timezone 3 and Latitude 29.0825 and Longitude "
    "48.130278 "
    "for the city of Al-Fahaheel in the country of Kuwait");

// 15 lines: header, rule, three method lines, rule, the eight times, and a closing rule. Index 6
// is Fajr and index 9 is Asr. Only Midnight carries seconds.
const QStringList KuwaitDay = {
    KuwaitHeader,
    DayRule,
    "High Lat. method: No adjustment",
    "Asr method: Shafii (standard)",
    "Calculation method: Kuwait",
    DayRule,
    "Fajr\t: \t\t03:13",
    "Sunrise\t: \t\t04:48",
    "Dhuhr\t: \t\t11:48",
    "Asr\t: \t\t15:21",
    "Sunset\t: \t\t18:48",
    "Maghrib\t: \t\t18:48",
    "Isha\t: \t\t20:19",
    "Midnight\t: \t\t23:47:00",
    DayRule,
};

TEST_F(PrayerTimesTest, WindowAsDefined) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Prayer Times - V1.3.1.49"));
    EXPECT_EQ(w->width(), 700);
    EXPECT_EQ(w->height(), 550);
    EXPECT_EQ(w->bCalcPTimes->Caption(), QStringLiteral("Calculate Prayer Times"));
    EXPECT_TRUE(w->bCalcPTimes->Default());
    EXPECT_EQ(w->bPrayerSettings->Caption(), QStringLiteral("Settings"));
    EXPECT_EQ(w->eDayCount->Text(), QString());
    EXPECT_EQ(w->eDayCount->Hint(), QStringLiteral("Calculate this many days."));
    EXPECT_EQ(w->eDayCount->TextHint(), QStringLiteral("Calculate this many days"));
    EXPECT_TRUE(w->eDayCount->NumbersOnly());
    EXPECT_TRUE(w->mPTimes->ReadOnly());
    EXPECT_EQ(w->mPTimes->Font()->Size(), 11);
    EXPECT_EQ(w->mPTimes->Font()->Name(), QStringLiteral("Tahoma"));
    EXPECT_EQ(w->deDate->Color(), ui::clInfoBk);
    // The picker shows dashes although the locale's date separator is '/'.
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("14-06-2020"));
    // The picker on top, the memo filling the middle, the edit and the buttons at the bottom.
    EXPECT_EQ(w->deDate->Top(), 0);
    // The controls stack with no gaps: the memo starts under the picker, and the edit starts where
    // the memo ends.
    EXPECT_EQ(w->mPTimes->Top(), w->deDate->Height());
    EXPECT_EQ(w->eDayCount->Top(), w->mPTimes->Top() + w->mPTimes->Height());
    EXPECT_EQ(w->bPrayerSettings->Top() + w->bPrayerSettings->Height(), 550);
    // Before any calculation the last-used values are not those of the default settings, so a test
    // can tell whether a calculation stored new ones.
    EXPECT_EQ(w->lastLatitude, 29.3420559);
    EXPECT_EQ(w->lastLongitude, 47.9191549);
    EXPECT_EQ(w->lastTimeZone, 3);
}

// The memo stretches to the new client width, and the bottom row stays pinned to the new client
// height.
TEST_F(PrayerTimesTest, MemoFollowsTheWindowSize) {
    w->resize(500, 400);
    qvtest::processEvents();
    EXPECT_EQ(w->mPTimes->Width(), 500);
    EXPECT_EQ(w->bPrayerSettings->Top() + w->bPrayerSettings->Height(), 400);
    EXPECT_EQ(w->eDayCount->Top(), w->mPTimes->Top() + w->mPTimes->Height());
    // The window's own size follows what the user gave it.
    EXPECT_EQ(w->ClientWidth(), 500);
    EXPECT_EQ(w->ClientHeight(), 400);
    // Width() counts the frame while the client size does not, so the outer width is 500 plus the
    // frame width.
    EXPECT_EQ(w->Width(), 500 + w->frameWidth());
}

// Also checks the start position, the border style and the hint flags.
TEST_F(PrayerTimesTest, WindowGetsNoSmallerThan400By300) {
    EXPECT_EQ(w->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_EQ(w->borderStyle(), ui::BorderStyle::bsSizeable);
    EXPECT_TRUE(w->ShowHint());
    EXPECT_FALSE(w->mPTimes->ShowHint());
    // The smallest size counts the frame and the title bar.
    w->resize(100, 100);
    qvtest::processEvents();
    EXPECT_EQ(w->width() + w->frameWidth(), 400);
    EXPECT_EQ(w->height() + w->frameHeight(), 300);
    EXPECT_EQ(w->Width(), 400);
    EXPECT_EQ(w->Height(), 300);
}

TEST_F(PrayerTimesTest, EveryShowingSetsThePickerToToday) {
    w->deDate->setDate(rt::encodeDate(2021, 1, 2));
    w->Hide();
    // 0.25 of a day is 6 in the morning. The picker keeps only the date part of the clock's value.
    rt::setClock([] { return rt::encodeDate(2022, 3, 4) + 0.25; });
    w->Show();
    EXPECT_EQ(w->deDate->Date(), rt::encodeDate(2022, 3, 4));
    EXPECT_EQ(w->deDate->Text(), QStringLiteral("04-03-2022"));
}

// After a good report the last-used values hold the settings' numbers, and the stored date has the
// picked day as its date part.
TEST_F(PrayerTimesTest, OneDayReportWithTheDefaultSettings) {
    calculate();
    EXPECT_EQ(lines(), KuwaitDay);
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(w->mPTimes->isVisible());
    EXPECT_EQ(rt::dateOf(w->lastDate), rt::encodeDate(2020, 6, 14));
    EXPECT_EQ(w->lastLatitude, 29.0825);
    EXPECT_EQ(w->lastLongitude, 48.130278);
    EXPECT_EQ(w->lastTimeZone, 3);
}

// Sunset 17:00 to 23:59 is 6 h 59 min, midnight to Sunrise 06:41 is 6 h 41 min: half of the
// night is 6 h 50 min to the minute, so Midnight is 23:50.
TEST_F(PrayerTimesTest, MidnightOfAWholeHalfNight) {
    w->deDate->setDate(rt::encodeDate(2020, 12, 30));
    calculate();
    const QStringList expected = {
        "Prayer times for date 30/12/2020 using timezone 3 and Latitude 29.0825 and Longitude "
        "48.130278 "
        "for the city of Al-Fahaheel in the country of Kuwait",
        DayRule,
        "High Lat. method: No adjustment",
        "Asr method: Shafii (standard)",
        "Calculation method: Kuwait",
        DayRule,
        "Fajr\t: \t\t05:16",
        "Sunrise\t: \t\t06:41",
        "Dhuhr\t: \t\t11:50",
        "Asr\t: \t\t14:41",
        "Sunset\t: \t\t17:00",
        "Maghrib\t: \t\t17:00",
        "Isha\t: \t\t18:22",
        "Midnight\t: \t\t23:50:00",
        DayRule,
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Minutes of the day of an "HH:MM" clock text.
int clockMinutes(const QString& text) {
    return text.left(2).toInt() * 60 + text.mid(3, 2).toInt();
}

// Every day of a year at the default place against the night counted in whole minutes from the
// Sunset and Sunrise the row shows: Sunset to 23:59 plus midnight to Sunrise, halved and
// truncated, added to Sunset.
TEST_F(PrayerTimesTest, MidnightOfEveryDayOf2020) {
    // 2020 is a leap year, so 366 rows. Eight lines come before the rows (header, rule, three
    // method lines, rule, column heading, rule), and a rule and an empty line come after.
    w->deDate->setDate(rt::encodeDate(2020, 1, 1));
    enterDayCount(QStringLiteral("366"));
    calculate();
    ASSERT_EQ(lines().size(), 8 + 366 + 2);
    int early = 0, late = 0, halfMinutes = 0;
    QStringList wrong;
    // Rows split on tabs into the date and eight times. Sunrise is cell 2, Sunset cell 5 and
    // Midnight cell 8.
    for (const QString& row : lines().mid(8, 366)) {
        const QStringList cells = row.split(u'\t');
        ASSERT_EQ(cells.size(), 9) << row.toStdString();
        const int sunrise = clockMinutes(cells[2]);
        const int sunset = clockMinutes(cells[5]);
        // For 30 December: Sunset 17:00 is 1020 and Sunrise 06:41 is 401. That gives 1439 - 1020 +
        // 401 = 820, half is 410, and 1020 + 410 = 1430, which is 23:50.
        const int night = (23 * 60 + 59 - sunset) + sunrise;
        if (night % 2 != 0) ++halfMinutes;
        // The modulo wraps a midnight past 24:00 into the early morning of the next day.
        const int midnight = (sunset + night / 2) % (24 * 60);
        const QString model = QStringLiteral("%1:%2:00")
                                  .arg(midnight / 60, 2, 10, QLatin1Char('0'))
                                  .arg(midnight % 60, 2, 10, QLatin1Char('0'));
        // Only the first five wrong rows are kept for the failure text. Zero-padded times compare
        // as strings in clock order.
        if (cells[8] == model) continue;
        if (wrong.size() < 5) wrong.append(row + QStringLiteral(" expected ") + model);
        (cells[8] < model ? early : late) += 1;
    }
    EXPECT_EQ(early, 0) << qvtest::joined(wrong);
    EXPECT_EQ(late, 0) << qvtest::joined(wrong);
    // Nights of an odd number of minutes, whose half minute is dropped, are among them.
    EXPECT_GT(halfMinutes, 0);
    EXPECT_LT(halfMinutes, 366);
}

// Return in the edit reaches Calculate because that button is the default one. An empty day count
// gives the one-day report.
TEST_F(PrayerTimesTest, EnterClicksCalculate) {
    qvtest::pressKey(w->eDayCount, Qt::Key_Return);
    EXPECT_EQ(lines(), KuwaitDay);
}

// The memo is cleared before each report, so a second click does not append a second copy.
TEST_F(PrayerTimesTest, SecondReportReplacesTheFirst) {
    calculate();
    calculate();
    EXPECT_EQ(lines(), KuwaitDay);
}

// Choosing in the settings window can take the activation, so the prayer window is shown again.
// The date is then set again, because showing resets it.
TEST_F(PrayerTimesTest, ReportFollowsTheSettingsWindow) {
    prayertest::PrayerWindowsTest::chooseItem(fSettings->cbAsrJuristicMethod,
                                              QStringLiteral("Hanafi"));
    qvtest::showAndActivate(w);
    w->deDate->setDate(rt::encodeDate(2020, 12, 21));
    calculate();
    ASSERT_EQ(lines().size(), 15);
    EXPECT_EQ(lines()[3], QStringLiteral("Asr method: Hanafi"));
    // Index 3 is the Asr method line and index 9 is the Asr time.
    EXPECT_EQ(lines()[9], QStringLiteral("Asr\t: \t\t15:18"));
}

// Each case breaks one field under the '.' locale. The expected last-used values show the fields
// are parsed and stored in order: latitude, longitude, time zone. Parsing stops at the first
// failure, so fields before it are updated and fields after it are not.
TEST_F(PrayerTimesTest, BadNumbersShowTheDatabaseMessage) {
    const struct {
        const char* name;
        const char* latitude;
        const char* longitude;
        const char* timeZone;
        double lastLatitude;
        double lastLongitude;
    } cases[] = {
        {"latitude", "abc", "48.130278", "3.0", 29.3420559, 47.9191549},
        {"longitude", "29.0825", "48,13", "3.0", 29.0825, 47.9191549},
        {"time zone", "29.0825", "48.130278", "", 29.0825, 48.130278},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the seeds, the memo and the dialogs in each pass keeps cases from seeing each
        // other's results.
        w->lastLatitude = 29.3420559;
        w->lastLongitude = 47.9191549;
        w->mPTimes->setLines({"old report"});
        dialogs.clear();
        fSettings->eLatitude->setText(QString::fromUtf8(c.latitude));
        fSettings->eLongitude->setText(QString::fromUtf8(c.longitude));
        fSettings->eTimeZone->setText(QString::fromUtf8(c.timeZone));
        calculate();
        // The old report is gone rather than kept, and only the message is shown.
        EXPECT_EQ(lines(), QStringList());
        EXPECT_EQ(messages(), QStringList{DbError});
        EXPECT_EQ(w->lastLatitude, c.lastLatitude);
        EXPECT_EQ(w->lastLongitude, c.lastLongitude);
        EXPECT_TRUE(w->mPTimes->isVisible());
    }
}

// The same texts read afresh under the decimal separator in force at each report.
TEST_F(PrayerTimesTest, NumbersFollowTheDecimalSeparatorOfTheMoment) {
    // A first report with the '.' texts works under the default locale.
    calculate();
    EXPECT_EQ(lines(), KuwaitDay);
    rt::LocaleSettings comma = dayMonthYear();
    comma.decimalSeparator = u',';
    comma.thousandSeparator = u'.';
    {
        // The comma locale applies only inside this block.
        rt::ScopedLocale commaLocale(comma);
        calculate();
        // The same '.' texts no longer parse once ',' is the decimal separator.
        EXPECT_EQ(lines(), QStringList());
        EXPECT_EQ(messages(), QStringList{DbError});
        fSettings->eLatitude->setText(QStringLiteral("29,0825"));
        fSettings->eLongitude->setText(QStringLiteral("48,130278"));
        fSettings->eTimeZone->setText(QStringLiteral("3,0"));
        calculate();
        ASSERT_EQ(lines().size(), 15);
        // The header repeats the numbers as typed, commas included.
        EXPECT_EQ(lines()[0],
                  QString(KuwaitHeader)
                      .replace(QStringLiteral("29.0825"), QStringLiteral("29,0825"))
                      .replace(QStringLiteral("48.130278"), QStringLiteral("48,130278")));
        // From index 6 on, the times and the closing rule are the same as under the '.' locale.
        EXPECT_EQ(lines().mid(6), KuwaitDay.mid(6));
    }
    dialogs.clear();
    // Back under the fixture's locale, the comma texts fail in turn.
    calculate();
    EXPECT_EQ(lines(), QStringList());
    EXPECT_EQ(messages(), QStringList{DbError});
}

// At 70 degrees north on 21 June the sun does not set. Times that need sunrise or sunset come out
// empty, and the report ends after Isha, with no Midnight line and no closing rule. The message is
// still shown.
TEST_F(PrayerTimesTest, PolarDayStopsBeforeMidnight) {
    fSettings->eLatitude->setText(QStringLiteral("70"));
    fSettings->eLongitude->setText(QStringLiteral("20"));
    fSettings->eTimeZone->setText(QStringLiteral("2"));
    w->deDate->setDate(rt::encodeDate(2020, 6, 21));
    calculate();
    const QStringList expected = {
        "Prayer times for date 21/06/2020 using timezone 2 and Latitude 70 and Longitude 20 for "
        "the city of "
        "Al-Fahaheel in the country of Kuwait",
        DayRule,
        "High Lat. method: No adjustment",
        "Asr method: Shafii (standard)",
        "Calculation method: Kuwait",
        DayRule,
        "Fajr\t: \t\t",
        "Sunrise\t: \t\t",
        "Dhuhr\t: \t\t12:42",
        "Asr\t: \t\t17:55",
        "Sunset\t: \t\t",
        "Maghrib\t: \t\t",
        "Isha\t: \t\t",
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(messages(), QStringList{DbError});
}

// The table steps through the days but leaves the picker on the start date.
TEST_F(PrayerTimesTest, TableOfDays) {
    qvtest::type(w->eDayCount, QStringLiteral("3"));
    calculate();
    const QStringList expected = {
        "Prayer times for dates from 14/06/2020 to 16/06/2020 using timezone 3 and Latitude "
        "29.0825 and "
        "Longitude 48.130278 for the city of Al-Fahaheel in the country of Kuwait",
        TableRule,
        "High Lat. method: No adjustment",
        "Asr method: Shafii (standard)",
        "Calculation method: Kuwait",
        TableRule,
        "Date \t\tFajr\tSunrise\tDhuhr\tAsr\tSunset\tMaghrib\tIsha\tMidnight",
        TableRule,
        "14/06/2020\t03:13\t04:48\t11:48\t15:21\t18:48\t18:48\t20:19\t23:47:00",
        "15/06/2020\t03:13\t04:48\t11:48\t15:21\t18:48\t18:48\t20:20\t23:47:00",
        "16/06/2020\t03:13\t04:48\t11:48\t15:21\t18:48\t18:48\t20:20\t23:47:00",
        TableRule,
        "",
    };
    EXPECT_EQ(lines(), expected);
    EXPECT_EQ(w->deDate->Date(), rt::encodeDate(2020, 6, 14));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(w->mPTimes->isVisible());
}

// The end date is the start plus the count minus one, so a count of 0 gives the day before the
// start and no rows. The table still keeps its heading, closing rule and final empty line.
TEST_F(PrayerTimesTest, TableHeaderForOneAndZeroDays) {
    const struct {
        const char* name;
        const char* count;
        const char* to;
        int rows;
    } cases[] = {
        {"one day", "1", "14/06/2020", 1},
        {"no day", "0", "13/06/2020", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        enterDayCount(QString::fromUtf8(c.count));
        calculate();
        ASSERT_EQ(lines().size(), 8 + c.rows + 2);
        EXPECT_EQ(
            lines()[0],
            QStringLiteral("Prayer times for dates from 14/06/2020 to ") + QString::fromUtf8(c.to) +
                QStringLiteral(" using timezone 3 and Latitude 29.0825 and Longitude 48.130278 for "
                               "the city of Al-Fahaheel in the country of Kuwait"));
        EXPECT_EQ(
            lines()[6],
            QStringLiteral("Date \t\tFajr\tSunrise\tDhuhr\tAsr\tSunset\tMaghrib\tIsha\tMidnight"));
        EXPECT_EQ(lines()[7 + c.rows + 1], TableRule);
        EXPECT_EQ(lines().last(), QString());
    }
}

// The header takes the latitude typed for this calculation, even when no earlier report exists.
TEST_F(PrayerTimesTest, TableHeaderShowsTheValuesOfItsRowsOnTheFirstTable) {
    fSettings->eLatitude->setText(QStringLiteral("21.4225"));
    qvtest::type(w->eDayCount, QStringLiteral("1"));
    calculate();
    ASSERT_FALSE(lines().isEmpty());
    EXPECT_TRUE(lines()[0].contains(QStringLiteral("and Latitude 21.4225 and")));
}

// 12 lines: 8 before the rows, 2 rows, then the rule and the empty line.
TEST_F(PrayerTimesTest, TableReplacesTheOneDayReport) {
    calculate();
    qvtest::type(w->eDayCount, QStringLiteral("2"));
    calculate();
    ASSERT_EQ(lines().size(), 12);
    EXPECT_TRUE(lines()[0].startsWith(
        QStringLiteral("Prayer times for dates from 14/06/2020 to 15/06/2020")));
}

// Dates before 30 December 1899, the day the run time counts from, are negative day counts
// with a time of day that counts forward: the table still starts at the date picked, its first
// row is that date's one-day report, and the picker keeps its date and its time of day.
TEST_F(PrayerTimesTest, TableStartsAtThePickedDateOnBothSidesOfDayZero) {
    const struct {
        int year, month, day;
        const char* first;
        const char* second;
    } cases[] = {
        {1752, 9, 14, "14/09/1752", "15/09/1752"},  // the first day the picker offers
        {1800, 1, 1, "01/01/1800", "02/01/1800"},   {1899, 12, 28, "28/12/1899", "29/12/1899"},
        {1899, 12, 29, "29/12/1899", "30/12/1899"}, {1899, 12, 30, "30/12/1899", "31/12/1899"},
        {1899, 12, 31, "31/12/1899", "01/01/1900"}, {1900, 1, 1, "01/01/1900", "02/01/1900"},
    };
    // The picker's time of day is set once; picking a date must keep it for every case.
    const rt::TDateTime sixOClock = rt::encodeTime(6, 0, 0, 0);
    w->deDate->setTime(sixOClock);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        const rt::TDateTime date = rt::encodeDate(c.year, c.month, c.day);
        qvtest::pickDate(w->deDate, c.year, c.month, c.day);
        EXPECT_EQ(w->deDate->Date(), date);
        EXPECT_EQ(w->deDate->Time(), sixOClock);

        // An empty day count gives the one-day report, whose times are collected for the table's
        // first row.
        enterDayCount(QString());
        calculate();
        ASSERT_EQ(lines().size(), 15);
        EXPECT_TRUE(lines()[0].startsWith(QStringLiteral("Prayer times for date ") + c.first +
                                          QStringLiteral(" using")));
        QString times;
        for (int i = 6; i < 14; ++i) times += u'\t' + lines()[i].section(u'\t', -1);
        int hour = 0, minute = 0, second = 0, msec = 0;
        // The stored date keeps the picker's 6 o'clock time, not only the day.
        rt::decodeTime(w->lastDate, hour, minute, second, msec);
        EXPECT_EQ(hour, 6);

        enterDayCount(QStringLiteral("2"));
        calculate();
        ASSERT_EQ(lines().size(), 12);
        EXPECT_TRUE(lines()[0].startsWith(QStringLiteral("Prayer times for dates from ") + c.first +
                                          QStringLiteral(" to ") + c.second +
                                          QStringLiteral(" using")))
            << lines()[0].toStdString();
        // The first table row must equal the one-day report for the same date, so the table does
        // not start a day early or late near day zero.
        EXPECT_EQ(lines()[8], c.first + times);
        EXPECT_TRUE(lines()[9].startsWith(c.second + QStringLiteral("\t")))
            << lines()[9].toStdString();
        EXPECT_EQ(w->deDate->Date(), date);
        EXPECT_EQ(w->deDate->Time(), sixOClock);
        // After the table the picker shows the start date again, in its dash form.
        EXPECT_EQ(w->deDate->Text(), QString::fromLatin1(c.first).replace(u'/', u'-'));
    }
    EXPECT_TRUE(dialogs.calls.empty());
}

// 1960 is a leap year, so 29 February appears between 28 February and 1 March. The picker must
// come back to 1960 even though the rows print only two year digits.
TEST_F(PrayerTimesTest, TableRestoresTheDateAlsoWithTwoDigitYears) {
    rt::ScopedLocale shortYears(dayMonthYear(QStringLiteral("dd/MM/yy")));
    w->deDate->setDate(rt::encodeDate(1960, 2, 28));
    qvtest::type(w->eDayCount, QStringLiteral("3"));
    calculate();
    EXPECT_EQ(w->deDate->Date(), rt::encodeDate(1960, 2, 28));
    ASSERT_EQ(lines().size(), 13);
    EXPECT_TRUE(lines()[8].startsWith(QStringLiteral("28/02/60\t")));
    EXPECT_TRUE(lines()[9].startsWith(QStringLiteral("29/02/60\t")));
    EXPECT_TRUE(lines()[10].startsWith(QStringLiteral("01/03/60\t")));
}

// The count is beyond the int range, so it does not parse. The memo ends up empty with no dialog,
// and the picker keeps its date.
TEST_F(PrayerTimesTest, DayCountThatDoesNotParseEndsTheTableSilently) {
    qvtest::type(w->eDayCount, QStringLiteral("99999999999"));
    calculate();
    EXPECT_EQ(lines(), QStringList());
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(w->mPTimes->isVisible());
    EXPECT_EQ(w->deDate->Date(), rt::encodeDate(2020, 6, 14));
}

// The count is capped at TfMPT::MaxDayCount, so the header's end date is the start plus the cap
// minus one.
TEST_F(PrayerTimesTest, DayCountStopsAtACentury) {
    qvtest::type(w->eDayCount, QStringLiteral("40000"));
    calculate();
    ASSERT_EQ(lines().size(), 8 + TfMPT::MaxDayCount + 2);
    EXPECT_TRUE(
        lines()[0].contains(QStringLiteral(" to ") +
                            rt::dateToText(rt::encodeDate(2020, 6, 14) + TfMPT::MaxDayCount - 1) +
                            QStringLiteral(" using")));
}

// The table stops at 31/12/9999 instead of going past the last date. Each case checks the rows
// shown and the header's range.
TEST_F(PrayerTimesTest, TableEndsWithTheLastDayOfTheCalendar) {
    const struct {
        const char* name;
        int day;
        const char* count;
        QStringList dates;
    } cases[] = {
        {"five days asked, three left", 29, "5", {"29/12/9999", "30/12/9999", "31/12/9999"}},
        {"the last day", 31, "2", {"31/12/9999"}},
        {"as many as are left", 30, "2", {"30/12/9999", "31/12/9999"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->deDate->setDate(rt::encodeDate(9999, 12, c.day));
        enterDayCount(QString::fromUtf8(c.count));
        calculate();
        const QStringList shown = lines();
        ASSERT_EQ(shown.size(), 8 + c.dates.size() + 2);
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Prayer times for dates from ") +
                                        c.dates.first() + QStringLiteral(" to ") + c.dates.last() +
                                        QStringLiteral(" using")))
            << shown[0].toStdString();
        for (int i = 0; i < c.dates.size(); ++i) {
            const QStringList cells = shown[8 + i].split(u'\t');
            ASSERT_EQ(cells.size(), 9);
            EXPECT_EQ(cells[0], c.dates[i]);
            // Each of the seven times before Midnight must be a full "HH:MM", so no day near the
            // end of the calendar fails.
            for (int k = 1; k < 8; ++k) EXPECT_EQ(cells[k].size(), 5) << cells[k].toStdString();
        }
        EXPECT_EQ(shown[8 + c.dates.size()], TableRule);
        EXPECT_EQ(shown.last(), QString());
        EXPECT_EQ(w->deDate->Date(), rt::encodeDate(9999, 12, c.day));
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

// The failed days must not show times left over from the earlier good day. Each row is the date
// followed by eight empty cells.
TEST_F(PrayerTimesTest, FailedDaysShowNoTimesOfEarlierDays) {
    calculate();  // a good day fills the result table
    fSettings->eTimeZone->setText(QStringLiteral("three"));
    qvtest::type(w->eDayCount, QStringLiteral("2"));
    calculate();
    // One message for the table, not one for every day that failed.
    EXPECT_EQ(messages(), QStringList{DbError});
    ASSERT_EQ(lines().size(), 12);
    EXPECT_EQ(
        lines()[6],
        QStringLiteral("Date \t\tFajr\tSunrise\tDhuhr\tAsr\tSunset\tMaghrib\tIsha\tMidnight"));
    EXPECT_EQ(lines()[8], QStringLiteral("14/06/2020\t\t\t\t\t\t\t\t"));
    EXPECT_EQ(lines()[9], QStringLiteral("15/06/2020\t\t\t\t\t\t\t\t"));
}

// However its days fail (a number that does not parse, a polar day without a midnight), a
// table shows one message.
TEST_F(PrayerTimesTest, OneMessageForAWholeTable) {
    // Both kinds of failure, over 40 days from 1 June, must give exactly one message, while an
    // all-good run gives none.
    struct Case {
        const char* name;
        const char* latitude;
        const char* longitude;
        const char* timeZone;
        int failedRows;
    };
    const Case cases[] = {
        {"latitude with a letter", "29.0825x", "48.130278", "3", 40},
        {"polar days", "70", "20", "2", 40},
        {"every day good", "29.0825", "48.130278", "3", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clear();
        fSettings->eLatitude->setText(QString::fromUtf8(c.latitude));
        fSettings->eLongitude->setText(QString::fromUtf8(c.longitude));
        fSettings->eTimeZone->setText(QString::fromUtf8(c.timeZone));
        w->deDate->setDate(rt::encodeDate(2020, 6, 1));
        enterDayCount(QStringLiteral("40"));
        calculate();
        ASSERT_EQ(lines().size(), 8 + 40 + 2);
        int emptyRows = 0;
        // A row whose last two cells are empty ends with two tabs, which marks a day that did not
        // fully calculate.
        for (int i = 8; i < 48; ++i) {
            if (lines()[i].endsWith(QStringLiteral("\t\t"))) ++emptyRows;
        }
        if (c.failedRows == 0) {
            EXPECT_TRUE(dialogs.calls.empty());
            EXPECT_EQ(emptyRows, 0);
        } else {
            EXPECT_EQ(messages(), QStringList{DbError});
            EXPECT_GE(emptyRows, 1);
        }
    }
}

// Two Ctrl+U presses take the size from 11 to 13, and Ctrl+D takes it back to 12.
TEST_F(PrayerTimesTest, FontMenuShortcuts) {
    qvtest::focus(w->mPTimes);
    const qreal tabs = w->mPTimes->tabStopDistance();
    qvtest::pressKey(w->mPTimes, Qt::Key_U, Qt::ControlModifier);
    qvtest::pressKey(w->mPTimes, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(w->mPTimes->Font()->Size(), 13);
    EXPECT_GT(w->mPTimes->tabStopDistance(), tabs);  // the table's columns widen with the font
    qvtest::pressKey(w->mPTimes, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(w->mPTimes->Font()->Size(), 12);
    // The edit does not take the keys for itself.
    qvtest::type(w->eDayCount, QStringLiteral("12"));
    qvtest::pressKey(w->eDayCount, Qt::Key_D, Qt::ControlModifier);
    qvtest::pressKey(w->eDayCount, Qt::Key_D, Qt::ControlModifier);
    qvtest::pressKey(w->eDayCount, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(w->mPTimes->Font()->Size(), 11);
    EXPECT_EQ(w->eDayCount->Text(), QStringLiteral("12"));
    // The Default item leaves the size at 11.
    w->Default1->Click();
    EXPECT_EQ(w->mPTimes->Font()->Size(), 11);
}

// Pressing the item twice from size 2 leaves the size at 1, not 0.
TEST_F(PrayerTimesTest, FontGetsNoSmallerThanOne) {
    w->mPTimes->Font()->setSize(2);
    w->Font2->Click();
    w->Font2->Click();
    EXPECT_EQ(w->mPTimes->Font()->Size(), 1);
}

TEST_F(PrayerTimesTest, RightClickOnCalculateOpensTheFontMenu) {
    QWindow* handle = w->windowHandle();
    ASSERT_NE(handle, nullptr);
    // The click is sent to the top-level window at the button's centre, so it reaches the button
    // the way a real right click would.
    const QPoint at = w->bCalcPTimes->mapTo(w, w->bCalcPTimes->rect().center());
    QTest::mouseClick(handle, Qt::RightButton, {}, at);
    qvtest::processEvents();
    ui::TPopupMenu* menu = w->PMenuFontSize;
    ASSERT_TRUE(menu->isVisible());
    QStringList captions;
    QStringList shortcuts;
    for (ui::TMenuItem* item : menu->Items()) {
        captions << item->Caption();
        shortcuts << item->ShortCut();
    }
    EXPECT_EQ(captions, QStringList({"Font++", "Font--", "Default"}));
    EXPECT_EQ(shortcuts, QStringList({"Ctrl+U", "Ctrl+D", ""}));
    // The memo is still empty, so the right click did not calculate.
    EXPECT_TRUE(lines().isEmpty());  // a right click does not calculate

    // Choosing Default from the open menu closes it and sets the font back to 11, from a size of
    // 15.
    w->mPTimes->Font()->setSize(15);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(w->Default1).center());
    qvtest::processEvents();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(w->mPTimes->Font()->Size(), 11);
}

// The settings button opens the settings window on its prayer page.
TEST_F(PrayerTimesTest, SettingsButtonShowsThePrayerSettingsPage) {
    EXPECT_FALSE(fSettings->isVisible());
    qvtest::click(w->bPrayerSettings);
    qvtest::processEvents();
    EXPECT_TRUE(fSettings->isVisible());
    EXPECT_EQ(fSettings->pcSettings->ActivePage(), fSettings->tsPrayerSettings);
    EXPECT_EQ(fSettings->tsPrayerSettings->Caption(), QStringLiteral("Prayer Settings"));
}

}  // namespace
