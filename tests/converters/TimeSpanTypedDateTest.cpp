#include <QApplication>

#include "TestSupport.h"
#include "UserLocale.h"
#include "converters/Time.h"
#include "runtime/DateTime.h"

namespace {

struct TypedSpanRow {
    const char* name;
    bool to;        // typed into ToThisTime, else into FromThisTime
    QDate shown;    // the picker's date before
    QString typed;  // from the first part on, then Tab
    QString text;   // the picker's text then
    QString hint;   // the span to 1/01/2030 (From) or from 1/01/1900 (To)
};
QVTEST_PRINTS_NAME(TypedSpanRow);

// The time window under C.UTF-8 ("d/MM/yyyy"), its span from 1/01/1900 to 1/01/2030 before a
// date is typed into one of its pickers.
class TimeSpanTypedDateTest : public qvtest::WindowTest,
                              public ::testing::WithParamInterface<TypedSpanRow> {
protected:
    void SetUp() override {
        create(TimeF);
        qvtest::showAndActivate(TimeF);
        TimeF->FromThisTime->setDate(rt::encodeDate(1900, 1, 1));
        TimeF->ToThisTime->setDate(rt::encodeDate(2030, 1, 1));
    }

    qvtest::UserLocale userLocale{QStringLiteral("C")};
};

// A whole date typed as people write it is the date the span is counted from or to.
TEST_P(TimeSpanTypedDateTest, ATypedWholeDateIsThatDate) {
    const TypedSpanRow& row = GetParam();
    ui::TDateTimePicker* picker = row.to ? TimeF->ToThisTime : TimeF->FromThisTime;
    picker->setDate(rt::encodeDate(row.shown.year(), row.shown.month(), row.shown.day()));
    qvtest::clickPickerCharacter(picker, 3);
    QTest::keyClick(picker, Qt::Key_Home);
    QTest::keyClicks(picker, row.typed);
    QTest::keyClick(picker, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), picker);
    EXPECT_EQ(picker->Text(), row.text);
    picker->dropDown();
    picker->closeUp();
    qvtest::showAndActivate(TimeF);
    EXPECT_EQ(TimeF->TimeSpanResult->Hint(), row.hint);
    EXPECT_EQ(rt::dateToText(picker->Date()), row.text);
    EXPECT_TRUE(dialogs.errors().isEmpty()) << dialogs.errors().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Dates, TimeSpanTypedDateTest,
    ::testing::Values(
        // A part complete by itself, then a separator.
        TypedSpanRow{
            "OneDigitDay", true, {2018, 10, 20}, "4/11/2018", "4/11/2018", "43406 day(s) "},
        TypedSpanRow{
            "LeadingZero", true, {2018, 10, 20}, "04/11/2018", "4/11/2018", "43406 day(s) "},
        TypedSpanRow{
            "OneDigitMonth", true, {2018, 10, 20}, "4/4/2018", "4/04/2018", "43192 day(s) "},
        TypedSpanRow{
            "ThirtyFirst", false, {2018, 10, 20}, "31/1/2019", "31/01/2019", "3988 day(s) "},
        TypedSpanRow{
            "FirstOfFebruary", false, {2018, 10, 20}, "1/2/2019", "1/02/2019", "3987 day(s) "},
        TypedSpanRow{
            "FirstOfJanuary", false, {2018, 10, 20}, "1/1/2019", "1/01/2019", "4018 day(s) "},
        // The 31st typed while April is shown.
        TypedSpanRow{
            "ThirtyFirstOfMarch", true, {1932, 4, 9}, "31031932", "31/03/1932", "11777 day(s) "},
        TypedSpanRow{"ThirtyFirstOfOneDigitMarch",
                     false,
                     {1932, 4, 9},
                     "31/3/1932",
                     "31/03/1932",
                     "35705 day(s) "},
        TypedSpanRow{
            "ThirtyFirstOfApril", true, {1932, 4, 9}, "31041932", "30/04/1932", "11807 day(s) "},
        TypedSpanRow{
            "LeapDayOfAnotherYear", false, {1932, 4, 9}, "29022025", "28/02/2025", "1768 day(s) "},
        TypedSpanRow{"LeapDay", false, {1932, 4, 9}, "29021932", "29/02/1932", "35736 day(s) "}),
    qvtest::RowName{});

}  // namespace
