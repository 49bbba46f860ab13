/*
 * A window with two combo boxes, one with auto-completion and one without, and an edit that Tab
 * moves to. Every box event is logged with the box's text. Each row puts an item's exact text into
 * a box in some way and gives the ItemIndex, text and events expected. One test presses Return
 * before Tab and the other only tabs away. In both, the index and events must be the same, since
 * Return must not pick an item.
 */
#include <QApplication>
#include <QKeyEvent>
#include <functional>

#include "TestSupport.h"
#include "ui/ComboBox.h"
#include "ui/StdCtrls.h"

namespace {

// A box with the platform's auto-completion, one without, and an edit to Tab to. Every event
// of the boxes is logged with the box's text.
class ReturnProbe : public qvtest::JsonWindow {
public:
    ReturnProbe()
        : qvtest::JsonWindow(QStringLiteral("TReturnProbe"), QStringLiteral("ReturnProbe")) {
        load(R"({
          "class": "TReturnProbe", "name": "ReturnProbe", "ClientWidth": 300, "ClientHeight": 60,
          "controls": [
            {"class": "TComboBox", "name": "cbAuto", "Left": 5, "Top": 5, "Width": 80,
             "Height": 21, "TabOrder": 0, "Items": ["185", "195", "205"],
             "OnChange": "boxChange", "OnSelect": "boxSelect", "OnClick": "boxClick",
             "OnExit": "boxExit", "OnCloseUp": "boxCloseUp"},
            {"class": "TComboBox", "name": "cbPlain", "Left": 90, "Top": 5, "Width": 80,
             "Height": 21, "TabOrder": 1, "AutoComplete": false, "Items": ["185", "195", "205"],
             "OnChange": "boxChange", "OnSelect": "boxSelect", "OnClick": "boxClick",
             "OnExit": "boxExit", "OnCloseUp": "boxCloseUp"},
            {"class": "TEdit", "name": "eNext", "Left": 180, "Top": 5, "Width": 80, "Height": 21,
             "TabOrder": 2}
          ]})");
    }
    ui::TComboBox* cbAuto = nullptr;
    ui::TComboBox* cbPlain = nullptr;
    ui::TEdit* eNext = nullptr;
    QStringList events;
    void boxChange(QObject* s) { log("change", s); }
    void boxSelect(QObject* s) { log("select", s); }
    void boxClick(QObject* s) { log("click", s); }
    void boxExit(QObject* s) { log("exit", s); }
    void boxCloseUp(QObject* s) { log("close-up", s); }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, cbAuto);
        QV_CONTROL(b, cbPlain);
        QV_CONTROL(b, eNext);
        QV_HANDLER(b, boxChange);
        QV_HANDLER(b, boxSelect);
        QV_HANDLER(b, boxClick);
        QV_HANDLER(b, boxExit);
        QV_HANDLER(b, boxCloseUp);
    }

private:
    // Every handler is bound only to the two boxes, so the sender is taken as a TComboBox.
    void log(const char* what, QObject* sender) {
        events << QString::fromLatin1(what) + u' ' + dynamic_cast<ui::TComboBox*>(sender)->Text();
    }
};

struct ReturnRow {
    const char* name;
    // True for cbAuto, false for cbPlain.
    bool autoComplete;  // which box
    std::function<void(ui::TComboBox*)> enter;
    int index;  // ItemIndex after Return and after Tab
    const char* text;
    QStringList events;  // from the first key to the Tab
};
QVTEST_PRINTS_NAME(ReturnRow);

class ComboBoxReturnTest : public qvtest::WindowTest,
                           public ::testing::WithParamInterface<ReturnRow> {
protected:
    // Focuses the chosen box and clears what focusing logged, so events hold only the row's keys
    // and the Tab.
    ui::TComboBox* enter(const ReturnRow& row) {
        ui::TComboBox* box = row.autoComplete ? w.cbAuto : w.cbPlain;
        qvtest::focus(box);
        w.events.clear();  // the window opened on the first box
        row.enter(box);
        return box;
    }
    // ASSERT because the index, text and event checks below only mean something once focus has
    // left the box and its exit has been logged.
    void tabAway(ui::TComboBox* box, const ReturnRow& row) {
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_FALSE(box->Focused());
        EXPECT_EQ(box->ItemIndex(), row.index);
        EXPECT_EQ(box->Text(), QString::fromLatin1(row.text));
        EXPECT_EQ(w.events, row.events);
    }

    ReturnProbe w;
};

// Return in a box is the window's key, not a pick: an item's exact text in the box, however
// it came there, selects no item when Return is pressed or when the focus moves on, and the
// key goes on to the window unhandled.
TEST_P(ComboBoxReturnTest, ItemTextThenReturnThenTab) {
    const ReturnRow& row = GetParam();
    ui::TComboBox* box = enter(row);
    // Sent as an event rather than a key click, so the test can see that the box leaves Return
    // unaccepted for the window.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box, &press);
    EXPECT_FALSE(press.isAccepted());
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(box, &release);
    // Return must change neither the index nor the text left by the row's input.
    EXPECT_EQ(box->ItemIndex(), row.index);
    EXPECT_EQ(box->Text(), QString::fromLatin1(row.text));
    tabAway(box, row);
}

TEST_P(ComboBoxReturnTest, ItemTextThenTab) {
    const ReturnRow& row = GetParam();
    tabAway(enter(row), row);
}

// Typing "1" completes to "185" and "19" to "195", each logged as click then select; the last "5"
// changes nothing. Pasting the same text and typing past it and back log only changes and leave
// index -1. The box without completion logs a change for each key.
const ReturnRow returnRows[] = {
    {"typed and completed",
     true,
     [](ui::TComboBox* b) { QTest::keyClicks(b, "195"); },
     1,
     "195",
     {"click 185", "select 185", "click 195", "select 195", "exit 195"}},
    {"pasted",
     true,
     [](ui::TComboBox* b) { qvtest::paste(b, QStringLiteral("195")); },
     -1,
     "195",
     {"change 195", "exit 195"}},
    {"typed past an item and back",
     true,
     [](ui::TComboBox* b) {
         QTest::keyClicks(b, "1950");
         QTest::keyClick(b, Qt::Key_Backspace);
     },
     -1,
     "195",
     {"click 185", "select 185", "click 195", "select 195", "change 1950", "change 195",
      "exit 195"}},
    {"typed without auto-completion",
     false,
     [](ui::TComboBox* b) { QTest::keyClicks(b, "195"); },
     -1,
     "195",
     {"change 1", "change 19", "change 195", "exit 195"}},
};

// Every row runs with both tests, with and without Return.
INSTANTIATE_TEST_SUITE_P(Combo, ComboBoxReturnTest, ::testing::ValuesIn(returnRows),
                         qvtest::RowName{});

}  // namespace
