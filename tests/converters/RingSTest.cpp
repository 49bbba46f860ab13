/*
 * Tests the Ring Size window: ten unsorted drop-down lists of 70 sizes each. Choosing a row in any
 * list, by mouse, arrow key or prefix completion, moves every list to that same row. The RingSTest
 * fixture opens the window, and expectRow() and expectTexts() compare the lists returned by
 * lists() with one row or ten texts. The lists start on caption texts that are not items, with no
 * row selected. Typed text that begins no item changes only its own list.
 */
#include <cstring>

#include "TestSupport.h"
#include "converters/RingS.h"

namespace {

using ui::TComboBox;
using List = TComboBox* TfRingS::*;

// The ten texts of one size, in the order of TfRingS::lists().
using SizeRow = std::array<const char*, 10>;

using qvtest::choose;

// Fixture for every test here, including the Choice and TypedPrefix suites. Its window is shown
// and active, so focus and keys work.
class RingSTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(fRingS);
        w = fRingS;
        qvtest::showAndActivate(w);
    }

    // For every list, checks that the index and the shown text both match that row. A list left on
    // typed text therefore fails here.
    void expectRow(int row) {
        for (TComboBox* list : w->lists()) {
            EXPECT_EQ(list->ItemIndex(), row) << list->objectName().toStdString();
            EXPECT_EQ(list->Text(), list->item(row)) << list->objectName().toStdString();
        }
    }

    // texts must follow the order of lists(). Index i of texts is compared with list i.
    void expectTexts(const SizeRow& texts) {
        const auto lists = w->lists();
        for (size_t i = 0; i < lists.size(); ++i)
            EXPECT_EQ(lists[i]->Text(), QString::fromLatin1(texts[i]))
                << lists[i]->objectName().toStdString();
    }

    TfRingS* w = nullptr;
};

// Each list opens on a caption with index -1. The caption is not found among its 70 items, so no
// row is selected yet.
TEST_F(RingSTest, StartsWithCaptionsThatAreNotItems) {
    expectTexts({"American", "British", "French", "German", "Japanese", "Swiss", "Diameter (mm)",
                 "Diameter (Inches)", "Circumference (mm)", "Circumference (Inch)"});
    for (TComboBox* list : w->lists()) {
        EXPECT_EQ(list->ItemIndex(), -1) << list->objectName().toStdString();
        EXPECT_EQ(list->itemsCount(), 70) << list->objectName().toStdString();
        EXPECT_EQ(list->itemsIndexOf(list->Text()), -1) << list->objectName().toStdString();
        EXPECT_EQ(list->style(), ui::ComboStyle::csDropDown);
        EXPECT_FALSE(list->Sorted());
    }
    const ui::TLabel* labels[] = {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5,
                                  w->Label6, w->Label7, w->Label8, w->Label9, w->Label10};
    const char* captions[] = {"American",
                              "British",
                              "French",
                              "German",
                              "Japanese",
                              "Swiss",
                              "Diameter (mm)",
                              "Diameter (inches)",
                              "Circumference (mm)",
                              "Circumference (Inches)"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(labels[i]->Caption(), QString::fromLatin1(captions[i]));
}

// Checks the window's caption, size, border, position and the backdrop shape that fills it.
TEST_F(RingSTest, WindowAsLaidOut) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Ring Size Converter"));
    EXPECT_EQ(w->ClientWidth(), 342);
    EXPECT_EQ(w->ClientHeight(), 234);
    EXPECT_EQ(w->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(w->BorderIcons(), (QStringList{"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(w->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_EQ(w->Shape1->Brush()->style(), ui::TBrush::Style::bsDiagCross);
    EXPECT_EQ(w->Shape1->Width(), 342);
    EXPECT_EQ(w->Shape1->Height(), 234);
    // Two columns of five lists, each under its label.
    const ui::TLabel* labels[] = {w->Label1, w->Label2, w->Label3, w->Label4, w->Label5,
                                  w->Label6, w->Label7, w->Label8, w->Label9, w->Label10};
    const auto lists = w->lists();
    for (size_t i = 0; i < lists.size(); ++i) {
        // Lists alternate between two columns. Even indices share the first list's left edge and
        // odd indices the second's. Each label is left-aligned with its list and sits above it.
        const TComboBox* column = lists[i % 2];
        EXPECT_EQ(lists[i]->Left(), column->Left()) << lists[i]->objectName().toStdString();
        EXPECT_EQ(labels[i]->Left(), lists[i]->Left()) << lists[i]->objectName().toStdString();
        EXPECT_LT(labels[i]->Top(), lists[i]->Top()) << lists[i]->objectName().toStdString();
    }
    EXPECT_LT(w->American->Left() + w->American->Width(), w->British->Left());
}

// Walks the focus chain from American, skipping anything that is not a combo box. It collects ten
// list names in tab order, which differs from the order of lists().
TEST_F(RingSTest, TabOrder) {
    QStringList order;
    QWidget* next = w->American;
    for (int i = 0; i < 10; ++i) {
        order << next->objectName();
        // The inner loop skips any non-combo widgets between two lists in the chain.
        next = next->nextInFocusChain();
        while (!dynamic_cast<TComboBox*>(next)) next = next->nextInFocusChain();
    }
    EXPECT_EQ(order, (QStringList{"American", "British", "French", "German", "Japanese", "Swiss",
                                  "Circumference", "DiameterInches", "DiameterMM",
                                  "CircumferenceInches"}));
}

// ---- The sizes the table holds --------------------------------------------------------

struct ChoiceRow {
    // The test name, used by qvtest::RowName{}.
    const char* name;
    // Pointer to the TfRingS member holding the list, resolved with w->* in the test.
    List list;
    const char* item;  // the first item of that text is chosen
    // The row every list is expected to move to.
    int row;
    // The ten expected texts after the choice, in lists() order.
    SizeRow texts;
};

QVTEST_PRINTS_NAME(ChoiceRow);

class Choice : public RingSTest, public testing::WithParamInterface<ChoiceRow> {};

// The item text is looked up by itemsIndexOf. Duplicated texts such as "---" therefore pick their
// first row, as in the British row, which lands on row 0.
TEST_P(Choice, ShowsTheSizeOnEveryScale) {
    const ChoiceRow& c = GetParam();
    TComboBox* list = w->*c.list;
    choose(list, list->itemsIndexOf(QString::fromLatin1(c.item)));
    expectRow(c.row);
    expectTexts(c.texts);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Choosing American "13" lands on the last row, 69. Every other list shows that row's text, for
// example German "22" and circumference 69.1 mm.
const ChoiceRow choiceRows[] = {
    {"American 13",
     &TfRingS::American,
     "13",
     69,
     {"13", "Z +1", "---", "22", "27", "---", "22.33", "0.879", "69.1", "2.72"}},
    {"British first dashes",
     &TfRingS::British,
     "---",
     0,
     {"0000", "---", "---", "---", "---", "---", "9.91", "0.390", "31.1", "1.22"}},
    {"DiameterMM 16 0",
     &TfRingS::DiameterMM,
     "16.0",
     28,
     {"5 3/8", "K 1/2", "---", "---", "10", "---", "16.0", "0.630", "50.0", "1.97"}},
    {"CircumferenceInches 2 5",
     &TfRingS::CircumferenceInches,
     "2.5",
     57,
     {"10 3/4", "---", "---", "---", "---", "---", "20.44", "0.805", "63.5", "2.5"}},
    {"Swiss 1 1 2",
     &TfRingS::Swiss,
     "1 1/2",
     9,
     {"2", "D", "41 1/2", "13 1/2", "2", "1 1/2", "13.21", "0.520", "41.5", "1.63"}},
    {"Japanese 1",
     &TfRingS::Japanese,
     "1",
     5,
     {"1", "B", "---", "---", "1", "---", "12.37", "0.487", "38.9", "1.53"}},
    {"French 66 1 4",
     &TfRingS::French,
     "66 1/4",
     63,
     {"11 5/8", "X", "66 1/4", "---", "---", "26 1/4", "21.18", "0.834", "65.7", "2.59"}},
    {"German 14 1 2",
     &TfRingS::German,
     "14 1/2",
     17,
     {"3 1/2", "---", "---", "14 1/2", "---", "---", "14.45", "0.569", "45.2", "1.78"}},
    {"DiameterInches 0 480",
     &TfRingS::DiameterInches,
     "0.480",
     4,
     {"3/4", "A 1/2", "---", "---", "---", "---", "12.18", "0.480", "38.3", "1.51"}},
    {"Circumference 44 0",
     &TfRingS::Circumference,
     "44.0",
     13,
     {"3", "F", "44", "14", "4", "4", "14.05", "0.553", "44.0", "1.73"}},
};

INSTANTIATE_TEST_SUITE_P(RingS, Choice, testing::ValuesIn(choiceRows), qvtest::RowName{});

// With no row selected (index -1), a Down key moves to row 0, not row 1.
TEST_F(RingSTest, ArrowKeyFromNoSelectionChoosesTheFirstRow) {
    qvtest::focus(w->Japanese);
    qvtest::pressKey(w->Japanese, Qt::Key_Down);
    expectRow(0);
}

// Every row of every list, stepped through with the arrow keys.
TEST_F(RingSTest, ArrowKeysChooseEveryRowInEveryList) {
    // choose(list, 0) resets each list first, because the previous list left every list on row 69.
    for (TComboBox* list : w->lists()) {
        choose(list, 0);
        expectRow(0);
        for (int row = 1; row < 70; ++row) {
            qvtest::pressKey(list, Qt::Key_Down);
            expectRow(row);
            // Stops at the first failing row, so one broken list does not report dozens of
            // failures.
            if (HasFailure()) return;
        }
        // Down on the last row stays at 69, and Up then moves back to 68.
        qvtest::pressKey(list, Qt::Key_Down);
        expectRow(69);
        qvtest::pressKey(list, Qt::Key_Up);
        expectRow(68);
    }
}

// German "22" is on row 69. Hiding and reshowing the window must keep all lists on it.
TEST_F(RingSTest, RowLastsWhileHidden) {
    choose(w->German, w->German->itemsIndexOf(QStringLiteral("22")));
    w->Hide();
    qvtest::showAndActivate(w);
    expectRow(69);
}

// The row follows the latest choice, whichever list made it.
TEST_F(RingSTest, EveryChoiceMovesAllLists) {
    choose(w->American, 69);
    choose(w->British, 3);
    expectRow(3);
    choose(w->CircumferenceInches, 40);
    expectRow(40);
}

// ---- Typing: the completion chooses a row ---------------------------------------------

struct TypedRow {
    // Used by qvtest::RowName{}.
    const char* name;
    List list;
    const char* typed;
    // The row every list lands on, including the typed one.
    int row;
    const char* shown;  // the typed list's text: the typed characters, then the item's rest
};

QVTEST_PRINTS_NAME(TypedRow);

class TypedPrefix : public RingSTest, public testing::WithParamInterface<TypedRow> {};

// Completion picks the first item that begins with the typed text and ignores case. "z +" finds "Z
// +1", but the list shows the typed characters followed by the item's remaining characters.
TEST_P(TypedPrefix, ChoosesTheFirstItemThatBeginsWithIt) {
    const TypedRow& t = GetParam();
    TComboBox* list = w->*t.list;
    qvtest::retype(list, QString::fromLatin1(t.typed));
    EXPECT_EQ(list->Text(), QString::fromLatin1(t.shown));
    EXPECT_EQ(list->ItemIndex(), t.row);
    // The completed part stays selected, so the next key replaces it.
    EXPECT_EQ(list->SelStart(), static_cast<int>(std::strlen(t.typed)));
    // For "12 1" completed to "12 1/2", the selection starts at 4 and spans 2 characters, "/2".
    EXPECT_EQ(list->SelLength(), static_cast<int>(std::strlen(t.shown) - std::strlen(t.typed)));
    for (TComboBox* other : w->lists()) {
        EXPECT_EQ(other->ItemIndex(), t.row) << other->objectName().toStdString();
        if (other != list) {
            EXPECT_EQ(other->Text(), other->item(t.row)) << other->objectName().toStdString();
        }
    }
}

// A bare "1" in American stops at row 3, "1/2", because that is the first item beginning with "1".
// "1 " skips ahead to "1 1/4". A "-" matches the first "---" at row 0.
const TypedRow typedRows[] = {
    {"American 12 1", &TfRingS::American, "12 1", 67, "12 1/2"},
    {"American 1 is the first half", &TfRingS::American, "1", 3, "1/2"},
    {"American 1 blank", &TfRingS::American, "1 ", 6, "1 1/4"},
    {"British lower case z plus", &TfRingS::British, "z +", 69, "z +1"},
    {"British lower case b blank", &TfRingS::British, "b ", 6, "b 1/2"},
    {"British dash", &TfRingS::British, "-", 0, "---"},
    {"French 59", &TfRingS::French, "59", 43, "59"},
    {"German 20 3", &TfRingS::German, "20 3", 58, "20 3/4"},
    {"Japanese 27", &TfRingS::Japanese, "27", 69, "27"},
    {"Swiss 11", &TfRingS::Swiss, "11", 29, "11 3/4"},
    {"DiameterMM 16", &TfRingS::DiameterMM, "16", 28, "16.0"},
    {"DiameterMM 16 3", &TfRingS::DiameterMM, "16.3", 30, "16.30"},
    {"DiameterInches 0 8", &TfRingS::DiameterInches, "0.8", 56, "0.800"},
    {"Circumference 55", &TfRingS::Circumference, "55", 38, "55.3"},
    {"CircumferenceInches 2 5", &TfRingS::CircumferenceInches, "2.5", 57, "2.5"},
};

INSTANTIATE_TEST_SUITE_P(RingS, TypedPrefix, testing::ValuesIn(typedRows), qvtest::RowName{});

// "9" completes to row 46. Adding " 3" gives "9 3", which completes to "9 3/8" on row 49. Typing
// "/" replaces the selected "/8", and the same item completes again.
TEST_F(RingSTest, EachKeyCompletesAnew) {
    qvtest::retype(w->American, QStringLiteral("9"));
    expectRow(46);
    QTest::keyClicks(w->American, QStringLiteral(" 3"));
    EXPECT_EQ(w->American->Text(), QStringLiteral("9 3/8"));
    expectRow(49);
    QTest::keyClicks(w->American, QStringLiteral("/"));  // still the same item: nothing moves
    EXPECT_EQ(w->American->Text(), QStringLiteral("9 3/8"));
    expectRow(49);
}

// Swiss "9" sets every list to row 23. "x" begins no French item, so French shows "x" while the
// other nine keep row 23's texts.
TEST_F(RingSTest, TextThatBeginsNoItemChangesOnlyItsList) {
    choose(w->Swiss, w->Swiss->itemsIndexOf(QStringLiteral("9")));
    expectRow(23);
    qvtest::retype(w->French, QStringLiteral("x"));
    EXPECT_EQ(w->French->Text(), QStringLiteral("x"));
    for (TComboBox* other : w->lists()) {
        if (other != w->French) {
            EXPECT_EQ(other->Text(), other->item(23));
        }
    }
    // The next choice brings the list back to the row.
    choose(w->American, 24);
    expectRow(24);
}

// Before any choice, text that matches nothing leaves the other lists on their captions with index
// -1.
TEST_F(RingSTest, TypedTextBeginningNoItemBeforeAnyChoice) {
    qvtest::retype(w->DiameterMM, QStringLiteral("8"));
    EXPECT_EQ(w->DiameterMM->Text(), QStringLiteral("8"));
    EXPECT_EQ(w->American->Text(), QStringLiteral("American"));
    EXPECT_EQ(w->American->ItemIndex(), -1);
}

}  // namespace

namespace {

// The window opens on American; the first key typed replaces its caption and completes.
TEST_F(RingSTest, KeyTypedWhereTheWindowOpensChoosesTheRow) {
    // American holds focus when the window opens. Its caption is selected, so the first key
    // replaces it rather than appending to it.
    ASSERT_TRUE(w->American->Focused());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    const int row = w->American->itemsIndexOf(QStringLiteral("5"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(w->American->Text(), QStringLiteral("5"));
    expectRow(row);
    // Tabbing back in selects the text again.
    qvtest::pressKey(w->American, Qt::Key_Tab);
    // Tab away and Shift+Tab back selects American's whole text again, so "9" replaces "5" instead
    // of making "59".
    qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(w->American->Focused());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    EXPECT_EQ(w->American->Text(), QStringLiteral("9"));
    expectRow(w->American->itemsIndexOf(QStringLiteral("9")));
}

}  // namespace
