#include <QApplication>
#include <QLineEdit>
#include <cctype>
#include <functional>
#include <map>

#include "PickerWindow.h"
#include "TestSupport.h"
#include "runtime/DateTime.h"
#include "ui/ComCtrls.h"
#include "ui/StdCtrls.h"

namespace {

struct KeysRow {
    const char* name;
    const char* dateTime;
    const char* picker;
    int character;       // clicked first: the part it is in is selected
    const char* before;  // typed before the keys
    const char* keys;    // L for Left, R for Right, H for Home, E for End; in small letters
                         // with Shift
    QString selected;    // selected after the keys
    QString typed;
    QString text;  // the picker's text once the focus has left it
};
QVTEST_PRINTS_NAME(KeysRow);

class DateTimePickerKeysTest : public qvtest::WindowTest,
                               public ::testing::WithParamInterface<KeysRow> {};

// Left and Right select the part before or after the current one whole, and stay at the first
// and at the last part; Home selects the first part and End the last; with Shift the keys do
// the same. Digits typed then replace the part selected.
TEST_P(DateTimePickerKeysTest, ArrowsHomeAndEndSelectAPartWhole) {
    const KeysRow& row = GetParam();
    PickerWindow w(pickersAt(QString::fromLatin1(row.dateTime)));
    qvtest::showAndActivate(&w);
    auto* picker = w.findChild<ui::TDateTimePicker*>(QLatin1String(row.picker));
    ASSERT_NE(picker, nullptr);
    qvtest::clickPickerCharacter(picker, row.character);
    QTest::keyClicks(picker, QString::fromLatin1(row.before));
    const std::map<char, Qt::Key> keys = {
        {'L', Qt::Key_Left}, {'R', Qt::Key_Right}, {'H', Qt::Key_Home}, {'E', Qt::Key_End}};
    for (const char key : std::string(row.keys)) {
        const bool shift = std::islower(static_cast<unsigned char>(key));
        QTest::keyClick(picker,
                        keys.at(static_cast<char>(std::toupper(static_cast<unsigned char>(key)))),
                        shift ? Qt::ShiftModifier : Qt::NoModifier);
    }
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
        // Home and End: the first and the last part, whichever part the caret is in.
        KeysRow{"MonthHome", may23, "dtpDate", 3, "", "H", "23", "05", "05-05-2024"},
        KeysRow{"MonthEnd", may23, "dtpDate", 3, "", "E", "2024", "2030", "23-05-2030"},
        KeysRow{"DayEnd", may23, "dtpDate", 0, "", "E", "2024", "2022", "23-05-2022"},
        KeysRow{"YearHome", may23, "dtpDate", 6, "", "H", "23", "19", "19-05-2024"},
        KeysRow{"MonthTypedInPartEnd", may23, "dtpDate", 3, "1", "E", "2024", "2030", "23-01-2030"},
        KeysRow{"ShortDateDayEnd", may23, "dtpShort", 2, "", "E", "2024", "2022", "5/23/2022"},
        KeysRow{"ShortDateYearHome", may23, "dtpShort", 6, "", "H", "5", "8", "8/23/2024"},
        KeysRow{"TimeSecondHome", may23, "dtpTime", 5, "", "H", "9", "4", "4:23:25 AM"},
        KeysRow{"TimeHourEnd", may23, "dtpTime", 0, "", "E", "AM", "PM", "9:23:25 PM"},
        KeysRow{"DayLastDayHome", may23, "dtpDayLast", 8, "", "H", "2024", "2030", "2030-05-23"},
        KeysRow{"DayLastYearEnd", may23, "dtpDayLast", 0, "", "E", "23", "09", "2024-05-09"},
        // With Shift as without: parts, never characters.
        KeysRow{"DayShiftRight", may23, "dtpDate", 0, "", "r", "05", "03", "23-03-2024"},
        KeysRow{"YearShiftLeft", may23, "dtpDate", 6, "", "l", "05", "11", "23-11-2024"},
        KeysRow{"FirstPartShiftLeft", may23, "dtpDate", 0, "", "l", "23", "09", "09-05-2024"},
        KeysRow{"LastPartShiftRight", may23, "dtpDate", 6, "", "r", "2024", "2031", "23-05-2031"},
        KeysRow{"MonthShiftHome", may23, "dtpDate", 3, "", "h", "23", "05", "05-05-2024"},
        KeysRow{"MonthShiftEnd", may23, "dtpDate", 3, "", "e", "2024", "2030", "23-05-2030"},
        KeysRow{"DayTypedInPartShiftRight", may23, "dtpDate", 0, "2", "r", "05", "09",
                "02-09-2024"},
        KeysRow{"TimeMinuteShiftLeft", may23, "dtpTime", 2, "", "l", "9", "4", "4:23:25 AM"},
        // "[23-05-2024]": the literals at either end are never selected.
        KeysRow{"FramedEndThenLeft", may23, "dtpFramed", 4, "", "EL", "05", "12", "[23-12-2024]"},
        KeysRow{"FramedHomeThenRight", may23, "dtpFramed", 7, "", "HR", "05", "06", "[23-06-2024]"},
        KeysRow{"FramedDayEnd", may23, "dtpFramed", 1, "", "E", "2024", "2032", "[23-05-2032]"}),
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
        // Digits after the complete day go into the month, which is selected then; the day
        // typed is the month's last day there.
        DayRow{"FebruaryThenTheMonth", feb10, "dtpDate", 0, "3104", "2023", "30-04-2023"},
        DayRow{"FebruaryThenAMonthOfIt", feb10, "dtpDate", 0, "3103", "2023", "31-03-2023"},
        DayRow{"ShortDateFebruary31", feb10Leap, "dtpShort", 2, "31", "2024", "2/29/2024"},
        DayRow{"DayLastFebruary31", feb10, "dtpDayLast", 8, "31", "", "2023-02-28"}),
    qvtest::RowName{});

// How the year part is left after its digits.
struct Leaving {
    const char* name;
    std::function<void(PickerWindow& w, ui::TDateTimePicker* picker, ui::Window& other)> leave;
};

Leaving key(const char* name, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {name, [k, modifiers](PickerWindow&, ui::TDateTimePicker* picker, ui::Window&) {
                QTest::keyClick(picker, k, modifiers);
            }};
}

Leaving clickOn(const char* name, int character) {
    return {name, [character](PickerWindow&, ui::TDateTimePicker* picker, ui::Window&) {
                qvtest::clickPickerCharacter(picker, character);
            }};
}

const Leaving leftKey = key("Left", Qt::Key_Left);
const Leaving rightKey = key("Right", Qt::Key_Right);
const Leaving homeKey = key("Home", Qt::Key_Home);
const Leaving endKey = key("End", Qt::Key_End);
const Leaving shiftLeftKey = key("ShiftLeft", Qt::Key_Left, Qt::ShiftModifier);
const Leaving tabKey = key("Tab", Qt::Key_Tab);
const Leaving backtabKey = key("Backtab", Qt::Key_Tab, Qt::ShiftModifier);
const Leaving returnKey = key("Return", Qt::Key_Return);
const Leaving separatorKey = key("Separator", Qt::Key_Minus);
const Leaving slashKey = key("Slash", Qt::Key_Slash);
const Leaving otherField = {"OtherField", [](PickerWindow& w, ui::TDateTimePicker*, ui::Window&) {
                                QTest::mouseClick(w.eOther, Qt::LeftButton);
                            }};
const Leaving otherWindow = {"OtherWindow",
                             [](PickerWindow& w, ui::TDateTimePicker*, ui::Window& other) {
                                 qvtest::showAndActivate(&other);
                                 qvtest::showAndActivate(&w);
                             }};

struct YearRow {
    const char* name;
    const char* dateTime;
    const char* picker;
    int character;  // a character of the year, clicked to select it
    QString typed;
    Leaving leaving;
    QString text;      // the picker's text once the year is left
    QString selected;  // selected then; empty: the focus has left the picker
};
QVTEST_PRINTS_NAME(YearRow);

class DateTimePickerYearTest : public qvtest::WindowTest,
                               public ::testing::WithParamInterface<YearRow> {
protected:
    void SetUp() override {
        rt::setClock([] { return rt::encodeDate(2026, 12, 17) + 0.5; });
    }
    void TearDown() override {
        rt::setClock(nullptr);
        qvtest::WindowTest::TearDown();
    }
};

// Two digits typed into the year give the year ending in them nearest to the current one,
// however the year is left; one or three digits bring the year shown before back.
TEST_P(DateTimePickerYearTest, TwoDigitsGiveTheNearestYear) {
    const YearRow& row = GetParam();
    PickerWindow w(pickersAt(QString::fromLatin1(row.dateTime)));
    qvtest::OtherWindow other;
    qvtest::showAndActivate(&w);
    auto* picker = w.findChild<ui::TDateTimePicker*>(QLatin1String(row.picker));
    ASSERT_NE(picker, nullptr);
    const QString before = picker->Text();
    qvtest::clickPickerCharacter(picker, row.character);
    QTest::keyClicks(picker, row.typed);
    ASSERT_NE(picker->Text(), before) << row.typed.toStdString();
    row.leaving.leave(w, picker, other);
    EXPECT_EQ(picker->Text(), row.text);
    if (!row.selected.isEmpty()) {
        EXPECT_EQ(QApplication::focusWidget(), picker);
        EXPECT_EQ(qvtest::pickerEdit(picker)->selectedText(), row.selected);
    } else {
        EXPECT_NE(QApplication::focusWidget(), picker);
    }
    // The value is the date shown, with its time of day; OnChange saw it when it changed.
    int year = 0, month = 0, day = 0;
    rt::decodeDate(picker->DateTime(), year, month, day);
    EXPECT_EQ(QDate(year, month, day), picker->date());
    EXPECT_NEAR(rt::timeOf(picker->DateTime()), rt::encodeTime(9, 23, 25, 903), 1e-9);
    if (row.text != before) {
        EXPECT_FALSE(w.changes.isEmpty());
    }
    if (!w.changes.isEmpty()) {
        EXPECT_EQ(w.changes.last(), row.text);
    }
}

const char* const aug19 = "2022-08-19T09:23:25.903";
const char* const feb29 = "2024-02-29T09:23:25.903";

INSTANTIATE_TEST_SUITE_P(
    Years, DateTimePickerYearTest,
    ::testing::Values(
        // "19-08-2022": each way out of the year.
        YearRow{"Left", aug19, "dtpDate", 6, "24", leftKey, "19-08-2024", "08"},
        YearRow{"Right", aug19, "dtpDate", 6, "24", rightKey, "19-08-2024", "2024"},
        YearRow{"Home", aug19, "dtpDate", 6, "24", homeKey, "19-08-2024", "19"},
        YearRow{"End", aug19, "dtpDate", 6, "24", endKey, "19-08-2024", "2024"},
        YearRow{"ShiftLeft", aug19, "dtpDate", 6, "24", shiftLeftKey, "19-08-2024", "08"},
        YearRow{"Tab", aug19, "dtpDate", 6, "24", tabKey, "19-08-2024", ""},
        YearRow{"Backtab", aug19, "dtpDate", 6, "24", backtabKey, "19-08-2024", "08"},
        YearRow{"Return", aug19, "dtpDate", 6, "24", returnKey, "19-08-2024", "2024"},
        YearRow{"ClickOnTheDay", aug19, "dtpDate", 6, "24", clickOn("ClickDay", 0), "19-08-2024",
                "19"},
        YearRow{"ClickOnTheYear", aug19, "dtpDate", 6, "24", clickOn("ClickYear", 6), "19-08-2024",
                "2024"},
        YearRow{"OtherField", aug19, "dtpDate", 6, "24", otherField, "19-08-2024", ""},
        YearRow{"OtherWindow", aug19, "dtpDate", 6, "24", otherWindow, "19-08-2024", "2024"},
        // The nearest year: back to fifty years before this one, up to 49 after it.
        YearRow{"NinetySeven", aug19, "dtpDate", 6, "97", leftKey, "19-08-1997", "08"},
        YearRow{"OhFive", aug19, "dtpDate", 6, "05", leftKey, "19-08-2005", "08"},
        YearRow{"Fifteen", aug19, "dtpDate", 6, "15", leftKey, "19-08-2015", "08"},
        YearRow{"OhOh", aug19, "dtpDate", 6, "00", returnKey, "19-08-2000", "2000"},
        // The second digit taken back and typed again.
        YearRow{"OhFiveBackOhSix", aug19, "dtpDate", 6, "05\b6", leftKey, "19-08-2006", "08"},
        YearRow{"FifteenBackSixteen", aug19, "dtpDate", 6, "15\b6", leftKey, "19-08-2016", "08"},
        YearRow{"FiftyBefore", aug19, "dtpDate", 6, "76", leftKey, "19-08-1976", "08"},
        YearRow{"FortyNineAfter", aug19, "dtpDate", 6, "75", leftKey, "19-08-2075", "08"},
        // One or three digits: the year before.
        YearRow{"OneDigit", aug19, "dtpDate", 6, "1", leftKey, "19-08-2022", "08"},
        YearRow{"ThreeDigits", aug19, "dtpDate", 6, "202", tabKey, "19-08-2022", ""},
        YearRow{"ZeroAlone", aug19, "dtpDate", 6, "0", rightKey, "19-08-2022", "2022"},
        YearRow{"ThreeDigitsFromZero", aug19, "dtpDate", 6, "051", leftKey, "19-08-2005", "08"},
        YearRow{"OneDigitReturn", aug19, "dtpDate", 6, "1", returnKey, "19-08-2022", "2022"},
        // A separator typed after the last part finishes the year as Tab does; the year stays
        // selected.
        YearRow{"SeparatorAfterTheYear", aug19, "dtpDate", 6, "99", separatorKey, "19-08-1999",
                "1999"},
        YearRow{"ShortDateSlashAfterTheYear", aug19, "dtpShort", 6, "24", slashKey, "8/19/2024",
                "2024"},
        YearRow{"FramedSeparatorAfterTheYear", aug19, "dtpFramed", 7, "30", separatorKey,
                "[19-08-2030]", "2030"},
        // A day the year's month does not have gives its last day.
        YearRow{"NoLeapDay", feb29, "dtpDate", 6, "23", leftKey, "28-02-2023", "02"},
        // The locale's short date, "M/d/yyyy".
        YearRow{"ShortDate", aug19, "dtpShort", 6, "24", leftKey, "8/19/2024", "19"},
        YearRow{"ShortDateReturn", aug19, "dtpShort", 6, "24", returnKey, "8/19/2024", "2024"},
        // "2022-08-19": the year first; the part clicked is the one shown when it was clicked.
        YearRow{"YearFirstRight", aug19, "dtpDayLast", 0, "24", rightKey, "2024-08-19", "08"},
        YearRow{"YearFirstSeparator", aug19, "dtpDayLast", 0, "24", separatorKey, "2024-08-19",
                "08"},
        YearRow{"YearFirstTab", aug19, "dtpDayLast", 0, "24", tabKey, "2024-08-19", "08"},
        YearRow{"YearFirstClickOnTheDay", aug19, "dtpDayLast", 0, "24", clickOn("ClickDay", 6),
                "2024-08-19", "19"}),
    qvtest::RowName{});

}  // namespace
