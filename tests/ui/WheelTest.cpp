/*
 * Checks that turning the mouse wheel over a combo box or a date picker changes it only while that
 * control holds the focus. WheelProbe builds a window from an inline definition with an edit, two
 * lists and a picker. Its two select handlers append "A " or "B " plus the list's text to selects,
 * so a test can see which OnSelect ran and with what value. Each ComboWheelTest row focuses one
 * control, sends one wheel notch to cbA, and then checks both lists' indexes and the recorded
 * selections. The picker test makes the same check first without the focus and then with it.
 */
#include <QApplication>
#include <QJsonDocument>
#include <QWheelEvent>

#include "TestSupport.h"
#include "ui/ComCtrls.h"
#include "ui/ComboBox.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

// Two lists and a date picker beside an edit that can hold the focus instead.
class WheelProbe : public qvtest::JsonWindow {
public:
    WheelProbe() : qvtest::JsonWindow(QStringLiteral("TWheelProbe"), QStringLiteral("WheelProbe")) {
        // Both lists start at ItemIndex 1 ("B") of three items, so one notch towards the user
        // moves a focused cbA to index 2 and its OnSelect records "A C".
        load(R"({
  "class": "TWheelProbe", "name": "WheelProbe", "ClientWidth": 300, "ClientHeight": 140,
  "controls": [
    {"class": "TEdit", "name": "eOther", "Left": 5, "Top": 5, "Width": 100, "Height": 21,
     "TabOrder": 0},
    {"class": "TComboBox", "name": "cbA", "Left": 5, "Top": 35, "Width": 100, "Height": 21,
     "TabOrder": 1, "ItemIndex": 1, "Text": "B", "Items": ["A", "B", "C"],
     "OnSelect": "cbASelect"},
    {"class": "TComboBox", "name": "cbB", "Left": 150, "Top": 35, "Width": 100, "Height": 21,
     "TabOrder": 2, "ItemIndex": 1, "Text": "B", "Items": ["A", "B", "C"],
     "OnSelect": "cbBSelect"},
    {"class": "TDateTimePicker", "name": "dtp", "Left": 5, "Top": 70, "Width": 120,
     "Height": 21, "TabOrder": 3, "DateTime": "2020-10-28T09:23:25.903"}
  ]})");
    }
    // These stay null until bindComponents runs the QV_CONTROL call for each of them.
    ui::TEdit* eOther = nullptr;
    ui::TComboBox* cbA = nullptr;
    ui::TComboBox* cbB = nullptr;
    ui::TDateTimePicker* dtp = nullptr;
    // Holds one entry per OnSelect, in the order they ran, taken from the list's Text at the
    // moment its handler runs.
    QStringList selects;
    void cbASelect(QObject*) { selects << "A " + cbA->Text(); }
    void cbBSelect(QObject*) { selects << "B " + cbB->Text(); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eOther);
        QV_CONTROL(b, cbA);
        QV_CONTROL(b, cbB);
        QV_CONTROL(b, dtp);
        QV_HANDLER(b, cbASelect);
        QV_HANDLER(b, cbBSelect);
    }
};

// One notch of the wheel, turned towards the user, with the mouse over the widget.
void turnWheel(QWidget* widget) {
    // (10, 10) lies inside cbA's 100x21 bounds and the picker's 120x21 bounds, so the event's
    // position is over the widget that receives it.
    const QPointF at(10, 10);
    // An angle delta of (0, -120) is one standard notch; a negative y means the wheel turned
    // towards the user, which moves a list down by one item.
    QWheelEvent e(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers the event before it returns, so the checks that follow see its effect
    // without processing the event queue.
    QApplication::sendEvent(widget, &e);
}

struct WheelRow {
    const char* name;
    const char* focused;  // "eOther", "cbA" or "cbB"
    int indexA;
    int indexB;
    QStringList selects;
};
QVTEST_PRINTS_NAME(WheelRow);

class ComboWheelTest : public qvtest::WindowTest, public ::testing::WithParamInterface<WheelRow> {};

// Every row sends the wheel to cbA; only the focused control changes. cbB is checked too, so a
// turn that reached the wrong list would also fail.
TEST_P(ComboWheelTest, OnlyTheFocusedListTurns) {
    const WheelRow& row = GetParam();
    WheelProbe w;
    // A focused name that is missing from the definition makes findChild return null.
    qvtest::focus(w.findChild<QWidget*>(QString::fromLatin1(row.focused)));
    turnWheel(w.cbA);
    EXPECT_EQ(w.cbA->ItemIndex(), row.indexA);
    EXPECT_EQ(w.cbB->ItemIndex(), row.indexB);
    EXPECT_EQ(w.selects, row.selects) << qvtest::joined(w.selects);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ComboWheelTest,
    ::testing::Values(WheelRow{"focus elsewhere", "eOther", 1, 1, {}},
                      WheelRow{"focus on the other list", "cbB", 1, 1, {}},
                      WheelRow{"focus on this list", "cbA", 2, 1, {QStringLiteral("A C")}}),
    qvtest::RowName{});

class PickerWheelTest : public qvtest::WindowTest {};

TEST_F(PickerWheelTest, AnUnfocusedPickerKeepsItsDate) {
    WheelProbe w;
    const rt::TDateTime start = w.dtp->DateTime();
    qvtest::focus(w.eOther);
    turnWheel(w.dtp);
    EXPECT_EQ(w.dtp->DateTime(), start);
    // The second half shows that the wheel does move the picker once it has the focus, so the
    // first check cannot pass just because the picker ignores the wheel.
    qvtest::focus(w.dtp);
    turnWheel(w.dtp);
    EXPECT_NE(w.dtp->DateTime(), start);
}

}  // namespace
