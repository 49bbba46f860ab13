#include <QJsonDocument>
#include <QLineEdit>
#include <QWindow>

#include "PickerWindow.h"
#include "TestSupport.h"
#include "runtime/DateTime.h"
#include "runtime/Locale.h"
#include "ui/ComCtrls.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

const QByteArray json = R"({
  "class": "TPickerProbe", "name": "PickerProbe", "ClientWidth": 300, "ClientHeight": 130,
  "controls": [
    {"class": "TEdit", "name": "eOther", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
     "TabOrder": 0},
    {"class": "TDateTimePicker", "name": "dtpDate", "Left": 5, "Top": 35, "Width": 140,
     "Height": 21, "DateTime": "2020-12-17T09:23:25.903", "Format": "dd-MM-yyyy",
     "TabOrder": 1, "OnChange": "dtpChange"},
    {"class": "TDateTimePicker", "name": "dtpTime", "Left": 5, "Top": 65, "Width": 140,
     "Height": 21, "DateTime": "2020-12-17T09:23:25.903", "Kind": "dtkTime",
     "TabOrder": 2, "OnChange": "dtpChange"},
    {"class": "TDateTimePicker", "name": "dtpFramed", "Left": 5, "Top": 95, "Width": 140,
     "Height": 21, "DateTime": "2020-12-17T09:23:25.903", "Format": "[dd-MM-yyyy]",
     "TabOrder": 3, "OnChange": "dtpChange"}
  ]
})";

rt::LocaleSettings hoursMinutesSeconds() {
    rt::LocaleSettings s;
    s.longTimeFormat = QStringLiteral("hh:nn:ss");
    return s;
}

// The x in the edit where a click stops putting the caret before character i: its middle.
int middleOf(QLineEdit* edit, int i) {
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x, edit->height() / 2)) > i) return x;
    }
    return edit->width();
}

enum class Half { Left, Right };
enum class How {
    Click,         // the focus is in another field and comes with the click
    FocusedClick,  // the picker has the focus already, its first part selected
    DoubleClick,
    ShakyClick,  // the pointer moves a little while the button is down
    // Another window is in front: the click comes first and the window becomes active after it,
    // as the X11 platform delivers them.
    BehindAnotherWindow,
};

struct ClickRow {
    const char* name;
    const char* picker;
    int character;  // the character clicked; -1: past the end of the text
    Half half;
    How how;
    int caret;         // where the click puts the caret
    QString selected;  // what the click selects
    QString typed;
    QString text;  // the picker's text after typing
    rt::TDateTime value;
};
QVTEST_PRINTS_NAME(ClickRow);

rt::TDateTime at(int y, int m, int d, int h, int n, int s) {
    return rt::encodeDate(y, m, d) + rt::encodeTime(h, n, s, 903);
}

std::vector<ClickRow> rows() {
    return {
        // "17-12-2020"
        {"DayMiddle", "dtpDate", 0, Half::Right, How::Click, 1, "17", "24", "24-12-2020",
         at(2020, 12, 24, 9, 23, 25)},
        {"DayStart", "dtpDate", 0, Half::Left, How::FocusedClick, 0, "17", "05", "05-12-2020",
         at(2020, 12, 5, 9, 23, 25)},
        {"MonthWhenFocused", "dtpDate", 4, Half::Left, How::FocusedClick, 4, "12", "03",
         "17-03-2020", at(2020, 3, 17, 9, 23, 25)},
        {"Year", "dtpDate", 8, Half::Left, How::Click, 8, "2020", "2021", "17-12-2021",
         at(2021, 12, 17, 9, 23, 25)},
        {"PastTheEnd", "dtpDate", -1, Half::Right, How::Click, 10, "2020", "1999", "17-12-1999",
         at(1999, 12, 17, 9, 23, 25)},
        {"SeparatorLeftHalf", "dtpDate", 2, Half::Left, How::Click, 2, "17", "28", "28-12-2020",
         at(2020, 12, 28, 9, 23, 25)},
        {"SeparatorRightHalf", "dtpDate", 5, Half::Right, How::FocusedClick, 6, "2020", "2030",
         "17-12-2030", at(2030, 12, 17, 9, 23, 25)},
        {"MonthDoubleClick", "dtpDate", 3, Half::Left, How::DoubleClick, 3, "12", "01",
         "17-01-2020", at(2020, 1, 17, 9, 23, 25)},
        {"YearShakyClick", "dtpDate", 7, Half::Left, How::ShakyClick, 7, "2020", "2022",
         "17-12-2022", at(2022, 12, 17, 9, 23, 25)},
        {"YearBehindAnotherWindow", "dtpDate", 9, Half::Left, How::BehindAnotherWindow, 9, "2020",
         "2024", "17-12-2024", at(2024, 12, 17, 9, 23, 25)},
        // "09:23:25"
        {"Hour", "dtpTime", 1, Half::Left, How::Click, 1, "09", "14", "14:23:25",
         at(2020, 12, 17, 14, 23, 25)},
        {"MinuteWhenFocused", "dtpTime", 3, Half::Right, How::FocusedClick, 4, "23", "45",
         "09:45:25", at(2020, 12, 17, 9, 45, 25)},
        {"SecondDoubleClick", "dtpTime", 7, Half::Right, How::DoubleClick, 8, "25", "07",
         "09:23:07", at(2020, 12, 17, 9, 23, 7)},
        {"MinuteBehindAnotherWindow", "dtpTime", 4, Half::Left, How::BehindAnotherWindow, 4, "23",
         "00", "09:00:25", at(2020, 12, 17, 9, 0, 25)},
        {"TimePastTheEnd", "dtpTime", -1, Half::Right, How::Click, 8, "25", "59", "09:23:59",
         at(2020, 12, 17, 9, 23, 59)},
        // "[17-12-2020]": a click on the literals at either end takes the nearest part.
        {"OpeningLiteral", "dtpFramed", 0, Half::Left, How::Click, 0, "17", "24", "[24-12-2020]",
         at(2020, 12, 24, 9, 23, 25)},
        {"ClosingLiteral", "dtpFramed", 11, Half::Right, How::FocusedClick, 12, "2020", "2001",
         "[17-12-2001]", at(2001, 12, 17, 9, 23, 25)},
    };
}

class DateTimePickerClickTest : public qvtest::WindowTest,
                                public ::testing::WithParamInterface<ClickRow> {
protected:
    rt::ScopedLocale locale{hoursMinutesSeconds()};
};

TEST_P(DateTimePickerClickTest, ClickSelectsThePartUnderThePointerAndDigitsReplaceIt) {
    const ClickRow& row = GetParam();
    PickerWindow w(json);
    qvtest::showAndActivate(&w);
    auto* picker = w.findChild<ui::TDateTimePicker*>(QLatin1String(row.picker));
    ASSERT_NE(picker, nullptr);
    QLineEdit* edit = qvtest::pickerEdit(picker);
    ASSERT_NE(edit, nullptr);

    const int middle = row.character < 0 ? edit->width() - 3 : middleOf(edit, row.character);
    const QPoint point(row.half == Half::Left ? middle - 2 : middle + 2, edit->height() / 2);
    // The point is where the test means it to be: the caret would land there.
    ASSERT_EQ(edit->cursorPositionAt(point), row.caret);

    if (row.how == How::FocusedClick) {
        picker->setFocus(Qt::TabFocusReason);
        qvtest::processEvents();
        ASSERT_TRUE(picker->hasFocus());
    } else {
        qvtest::focus(w.eOther);
    }
    QWidget front;
    if (row.how == How::BehindAnotherWindow) {
        front.show();
        QApplication::setActiveWindow(&front);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&front));
    }
    // Through the window, as the window system delivers a click: to the widget under the
    // pointer, which takes the focus.
    QWindow* window = w.windowHandle();
    const QPoint inWindow = edit->mapTo(&w, point);
    if (row.how == How::DoubleClick) {
        QTest::mouseDClick(window, Qt::LeftButton, {}, inWindow);
    } else if (row.how == How::ShakyClick) {
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow);
        QTest::mouseMove(window, inWindow + QPoint(4, 1));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow + QPoint(4, 1));
    } else {
        QTest::mouseClick(window, Qt::LeftButton, {}, inWindow);
    }
    qvtest::processEvents();
    if (row.how == How::BehindAnotherWindow) qvtest::showAndActivate(&w);

    EXPECT_TRUE(picker->hasFocus());
    EXPECT_EQ(edit->selectedText(), row.selected);
    EXPECT_TRUE(w.changes.isEmpty()) << qvtest::joined(w.changes);

    QTest::keyClicks(picker, row.typed);
    EXPECT_EQ(picker->Text(), row.text);
    EXPECT_NEAR(picker->DateTime(), row.value, 1e-8);
    // One change, as when the part is reached with Tab.
    EXPECT_EQ(w.changes, QStringList{row.text});
}

INSTANTIATE_TEST_SUITE_P(Parts, DateTimePickerClickTest, ::testing::ValuesIn(rows()),
                         qvtest::RowName{});

}  // namespace
