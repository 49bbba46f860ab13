/*
 * Checks what a field shows and where its cursor sits after the program writes text into it, and
 * how fields and a drop-down box take the focus. Each probe window is built from a JSON
 * definition, and bindComponents ties its named controls and handlers to the members of the same
 * names. The tests drive the windows with clicks and keys and then compare cursor positions,
 * selections and grabbed images. A program write leaves the cursor at the start with nothing
 * selected. Entering a field by keyboard or by the program selects its whole text, while the mouse
 * and a window becoming active again leave the caret where it was.
 */
#include <QApplication>
#include <QJsonDocument>
#include <functional>

#include "TestSupport.h"
#include "ui/ComboBox.h"
#include "ui/Definition.h"
#include "ui/StdCtrls.h"

namespace {

// The characters at the left and at the right end of a field, as the field shows them: the
// field is painted first, since painting is what scrolls its text to the cursor.
struct Shown {
    int left;
    int right;
};

// Reads which characters sit under the leftmost and the rightmost pixel column at mid-height. A
// left value above 0 means the start of the text has scrolled out of view.
Shown shownEnds(ui::TEdit* field) {
    (void)field->grab();
    const int middle = field->height() / 2;
    return {field->cursorPositionAt(QPoint(0, middle)),
            field->cursorPositionAt(QPoint(field->width() - 1, middle))};
}

// What the field draws.
QImage drawn(ui::TEdit* field) {
    // Two grabs compare equal only when the field shows the same part of its text in the same way,
    // so comparing images tells scroll positions apart.
    return field->grab().toImage();
}

// Looks the window up by the definition it was made from. On a miss it records a non-fatal failure
// and returns null, and the caller's ASSERT_TRUE then stops the test.
ui::Window* windowNamed(const char* definition) {
    for (ui::Window* w : ui::application().windows()) {
        if (w->definitionName() == QLatin1String(definition)) return w;
    }
    ADD_FAILURE() << "no window " << definition;
    return nullptr;
}

// One window whose button writes a result into a field. The written text must be longer than the
// field can show, or the image comparison below proves nothing.
struct WriteRow {
    const char* name;
    const char* window;  // its definition
    const char* button;
    const char* field;
    const char* written;
};
QVTEST_PRINTS_NAME(WriteRow);

class ProgramWriteTest : public qvtest::WindowTest, public ::testing::WithParamInterface<WriteRow> {
protected:
    // Every window exists before each test, so windowNamed can find the one a row names.
    void SetUp() override { createAllWindows(); }
};

TEST_P(ProgramWriteTest, ResultShowsItsStartWithNothingSelected) {
    const WriteRow& row = GetParam();
    ui::Window* w = windowNamed(row.window);
    ASSERT_TRUE(w);
    qvtest::showAndActivate(w);
    auto* button = w->findChild<QWidget*>(QLatin1String(row.button));
    auto* field = w->findChild<ui::TEdit*>(QLatin1String(row.field));
    ASSERT_TRUE(button && field);
    qvtest::click(button);
    ASSERT_EQ(field->Text(), QString::fromUtf8(row.written));
    EXPECT_EQ(field->cursorPosition(), 0);
    EXPECT_FALSE(field->hasSelectedText());
    // Drawn as the field scrolled to its start draws it; without the caret (no focus), so
    // only the text counts.
    ASSERT_FALSE(field->hasFocus());
    const QImage shown = drawn(field);
    // Scrolling to the start and then to the end gives the two reference images the shown one is
    // compared against.
    field->home(false);
    const QImage start = drawn(field);
    field->end(false);
    const QImage tail = drawn(field);
    EXPECT_TRUE(shown == start);
    EXPECT_FALSE(start == tail) << "the text fits its field: the row shows nothing";
}

// The written texts are the exact results each button puts into its field, so every character of
// them counts.
INSTANTIATE_TEST_SUITE_P(
    Windows, ProgramWriteTest,
    ::testing::Values(WriteRow{"air capacity theoretical CFM", "AirVolumetric", "TC", "TCFM",
                               "600.329875946045"},
                      WriteRow{"centre of gravity drive-wheel torque", "CenterOfGravity", "bDWT",
                               "eDWT", "4167.90374497833"},
                      WriteRow{"IP converter binary address", "IPConverter", "bConvert", "leBin",
                               "11000011.11100010.11100100.01001000"}),
    qvtest::RowName{});

// A field that copies what is typed into a second, narrower one.
class CopyProbe : public qvtest::JsonWindow {
public:
    // Both fields are 60 wide. eIn's OnChange copies its text into eOut, and eOut's OnChange
    // records its own cursor, so the write can be seen from inside it.
    CopyProbe() : qvtest::JsonWindow(QStringLiteral("TCopyProbe"), QStringLiteral("CopyProbe")) {
        load(R"({
          "class": "TCopyProbe", "name": "CopyProbe", "ClientWidth": 200, "ClientHeight": 60,
          "controls": [
            {"class": "TEdit", "name": "eIn", "Left": 5, "Top": 5, "Width": 60, "Height": 21,
             "TabOrder": 0, "OnChange": "eInChange"},
            {"class": "TLabeledEdit", "name": "eOut", "Left": 100, "Top": 30, "Width": 60,
             "Height": 21, "TabOrder": 1, "EditLabel.Caption": "Out:", "OnChange": "eOutChange"}
          ]})");
    }
    ui::TEdit* eIn = nullptr;
    ui::TLabeledEdit* eOut = nullptr;
    // Stays -1 until eOutChange runs, which tells "never changed" apart from a cursor at 0.
    int cursorSeenInChange = -1;
    // Every change to eIn rewrites the whole of eOut, so each typed key is a program write into
    // the second field.
    void eInChange(QObject*) { eOut->setText(eIn->Text()); }
    void eOutChange(QObject*) { cursorSeenInChange = eOut->cursorPosition(); }

protected:
    // The names given here must match the control and handler names in the JSON, or the members
    // stay null.
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eIn);
        QV_CONTROL(b, eOut);
        QV_HANDLER(b, eInChange);
        QV_HANDLER(b, eOutChange);
    }
};

class TypedAndWrittenTest : public qvtest::WindowTest {
protected:
    CopyProbe w;
};

TEST_F(TypedAndWrittenTest, TypingKeepsTheCursorAtTheEndTheCopyShowsItsStart) {
    // Twenty digits are more than a 60-wide field shows, so one field must scroll to its end and
    // the copy must stay at its start.
    const QString typed = QStringLiteral("12345678901234567890");
    qvtest::type(w.eIn, typed);
    ASSERT_EQ(w.eOut->Text(), typed);
    EXPECT_EQ(w.eIn->cursorPosition(), typed.size());
    const Shown in = shownEnds(w.eIn);
    // The field that was typed into keeps its cursor at character 20 and has scrolled so that its
    // first characters are hidden.
    EXPECT_GT(in.left, 0);
    EXPECT_EQ(in.right, typed.size());
    EXPECT_EQ(w.eOut->cursorPosition(), 0);
    EXPECT_EQ(w.cursorSeenInChange, 0);  // already where the write leaves it
    const QImage copy = drawn(w.eOut);
    // If the copy already showed its start, scrolling it home changes nothing it draws.
    w.eOut->home(false);
    EXPECT_TRUE(copy == drawn(w.eOut));
}

TEST_F(TypedAndWrittenTest, WriteIntoTheFocusedFieldMovesTheCursorToTheStart) {
    qvtest::type(w.eOut, QStringLiteral("1234"));
    ASSERT_TRUE(w.eOut->hasFocus());
    // Selecting all first checks that the write drops an existing selection as well as moving the
    // cursor.
    w.eOut->SelectAll();
    w.eOut->setText(QStringLiteral("5678"));
    EXPECT_EQ(w.eOut->cursorPosition(), 0);
    EXPECT_FALSE(w.eOut->hasSelectedText());
    // Typing goes on from where the write left the cursor.
    QTest::keyClicks(w.eOut, QStringLiteral("9"));
    // "9" lands before "5678" rather than replacing it, which proves both the cursor at 0 and the
    // empty selection.
    EXPECT_EQ(w.eOut->Text(), QStringLiteral("95678"));
}

}  // namespace

namespace {

// Entered other than by the mouse, a field's whole text is selected, so typing replaces a
// text the program wrote; a window that becomes active again keeps the caret where it was.
class FocusEntryTest : public qvtest::WindowTest {
protected:
    CopyProbe w;
    // A second window to activate, so the first stops being the active window.
    CopyProbe other;
};

TEST_F(FocusEntryTest, WindowOpeningOnAWrittenFieldReplacesItWhenTyped) {
    // Written before the window is shown; the window opens on eIn because it is first in the tab
    // order.
    w.eIn->setText(QStringLiteral("6000"));
    qvtest::showAndActivate(&w);
    ASSERT_TRUE(w.eIn->hasFocus());
    QTest::keyClicks(w.eIn, QStringLiteral("5"));
    // The whole "6000" was selected on entry, so one key leaves only "5".
    EXPECT_EQ(w.eIn->Text(), QStringLiteral("5"));
}

TEST_F(FocusEntryTest, TabSelectsTheWholeTextAndTheMouseDoesNot) {
    // qvtest::type enters a field by the mouse, the same call the combo rows use for "a mouse
    // click", so entering eIn with empty text at 173 tests entry by mouse.
    qvtest::type(w.eIn, QStringLiteral("1234"));  // copied into eOut
    qvtest::pressKey(w.eIn, Qt::Key_Tab);
    ASSERT_TRUE(w.eOut->hasFocus());
    EXPECT_EQ(w.eOut->selectedText(), QStringLiteral("1234"));
    qvtest::type(w.eIn, QString());
    EXPECT_FALSE(w.eIn->hasSelectedText());
}

TEST_F(FocusEntryTest, WindowActiveAgainKeepsTheCaret) {
    // The caret stays after "12", and the "3" typed once the window is active again appends to
    // give "123".
    qvtest::type(w.eIn, QStringLiteral("12"));
    qvtest::showAndActivate(&other);
    ASSERT_FALSE(w.isActiveWindow());
    qvtest::showAndActivate(&w);
    ASSERT_TRUE(w.eIn->hasFocus());
    EXPECT_FALSE(w.eIn->hasSelectedText());
    QTest::keyClicks(w.eIn, QStringLiteral("3"));
    EXPECT_EQ(w.eIn->Text(), QStringLiteral("123"));
}

}  // namespace

namespace {

// A drop-down combo box takes the focus as an edit does: entered other than by the mouse, its
// whole text is selected, so the first key typed replaces it and completes from that key.
class ComboProbe : public qvtest::JsonWindow {
public:
    // Tab order runs eBefore, cbSize, eAfter, so Tab and Shift+Tab each reach the box from one
    // side. The box starts at "275", its last item.
    ComboProbe() : qvtest::JsonWindow(QStringLiteral("TComboProbe"), QStringLiteral("ComboProbe")) {
        load(R"({
          "class": "TComboProbe", "name": "ComboProbe", "ClientWidth": 200, "ClientHeight": 60,
          "controls": [
            {"class": "TEdit", "name": "eBefore", "Left": 5, "Top": 5, "Width": 60, "Height": 21,
             "TabOrder": 0},
            {"class": "TComboBox", "name": "cbSize", "Left": 70, "Top": 5, "Width": 60, "Height": 21,
             "TabOrder": 1, "Text": "275", "Items": ["185", "245", "275"], "OnChange": "cbSizeChange"},
            {"class": "TEdit", "name": "eAfter", "Left": 140, "Top": 5, "Width": 50, "Height": 21,
             "TabOrder": 2}
          ]})");
    }
    ui::TEdit* eBefore = nullptr;
    ui::TComboBox* cbSize = nullptr;
    ui::TEdit* eAfter = nullptr;
    int changes = 0;
    void cbSizeChange(QObject*) { ++changes; }

protected:
    void bindComponents(ui::Binder& b) override {
        QV_CONTROL(b, eBefore);
        QV_CONTROL(b, cbSize);
        QV_CONTROL(b, eAfter);
        QV_HANDLER(b, cbSizeChange);
    }
};

// index is the item the box selects after typing, with -1 where the text matches no item.
struct ComboEntryRow {
    const char* name;
    std::function<void(ComboProbe&)> enter;
    const char* typed;
    const char* text;  // what the box reads after typing
    int index;         // the item then selected
};

class ComboFocusEntryTest : public qvtest::WindowTest,
                            public ::testing::WithParamInterface<ComboEntryRow> {
protected:
    ComboProbe w;
    CopyProbe other;
};

TEST_P(ComboFocusEntryTest, TypingAfterEntering) {
    const ComboEntryRow& row = GetParam();
    row.enter(w);
    ASSERT_TRUE(w.cbSize->Focused());
    // Keys go to whichever widget holds the focus, so they reach the box however it took it.
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(row.typed));
    EXPECT_EQ(w.cbSize->Text(), QString::fromLatin1(row.text));
    EXPECT_EQ(w.cbSize->ItemIndex(), row.index);
}

// Traces: by Tab, "275" is all selected, so "245" replaces it, giving item 1. By Shift+Tab, "1"
// replaces it and completes to "185", item 0. By program focus, before or after showing, "2"
// completes to the first item starting with it, "245". By mouse nothing is selected and "1"
// appends to give "2751", which matches no item.
const ComboEntryRow comboEntryRows[] = {
    {"Tab",
     [](ComboProbe& p) {
         qvtest::type(p.eBefore, {});
         qvtest::pressKey(p.eBefore, Qt::Key_Tab);
     },
     "245", "245", 1},
    {"Backtab",
     [](ComboProbe& p) {
         qvtest::type(p.eAfter, {});
         qvtest::pressKey(p.eAfter, Qt::Key_Tab, Qt::ShiftModifier);
     },
     "1", "185", 0},
    {"the program",
     [](ComboProbe& p) {
         qvtest::showAndActivate(&p);
         p.cbSize->SetFocus();
     },
     "2", "245", 1},
    {"the window opening on it",
     [](ComboProbe& p) {
         p.cbSize->SetFocus();
         qvtest::showAndActivate(&p);
     },
     "2", "245", 1},
    {"a mouse click", [](ComboProbe& p) { qvtest::type(p.cbSize, {}); }, "1", "2751", -1},
};

INSTANTIATE_TEST_SUITE_P(Combo, ComboFocusEntryTest, testing::ValuesIn(comboEntryRows),
                         qvtest::RowName{});

TEST_F(ComboFocusEntryTest, WindowActiveAgainKeepsTheCaret) {
    // Entered by the mouse, the box appends "9" to "275", and no item completes it.
    qvtest::type(w.cbSize, QStringLiteral("9"));
    ASSERT_EQ(w.cbSize->Text(), QStringLiteral("2759"));
    qvtest::showAndActivate(&other);
    qvtest::showAndActivate(&w);
    ASSERT_TRUE(w.cbSize->Focused());
    // Coming back selects nothing, so "8" appends after "2759".
    EXPECT_EQ(w.cbSize->SelLength(), 0);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
    EXPECT_EQ(w.cbSize->Text(), QStringLiteral("27598"));
}

}  // namespace
