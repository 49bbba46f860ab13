/*
 * Drives the tire size window through its own controls and checks what it writes back: tire
 * diameters with their height change and percentage, ratio and speed quotients built from the two
 * diameters, tire date codes and weekdays, speed rating and load index sentences, axle code
 * lookups, and the form as laid out. The TireSizeTest fixture shows the window in SetUp. Its
 * helpers retype the three size boxes and click the diameter button after picking a radio target,
 * so most tests first compute an old and a new diameter. Parameterised suites feed rows of input
 * and expected text. Message boxes land in the fixture's dialogs record, which tests clear or
 * expect to stay empty.
 */
#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <cstdlib>
#include <optional>

#include "TestSupport.h"
#include "runtime/Locale.h"
#include "runtime/Parse.h"
#include "shell/QuilvaneMain.h"
#include "ui/ExtCtrls.h"
#include "vehicle/TireCodes.h"
#include "vehicle/TireSize.h"
#include "vehicle/offset.h"

namespace {

using ui::TComboBox;

// A tire size as the three texts typed into the width, aspect and rim boxes; kept as text so rows
// can also feed zeros.
struct Size {
    const char* width;
    const char* aspect;
    const char* rim;
};

constexpr Size Default{"275", "35", "18"};  // 25.579 inches
// 18 + 2 × 285 × 0.40 / 25.4 = 26.976 inches (685.1904 mm), which is 1.397 taller than Default;
// half of that, 0.698 inches or 17.7292 mm, is the height change the diameter rows expect.
constexpr Size Larger{"285", "40", "18"};   // 26.976 inches

using qvtest::choose;

// Picks the item with this text from the drop-down list.
void choose(TComboBox* box, const QString& text) {
    // itemsIndexOf gives a negative index when the text is no list item; the assertion ends the
    // test there rather than choosing a bad index.
    const int index = box->itemsIndexOf(text);
    ASSERT_GE(index, 0) << text.toStdString();
    // Hands over to the index overload from qvtest, so the box sees a pick from its list rather
    // than typed text.
    choose(box, index);
}

class TireSizeTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        // Each test starts from a freshly shown TireSize window with focus in it, since several
        // tests rely on where focus lands when the window opens.
        createAllWindows();
        w = TireSize;
        qvtest::showAndActivate(w);
    }

    // Retypes the boxes as a user would. Each edit runs the box's change handling, so a diameter
    // may be recomputed after every box; only the final click fixes which field gets the result.
    void typeSize(const Size& size) {
        qvtest::retype(w->cbSectionWidth, QString::fromLatin1(size.width));
        qvtest::retype(w->cbAspectRatio, QString::fromLatin1(size.aspect));
        qvtest::retype(w->cbRimDiameter, QString::fromLatin1(size.rim));
    }

    // Computes a diameter into the field that the radio button names.
    void diameter(ui::TRadioButton* target, const Size& size) {
        // The radio button chosen first decides where the next diameter goes: OT the old field, NT
        // the new one, and None neither, as the last diameter row shows.
        qvtest::click(target);
        typeSize(size);
        // Clicking bTDCalc is what checks for empty boxes and paints them yellow; typing alone
        // never does.
        qvtest::click(w->bTDCalc);
    }

    void pressEnter(Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Return goes to the ratio box, where the axle code lookup listens; the modifiers are
        // passed through to show they do not change the outcome.
        qvtest::pressKey(w->cbOriginalRatio, Qt::Key_Return, modifiers);
    }

    // The window under test, set in SetUp; every helper and test reads its controls through this
    // pointer.
    TTireSize* w = nullptr;
};

// ---- Tyre diameter ----------------------------------------------------------------------

struct DiameterCase {
    const char* name;
    // When present, oldSize is computed into the old field first and newSize into the new field
    // second; that order decides which diameter counts as old in the height text.
    std::optional<Size> oldSize;
    std::optional<Size> newSize;
    // When set, Default is computed once more with None as the target after both sizes, which
    // empties both diameter fields.
    bool thenNone;
    // result and resultHint are TDResult's text and hint; the hint holds the millimetre value of
    // the height change, or of the single diameter when only one exists.
    const char* result;
    const char* resultHint;
    const char* oldText;
    const char* oldHint;
    const char* newText;
    const char* newHint;
    // A single blank caption means no percentage is shown.
    const char* percentage;
};

// The hints the diameter fields show while empty; once a diameter is written, its hint becomes the
// millimetre value, and None puts these texts back.
const char* const OldFormHint = "The old tire diameter in inches. e.g. 27.90";
const char* const NewFormHint = "The new tire diameter in inches. e.g. 27.1";

// Traced with Default and Larger: 1.397 / 25.579 ≈ 5.46%, shown as 5.5% in both directions, so in
// these rows the percentage is taken over the smaller diameter. Equal diameters write " Same
// Height" and leave the caption blank.
const DiameterCase DiameterCases[] = {
    {"defaults into old tyre", Default, std::nullopt, false, "25.579 Inches", "649.7066 mm",
     "25.579", "649.7066 mm", "", NewFormHint, " "},
    {"larger new tyre", Default, Larger, false, "26.976 Inches is 0.698 Higher", "17.7292 mm",
     "25.579", "649.7066 mm", "26.976", "685.1904 mm", " + 5.5%"},
    {"smaller new tyre, percent of the new", Larger, Default, false, "25.579 Inches is 0.698 Lower",
     "17.7292 mm", "26.976", "685.1904 mm", "25.579", "649.7066 mm", " - 5.5%"},
    {"same height", Default, Default, false, " Same Height", "649.7066 mm", "25.579", "649.7066 mm",
     "25.579", "649.7066 mm", " "},
    {"new tyre without old", std::nullopt, Larger, false, "26.976 Inches", "685.1904 mm", "",
     OldFormHint, "26.976", "685.1904 mm", " "},
    {"none empties both fields and restores their hints", Default, Larger, true, "25.579 Inches",
     "649.7066 mm", "", OldFormHint, "", NewFormHint, " "},
};

// Runs the fixture once per DiameterCases row.
class TireDiameter : public TireSizeTest, public ::testing::WithParamInterface<DiameterCase> {};

TEST_P(TireDiameter, ShowsDiameterHeightAndPercentage) {
    const DiameterCase& c = GetParam();
    // Old before new, then None, so each row follows the order a user would click.
    if (c.oldSize) diameter(w->OT, *c.oldSize);
    if (c.newSize) diameter(w->NT, *c.newSize);
    if (c.thenNone) diameter(w->None, Default);
    EXPECT_EQ(w->TDResult->Text(), QString::fromLatin1(c.result));
    EXPECT_EQ(w->TDResult->Hint(), QString::fromLatin1(c.resultHint));
    EXPECT_EQ(w->OldTireD->Text(), QString::fromLatin1(c.oldText));
    EXPECT_EQ(w->OldTireD->Hint(), QString::fromLatin1(c.oldHint));
    EXPECT_EQ(w->NewTireD->Text(), QString::fromLatin1(c.newText));
    EXPECT_EQ(w->NewTireD->Hint(), QString::fromLatin1(c.newHint));
    EXPECT_EQ(w->stPercentage->Caption(), QString::fromLatin1(c.percentage));
    // Computing any diameter repaints both diameter fields from their starting info colour to the
    // window colour, whichever target was used.
    EXPECT_EQ(w->OldTireD->Color(), ui::clWindow);
    EXPECT_EQ(w->NewTireD->Color(), ui::clWindow);
    // dialogs collects every message box the window raised; none of these rows should raise one.
    EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, TireDiameter, ::testing::ValuesIn(DiameterCases), qvtest::RowName{});

// Before any click the diameter and result fields carry the info colour and Old Tire is the
// selected target. The ratio box holds 3.15 as typed text, which its item index of -1 shows, since
// 3.15 is no list item.
TEST_F(TireSizeTest, DiameterFieldsStartInInfoColour) {
    EXPECT_EQ(w->OldTireD->Color(), ui::clInfoBk);
    EXPECT_EQ(w->NewTireD->Color(), ui::clInfoBk);
    EXPECT_EQ(w->TDResult->Color(), ui::clInfoBk);
    EXPECT_TRUE(w->OT->Checked());
    EXPECT_EQ(w->Date->Text(), QStringLiteral("5004"));
    EXPECT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("3.15"));
    EXPECT_EQ(w->cbOriginalRatio->ItemIndex(), -1);
}

// Both diameters exist first, so the test can show what a failed click leaves in place.
TEST_F(TireSizeTest, EmptySizeBoxAsksForTheYellowFields) {
    diameter(w->OT, Default);
    diameter(w->NT, Larger);
    qvtest::retype(w->cbAspectRatio, QString());
    // Emptying the aspect box by typing changes nothing on its own; this click is what finds it
    // empty.
    qvtest::click(w->bTDCalc);
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("Fill the Yellow field(s)"));
    // All three size boxes turn yellow, not just the empty one.
    for (TComboBox* box : {w->cbSectionWidth, w->cbAspectRatio, w->cbRimDiameter})
        EXPECT_EQ(box->Color(), ui::clYellow) << box->Name().toStdString();
    // The repaint to window colour happens before the empty box is found, so the diameter field
    // does not stay in the info colour.
    EXPECT_EQ(w->OldTireD->Color(), ui::clWindow);
    EXPECT_EQ(w->stPercentage->Caption(), QStringLiteral(" "));
    // Hints are not restored and the diameters stay.
    EXPECT_EQ(w->TDResult->Hint(), QStringLiteral("17.7292 mm"));
    EXPECT_EQ(w->OldTireD->Text(), QStringLiteral("25.579"));
    EXPECT_EQ(w->NewTireD->Text(), QStringLiteral("26.976"));

    // The next computing button repaints the fields.
    qvtest::click(w->ERCalc);
    // Every computing button begins by giving the inputs the window colour, which clears the
    // yellow left by the failed diameter.
    EXPECT_EQ(w->cbAspectRatio->Color(), ui::clWindow);
}

// With None as the target, the failed computation also empties the diameter that the earlier OT
// click wrote.
TEST_F(TireSizeTest, EmptySizeBoxWithNoneEmptiesTheDiameters) {
    diameter(w->OT, Default);
    qvtest::click(w->None);
    qvtest::retype(w->cbRimDiameter, QString());
    qvtest::click(w->bTDCalc);
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("Fill the Yellow field(s)"));
    EXPECT_EQ(w->OldTireD->Text(), QString());
}

// Typing "2" completes to the first item that begins with it; the items run 185, 195, 205, so that
// is 205 at index 2. The completed "05" stays selected (start 1, length 2) so the next key
// replaces it, and the result is 18 + 2 × 205 × 0.35 / 25.4 = 23.65.
TEST_F(TireSizeTest, TypingCompletesTheWidthAndRecalculates) {
    qvtest::retype(w->cbSectionWidth, QStringLiteral("2"));
    EXPECT_EQ(w->cbSectionWidth->Text(), QStringLiteral("205"));
    EXPECT_EQ(w->cbSectionWidth->ItemIndex(), 2);
    EXPECT_EQ(w->cbSectionWidth->SelStart(), 1);
    EXPECT_EQ(w->cbSectionWidth->SelLength(), 2);
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("23.65 Inches"));
    EXPECT_EQ(w->OldTireD->Text(), QStringLiteral("23.65"));

    // Deleting the completed part recalculates with what is left.
    qvtest::pressKey(w->cbSectionWidth, Qt::Key_Backspace);
    // The width is now just 2: 18 + 2 × 2 × 0.35 / 25.4 = 18.055 inches.
    EXPECT_EQ(w->cbSectionWidth->Text(), QStringLiteral("2"));
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("18.055 Inches"));

    // Completing to the item that is still selected changes the text, so it recalculates too.
    QTest::keyClicks(w->cbSectionWidth, QStringLiteral("0"));
    // Typing 0 after 2 completes to 205 again, and the change of text brings the result back to
    // 23.65.
    EXPECT_EQ(w->cbSectionWidth->Text(), QStringLiteral("205"));
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("23.65 Inches"));
}

TEST_F(TireSizeTest, TypingWhereTheWindowOpensReplacesTheWidth) {
    // The width box has focus when the window opens, so keys typed at the focus widget go straight
    // into it.
    ASSERT_TRUE(w->cbSectionWidth->Focused());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("245"));
    // The starting 275 is replaced, not extended, so the box ends up holding exactly 245 with that
    // item selected.
    EXPECT_EQ(w->cbSectionWidth->Text(), QStringLiteral("245"));
    EXPECT_EQ(w->cbSectionWidth->ItemIndex(),
              w->cbSectionWidth->itemsIndexOf(QStringLiteral("245")));
}

// "0" begins no aspect item, so it stays as typed and counts as zero sidewall: 18 + 0 = 18 inches.
TEST_F(TireSizeTest, TextThatBeginsNoItemStaysAndCounts) {
    qvtest::retype(w->cbAspectRatio, QStringLiteral("0"));
    EXPECT_EQ(w->cbAspectRatio->Text(), QStringLiteral("0"));
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("18 Inches"));
}

// After a good result, emptying a box by typing keeps that result and paints nothing yellow; only
// the diameter button checks for empty boxes.
TEST_F(TireSizeTest, EmptyingABoxByTypingChangesNothing) {
    qvtest::click(w->bTDCalc);
    qvtest::retype(w->cbRimDiameter, QString());
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("25.579 Inches"));
    EXPECT_EQ(w->cbRimDiameter->Color(), ui::clWindow);
}

// Picking from the list recalculates like typing does: a 20 rim with the default sidewalls gives
// 20 + 7.579 = 27.579.
TEST_F(TireSizeTest, PickingARimFromTheListRecalculates) {
    choose(w->cbRimDiameter, QStringLiteral("20"));
    EXPECT_EQ(w->cbRimDiameter->Text(), QStringLiteral("20"));
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("27.579 Inches"));
}

TEST_F(TireSizeTest, ProgramWritesDoNotRecalculate) {
    // Writes made by the program through setText do not run the change handling, so no result
    // appears.
    w->cbSectionWidth->setText(QStringLiteral("305"));
    EXPECT_EQ(w->TDResult->Text(), QString());
}

// "x" is no number, so the width read last, 275, still counts and the result stays 25.579.
TEST_F(TireSizeTest, TextThatIsNoNumberUsesTheLastGoodWidth) {
    qvtest::click(w->bTDCalc);
    qvtest::retype(w->cbSectionWidth, QStringLiteral("x"));
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("25.579 Inches"));
}

// The new diameter 25.579 is computed first, then the old one from zero sizes, which writes "0".
TEST_F(TireSizeTest, ZeroOldDiameterStopsAtThePercentage) {
    diameter(w->NT, Default);
    diameter(w->OT, Size{"0", "0", "0"});
    EXPECT_EQ(w->OldTireD->Text(), QStringLiteral("0"));
    // Cleared so that only what the next click raises is compared.
    dialogs.clear();
    qvtest::click(w->bTDCalc);
    // The height text (25.579 − 0) / 2 = 12.79 is written before the percentage divides by the
    // zero diameter; the division error then stops the handler, so the caption stays blank.
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    // What was written before the division stays.
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral("25.579 Inches is 12.79 Higher"));
    EXPECT_EQ(w->stPercentage->Caption(), QStringLiteral(" "));
}

// ---- Ratios and speeds ------------------------------------------------------------------

enum class Button { Effective, Equivalent, Actual, Indicated };

// third is the text put into the field the button reads besides the diameters (the ratio box or
// the other speed field); result is ERResult's text.
struct RatioCase {
    const char* name;
    Button button;
    Size newSize;
    const char* third;
    const char* result;
};

// Worked with Default old and Larger new: effective 3.15 × 25.579 / 26.976 = 2.98687, equivalent
// 3.15 × 26.976 / 25.579 = 3.32204, actual 60 × 26.976 / 25.579 = 63.277, indicated 60 × 25.579 /
// 26.976 = 56.893. Equal tires print 3.15 as read in single precision. The row whose ratio text is
// no number gives 0, because no ratio was read earlier in that fresh window.
const RatioCase RatioCases[] = {
    {"effective ratio", Button::Effective, Larger, "3.15", "2.98687182794932"},
    {"equivalent ratio", Button::Equivalent, Larger, "3.15", "3.32203762744894"},
    {"effective ratio of equal tyres shows single precision", Button::Effective, Default, "3.15",
     "3.15000009536743"},
    {"ratio text that is no number uses the last good ratio", Button::Effective, Larger,
     "F16 2.53 Front", "0"},
    {"actual speed", Button::Actual, Larger, "60", "63.2769052737715"},
    {"indicated speed", Button::Indicated, Larger, "60", "56.8927950003935"},
};

class RatioButtons : public TireSizeTest, public ::testing::WithParamInterface<RatioCase> {
protected:
    // Maps each Button value to the window button that row clicks.
    ui::TButton* button(Button b) const {
        switch (b) {
            case Button::Effective:
                return w->ERCalc;
            case Button::Equivalent:
                return w->EQR;
            case Button::Actual:
                return w->AMCalc;
            case Button::Indicated:
                return w->IMCalc;
        }
        return nullptr;
    }
    // The speed buttons read the opposite speed field; both ratio buttons read the ratio box.
    QWidget* thirdField(Button b) const {
        switch (b) {
            case Button::Actual:
                return w->IndicatedMPH;
            case Button::Indicated:
                return w->ActualMPH;
            default:
                return w->cbOriginalRatio;
        }
    }
};

TEST_P(RatioButtons, WriteTheQuotientTimesTheThirdField) {
    const RatioCase& c = GetParam();
    diameter(w->OT, Default);
    diameter(w->NT, c.newSize);
    QWidget* third = thirdField(c.button);
    // 3.15 is no list item, so it is typed; a code row such as "F16 2.53 Front" is in the list and
    // is chosen, and the ratio button then fails to read its full text as a number.
    if (third == w->cbOriginalRatio) {
        const int item = w->cbOriginalRatio->itemsIndexOf(QString::fromLatin1(c.third));
        if (item >= 0)
            choose(w->cbOriginalRatio, item);
        else
            qvtest::retype(third, QString::fromLatin1(c.third));
    } else {
        qvtest::retype(third, QString::fromLatin1(c.third));
    }
    qvtest::click(button(c.button));
    EXPECT_EQ(w->ERResult->Text(), QString::fromLatin1(c.result));
    EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, RatioButtons, ::testing::ValuesIn(RatioCases), qvtest::RowName{});

// With both diameters present, each button asks for its own third field alone.
TEST_P(RatioButtons, WithoutTheThirdFieldPaintItAndTheDiametersYellow) {
    const RatioCase& c = GetParam();
    diameter(w->OT, Default);
    diameter(w->NT, c.newSize);
    // Every field but the tested one gets 60, so the button finds only its own third field empty.
    for (QWidget* field :
         {static_cast<QWidget*>(w->cbOriginalRatio), static_cast<QWidget*>(w->ActualMPH),
          static_cast<QWidget*>(w->IndicatedMPH)})
        qvtest::retype(field, field == thirdField(c.button) ? QString() : QStringLiteral("60"));
    // Both diameters were computed just before, yet the failure still paints them yellow, as the
    // next checks show.
    qvtest::click(button(c.button));
    EXPECT_EQ(w->ERResult->Text(), QStringLiteral("Fill the Yellow field(s)"));
    EXPECT_EQ(w->OldTireD->Color(), ui::clYellow);
    EXPECT_EQ(w->NewTireD->Color(), ui::clYellow);
    for (ui::TControl* field :
         std::initializer_list<ui::TControl*>{w->cbOriginalRatio, w->ActualMPH, w->IndicatedMPH}) {
        // The controls are TControl pointers here and are cast back to QWidget to compare them
        // with thirdField's result.
        const bool third = dynamic_cast<QWidget*>(field) == thirdField(c.button);
        EXPECT_EQ(field->Color(), third ? ui::clYellow : ui::clWindow)
            << field->Name().toStdString();
    }
    // The size boxes and the date field stay in the window colour whichever button failed.
    for (ui::TControl* field : std::initializer_list<ui::TControl*>{
             w->cbSectionWidth, w->cbAspectRatio, w->cbRimDiameter, w->Date})
        EXPECT_EQ(field->Color(), ui::clWindow) << field->Name().toStdString();
}

// Nothing is retyped: the speed fields start empty and the ratio box holds 3.15, so Actual MPH
// lacks only the indicated speed.
TEST_F(TireSizeTest, RatioButtonWithoutItsThirdFieldPaintsThemYellow) {
    diameter(w->OT, Default);
    diameter(w->NT, Larger);
    qvtest::click(w->AMCalc);
    EXPECT_EQ(w->ERResult->Text(), QStringLiteral("Fill the Yellow field(s)"));
    EXPECT_EQ(w->OldTireD->Color(), ui::clYellow);
    EXPECT_EQ(w->NewTireD->Color(), ui::clYellow);
    EXPECT_EQ(w->IndicatedMPH->Color(), ui::clYellow);
    EXPECT_EQ(w->ActualMPH->Color(), ui::clWindow);
    EXPECT_EQ(w->cbOriginalRatio->Color(), ui::clWindow);
}

// No diameter exists yet. The ratio box holds 3.15 but still turns yellow, along with both
// diameter fields.
TEST_F(TireSizeTest, RatioButtonWithoutDiametersPaintsThemYellow) {
    qvtest::click(w->ERCalc);
    EXPECT_EQ(w->ERResult->Text(), QStringLiteral("Fill the Yellow field(s)"));
    EXPECT_EQ(w->OldTireD->Color(), ui::clYellow);
    EXPECT_EQ(w->NewTireD->Color(), ui::clYellow);
    EXPECT_EQ(w->cbOriginalRatio->Color(), ui::clYellow);
}

// Zero sizes give diameter 0 + 0 = 0 twice, which counts as the same height; the ratio button then
// divides zero by zero, raises the invalid operation dialog and writes no result.
TEST_F(TireSizeTest, RatioOfZeroDiametersIsAnInvalidOperation) {
    diameter(w->OT, Size{"0", "0", "0"});
    diameter(w->NT, Size{"0", "0", "0"});
    EXPECT_EQ(w->TDResult->Text(), QStringLiteral(" Same Height"));
    qvtest::click(w->ERCalc);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Invalid floating point operation.")});
    EXPECT_EQ(w->ERResult->Text(), QString());
}

// ---- Speed double-clicks ----------------------------------------------------------------

TEST_F(TireSizeTest, DoubleClickConvertsMphWhileTheOptionIsTicked) {
    // The conversion depends on the DBL option on the main window, which starts ticked.
    ASSERT_TRUE(Main->DBL->Checked());
    qvtest::retype(w->ActualMPH, QStringLiteral("60"));
    // Each double-click multiplies by 1.60934: 60 gives 96.5604, and a second double-click gives
    // 96.5604 × 1.60934 = 155.398514136, with no switch back.
    qvtest::doubleClick(w->ActualMPH);
    EXPECT_EQ(w->ActualMPH->Text(), QStringLiteral("96.5604"));
    qvtest::doubleClick(w->ActualMPH);
    EXPECT_EQ(w->ActualMPH->Text(), QStringLiteral("155.398514136"));

    qvtest::retype(w->IndicatedMPH, QStringLiteral("100"));
    qvtest::doubleClick(w->IndicatedMPH);
    EXPECT_EQ(w->IndicatedMPH->Text(), QStringLiteral("160.934"));

    // With the option unticked, double-clicks leave the text alone.
    Main->DBL->setChecked(false);
    qvtest::doubleClick(w->IndicatedMPH);
    EXPECT_EQ(w->IndicatedMPH->Text(), QStringLiteral("160.934"));
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(TireSizeTest, SpeedFieldsTakeDigitsOnly) {
    // NumbersOnly drops the letter as it is typed, leaving 60.
    qvtest::retype(w->ActualMPH, QStringLiteral("6a0"));
    EXPECT_EQ(w->ActualMPH->Text(), QStringLiteral("60"));
}

TEST_F(TireSizeTest, DoubleClickOnPastedTextIsAConversionError) {
    QApplication::clipboard()->setText(QStringLiteral("fast"));
    qvtest::focus(w->ActualMPH);
    // Pasted text gets past the digit filter, so the field can hold letters.
    w->ActualMPH->paste();  // as the context menu's Paste does
    ASSERT_EQ(w->ActualMPH->Text(), QStringLiteral("fast"));
    qvtest::doubleClick(w->ActualMPH);
    // The conversion of "fast" to a number fails with this dialog, and the text is left as pasted.
    EXPECT_EQ(dialogs.errors(),
              QStringList{
                  QStringLiteral("Could not convert variant of type (String) into type (Double)")});
    EXPECT_EQ(w->ActualMPH->Text(), QStringLiteral("fast"));
}

TEST_F(TireSizeTest, DoubleClickOnAnEmptyFieldDoesNothing) {
    // An empty field is not converted and raises no dialog.
    qvtest::doubleClick(w->IndicatedMPH);
    EXPECT_EQ(w->IndicatedMPH->Text(), QString());
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---- Date codes and weekdays ------------------------------------------------------------

struct DateCase {
    const char* name;
    // code is typed into the Date field before CalcDate is clicked; result is TDResult2's expected
    // text.
    const char* code;
    const char* result;
};

// Written for any code that is not four characters long, or whose week or year falls out of range.
const char* const DateMessage = "Fill the Yellow field(s) e.g. 5004";

// The code is two week digits followed by two year digits. The rows place month borders at weeks
// 5, 9, 14, 18, 23, 27, 32, 36, 40, 45 and 49, and map year 89 to 2089 but 90 to 1990. Week 53,
// any length other than four, the empty text and minus signs give the message; two spaces separate
// the month from the year.
const DateCase DateCases[] = {
    {"week 50 of 2004", "5004", "December  2004"},
    {"week 9 of 2003", "0903", "March  2003"},
    {"week 38 of 2001", "3801", "September  2001"},
    {"week 0 of 2000", "0000", "January  2000"},
    {"week 52 of 1999", "5299", "December  1999"},
    {"week 10 of 2015", "1015", "March  2015"},
    {"week 4 is January", "0489", "January  2089"},
    {"week 5 is February", "0590", "February  1990"},
    {"week 8 is February", "0810", "February  2010"},
    {"week 9 is March", "0911", "March  2011"},
    {"week 13 is March", "1312", "March  2012"},
    {"week 14 is April", "1413", "April  2013"},
    {"week 17 is April", "1714", "April  2014"},
    {"week 18 is May", "1816", "May  2016"},
    {"week 22 is May", "2217", "May  2017"},
    {"week 23 is June", "2318", "June  2018"},
    {"week 26 is June", "2619", "June  2019"},
    {"week 27 is July", "2720", "July  2020"},
    {"week 31 is July", "3121", "July  2021"},
    {"week 32 is August", "3222", "August  2022"},
    {"week 35 is August", "3523", "August  2023"},
    {"week 36 is September", "3624", "September  2024"},
    {"week 39 is September", "3925", "September  2025"},
    {"week 40 is October", "4026", "October  2026"},
    {"week 44 is October", "4427", "October  2027"},
    {"week 45 is November", "4528", "November  2028"},
    {"week 48 is November", "4829", "November  2029"},
    {"week 49 is December", "4930", "December  2030"},
    {"year 09", "0109", "January  2009"},
    {"week 53", "5304", DateMessage},
    {"three digits", "504", DateMessage},
    {"five digits", "50041", DateMessage},
    {"empty", "", DateMessage},
    {"negative week", "-104", DateMessage},
    {"week far below zero", "-912", DateMessage},
    {"negative year", "01-5", DateMessage},
};

class DateCodes : public TireSizeTest, public ::testing::WithParamInterface<DateCase> {};

TEST_P(DateCodes, GiveMonthAndYear) {
    const DateCase& c = GetParam();
    qvtest::retype(w->Date, QString::fromLatin1(c.code));
    qvtest::click(w->CalcDate);
    EXPECT_EQ(w->TDResult2->Text(), QString::fromLatin1(c.result));
    // Rows expecting the message also expect the Date field painted yellow; the rest leave it in
    // the window colour.
    const bool message = QString::fromLatin1(c.result) == QString::fromLatin1(DateMessage);
    EXPECT_EQ(w->Date->Color(), message ? ui::clYellow : ui::clWindow);
    EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, DateCodes, ::testing::ValuesIn(DateCases), qvtest::RowName{});

// The first click reads the starting code 5004 and writes December 2004.
TEST_F(TireSizeTest, DateCodeThatIsNoNumberIsAnErrorAndKeepsTheResult) {
    qvtest::click(w->CalcDate);
    ASSERT_EQ(w->TDResult2->Text(), QStringLiteral("December  2004"));
    // A bad week part and a bad year part both stop at the same integer error naming 'ab', and the
    // earlier result stays.
    for (const char* code : {"ab04", "01ab"}) {
        dialogs.clear();
        qvtest::retype(w->Date, QString::fromLatin1(code));
        qvtest::click(w->CalcDate);
        EXPECT_EQ(dialogs.errors(),
                  QStringList{QStringLiteral("'ab' is not a valid integer value.")});
        EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("December  2004"));
    }
}

TEST_F(TireSizeTest, DateButtonRepaintsTheOtherInputs) {
    // The ratio button fails with no diameters and paints the ratio box yellow; CalcDate's repaint
    // then clears it.
    qvtest::click(w->ERCalc);
    ASSERT_EQ(w->cbOriginalRatio->Color(), ui::clYellow);
    qvtest::click(w->CalcDate);
    EXPECT_EQ(w->cbOriginalRatio->Color(), ui::clWindow);
}

struct RepaintCase {
    const char* name;
    // A pointer to a TTireSize member, so the rows can be built before any window exists; the test
    // applies it to its own window.
    ui::TButton* TTireSize::*button;
    // Each row's Date text lets its button succeed: a week code for the code buttons, a full date
    // for WhichDay.
    const char* date;
};

const RepaintCase RepaintCases[] = {
    {"diameter", &TTireSize::bTDCalc, "5004"},
    {"effective ratio", &TTireSize::ERCalc, "5004"},
    {"equivalent ratio", &TTireSize::EQR, "5004"},
    {"actual speed", &TTireSize::AMCalc, "5004"},
    {"indicated speed", &TTireSize::IMCalc, "5004"},
    {"tyre date", &TTireSize::CalcDate, "5004"},
    {"weekday", &TTireSize::WhichDay, "19-05-1981"},
};

class ComputingButtons : public TireSizeTest, public ::testing::WithParamInterface<RepaintCase> {};

// Each computing button first gives all nine input fields the window colour.
TEST_P(ComputingButtons, RepaintAllNineInputs) {
    const RepaintCase& c = GetParam();
    // Day-month-year with '-' as the separator, so "19-05-1981" parses for the weekday row; the
    // scoped locale lasts for this test body.
    rt::LocaleSettings dayMonthYear;
    dayMonthYear.shortDateFormat = QStringLiteral("dd/MM/yyyy");
    dayMonthYear.dateSeparator = u'-';
    rt::ScopedLocale locale(dayMonthYear);
    // Every input is filled so that each button succeeds without a dialog and the test checks the
    // repaint alone.
    diameter(w->OT, Default);
    diameter(w->NT, Larger);
    qvtest::retype(w->ActualMPH, QStringLiteral("60"));
    qvtest::retype(w->IndicatedMPH, QStringLiteral("60"));
    qvtest::retype(w->Date, QString::fromLatin1(c.date));
    const std::initializer_list<ui::TControl*> inputs = {
        w->cbSectionWidth, w->cbAspectRatio, w->cbRimDiameter,   w->OldTireD, w->NewTireD,
        w->ActualMPH,      w->IndicatedMPH,  w->cbOriginalRatio, w->Date};
    // Painting all nine inputs yellow first means the window colour afterwards can only come from
    // the button's repaint.
    for (ui::TControl* field : inputs) field->setColor(ui::clYellow);
    // w->*c.button picks this row's button from the live window.
    qvtest::click(w->*c.button);
    for (ui::TControl* field : inputs)
        EXPECT_EQ(field->Color(), ui::clWindow) << field->Name().toStdString();
    EXPECT_TRUE(dialogs.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, ComputingButtons, ::testing::ValuesIn(RepaintCases),
                         qvtest::RowName{});

class Weekdays : public TireSizeTest {
protected:
    // Returns the day-month-year settings with '-' as the separator that each weekday test
    // installs through ScopedLocale.
    rt::LocaleSettings dayMonthYear() {
        rt::LocaleSettings s;
        s.shortDateFormat = QStringLiteral("dd/MM/yyyy");
        s.dateSeparator = u'-';
        return s;
    }
};

TEST_F(Weekdays, NameTheDayOfADate) {
    rt::ScopedLocale locale(dayMonthYear());
    qvtest::retype(w->Date, QStringLiteral("19-05-1981"));
    qvtest::click(w->WhichDay);
    // 19 May 1981 was a Tuesday. The next entry shows that one-digit day and month parts are
    // accepted, with 1 January 2000 as a Saturday.
    EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("19-05-1981 = Tuesday"));
    qvtest::retype(w->Date, QStringLiteral("1-1-2000"));
    qvtest::click(w->WhichDay);
    EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("1-1-2000 = Saturday"));
    EXPECT_EQ(w->Date->Color(), ui::clWindow);
}

TEST_F(Weekdays, ShortTextAsksForTheYellowField) {
    rt::ScopedLocale locale(dayMonthYear());
    // Texts of 6, 11 and 0 characters are turned away, while the accepted dates above have 10 and
    // 8 characters.
    for (const char* text : {"1-1-66", "19-05-19811", ""}) {
        qvtest::retype(w->Date, QString::fromLatin1(text));
        qvtest::click(w->WhichDay);
        EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("Fill the Yellow field(s) e.g. 10-11-1966"))
            << text;
        EXPECT_EQ(w->Date->Color(), ui::clYellow);
    }
}

TEST_F(Weekdays, TextThatIsNoDateIsAnError) {
    rt::ScopedLocale locale(dayMonthYear());
    // CalcDate first writes December 2004, so the test can show that the later failure keeps it.
    qvtest::click(w->CalcDate);
    // The 31 February text passes the length check, fails as a date, raises the dialog, and leaves
    // the earlier result in place.
    qvtest::retype(w->Date, QStringLiteral("31-02-1981"));
    qvtest::click(w->WhichDay);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("'31-02-1981' is not a valid date.")});
    EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("December  2004"));
}

// ---- Offset window and notice -----------------------------------------------------------

TEST_F(TireSizeTest, OffsetButtonShowsTheOffsetWindow) {
    // OC starts hidden; a second click keeps it shown rather than hiding it.
    ASSERT_FALSE(OC->Visible());
    qvtest::click(w->Offset);
    EXPECT_TRUE(OC->Visible());
    qvtest::click(w->Offset);
    EXPECT_TRUE(OC->Visible());
}

TEST_F(TireSizeTest, NoticeShowsTheCopyrightOnceTheMouseMovesOverIt) {
    EXPECT_EQ(w->Warn->Caption(), QString());
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 10), w->Warn->mapToGlobal(QPointF(30, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->Warn, &move);
    EXPECT_EQ(w->Warn->Caption(), CopyrightCaption);
}

// ---- Speed rating and load index --------------------------------------------------------

TEST_F(TireSizeTest, LoadIndexAloneShowsNothing) {
    // CalcDate fills TDResult2 first; a load index chosen with no speed rating then leaves the
    // result empty.
    qvtest::click(w->CalcDate);
    choose(w->LIb, QStringLiteral("93"));
    EXPECT_EQ(w->TDResult2->Text(), QString());
}

TEST_F(TireSizeTest, SpeedRatingAloneAndWithLoadIndex) {
    // A speed rating alone writes its own text; choosing a load index then adds the load part
    // after it.
    choose(w->SRb, QStringLiteral("V"));
    EXPECT_EQ(w->TDResult2->Text(),
              QStringLiteral("149 mph 240 km/h Sport Sedans, Coupes & Sports Cars"));
    choose(w->LIb, QStringLiteral("93"));
    EXPECT_EQ(
        w->TDResult2->Text(),
        QStringLiteral(
            "149 mph 240 km/h Sport Sedans, Coupes & Sports Cars and loads 1433 Lbs, 650 KG"));
    // A repeated choice rebuilds the sentence rather than appending to it.
    choose(w->SRb, QStringLiteral("V"));
    EXPECT_EQ(
        w->TDResult2->Text(),
        QStringLiteral(
            "149 mph 240 km/h Sport Sedans, Coupes & Sports Cars and loads 1433 Lbs, 650 KG"));
}

TEST_F(TireSizeTest, LoadIndexFirstThenSpeedRating) {
    // The opposite order builds the same sentence, so both lists feed one shared lookup.
    choose(w->LIb, QStringLiteral("93"));
    choose(w->SRb, QStringLiteral("V"));
    EXPECT_EQ(
        w->TDResult2->Text(),
        QStringLiteral(
            "149 mph 240 km/h Sport Sedans, Coupes & Sports Cars and loads 1433 Lbs, 650 KG"));
    choose(w->LIb, QStringLiteral("110"));
    // "(Y)" has its own wording and spacing, quoted from its table entry.
    choose(w->SRb, QStringLiteral("(Y)"));
    EXPECT_EQ(w->TDResult2->Text(),
              QStringLiteral("Max Speed in excess of 186 mph,300 km/h and loads 2337 Lbs,1060 KG"));
}

TEST_F(TireSizeTest, TypingALetterSelectsTheRatingAndRunsTheLookup) {
    // Typing "h" selects item 8, "H", in the letter order shown by WindowAsLaidOut, and runs the
    // lookup; typing "9" then completes the load index to 90.
    qvtest::retype(w->SRb, QStringLiteral("h"));
    EXPECT_EQ(w->SRb->ItemIndex(), 8);
    EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("130 mph 210 km/h Sport Sedans & Coupes"));
    qvtest::retype(w->LIb, QStringLiteral("9"));
    EXPECT_EQ(w->LIb->Text(), QStringLiteral("90"));
    EXPECT_EQ(w->TDResult2->Text(),
              QStringLiteral("130 mph 210 km/h Sport Sedans & Coupes and loads 1323 Lbs, 600 KG"));
}

TEST_F(TireSizeTest, LoadIndexOutsideTheTableIsNoValidChoice) {
    // 111 lies past the 71 to 110 list, so the typed text stays, and the sentence becomes the NOT
    // A VALID CHOICE message in place of the speed text.
    qvtest::retype(w->LIb, QStringLiteral("111"));
    ASSERT_EQ(w->LIb->Text(), QStringLiteral("111"));
    choose(w->SRb, QStringLiteral("M"));
    EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("111 NOT A VALID CHOICE!"));
}

TEST_F(TireSizeTest, LoadIndexThatIsNoNumberIsAnError) {
    // "abc" fails the integer parse with a dialog, but the speed text is still written, only
    // without a load part.
    qvtest::retype(w->LIb, QStringLiteral("abc"));
    choose(w->SRb, QStringLiteral("S"));
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("'abc' is not a valid integer value.")});
    EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("112 mph 180 km/h Family Sedans & Vans"));
}

TEST_F(TireSizeTest, TypedSpeedRatingThatIsNoItemIsNoValidChoice) {
    // "Z" matches no rating item, so the index stays -1 and choosing a load index writes the
    // invalid choice message.
    qvtest::retype(w->SRb, QStringLiteral("Z"));
    ASSERT_EQ(w->SRb->ItemIndex(), -1);
    choose(w->LIb, QStringLiteral("93"));
    EXPECT_EQ(w->TDResult2->Text(), QStringLiteral("Z NOT A VALID CHOICE!"));
}

TEST_F(TireSizeTest, RatingTypedOverAChosenItemIsNoValidChoice) {
    choose(w->SRb, QStringLiteral("M"));
    // Typing after a chosen item leaves text that matches no item, and the message quotes that
    // text whatever it is.
    QTest::keyClicks(w->SRb, QStringLiteral("x"));
    ASSERT_EQ(w->SRb->ItemIndex(), -1);
    choose(w->LIb, QStringLiteral("93"));
    EXPECT_EQ(w->TDResult2->Text(), w->SRb->Text() + QStringLiteral(" NOT A VALID CHOICE!"));
}

TEST_F(TireSizeTest, EveryRatingAndLoadIndexHasItsText) {
    // The rating list and SpeedRatingTexts are kept the same length, and each rating's sentence is
    // its table text followed by load 71's part.
    ASSERT_EQ(w->SRb->itemsCount(), SpeedRatingCount);
    choose(w->LIb, QStringLiteral("71"));
    for (int i = 0; i < SpeedRatingCount; ++i) {
        choose(w->SRb, i);
        EXPECT_EQ(w->TDResult2->Text(), QString::fromLatin1(SpeedRatingTexts[i]) +
                                            QStringLiteral(" and loads 761 Lbs, 345 KG"))
            << w->SRb->item(i).toStdString();
    }
    // The load list runs from FirstLoadIndex to LastLoadIndex one step at a time, and
    // LoadIndexTexts is indexed by position in that list.
    ASSERT_EQ(w->LIb->itemsCount(), LastLoadIndex - FirstLoadIndex + 1);
    for (int i = 0; i < w->LIb->itemsCount(); ++i) {
        EXPECT_EQ(w->LIb->item(i).toInt(), FirstLoadIndex + i);
        EXPECT_TRUE(QString::fromLatin1(LoadIndexTexts[i]).startsWith(" and loads "));
    }
}

// ---- Axle codes -------------------------------------------------------------------------

TEST_F(TireSizeTest, TypedAxleCodeBecomesItsRatioOnEnter) {
    // "GU1" completes to the full row at list item 123.
    qvtest::retype(w->cbOriginalRatio, QStringLiteral("GU1"));
    ASSERT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("GU1 2.41 Rear"));
    pressEnter();
    // Enter writes the row's ratio into the box and into item 0, which held the heading, and
    // selects it; the hint takes the whole row text.
    EXPECT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("2.41"));
    EXPECT_EQ(w->cbOriginalRatio->item(0), QStringLiteral("2.41"));
    EXPECT_EQ(w->cbOriginalRatio->ItemIndex(), 0);
    EXPECT_EQ(w->cbOriginalRatio->Hint(), QStringLiteral("GU1 2.41 Rear"));
    // The list keeps its 180 entries, the heading slot plus the code rows, and the rows themselves
    // are left unchanged.
    EXPECT_EQ(w->cbOriginalRatio->itemsCount(), 180);
    EXPECT_EQ(w->cbOriginalRatio->item(1), QStringLiteral("F16 2.53 Front"));
    EXPECT_EQ(w->cbOriginalRatio->item(123), QStringLiteral("GU1 2.41 Rear"));

    // Enter again finds the ratio in item 0, which is no code.
    pressEnter();
    EXPECT_EQ(w->cbOriginalRatio->Hint(), QStringLiteral("2.41 Is NOT A VALID CHOICE!"));
    EXPECT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("2.41"));

    // The ratio buttons read the new ratio.
    diameter(w->OT, Default);
    diameter(w->NT, Default);
    qvtest::click(w->ERCalc);
    // 2.41 is read in single precision, and equal diameters pass the ratio through unchanged.
    EXPECT_EQ(w->ERResult->Text(), QStringLiteral("2.41000008583069"));
}

TEST_F(TireSizeTest, AxleCodeTypedOverAChosenItemIsNoValidChoice) {
    // Item 5 is chosen and then extended by typing, so the text matches no row.
    qvtest::choose(w->cbOriginalRatio, 5);
    const QString picked = w->cbOriginalRatio->Text();
    QTest::keyClicks(w->cbOriginalRatio, QStringLiteral("zz"));
    pressEnter();
    // The hint quotes the typed text, and item 0 keeps the heading because nothing was found.
    EXPECT_EQ(w->cbOriginalRatio->Hint(), picked + QStringLiteral("zz Is NOT A VALID CHOICE!"));
    EXPECT_EQ(w->cbOriginalRatio->item(0), QString::fromLatin1(RpoAxleCodeHeading));
}

TEST_F(TireSizeTest, EnterAtStartIsNoValidChoice) {
    pressEnter();
    // Enter on the starting "3.15" finds no code, so only the hint changes; text, list and index
    // stay as they were.
    EXPECT_EQ(w->cbOriginalRatio->Hint(), QStringLiteral("3.15 Is NOT A VALID CHOICE!"));
    EXPECT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("3.15"));
    EXPECT_EQ(w->cbOriginalRatio->item(0), QString::fromLatin1(RpoAxleCodeHeading));
    EXPECT_EQ(w->cbOriginalRatio->ItemIndex(), -1);
}

TEST_F(TireSizeTest, EnterOnAnEmptyBoxAndOtherKeysChangeNothing) {
    const QString formHint = QStringLiteral("Type Axle RPO Code and press enter .");
    ASSERT_EQ(w->cbOriginalRatio->Hint(), formHint);
    qvtest::retype(w->cbOriginalRatio, QStringLiteral("fa0"));
    // Keys other than Return leave the hint and the list alone, even with a code in the box.
    qvtest::pressKey(w->cbOriginalRatio, Qt::Key_Home);
    EXPECT_EQ(w->cbOriginalRatio->Hint(), formHint);
    EXPECT_EQ(w->cbOriginalRatio->item(0), QString::fromLatin1(RpoAxleCodeHeading));
    qvtest::retype(w->cbOriginalRatio, QString());
    // Return on an empty box does nothing at all, not even the invalid choice hint.
    pressEnter();
    EXPECT_EQ(w->cbOriginalRatio->Hint(), formHint);
    EXPECT_EQ(w->cbOriginalRatio->item(0), QString::fromLatin1(RpoAxleCodeHeading));
}

TEST_F(TireSizeTest, EnterActsWhateverModifiersAreHeld) {
    qvtest::retype(w->cbOriginalRatio, QStringLiteral("fa0"));
    // Lowercase "fa0" still completes to its row.
    ASSERT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("fa0 5.77 Rear"));
    pressEnter(Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("5.77"));
    // Shift and Control held with Return do not stop the lookup; the hint shows the row's
    // uppercase code, not the typed text.
    EXPECT_EQ(w->cbOriginalRatio->Hint(), QStringLiteral("FA0 5.77 Rear"));
}

TEST_F(TireSizeTest, TypingOnReachesTheLaterRowsOfACode) {
    qvtest::retype(w->cbOriginalRatio, QStringLiteral("GH4"));
    // "GH4" completes to its first row, item 95; typing on " 2.28" narrows to item 98, and Enter
    // reads that row.
    EXPECT_EQ(w->cbOriginalRatio->ItemIndex(), 95);
    QTest::keyClicks(w->cbOriginalRatio, QStringLiteral(" 2.28"));
    EXPECT_EQ(w->cbOriginalRatio->ItemIndex(), 98);
    pressEnter();
    EXPECT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("2.28"));
    EXPECT_EQ(w->cbOriginalRatio->Hint(), QStringLiteral("GH4 2.28 Rear"));
}

TEST_F(TireSizeTest, LookupKeepsTheYellowOfAFailedRatio) {
    // The failed ratio button paints the ratio box yellow; the lookup changes the text but keeps
    // that colour.
    qvtest::click(w->ERCalc);
    ASSERT_EQ(w->cbOriginalRatio->Color(), ui::clYellow);
    choose(w->cbOriginalRatio, 1);
    pressEnter();
    EXPECT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("2.53"));
    EXPECT_EQ(w->cbOriginalRatio->Color(), ui::clYellow);
}

struct AxleCase {
    // item is the list index; table row item − 1 holds it, because item 0 is the heading.
    const char* name;
    int item;
    const char* ratio;
    const char* hint;
};

// These rows cover the odd shapes in the table: the two-speed rows 20 and 21, whose ratio reads
// "4.88 6.94"; a capitalised Trans Axle; rows with extra blanks; a trailing blank kept in the
// hint; a row without a place; and the last row.
const AxleCase AxleCases[] = {
    {"front axle", 1, "2.53", "F16 2.53 Front"},
    {"trans axle capitalised", 2, "2.84", "F17 2.84 Trans Axle"},
    {"two speed FA1", 20, "4.88 6.94", "FA1 4.88/6.94 Rear Speed, Pick one"},
    {"two speed FA2", 21, "4.88 6.94", "FA2 4.88/6.94 Rear Speed, Pick one"},
    {"FH6 two blanks", 26, "3.64", "FH6 3.64 Front"},
    {"FP1 two blanks", 38, "2.26", "FP1 2.26 Front"},
    {"FW3 trans axle with trailing blank", 70, "4.02", "FW3 4.02 Trans Axle "},
    {"GN9 without blank", 115, "4.11", "GN9 4.11 Rear"},
    {"HJ3 without place", 170, "4.75", "HJ3 4.75"},
    {"last row", 179, "4.63", "HO6 4.63 Rear"},
};

class AxleCodes : public TireSizeTest, public ::testing::WithParamInterface<AxleCase> {};

TEST_P(AxleCodes, PickedRowGivesRatioAndHint) {
    const AxleCase& c = GetParam();
    choose(w->cbOriginalRatio, c.item);
    pressEnter();
    EXPECT_EQ(w->cbOriginalRatio->Text(), QString::fromLatin1(c.ratio));
    EXPECT_EQ(w->cbOriginalRatio->item(0), QString::fromLatin1(c.ratio));
    EXPECT_EQ(w->cbOriginalRatio->Hint(), QString::fromLatin1(c.hint));
    // After Enter the chosen row's own text is unchanged; only item 0 took the ratio.
    EXPECT_EQ(w->cbOriginalRatio->item(c.item), QString::fromLatin1(RpoAxleCodes[c.item - 1].item));
}

INSTANTIATE_TEST_SUITE_P(Rows, AxleCodes, ::testing::ValuesIn(AxleCases), qvtest::RowName{});

TEST_F(TireSizeTest, TwoSpeedRatioIsNoNumberForTheRatioButtons) {
    diameter(w->OT, Default);
    diameter(w->NT, Default);
    qvtest::click(w->ERCalc);
    // 3.15 with equal diameters, read in single precision.
    ASSERT_EQ(w->ERResult->Text(), QStringLiteral("3.15000009536743"));
    choose(w->cbOriginalRatio, 20);
    pressEnter();
    ASSERT_EQ(w->cbOriginalRatio->Text(), QStringLiteral("4.88 6.94"));
    qvtest::click(w->ERCalc);
    // "4.88 6.94" is no number, so the button keeps the ratio it read last and the result is the
    // same as before.
    EXPECT_EQ(w->ERResult->Text(), QStringLiteral("3.15000009536743"));
}

TEST_F(TireSizeTest, AxleCodeTableMatchesTheList) {
    TComboBox* box = w->cbOriginalRatio;
    // One list entry per table row plus the heading in item 0.
    ASSERT_EQ(box->itemsCount(), RpoAxleCodeCount + 1);
    EXPECT_EQ(box->item(0), QString::fromLatin1(RpoAxleCodeHeading));
    for (int i = 1; i <= RpoAxleCodeCount; ++i) {
        const RpoAxleCode& row = RpoAxleCodes[i - 1];
        EXPECT_EQ(box->item(i), row.itemText()) << i;
        // No row's hint may carry the lowercase "Trans axle" spelling.
        EXPECT_FALSE(row.hintText().contains(QStringLiteral("Trans axle"))) << i;
        // Every ratio but the two-speed rows reads as a number with a point.
        float ratio = 0;
        const bool twoSpeed = i == 20 || i == 21;
        // tryParseFloat must fail on exactly the two two-speed rows and succeed on all others.
        EXPECT_EQ(rt::tryParseFloat(row.ratioText(), ratio), !twoSpeed) << i;
        if (!twoSpeed) {
            EXPECT_TRUE(row.itemText().contains(row.ratioText())) << i;
        }
    }
}

// ---- The window as laid out -------------------------------------------------------------

QStringList numbers(int first, int last, int step) {
    // Numbers from first to last inclusive, step apart, as texts: numbers(185, 375, 10) gives 185,
    // 195, …, 375.
    QStringList list;
    for (int n = first; n <= last; n += step) list << QString::number(n);
    return list;
}

TEST_F(TireSizeTest, WindowAsLaidOut) {
    // Fixes caption, client size, border, centring and hints on, as the window is laid out.
    EXPECT_EQ(w->Caption(), QStringLiteral("Tire Sizes and Their Effect"));
    EXPECT_EQ(w->ClientWidth(), 431);
    EXPECT_EQ(w->ClientHeight(), 351);
    EXPECT_EQ(w->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(w->BorderIcons(), (QStringList{"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(w->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_TRUE(w->ShowHint());
    // Collects every TShape child, and expects three of them, all with a diagonal cross brush.
    QList<const ui::TShape*> panels;
    for (const QWidget* child : w->findChildren<QWidget*>())
        if (const auto* shape = dynamic_cast<const ui::TShape*>(child)) panels << shape;
    EXPECT_EQ(panels.size(), 3);
    for (const ui::TShape* panel : panels)
        EXPECT_EQ(panel->Brush()->style(), ui::TBrush::Style::bsDiagCross)
            << panel->objectName().toStdString();

    const std::pair<ui::TLabel*, const char*> labels[] = {{w->SectionW, "Section Width:"},
                                                          {w->AspectR, "Aspect Ratio:"},
                                                          {w->RimD, "Rim Diameter:"},
                                                          {w->OldTD, "Old Tire Diam.:"},
                                                          {w->NewTD, "New Tire Diam.:"},
                                                          {w->OriginalR, "Original Ratio:"},
                                                          {w->AcualM, "Actual MPH:"},
                                                          {w->IMPH, "Indicated MPH:"},
                                                          {w->Label1, "Date:"}};
    // Each caption is compared separately, and a failure names the expected caption.
    for (const auto& [label, caption] : labels)
        EXPECT_EQ(label->Caption(), QLatin1String(caption)) << caption;
    const std::pair<ui::TButton*, const char*> buttons[] = {{w->bTDCalc, "CalculateTire Diameter"},
                                                            {w->AMCalc, "Actual MPH"},
                                                            {w->EQR, "Equivalent Ratio"},
                                                            {w->IMCalc, "Indicated MPH"},
                                                            {w->ERCalc, "Effective Ratio"},
                                                            {w->CalcDate, "Calc Tire Date"},
                                                            {w->Offset, "Offset"},
                                                            {w->WhichDay, "Which Day"}};
    for (const auto& [button, caption] : buttons)
        EXPECT_EQ(button->Caption(), QLatin1String(caption)) << caption;
    EXPECT_EQ(w->None->Caption(), QStringLiteral("None"));
    EXPECT_EQ(w->OT->Caption(), QStringLiteral("Old Tire"));
    EXPECT_EQ(w->NT->Caption(), QStringLiteral("New Tire"));
    // Stacked in this order under the diameter button.
    EXPECT_LT(w->bTDCalc->Top(), w->None->Top());
    EXPECT_LT(w->None->Top(), w->OT->Top());
    EXPECT_LT(w->OT->Top(), w->NT->Top());
    // Effective and equivalent ratio on the right, the speeds on the left, in two rows.
    EXPECT_EQ(w->AMCalc->Top(), w->EQR->Top());
    EXPECT_EQ(w->IMCalc->Top(), w->ERCalc->Top());
    EXPECT_LT(w->AMCalc->Top(), w->IMCalc->Top());
    EXPECT_LT(w->AMCalc->Left(), w->EQR->Left());
    EXPECT_LT(w->ERResult->Top(), w->AMCalc->Top());
    EXPECT_LT(w->LIb->Left(), w->SRb->Left());
    EXPECT_LT(w->TDResult2->Top(), w->LIb->Top());

    // Each control's hint as laid out; an empty text means no hint is shown. The diameter field
    // hints are the same form hints that None restores.
    const std::pair<ui::TControl*, const char*> hints[] = {
        {w->cbSectionWidth, "The width of the tire e.g. 275"},
        {w->cbAspectRatio, "Tire profile ratio e.g. 35"},
        {w->cbRimDiameter, "The rim size e.g. 18"},
        {w->TDResult, "e.g. 25.579 Inches"},
        {w->bTDCalc, ""},
        {w->None, ""},
        {w->OT, "Select to insert the result in the Old tire field ."},
        {w->NT, "Select to insert result in the New tire field."},
        {w->stPercentage, ""},
        {w->OldTireD, OldFormHint},
        {w->NewTireD, NewFormHint},
        {w->cbOriginalRatio, "Type Axle RPO Code and press enter ."},
        {w->ActualMPH, "The actual speed ."},
        {w->IndicatedMPH, "The indicated speed on the speedometer. "},
        {w->ERResult, ""},
        {w->Date, "the tire date e.g. 3801 or regular date to know which day 19-05-1981"},
        {w->CalcDate, "e.g. 0903"},
        {w->WhichDay, "e.g. 19-05-1981"},
        {w->TDResult2, ""},
        {w->LIb,
         "Max Tire Speed Rating and Max Load Index, you must  select the right selection "
         "as it appears on your tire i.e. 93Y to get correct results."},
        {w->SRb,
         "Max Tire Speed Rating and Max Load Index, you must  select the right selection "
         "as it appears on your tire i.e. 93Y to get correct results."}};
    for (const auto& [control, hint] : hints)
        EXPECT_EQ(control->Hint(), QLatin1String(hint)) << control->Name().toStdString();

    EXPECT_EQ(w->cbSectionWidth->Text(), QStringLiteral("275"));
    EXPECT_EQ(w->cbAspectRatio->Text(), QStringLiteral("35"));
    EXPECT_EQ(w->cbRimDiameter->Text(), QStringLiteral("18"));
    // The size lists run 185 to 375 in tens and 13 to 26 in ones, while the aspect list skips 20
    // and 90.
    EXPECT_EQ(w->cbSectionWidth->Items(), numbers(185, 375, 10));
    EXPECT_EQ(w->cbAspectRatio->Items(),
              (QStringList{"15", "25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "75",
                           "80", "85", "95"}));
    EXPECT_EQ(w->cbRimDiameter->Items(), numbers(13, 26, 1));
    EXPECT_EQ(w->SRb->Text(), QStringLiteral("Tire Speed Rating"));
    EXPECT_EQ(w->SRb->Items(),
              (QStringList{"M", "N", "P", "Q", "R", "S", "T", "U", "H", "V", "W", "Y", "(Y)"}));
    EXPECT_EQ(w->LIb->Text(), QStringLiteral("Tire Load Index"));
    EXPECT_EQ(w->LIb->Items(), numbers(71, 110, 1));
    EXPECT_EQ(w->ActualMPH->Text(), QString());
    EXPECT_EQ(w->IndicatedMPH->Text(), QString());
    EXPECT_EQ(w->TDResult->Text(), QString());
    EXPECT_EQ(w->ERResult->Text(), QString());
    EXPECT_EQ(w->TDResult2->Text(), QString());

    // The three result fields are read-only, are skipped by Tab, and carry the info colour.
    for (ui::TEdit* result : {w->TDResult, w->ERResult, w->TDResult2}) {
        EXPECT_TRUE(result->ReadOnly()) << result->Name().toStdString();
        EXPECT_FALSE(result->TabStop()) << result->Name().toStdString();
        EXPECT_EQ(result->Color(), ui::clInfoBk) << result->Name().toStdString();
    }
    // The diameter fields are read-only too, so only the diameter button fills them.
    for (ui::TEdit* diameterField : {w->OldTireD, w->NewTireD})
        EXPECT_TRUE(diameterField->ReadOnly()) << diameterField->Name().toStdString();
    for (ui::TEdit* speed : {w->ActualMPH, w->IndicatedMPH}) {
        EXPECT_TRUE(speed->NumbersOnly()) << speed->Name().toStdString();
        EXPECT_FALSE(speed->ReadOnly()) << speed->Name().toStdString();
    }
    EXPECT_FALSE(w->Date->ReadOnly());
    for (ui::TControl* bold :
         std::initializer_list<ui::TControl*>{w->cbSectionWidth, w->cbAspectRatio, w->cbRimDiameter,
                                              w->TDResult, w->ERResult, w->cbOriginalRatio})
        EXPECT_TRUE(bold->Font()->bold()) << bold->Name().toStdString();

    EXPECT_EQ(w->stPercentage->Width(), 111);
    EXPECT_EQ(w->stPercentage->Height(), 56);
    EXPECT_FALSE(w->stPercentage->AutoSize());
    EXPECT_EQ(w->stPercentage->Font()->Color(), ui::clBlue);
    EXPECT_TRUE(w->stPercentage->Font()->bold());
    // Compared by magnitude, so the font height passes with either sign.
    EXPECT_EQ(std::abs(w->stPercentage->Font()->Height()), 25);
    EXPECT_EQ(w->stPercentage->Caption(), QString());

    // The notice spans almost the full 431-pixel client width, with centred red text.
    EXPECT_EQ(w->Warn->Width(), 420);
    EXPECT_EQ(w->Warn->Height(), 25);
    EXPECT_FALSE(w->Warn->AutoSize());
    EXPECT_EQ(w->Warn->alignment(), ui::Alignment::taCenter);
    EXPECT_EQ(w->Warn->Font()->Color(), ui::clRed);
}

}  // namespace
