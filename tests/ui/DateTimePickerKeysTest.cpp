#include <QLineEdit>
#include <map>

#include "PickerWindow.h"
#include "TestSupport.h"
#include "runtime/DateTime.h"
#include "ui/ComCtrls.h"
#include "ui/StdCtrls.h"

namespace {

// Pickers in the forms the windows use: a pattern of their own, the locale's short date
// ("M/d/yyyy" in the tests), the time ("h:nn:ss AMPM"); and one with the day last, one with
// literals at both ends; all showing the given date and time.
QByteArray pickersAt(const QString& isoDateTime) {
    QByteArray json = R"({
      "class": "TPickerProbe", "name": "PickerProbe", "ClientWidth": 300,
      "ClientHeight": 150,
      "controls": [
        {"class": "TEdit", "name": "eOther", "Left": 5, "Top": 5, "Width": 100,
         "Height": 21, "TabOrder": 0},
        {"class": "TDateTimePicker", "name": "dtpDate", "Left": 5, "Top": 30, "Width": 140,
         "Height": 21, "DateTime": "@", "Format": "dd-MM-yyyy", "TabOrder": 1,
         "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpShort", "Left": 5, "Top": 55, "Width": 140,
         "Height": 21, "DateTime": "@", "TabOrder": 2, "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpTime", "Left": 5, "Top": 80, "Width": 140,
         "Height": 21, "DateTime": "@", "Kind": "dtkTime", "TabOrder": 3,
         "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpDayLast", "Left": 5, "Top": 105,
         "Width": 140, "Height": 21, "DateTime": "@", "Format": "yyyy-MM-dd",
         "TabOrder": 4, "OnChange": "dtpChange"},
        {"class": "TDateTimePicker", "name": "dtpFramed", "Left": 150, "Top": 30,
         "Width": 140, "Height": 21, "DateTime": "@", "Format": "[dd-MM-yyyy]",
         "TabOrder": 5, "OnChange": "dtpChange"}
      ]})";
    return json.replace('@', isoDateTime.toLatin1());
}

struct KeysRow {
    const char* name;
    const char* dateTime;
    const char* picker;
    int character;       // clicked first: the part it is in is selected
    const char* before;  // typed before the keys
    const char* keys;    // L for Left, R for Right, H for Home, E for End
    QString selected;    // selected after the keys
    QString typed;
    QString text;  // the picker's text once the focus has left it
};
QVTEST_PRINTS_NAME(KeysRow);

class DateTimePickerKeysTest : public qvtest::WindowTest,
                               public ::testing::WithParamInterface<KeysRow> {};

// Left and Right select the part before or after the current one whole, and stay at the first
// and at the last part; digits typed then replace the part selected.
TEST_P(DateTimePickerKeysTest, LeftAndRightSelectTheNeighbouringPartWhole) {
    const KeysRow& row = GetParam();
    PickerWindow w(pickersAt(QString::fromLatin1(row.dateTime)));
    qvtest::showAndActivate(&w);
    auto* picker = w.findChild<ui::TDateTimePicker*>(QLatin1String(row.picker));
    ASSERT_NE(picker, nullptr);
    qvtest::clickPickerCharacter(picker, row.character);
    QTest::keyClicks(picker, QString::fromLatin1(row.before));
    const std::map<char, Qt::Key> keys = {
        {'L', Qt::Key_Left}, {'R', Qt::Key_Right}, {'H', Qt::Key_Home}, {'E', Qt::Key_End}};
    for (const char key : std::string(row.keys)) QTest::keyClick(picker, keys.at(key));
    EXPECT_EQ(qvtest::pickerEdit(picker)->selectedText(), row.selected);
    QTest::keyClicks(picker, row.typed);
    qvtest::focus(w.eOther);
    EXPECT_EQ(picker->Text(), row.text);
    ASSERT_FALSE(w.changes.isEmpty());
    EXPECT_EQ(w.changes.last(), row.text);
}

const char* const may23 = "2024-05-23T09:23:25.903";

INSTANTIATE_TEST_SUITE_P(
    Keys, DateTimePickerKeysTest,
    ::testing::Values(
        // "23-05-2024"
        KeysRow{"YearLeft", may23, "dtpDate", 6, "", "L", "05", "11", "23-11-2024"},
        KeysRow{"DayRight", may23, "dtpDate", 0, "", "R", "05", "07", "23-07-2024"},
        KeysRow{"FirstPartLeft", may23, "dtpDate", 0, "", "L", "23", "09", "09-05-2024"},
        KeysRow{"LastPartRight", may23, "dtpDate", 6, "", "R", "2024", "2031", "23-05-2031"},
        KeysRow{"TwiceRight", may23, "dtpDate", 0, "", "RR", "2024", "2030", "23-05-2030"},
        KeysRow{"RightThenLeft", may23, "dtpDate", 3, "", "RL", "05", "12", "23-12-2024"},
        // The digit typed before the key stays in the day.
        KeysRow{"DayTypedInPartRight", may23, "dtpDate", 0, "2", "R", "05", "09", "02-09-2024"},
        // "5/23/2024"
        KeysRow{"ShortDateMonthRight", may23, "dtpShort", 0, "", "R", "23", "7", "5/7/2024"},
        KeysRow{"ShortDateYearLeft", may23, "dtpShort", 6, "", "L", "23", "1", "5/1/2024"},
        // "9:23:25 AM"
        KeysRow{"MinuteRight", may23, "dtpTime", 2, "", "R", "25", "07", "9:23:07 AM"},
        KeysRow{"SecondRight", may23, "dtpTime", 5, "", "R", "AM", "PM", "9:23:25 PM"},
        KeysRow{"HourLeft", may23, "dtpTime", 0, "", "L", "9", "4", "4:23:25 AM"},
        KeysRow{"AmPmLeft", may23, "dtpTime", 8, "", "LL", "23", "45", "9:45:25 AM"},
        // "[23-05-2024]", the caret put in the literals at either end.
        KeysRow{"EndThenLeft", may23, "dtpFramed", 4, "", "EL", "2024", "2032", "[23-05-2032]"},
        KeysRow{"HomeThenRight", may23, "dtpFramed", 7, "", "HR", "23", "06", "[06-05-2024]"}),
    qvtest::RowName{});

struct DayRow {
    const char* name;
    const char* dateTime;
    const char* picker;
    int character;  // a character of the day, clicked to select it
    QString typed;
    QString selected;  // selected after the digits
    QString text;      // the picker's text once the focus has left it
};
QVTEST_PRINTS_NAME(DayRow);

class DateTimePickerDayTest : public qvtest::WindowTest,
                              public ::testing::WithParamInterface<DayRow> {};

// Digits typed into the day change the day only: one past the month's end gives its last day,
// and the next part is selected once the day is complete, as after any complete part.
TEST_P(DateTimePickerDayTest, DigitsTypedIntoTheDayChangeTheDayOnly) {
    const DayRow& row = GetParam();
    PickerWindow w(pickersAt(QString::fromLatin1(row.dateTime)));
    qvtest::showAndActivate(&w);
    auto* picker = w.findChild<ui::TDateTimePicker*>(QLatin1String(row.picker));
    ASSERT_NE(picker, nullptr);
    qvtest::clickPickerCharacter(picker, row.character);
    QTest::keyClicks(picker, row.typed);
    EXPECT_EQ(qvtest::pickerEdit(picker)->selectedText(), row.selected);
    qvtest::focus(w.eOther);
    EXPECT_EQ(picker->Text(), row.text);
    ASSERT_FALSE(w.changes.isEmpty());
    EXPECT_EQ(w.changes.last(), row.text);
    // The time of day stays.
    EXPECT_NEAR(rt::timeOf(picker->DateTime()), rt::encodeTime(9, 23, 25, 903), 1e-9);
}

const char* const feb10Leap = "2024-02-10T09:23:25.903";
const char* const feb10 = "2023-02-10T09:23:25.903";
const char* const apr10 = "2023-04-10T09:23:25.903";

INSTANTIATE_TEST_SUITE_P(
    Days, DateTimePickerDayTest,
    ::testing::Values(
        DayRow{"LeapFebruary31", feb10Leap, "dtpDate", 0, "31", "02", "29-02-2024"},
        DayRow{"LeapFebruary30", feb10Leap, "dtpDate", 0, "30", "02", "29-02-2024"},
        DayRow{"February31", feb10, "dtpDate", 0, "31", "02", "28-02-2023"},
        DayRow{"February29", feb10, "dtpDate", 0, "29", "02", "28-02-2023"},
        DayRow{"April31", apr10, "dtpDate", 0, "31", "04", "30-04-2023"},
        // A lone 3 waits for its second digit, and is the day when the focus leaves.
        DayRow{"FebruaryThreeAlone", feb10Leap, "dtpDate", 0, "3", "", "03-02-2024"},
        // No month has a day 35: the 5 is refused, the 1 then completes the day.
        DayRow{"FebruaryNoThirtyFifth", feb10Leap, "dtpDate", 0, "351", "02", "29-02-2024"},
        // Digits after the complete day go into the month, which is selected then.
        DayRow{"FebruaryThenTheMonth", feb10, "dtpDate", 0, "3104", "2023", "28-04-2023"},
        DayRow{"ShortDateFebruary31", feb10Leap, "dtpShort", 2, "31", "2024", "2/29/2024"},
        DayRow{"DayLastFebruary31", feb10, "dtpDayLast", 8, "31", "", "2023-02-28"}),
    qvtest::RowName{});

}  // namespace
