#include <QApplication>

#include "PrayerFixture.h"
#include "UserLocale.h"

namespace {

using prayertest::PrayerWindowsTest;

struct TypedDateRow {
    const char* name;
    QDate shown;    // the picker's date before
    QString typed;  // from the first part on, then Tab
    QString text;   // the picker's text then
    QString date;   // the report's date
};
QVTEST_PRINTS_NAME(TypedDateRow);

// The prayer window under C.UTF-8: its picker writes "dd-MM-yyyy", its report "d/MM/yyyy".
class PrayerTimesTypedDateTest : public PrayerWindowsTest,
                                 public ::testing::WithParamInterface<TypedDateRow> {
protected:
    void SetUp() override {
        PrayerWindowsTest::SetUp();
        createPrayerWindows();
        w = fMPT;
        qvtest::showAndActivate(w);
    }

    TfMPT* w = nullptr;
    qvtest::UserLocale userLocale{QStringLiteral("C")};
};

// A whole date typed as people write it, with or without leading zeros and separators, is the
// date of the report.
TEST_P(PrayerTimesTypedDateTest, ATypedWholeDateIsTheReportsDate) {
    const TypedDateRow& row = GetParam();
    w->deDate->setDate(rt::encodeDate(row.shown.year(), row.shown.month(), row.shown.day()));
    qvtest::clickPickerCharacter(w->deDate, 3);
    QTest::keyClick(w->deDate, Qt::Key_Home);
    QTest::keyClicks(w->deDate, row.typed);
    QTest::keyClick(w->deDate, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), w->deDate);
    EXPECT_EQ(w->deDate->Text(), row.text);
    qvtest::click(w->bCalcPTimes);
    ASSERT_FALSE(w->mPTimes->Lines().isEmpty());
    const QString first = w->mPTimes->Lines().first();
    EXPECT_TRUE(first.startsWith(QStringLiteral("Prayer times for date ") + row.date + u' '))
        << first.toStdString();
    EXPECT_EQ(rt::dateToText(rt::dateOf(w->lastDate)), row.date);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, PrayerTimesTypedDateTest,
    ::testing::Values(
        // Separators after parts complete by themselves.
        TypedDateRow{"LeadingZeros", {2018, 10, 20}, "04-11-2018", "04-11-2018", "4/11/2018"},
        TypedDateRow{"OneDigitDay", {2018, 10, 20}, "4-11-2018", "04-11-2018", "4/11/2018"},
        TypedDateRow{"ThirtyFirst", {2018, 10, 20}, "31-1-2019", "31-01-2019", "31/01/2019"},
        TypedDateRow{"OneDigitMonth", {2018, 10, 20}, "1-2-2019", "01-02-2019", "1/02/2019"},
        TypedDateRow{"Ones", {2018, 10, 20}, "1-1-2019", "01-01-2019", "1/01/2019"},
        TypedDateRow{
            "DayAndMonthByThemselves", {2018, 10, 20}, "4-4-2018", "04-04-2018", "4/04/2018"},
        TypedDateRow{"DigitsOnly", {2018, 10, 20}, "04112018", "04-11-2018", "4/11/2018"},
        TypedDateRow{"TwoDigitYear", {2018, 10, 20}, "4-11-18", "04-11-2018", "4/11/2018"},
        // A day past the end of the month shown, then its month and year.
        TypedDateRow{"ThirtyFirstOfJanuary", {1965, 2, 9}, "31011965", "31-01-1965", "31/01/1965"},
        TypedDateRow{
            "ThirtyFirstOfOneDigitJanuary", {1965, 2, 9}, "31-1-1965", "31-01-1965", "31/01/1965"},
        TypedDateRow{"ThirtyFirstOfMarch", {1965, 2, 9}, "31-03-1965", "31-03-1965", "31/03/1965"},
        TypedDateRow{"ThirtyFirstOfApril", {1965, 2, 9}, "31041965", "30-04-1965", "30/04/1965"},
        TypedDateRow{"LeapDay", {1965, 2, 9}, "29-2-2024", "29-02-2024", "29/02/2024"},
        TypedDateRow{"LeapDayOfAnotherYear", {1965, 2, 9}, "29022025", "28-02-2025", "28/02/2025"}),
    qvtest::RowName{});

}  // namespace
