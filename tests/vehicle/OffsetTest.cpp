/*
 * Tests the wheel offset calculator window: four edit fields, a Calculate button, a read-only memo
 * that receives the result, and a "-" and "+" step button beside each field. Each test starts from
 * a freshly created and activated window and drives it only through retyping fields and clicking
 * buttons. The tests check the two clearance sentences, the empty-field message, how each step
 * button parses and steps its field before recalculating, how each width field falls back to its
 * own last parsed value, the overflow dialog, and the fixed layout. Every expected clearance
 * agrees with widths read in inches at 25.4mm each, halved, and combined with the offset
 * difference in millimetres.
 */
#include <algorithm>
#include <ostream>
#include <string>

#include "TestSupport.h"
#include "vehicle/offset.h"

namespace {

// Fixture shared by every suite below, so each test sees the window's default field texts 7, 22,
// 9.5 and 42.
class OffsetTest : public qvtest::WindowTest {
protected:
    // The window is shown and activated before any test so that retype and click act on a live,
    // focused form.
    void SetUp() override {
        create(OC);
        qvtest::showAndActivate(OC);
    }

    // Retypes the fields in the order current width, current offset, new width, new offset;
    // nothing is calculated until Calculate or a step button is clicked.
    void enter(const QString& cw, const QString& co, const QString& nw, const QString& no) {
        qvtest::retype(OC->CWWidth, cw);
        qvtest::retype(OC->CWOffset, co);
        qvtest::retype(OC->NWWidth, nw);
        qvtest::retype(OC->NWOffset, no);
    }

    // A successful calculation leaves three memo lines: the inside sentence, an empty line, then
    // the outside sentence.
    static QStringList sentences(const QString& inside, const QString& outside) {
        return {inside, QString(), outside};
    }
};

// ---- The two sentences ----------------------------------------------------------------

struct ClearanceRow {
    const char* name;
    const char* cw;
    const char* co;
    const char* nw;
    const char* no;
    const char* inside;
    const char* outside;
};

QVTEST_PRINTS_NAME(ClearanceRow);

// Each row retypes all four fields on a fresh window, so no width has been parsed before Calculate
// runs.
class Clearances : public OffsetTest, public testing::WithParamInterface<ClearanceRow> {};

TEST_P(Clearances, MemoShowsBothSentences) {
    const ClearanceRow& r = GetParam();
    enter(QString::fromLatin1(r.cw), QString::fromLatin1(r.co), QString::fromLatin1(r.nw),
          QString::fromLatin1(r.no));
    qvtest::click(OC->calc);
    EXPECT_EQ(OC->CR->Lines(),
              sentences(QString::fromLatin1(r.inside), QString::fromLatin1(r.outside)));
    // A normal result, even one with values that do not parse, must not raise any dialog.
    EXPECT_TRUE(dialogs.calls.empty());
}

// Worked example for the first row: (9.5 - 7) in is 63.5mm, half is 31.75; the offset grows by 42
// - 22 = 20, so inside is -(31.75 + 20) = -51.75 and outside is 31.75 - 20 = 11.75. An offset that
// does not parse counts as 0 (42 - 0 = 42 gives -73.75 and -10.25), and a width that does not
// parse on a fresh window counts as 0 ((0 - 7) in halves to -88.9mm, giving 68.9 and -108.9).
const ClearanceRow clearanceRows[] = {
    {"wider with more offset", "7", "22", "9.5", "42",
     "The inside clearance will be -51.75mm LESS ",
     "The outside clearance will EXTEND an Extra 11.75mm "},
    {"same wheel", "7", "22", "7", "22", "The inside clearance will be  THE SAME ",
     "The outside clearance will THE SAME"},
    {"narrower with less offset", "9.5", "42", "7", "22",
     "The inside clearance will be 51.75mm MORE ", "The outside clearance will RETRACT -11.75mm "},
    {"more offset only", "7", "22", "7", "30", "The inside clearance will be -8mm LESS ",
     "The outside clearance will RETRACT -8mm "},
    {"half an inch wider", "7", "22", "7.5", "22", "The inside clearance will be -6.35mm LESS ",
     "The outside clearance will EXTEND an Extra 6.35mm "},
    {"wider with less offset", "7", "22", "8", "10", "The inside clearance will be -0.7mm LESS ",
     "The outside clearance will EXTEND an Extra 24.7mm "},
    {"negative offsets", "8", "-10", "8", "-20", "The inside clearance will be 10mm MORE ",
     "The outside clearance will EXTEND an Extra 10mm "},
    {"offset that never parsed counts 0", "7", "abc", "9.5", "42",
     "The inside clearance will be -73.75mm LESS ", "The outside clearance will RETRACT -10.25mm "},
    {"width that never parsed counts 0", "7", "22", "x", "42",
     "The inside clearance will be 68.9mm MORE ", "The outside clearance will RETRACT -108.9mm "},
};

INSTANTIATE_TEST_SUITE_P(Offset, Clearances, testing::ValuesIn(clearanceRows), qvtest::RowName{});

// The memo starts empty; after Calculate its text joins the three lines with CR LF, so the empty
// middle line appears as a doubled CR LF.
TEST_F(OffsetTest, DefaultsAndTextOfTheMemo) {
    EXPECT_EQ(OC->CR->Lines(), QStringList());
    qvtest::click(OC->calc);
    EXPECT_EQ(OC->CR->Text(),
              QStringLiteral("The inside clearance will be -51.75mm LESS \r\n\r\n"
                             "The outside clearance will EXTEND an Extra 11.75mm \r\n"));
}

// The second Calculate must clear the first result rather than append to it; equal wheels give the
// THE SAME wording in both sentences.
TEST_F(OffsetTest, EachCalculationReplacesTheLast) {
    qvtest::click(OC->calc);
    enter(QStringLiteral("7"), QStringLiteral("22"), QStringLiteral("7"), QStringLiteral("22"));
    qvtest::click(OC->calc);
    EXPECT_EQ(OC->CR->Lines(), sentences(QStringLiteral("The inside clearance will be  THE SAME "),
                                         QStringLiteral("The outside clearance will THE SAME")));
}

// ---- Empty fields ---------------------------------------------------------------------

std::string fieldName(const testing::TestParamInfo<ui::TEdit * TOC::*>& info) {
    // The order of these names must match the order of the member pointers given to the
    // instantiation below, because they are looked up by the parameter index.
    static const char* const names[] = {"CWWidth", "CWOffset", "NWWidth", "NWOffset"};
    return names[info.index];
}

class EmptyField : public OffsetTest, public testing::WithParamInterface<ui::TEdit * TOC::*> {};

// A calculation runs first so that every width has a last parsed value before one field is
// blanked.
TEST_P(EmptyField, NamesNoFieldAndChangesNothing) {
    qvtest::click(OC->calc);
    ui::TEdit* field = OC->*GetParam();
    const QString kept = field->Text();
    qvtest::retype(field, QString());
    qvtest::click(OC->calc);
    // An empty field produces this single line and no clearance sentences.
    EXPECT_EQ(OC->CR->Lines(), QStringList{QStringLiteral("Error: Empty Field: ")});
    // The numbers of the last calculation are still there.
    qvtest::retype(field, kept);
    // With the blanked field restored and the current width made unparsable, the default result
    // can only come back if the earlier empty-field calculation left the stored width 7 untouched.
    qvtest::retype(OC->CWWidth, QStringLiteral("bad"));
    qvtest::click(OC->calc);
    EXPECT_EQ(OC->CR->line(0), QStringLiteral("The inside clearance will be -51.75mm LESS "));
    EXPECT_TRUE(dialogs.calls.empty());
}

// Runs the empty-field test once for each of the four fields.
INSTANTIATE_TEST_SUITE_P(Offset, EmptyField,
                         testing::Values(&TOC::CWWidth, &TOC::CWOffset, &TOC::NWWidth,
                                         &TOC::NWOffset),
                         fieldName);

// ---- Step buttons ---------------------------------------------------------------------

struct StepRow {
    const char* name;
    ui::TButton* TOC::*button;
    ui::TEdit* TOC::*field;
    const char* before;
    const char* after;
};

QVTEST_PRINTS_NAME(StepRow);

class StepButtons : public OffsetTest, public testing::WithParamInterface<StepRow> {};

// The row's field is set to its starting text first, then its step button is clicked.
TEST_P(StepButtons, StepTheFieldAndRecalculate) {
    const StepRow& r = GetParam();
    ui::TEdit* field = OC->*r.field;
    qvtest::retype(field, QString::fromLatin1(r.before));
    qvtest::click(OC->*r.button);
    EXPECT_EQ(field->Text(), QString::fromLatin1(r.after));
    // The memo now holds what Calculate gives for the stepped fields.
    const QStringList stepped = OC->CR->Lines();
    // Clearing the memo before clicking Calculate proves that the step itself wrote the three
    // lines, and that they equal what Calculate gives for the stepped values.
    OC->CR->Clear();
    qvtest::click(OC->calc);
    EXPECT_EQ(stepped, OC->CR->Lines());
    EXPECT_EQ(stepped.size(), 3);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Offset buttons step by 1 from an integer read from the text: the leading integer part ("12.5"
// and "-12a" both step to 13), 0 when there are no digits, hexadecimal with "$" or "0x" ("$10"
// gives 17, "0x10" minus gives 15), and the result stays at the 32-bit limits rather than
// wrapping. Width buttons step by 0.5 from a floating value that keeps decimals, allows
// surrounding blanks, and reads exponents ("1E1" is 10, minus gives 9.5).
const StepRow stepRows[] = {
    {"plus current offset", &TOC::A, &TOC::CWOffset, "22", "23"},
    {"minus current offset", &TOC::S, &TOC::CWOffset, "22", "21"},
    {"plus new offset", &TOC::A2, &TOC::NWOffset, "42", "43"},
    {"minus new offset", &TOC::S2, &TOC::NWOffset, "42", "41"},
    {"minus offset below zero", &TOC::S2, &TOC::NWOffset, "0", "-1"},
    {"offset steps from its whole part", &TOC::A, &TOC::CWOffset, "12.5", "13"},
    {"offset steps from leading digits without sign", &TOC::A, &TOC::CWOffset, "-12a", "13"},
    {"offset steps from 0 without digits", &TOC::A, &TOC::CWOffset, "abc", "1"},
    {"offset steps from hexadecimal", &TOC::A, &TOC::CWOffset, "$10", "17"},
    {"minus offset from 0x hexadecimal", &TOC::S2, &TOC::NWOffset, "0x10", "15"},
    {"plus offset from a negative whole number", &TOC::A, &TOC::CWOffset, "-5", "-4"},
    {"offset steps over leading blanks", &TOC::A2, &TOC::NWOffset, "  40", "41"},
    {"plus offset stays at the largest", &TOC::A, &TOC::CWOffset, "2147483647", "2147483647"},
    {"minus offset stays at the smallest", &TOC::S2, &TOC::NWOffset, "-2147483648", "-2147483648"},
    {"minus offset from the largest", &TOC::S, &TOC::CWOffset, "2147483647", "2147483646"},
    {"plus current width", &TOC::A3, &TOC::CWWidth, "7", "7.5"},
    {"minus current width", &TOC::S3, &TOC::CWWidth, "7", "6.5"},
    {"plus new width", &TOC::A4, &TOC::NWWidth, "9.5", "10"},
    {"minus new width", &TOC::S4, &TOC::NWWidth, "9.5", "9"},
    {"minus width below zero", &TOC::S3, &TOC::CWWidth, "0.25", "-0.25"},
    {"width step keeps the decimals", &TOC::A4, &TOC::NWWidth, "8.125", "8.625"},
    {"width step reads blanks around the number", &TOC::A3, &TOC::CWWidth, " 7 ", "7.5"},
    {"width step reads an exponent", &TOC::S4, &TOC::NWWidth, "1E1", "9.5"},
};

INSTANTIATE_TEST_SUITE_P(Offset, StepButtons, testing::ValuesIn(stepRows), qvtest::RowName{});

// An empty offset field steps from 0, giving 1 for plus and -1 for minus.
TEST_F(OffsetTest, OffsetStepOnEmptyFieldStepsFromZero) {
    qvtest::retype(OC->CWOffset, QString());
    qvtest::click(OC->A);
    EXPECT_EQ(OC->CWOffset->Text(), QStringLiteral("1"));
    qvtest::retype(OC->NWOffset, QString());
    qvtest::click(OC->S2);
    EXPECT_EQ(OC->NWOffset->Text(), QStringLiteral("-1"));
    // With offsets 1 and -1 the offset difference is -2, so inside is -(31.75 - 2) = -29.75.
    EXPECT_EQ(OC->CR->line(0), QStringLiteral("The inside clearance will be -29.75mm LESS "));
}

TEST_F(OffsetTest, StepRecalculatesAtOnce) {
    qvtest::click(OC->A);
    EXPECT_EQ(OC->CR->Lines(),
              sentences(QStringLiteral("The inside clearance will be -50.75mm LESS "),
                        QStringLiteral("The outside clearance will EXTEND an Extra 12.75mm ")));
}

// The step is written into its own field even though the recalculation that follows stops at a
// different, empty field.
TEST_F(OffsetTest, StepReportsAnotherEmptyField) {
    qvtest::retype(OC->NWOffset, QString());
    qvtest::click(OC->A3);
    EXPECT_EQ(OC->CWWidth->Text(), QStringLiteral("7.5"));
    EXPECT_EQ(OC->CR->Lines(), QStringList{QStringLiteral("Error: Empty Field: ")});
}

// ---- Each width field keeps its own last good value -----------------------------------

TEST_F(OffsetTest, WidthStepOnEmptyFieldAtStartStepsFromZero) {
    // Before any calculation no width has been parsed, so an empty width field steps from 0 to 0.5
    // rather than from its default text.
    qvtest::retype(OC->CWWidth, QString());
    qvtest::click(OC->A3);
    EXPECT_EQ(OC->CWWidth->Text(), QStringLiteral("0.5"));
}

// After Calculate each width field steps from its own parsed value: current 7 becomes 7.5 and new
// 9.5 becomes 9.
TEST_F(OffsetTest, WidthStepOnEmptyFieldStepsFromItsOwnLastWidth) {
    qvtest::click(OC->calc);  // 7 and 9.5 parsed
    qvtest::retype(OC->CWWidth, QString());
    qvtest::click(OC->A3);
    EXPECT_EQ(OC->CWWidth->Text(), QStringLiteral("7.5"));
    qvtest::retype(OC->NWWidth, QString());
    qvtest::click(OC->S4);
    EXPECT_EQ(OC->NWWidth->Text(), QStringLiteral("9"));
}

// The value written by a width step counts as that field's last width even when the following
// calculation stops, so the second plus goes from 7.5 to 8.
TEST_F(OffsetTest, WidthStepRemembersWhatItWroteWhenCalculationStops) {
    qvtest::retype(OC->NWOffset, QString());
    qvtest::click(OC->A3);  // "7.5", then the calculation stops at the empty offset
    qvtest::retype(OC->CWWidth, QString());
    qvtest::click(OC->A3);
    EXPECT_EQ(OC->CWWidth->Text(), QStringLiteral("8"));
}

// "9,5" does not parse, so the new width stays 9.5 from the earlier calculation: (9.5 - 8) in
// halves to 19.05mm, giving inside -(19.05 + 20) = -39.05 and outside 19.05 - 20 = -0.95.
TEST_F(OffsetTest, BadNewWidthKeepsItsOwnValue) {
    qvtest::click(OC->calc);
    qvtest::retype(OC->CWWidth, QStringLiteral("8"));
    qvtest::retype(OC->NWWidth, QStringLiteral("9,5"));
    qvtest::click(OC->calc);
    EXPECT_EQ(OC->CR->Lines(),
              sentences(QStringLiteral("The inside clearance will be -39.05mm LESS "),
                        QStringLiteral("The outside clearance will RETRACT -0.95mm ")));
}

// The unparsable current width falls back to its last value 7, so the result equals the default
// one.
TEST_F(OffsetTest, BadCurrentWidthKeepsItsOwnValue) {
    qvtest::click(OC->calc);
    qvtest::retype(OC->CWWidth, QStringLiteral("seven"));
    qvtest::click(OC->calc);
    EXPECT_EQ(OC->CR->Lines(),
              sentences(QStringLiteral("The inside clearance will be -51.75mm LESS "),
                        QStringLiteral("The outside clearance will EXTEND an Extra 11.75mm ")));
}

// A width step on unparsable text uses the field's last parsed value, 7, not 0.
TEST_F(OffsetTest, BadWidthStepsFromItsOwnValue) {
    qvtest::click(OC->calc);
    qvtest::retype(OC->CWWidth, QStringLiteral("x"));
    qvtest::click(OC->A3);
    EXPECT_EQ(OC->CWWidth->Text(), QStringLiteral("7.5"));
}

// ---- Arithmetic errors ----------------------------------------------------------------

TEST_F(OffsetTest, WidthBeyondRangeIsAnOverflow) {
    // A first calculation puts a normal result in the memo, which the failing one must leave in
    // place.
    qvtest::click(OC->calc);
    // 1E307 still fits a double, so the overflow is raised by the calculation on it, not by
    // parsing it.
    qvtest::retype(OC->NWWidth, QStringLiteral("1E307"));
    qvtest::click(OC->calc);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    // The overflow is shown as an error dialog and the memo keeps the earlier result.
    EXPECT_EQ(OC->CR->line(0), QStringLiteral("The inside clearance will be -51.75mm LESS "));
}

// One row per input: its field, caption label, unit label, expected default text, and its minus
// and plus buttons.
struct FieldLayoutRow {
    const char* name;
    ui::TEdit* TOC::*field;
    ui::TLabel* TOC::*label;
    const char* caption;
    ui::TLabel* TOC::*unit;
    const char* unitCaption;
    const char* text;
    ui::TButton* TOC::*minus;
    ui::TButton* TOC::*plus;
};

QVTEST_PRINTS_NAME(FieldLayoutRow);

class FieldLayout : public OffsetTest, public testing::WithParamInterface<FieldLayoutRow> {};

TEST_P(FieldLayout, StandsAsLaidOut) {
    const FieldLayoutRow& r = GetParam();
    ui::TEdit* field = OC->*r.field;
    ui::TLabel* label = OC->*r.label;
    ui::TLabel* unit = OC->*r.unit;
    ui::TButton* minus = OC->*r.minus;
    ui::TButton* plus = OC->*r.plus;
    EXPECT_EQ(field->Text(), QString::fromLatin1(r.text));
    EXPECT_EQ(field->Width(), 30);
    EXPECT_EQ(label->Caption(), QString::fromLatin1(r.caption));
    EXPECT_EQ(unit->Caption(), QString::fromLatin1(r.unitCaption));
    EXPECT_EQ(unit->Font()->Color(), ui::clRed);
    EXPECT_TRUE(unit->Font()->bold());
    EXPECT_EQ(minus->Caption(), QStringLiteral("-"));
    EXPECT_EQ(plus->Caption(), QStringLiteral("+"));
    EXPECT_TRUE(minus->Font()->bold());
    EXPECT_TRUE(plus->Font()->bold());
    // Label, field, unit, "-" and "+" stand left to right on one row.
    const std::vector<int> lefts{label->Left(), field->Left(), unit->Left(), minus->Left(),
                                 plus->Left()};
    // Only left edges are ordered here; the checks that follow add that the label, field and unit
    // do not overlap and that minus ends before plus starts.
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    EXPECT_LE(label->Left() + label->Width(), field->Left());
    EXPECT_LE(field->Left() + field->Width(), unit->Left());
    EXPECT_LE(minus->Left() + minus->Width(), plus->Left());
    for (QWidget* w : std::initializer_list<QWidget*>{label, unit, minus, plus}) {
        // Each companion control counts as on the field's row when its vertical middle lies within
        // the field's top and bottom edges.
        const int middle = w->y() + w->height() / 2;
        EXPECT_GE(middle, field->Top());
        EXPECT_LE(middle, field->Top() + field->Height());
    }
}

// Current width and current offset share a row, as do new width and new offset, which the next
// test checks.
INSTANTIATE_TEST_SUITE_P(
    Offset, FieldLayout,
    testing::Values(
        FieldLayoutRow{"current width", &TOC::CWWidth, &TOC::CWWt,
                       "Current Wheel Width:", &TOC::Label1, "in.", "7", &TOC::S3, &TOC::A3},
        FieldLayoutRow{"current offset", &TOC::CWOffset, &TOC::CWOt,
                       "Current Wheel Offset:", &TOC::Label4, "mm", "22", &TOC::S, &TOC::A},
        FieldLayoutRow{"new width", &TOC::NWWidth, &TOC::NWWt, "New Wheel Width:", &TOC::Label2,
                       "in.", "9.5", &TOC::S4, &TOC::A4},
        FieldLayoutRow{"new offset", &TOC::NWOffset, &TOC::NWOt, "New Wheel Offset:", &TOC::Label3,
                       "mm", "42", &TOC::S2, &TOC::A2}),
    qvtest::RowName{});

// Widths form the left column and offsets the right one, the plus buttons of the width rows end
// before the offset captions begin, and the memo lies between the new-wheel row and the Calculate
// button.
TEST_F(OffsetTest, CurrentWheelAboveNewWidthsLeftOfOffsets) {
    EXPECT_EQ(OC->CWWidth->Top(), OC->CWOffset->Top());
    EXPECT_EQ(OC->NWWidth->Top(), OC->NWOffset->Top());
    EXPECT_LT(OC->CWWidth->Top(), OC->NWWidth->Top());
    EXPECT_LT(OC->A3->Left() + OC->A3->Width(), OC->CWOt->Left());
    EXPECT_LT(OC->A4->Left() + OC->A4->Width(), OC->NWOt->Left());
    EXPECT_LT(OC->NWWidth->Top() + OC->NWWidth->Height(), OC->CR->Top());
    EXPECT_LT(OC->CR->Top() + OC->CR->Height(), OC->calc->Top());
}

TEST_F(OffsetTest, WindowAsLaidOut) {
    EXPECT_EQ(OC->Caption(), QStringLiteral("Wheel Offset Calculator"));
    EXPECT_EQ(OC->ClientWidth(), 510);
    EXPECT_EQ(OC->ClientHeight(), 223);
    EXPECT_EQ(OC->CR->Width(), 457);
    EXPECT_EQ(OC->CR->Height(), 73);
    EXPECT_EQ(OC->CR->Color(), ui::clInfoBk);
    EXPECT_TRUE(OC->CR->ReadOnly());
    for (ui::TEdit* e : {OC->CWWidth, OC->CWOffset, OC->NWWidth, OC->NWOffset})
        EXPECT_EQ(e->Width(), 30);
    // Both sides use integer halving, so the button counts as centred only when its rounded middle
    // matches the rounded middle of the client area.
    EXPECT_EQ(OC->calc->Left() + OC->calc->Width() / 2, OC->ClientWidth() / 2);
    EXPECT_EQ(OC->calc->Caption(), QStringLiteral("Calculate"));
    EXPECT_TRUE(OC->calc->Font()->bold());
    EXPECT_TRUE(OC->CR->Font()->bold());
    EXPECT_EQ(OC->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(OC->BorderIcons(),
              QStringList({QStringLiteral("biSystemMenu"), QStringLiteral("biMinimize")}));
    EXPECT_EQ(OC->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_EQ(OC->Shape1->Brush()->style(), ui::TBrush::Style::bsDiagCross);
    // No control has a hint.
    for (QWidget* w : OC->findChildren<QWidget*>()) {
        // Widgets that are not wrapped controls give null here and are skipped; on failure the
        // control's name is printed with the message.
        if (ui::TControl* c = ui::TControl::of(w)) {
            EXPECT_EQ(c->Hint(), QString()) << c->Name().toStdString();
        }
    }
}

}  // namespace
