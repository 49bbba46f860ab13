/*
 * Tests a string grid, a date-time picker, a mask edit and a radio group that are built from one
 * JSON definition. GridWindow loads the definition in its constructor. bindComponents ties the
 * controls to the pointer fields by name and the handler names to member functions. The handlers
 * count the picker's drop-downs and close-ups and record the radio group's index on each click.
 * Every test builds a fresh window, so no counts carry over between tests.
 */
#include <QCalendarWidget>
#include <QJsonDocument>

#include "TestSupport.h"
#include "runtime/DateTime.h"
#include "ui/ComCtrls.h"
#include "ui/Definition.h"
#include "ui/Grids.h"
#include "ui/RadioGroup.h"

namespace {

class GridWindow : public qvtest::JsonWindow {
public:
    explicit GridWindow(const QByteArray& json)
        : qvtest::JsonWindow(QStringLiteral("TGridProbe"), QStringLiteral("GridProbe")) {
        load(json);
    }
    ui::TStringGrid* sg = nullptr;
    ui::TDateTimePicker* dtp = nullptr;
    ui::TMaskEdit* me = nullptr;
    ui::TRadioGroup* rg = nullptr;
    int closeUps = 0;
    int dropDowns = 0;
    QList<int> clicks;
    void dtpCloseUp(QObject*) { ++closeUps; }
    void dtpDropDown(QObject*) { ++dropDowns; }
    // ItemIndex is read while the event runs, so each entry is the index the group holds after
    // that change.
    void rgClick(QObject*) { clicks << rg->ItemIndex(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, sg);
        QV_CONTROL(b, dtp);
        QV_CONTROL(b, me);
        QV_CONTROL(b, rg);
        QV_HANDLER(b, dtpCloseUp);
        QV_HANDLER(b, dtpDropDown);
        QV_HANDLER(b, rgClick);
    }
};

// The grid has 5 columns and 4 rows, with 2 fixed columns and 1 fixed row, so the first cell
// outside the fixed ones is at column 2, row 1. The radio group starts on item 1.
const QByteArray json = R"({
  "class": "TGridProbe", "name": "GridProbe", "ClientWidth": 400, "ClientHeight": 400,
  "controls": [
    {"class": "TStringGrid", "name": "sg", "Left": 0, "Top": 0, "Width": 330, "Height": 130,
     "ColCount": 5, "RowCount": 4, "FixedCols": 2, "FixedRows": 1, "TabStop": false,
     "Options": ["goFixedVertLine", "goFixedHorzLine", "goVertLine", "goHorzLine", "goRangeSelect"]},
    {"class": "TDateTimePicker", "name": "dtp", "Left": 0, "Top": 140, "Width": 120, "Height": 21,
     "OnCloseUp": "dtpCloseUp", "OnDropDown": "dtpDropDown"},
    {"class": "TMaskEdit", "name": "me", "Left": 0, "Top": 170, "Width": 60, "Height": 21,
     "EditMask": "!90:00;1;_", "Text": "10:30"},
    {"class": "TRadioGroup", "name": "rg", "Left": 0, "Top": 200, "Width": 200, "Height": 90,
     "ItemIndex": 1, "Items": ["365 days", "365.25 days", "365.2425 days"], "OnClick": "rgClick"}
  ]
})";

class GridAndPickerTest : public qvtest::WindowTest {};

// colsAdd returns the row it wrote to, which is the first empty cell of the column. With "G/SEC"
// in row 0, "a" goes to row 1 and "b" to row 2, and row 3 stays empty. colsClear empties the title
// in row 0 as well, so the next add lands at row 0.
TEST_F(GridAndPickerTest, ColumnAddFillsFirstEmptyCellAndClearEmptiesTitles) {
    GridWindow w(json);
    w.sg->setCells(2, 0, QStringLiteral("G/SEC"));
    EXPECT_EQ(w.sg->colsAdd(2, QStringLiteral("a")), 1);
    EXPECT_EQ(w.sg->colsAdd(2, QStringLiteral("b")), 2);
    EXPECT_EQ(w.sg->Cols(2), (QStringList{"G/SEC", "a", "b", ""}));
    w.sg->colsClear(2);
    EXPECT_EQ(w.sg->Cols(2), (QStringList{"", "", "", ""}));
    EXPECT_EQ(w.sg->colsAdd(2, QStringLiteral("t")), 0);
}

// Widths set on columns 3 and 4 persist when the row and column counts grow. The new column 5 gets
// the default width.
TEST_F(GridAndPickerTest, ColumnWidthsSurviveRowCountChanges) {
    GridWindow w(json);
    w.sg->setColWidths(3, 100);
    w.sg->setColWidths(4, 140);
    w.sg->setRowCount(10);
    w.sg->setColCount(6);
    EXPECT_EQ(w.sg->ColWidths(3), 100);
    EXPECT_EQ(w.sg->ColWidths(4), 140);
    EXPECT_EQ(w.sg->ColWidths(5), w.sg->DefaultColWidth());
}

// With 2 fixed columns and 1 fixed row, the selection starts at {2, 1, 2, 1}, and clearing it
// returns to that cell rather than leaving no selection.
TEST_F(GridAndPickerTest, SelectionAlwaysExistsOutsideFixedCells) {
    GridWindow w(json);
    qvtest::showAndActivate(&w);
    EXPECT_EQ(w.sg->Selection(), (ui::GridRect{2, 1, 2, 1}));
    w.sg->clearSelection();
    EXPECT_EQ(w.sg->Selection(), (ui::GridRect{2, 1, 2, 1}));
    w.sg->setSelection({2, 1, 4, 2});
    EXPECT_EQ(w.sg->Selection(), (ui::GridRect{2, 1, 4, 2}));
    // Without a tab stop the grid is still focused by a click.
    EXPECT_EQ(w.sg->focusPolicy(), Qt::ClickFocus);
}

// setTime replaces only the time of day and keeps the date of 2020-10-28. Time is compared within
// 1e-9 because it is a floating fraction of a day. One dropDown followed by one closeUp fires
// OnCloseUp exactly once.
TEST_F(GridAndPickerTest, PickerKeepsTimeOfDayAndReportsCloseUp) {
    GridWindow w(json);
    const rt::TDateTime value = rt::encodeDate(2020, 10, 28) + rt::encodeTime(9, 23, 25, 903);
    w.dtp->setDateTime(value);
    w.dtp->setTime(rt::encodeTime(10, 30, 0, 0));
    EXPECT_DOUBLE_EQ(w.dtp->Date(), rt::encodeDate(2020, 10, 28));
    EXPECT_NEAR(w.dtp->Time(), rt::encodeTime(10, 30, 0, 0), 1e-9);
    qvtest::showAndActivate(&w);
    w.dtp->dropDown();
    w.dtp->closeUp();
    EXPECT_EQ(w.closeUps, 1);
}

// The calendar widget does not exist until the first drop-down. The click lands 6 pixels in from
// the right edge, on the arrow.
TEST_F(GridAndPickerTest, PickerMakesItsCalendarWhenTheUserFirstDropsItDown) {
    GridWindow w(json);
    qvtest::showAndActivate(&w);
    EXPECT_EQ(w.dtp->findChild<QCalendarWidget*>(), nullptr);
    // A press on the arrow at the right end drops the calendar down; Escape closes it.
    QTest::mouseClick(w.dtp, Qt::LeftButton, {}, QPoint(w.dtp->width() - 6, w.dtp->height() / 2));
    auto* calendar = w.dtp->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->window()->isVisible());
    EXPECT_EQ(w.dropDowns, 1);
    qvtest::pressKey(calendar, Qt::Key_Escape);
    EXPECT_FALSE(calendar->window()->isVisible());
    EXPECT_EQ(w.closeUps, 1);
}

// Retyping the four digits "0945" gives "09:45": the mask keeps its colon literal, and the digits
// fill the positions on either side of it.
TEST_F(GridAndPickerTest, MaskEditKeepsLiterals) {
    GridWindow w(json);
    EXPECT_EQ(w.me->Text(), QStringLiteral("10:30"));
    qvtest::retype(w.me, QStringLiteral("0945"));
    EXPECT_EQ(w.me->Text(), QStringLiteral("09:45"));
}

// OnClick fires for the user's click on item 2 and for the program's change to 0. Setting 0 a
// second time changes nothing and does not fire, so only 2 and 0 are recorded.
TEST_F(GridAndPickerTest, RadioGroupClickFiresOnUserAndProgramChange) {
    GridWindow w(json);
    EXPECT_EQ(w.rg->ItemIndex(), 1);
    EXPECT_TRUE(w.rg->button(1)->isChecked());
    qvtest::showAndActivate(&w);
    qvtest::click(w.rg->button(2));
    w.rg->setItemIndex(0);
    w.rg->setItemIndex(0);
    EXPECT_EQ(w.clicks, (QList<int>{2, 0}));
}

}  // namespace
