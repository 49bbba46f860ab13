/*
 * Runs the prayer-times window under a given time zone and the C locale, with the program clock
 * fixed to a start time on a day that zone's clocks change, and checks that the picker and the
 * report's first line both show that day. The zone and userLocale members are built with the
 * fixture, before SetUp runs. SetUp then fixes the clock before the windows are created. Each test
 * first checks that the zone data agrees with the row on whether the start time is skipped.
 */
#include "PrayerDayCount.h"
#include "PrayerFixture.h"
#include "TimeZone.h"
#include "UserLocale.h"

namespace {

using prayertest::PrayerWindowsTest;

// One case: text is the picker's "dd-MM-yyyy" form and reportDate the "d/MM/yyyy" form of the same
// day, e.g. "04-11-2018" and "4/11/2018".
struct PrayerZoneRow {
    const char* name;
    const char* zone;  // TZ
    QDate date;        // a day the zone's clocks change on
    QTime now;         // the clock when the program starts
    bool skipped;      // a time the zone's clocks skip that day
    QString text;      // the date in the picker
    QString reportDate;
};
QVTEST_PRINTS_NAME(PrayerZoneRow);

// The prayer window under C.UTF-8 in the user's time zone, started on a day its clocks change.
class PrayerTimesTimeZoneTest : public PrayerWindowsTest,
                                public ::testing::WithParamInterface<PrayerZoneRow> {
protected:
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        const PrayerZoneRow& row = GetParam();
        // The row's date plus its time of day with zero seconds and milliseconds, e.g. for Tehran
        // encodeDate(2022, 3, 22) + encodeTime(0, 45, 0, 0).
        const rt::TDateTime now =
            rt::encodeDate(row.date.year(), row.date.month(), row.date.day()) +
            rt::encodeTime(row.now.hour(), row.now.minute(), 0, 0);
        // Set before createPrayerWindows because the first test expects the picker to start on the
        // row's day without ever setting it.
        rt::setClock([now] { return now; });
        createPrayerWindows();
        w = fMPT;
        qvtest::showAndActivate(w);
    }
    // Gives an empty string when the memo has no lines, so the startsWith checks fail instead of
    // reading past the end.
    QString firstLine() const {
        return w->mPTimes->Lines().isEmpty() ? QString() : w->mPTimes->Lines().first();
    }
    // Ends in a space so a longer date with the same prefix does not match, e.g. "Prayer times for
    // date 4/11/2018 ".
    QString reportLine() const {
        return QStringLiteral("Prayer times for date ") + GetParam().reportDate + u' ';
    }
    // The row's date with no time part; tests compare it with dateOf(lastDate) and step it by 1,
    // -1 or -300 days.
    rt::TDateTime day() const {
        const QDate d = GetParam().date;
        return rt::encodeDate(d.year(), d.month(), d.day());
    }

    TfMPT* w = nullptr;
    qvtest::TimeZone zone{GetParam().zone};
    qvtest::UserLocale userLocale{QStringLiteral("C")};
};

// The picker shows today, the day the clocks change, and the report is for it; after a table
// the picker shows its first day again.
TEST_P(PrayerTimesTimeZoneTest, TheDayTheClocksChangeIsTheReportsDate) {
    const PrayerZoneRow& row = GetParam();
    // Stops the test when this machine's zone data does not skip, or does skip, the row's start
    // time, since nothing after it would mean what the row says.
    ASSERT_EQ(qvtest::TimeZone::skips(row.date, row.now), row.skipped) << row.zone;
    EXPECT_EQ(w->deDate->Text(), row.text);
    qvtest::click(w->bCalcPTimes);
    EXPECT_TRUE(firstLine().startsWith(reportLine())) << firstLine().toStdString();

    prayertest::enterDayCount(w, QStringLiteral("2"));
    qvtest::click(w->bCalcPTimes);
    const QStringList lines = w->mPTimes->Lines();
    ASSERT_GE(lines.size(), 12);
    EXPECT_TRUE(lines[8].startsWith(rt::dateToText(day()) + u'\t')) << lines[8].toStdString();
    EXPECT_TRUE(lines[9].startsWith(rt::dateToText(day() + 1) + u'\t')) << lines[9].toStdString();
    EXPECT_EQ(w->deDate->Text(), row.text);

    // An empty count goes back to the one-day report, which must again be for the row's day.
    prayertest::enterDayCount(w, QString());
    qvtest::click(w->bCalcPTimes);
    EXPECT_TRUE(firstLine().startsWith(reportLine())) << firstLine().toStdString();
    EXPECT_EQ(rt::dateOf(w->lastDate), day());
}

// The day is picked in the calendar, typed, or reached with Up from the day before.
TEST_P(PrayerTimesTimeZoneTest, TheDayPickedTypedOrSteppedToIsTheReportsDate) {
    const PrayerZoneRow& row = GetParam();
    ASSERT_EQ(qvtest::TimeZone::skips(row.date, row.now), row.skipped) << row.zone;
    // Starts a day early so that picking the row's day really changes the picker.
    w->deDate->setDate(day() - 1);
    qvtest::pickDate(w->deDate, row.date.year(), row.date.month(), row.date.day());
    EXPECT_EQ(w->deDate->Text(), row.text);
    qvtest::click(w->bCalcPTimes);
    EXPECT_TRUE(firstLine().startsWith(reportLine())) << firstLine().toStdString();

    // 300 days back so that the typed day, month and year all differ from the ones shown. The text
    // is typed without dashes from the first part, e.g. "04112018".
    w->deDate->setDate(day() - 300);
    qvtest::clickPickerCharacter(w->deDate, 0);
    QTest::keyClicks(w->deDate, QString(row.text).remove(u'-'));
    qvtest::click(w->bCalcPTimes);
    EXPECT_EQ(w->deDate->Text(), row.text);
    EXPECT_TRUE(firstLine().startsWith(reportLine())) << firstLine().toStdString();

    w->deDate->setDate(day() - 1);
    qvtest::clickPickerCharacter(w->deDate, 0);
    // Up on the first part, the day, steps from the day before to the row's day, e.g. 30-03-2024
    // to 31-03-2024.
    QTest::keyClick(w->deDate, Qt::Key_Up);
    EXPECT_EQ(w->deDate->Text(), row.text);
    qvtest::click(w->bCalcPTimes);
    EXPECT_TRUE(firstLine().startsWith(reportLine())) << firstLine().toStdString();
    EXPECT_EQ(rt::dateOf(w->lastDate), day());
}

// The two Berlin rows share a day and differ only in start time: 02:30 is marked skipped and 00:30
// is not.
INSTANTIATE_TEST_SUITE_P(
    Zones, PrayerTimesTimeZoneTest,
    ::testing::Values(PrayerZoneRow{"SaoPaulo", "America/Sao_Paulo", QDate(2018, 11, 4),
                                    QTime(0, 30), true, "04-11-2018", "4/11/2018"},
                      PrayerZoneRow{"Santiago", "America/Santiago", QDate(2022, 9, 11),
                                    QTime(0, 10), true, "11-09-2022", "11/09/2022"},
                      PrayerZoneRow{"Tehran", "Asia/Tehran", QDate(2022, 3, 22), QTime(0, 45), true,
                                    "22-03-2022", "22/03/2022"},
                      PrayerZoneRow{"Kiritimati", "Pacific/Kiritimati", QDate(1994, 12, 31),
                                    QTime(9, 0), true, "31-12-1994", "31/12/1994"},
                      PrayerZoneRow{"Berlin", "Europe/Berlin", QDate(2024, 3, 31), QTime(2, 30),
                                    true, "31-03-2024", "31/03/2024"},
                      PrayerZoneRow{"BerlinAfterMidnight", "Europe/Berlin", QDate(2024, 3, 31),
                                    QTime(0, 30), false, "31-03-2024", "31/03/2024"}),
    qvtest::RowName{});

}  // namespace
