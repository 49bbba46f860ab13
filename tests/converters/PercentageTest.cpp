
/*
 * Tests the Percentage window: two numbers are typed into the lower and higher fields, and one of
 * four buttons writes a sentence into the read-only result field. The PercentageTest fixture opens
 * the window once per test, and compute() is the path every test takes. The three parameterised
 * suites cover three outcomes in turn: a result sentence, the "Fill all fields!" notice, and an
 * error dialog that leaves the earlier sentence in place. The last two suites first compute a
 * valid result, so a changed or kept result text is visible.
 */
#include "TestSupport.h"
#include "converters/Percentage.h"
#include "runtime/Locale.h"

namespace {

// Names the four buttons in their layout order. button() maps each value to BitBtn1 through
// BitBtn4.
enum Button { Of_Higher, Of_Lower, Increase, Decrease };

// Fixture shared by the plain tests and the three row-driven suites below. It keeps the created
// window in w.
class PercentageTest : public qvtest::WindowTest {
protected:
    // Shows and activates the window after creating it, so the retyped keys and button clicks from
    // compute() reach a visible, active window.
    void SetUp() override {
        create(fPercentage);
        w = fPercentage;
        qvtest::showAndActivate(w);
    }

    // Decrease has no return of its own. It breaks out of the switch to the final return, so
    // Decrease, and any value outside the enum, gives BitBtn4.
    ui::TBitBtn* button(Button b) const {
        switch (b) {
            case Of_Higher:
                return w->BitBtn1;
            case Of_Lower:
                return w->BitBtn2;
            case Increase:
                return w->BitBtn3;
            case Decrease:
                break;
        }
        return w->BitBtn4;
    }

    // Types both numbers (an empty text leaves the field empty) and clicks the button.
    void compute(const char* low, const char* high, Button b) {
        enter(w->leLow, low);
        enter(w->leHigh, high);
        qvtest::click(button(b));
    }

    // Only an empty C string clears the field. Any other text, including a lone blank, is retyped.
    // This lets the rows tell an empty field (the fill-all-fields notice) apart from a blank one
    // (a parse error).
    static void enter(ui::TLabeledEdit* field, const char* text) {
        if (*text)
            qvtest::retype(field, QString::fromLatin1(text));
        else
            field->Clear();
    }

    // Alias for fPercentage, set in SetUp. It stays null until then.
    TfPercentage* w = nullptr;
};

TEST_F(PercentageTest, ControlsAsLaidOut) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Percentage"));
    EXPECT_EQ(w->ClientWidth(), 298);
    EXPECT_EQ(w->ClientHeight(), 192);
    EXPECT_EQ(w->borderStyle(), ui::BorderStyle::bsSingle);
    EXPECT_EQ(w->BorderIcons(), (QStringList{"biSystemMenu", "biMinimize"}));
    EXPECT_EQ(w->Position(), ui::WindowPosition::poScreenCenter);
    EXPECT_TRUE(w->ShowHint());
    EXPECT_EQ(w->leLow->EditLabel()->Caption(), QStringLiteral("Lower Number"));
    EXPECT_EQ(w->leHigh->EditLabel()->Caption(), QStringLiteral("Higher Number"));
    EXPECT_TRUE(w->ePercentage->ReadOnly());
    EXPECT_EQ(w->ePercentage->Color(), ui::clInfoBk);
    // Pairs each button with its hint text, so the four hints are checked in one loop.
    const std::pair<ui::TBitBtn*, const char*> hints[] = {
        {w->BitBtn1, "Low Number / High Number  * 100"},
        {w->BitBtn2, "High Number / Low Number  * 100"},
        {w->BitBtn3, "Difference / Low Number * 100"},
        {w->BitBtn4, "Difference / High Number * 100"},
    };
    for (const auto& [b, hint] : hints) EXPECT_EQ(b->Hint(), QString::fromLatin1(hint));
    EXPECT_EQ(w->BitBtn1->Caption(), QStringLiteral("Percentage of Higher Number"));
    EXPECT_EQ(w->BitBtn2->Caption(), QStringLiteral("Percentage of Lower Number"));
    EXPECT_EQ(w->BitBtn3->Caption(),
              QStringLiteral("Percent Increase from Lower to Higher Number"));
    EXPECT_EQ(w->BitBtn4->Caption(),
              QStringLiteral("Percent Decrease from Higher to Lower Number"));
    EXPECT_TRUE(w->BitBtn1->effectiveShowHint());
    EXPECT_EQ(w->leLow->Text(), QString());
    EXPECT_EQ(w->leHigh->Text(), QString());
    EXPECT_EQ(w->ePercentage->Text(), QString());
}

// The first compute() writes "25 is 12.5% of 200". Retyping both fields afterwards must leave that
// sentence unchanged, because only a button click recomputes. Typing 0 into the higher field
// raises no division error either.
TEST_F(PercentageTest, TypingComputesNothing) {
    compute("25", "200", Of_Higher);
    qvtest::retype(w->leLow, QStringLiteral("50"));
    qvtest::retype(w->leHigh, QStringLiteral("0"));
    EXPECT_EQ(w->ePercentage->Text(), QStringLiteral("25 is 12.5% of 200"));
}

// ---- Sentences ------------------------------------------------------------------------

struct SentenceRow {
    // The row name is what qvtest::RowName{} uses to name each generated case.
    const char* name;
    const char* low;
    const char* high;
    Button button;
    const char* sentence;
};

QVTEST_PRINTS_NAME(SentenceRow);

class Sentence : public PercentageTest, public testing::WithParamInterface<SentenceRow> {};

// A good computation writes the sentence, shows no dialog, and keeps the field's info-background
// colour.
TEST_P(Sentence, ButtonWritesIt) {
    const SentenceRow& row = GetParam();
    compute(row.low, row.high, row.button);
    EXPECT_EQ(w->ePercentage->Text(), QString::fromLatin1(row.sentence));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(w->ePercentage->Color(), ui::clInfoBk);
}

// Worked rows for 25 and 200. Of_Higher gives 25/200*100 = 12.5, and Of_Lower gives 200/25*100 =
// 800. Increase gives (200-25)/25*100 = 700, and Decrease gives (200-25)/200*100 = 87.5. Results
// show at most three decimals: 1/3*100 gives 33.333. Rounding applies only to the text. The lower
// number 0.12345 shows as 0.123, but 1/0.12345*100 still gives 810.045. Numbers pass through
// single precision, so 16777217 shows as 16777216.
const SentenceRow sentenceRows[] = {
    {"25 of 200", "25", "200", Of_Higher, "25 is 12.5% of 200"},
    {"200 of 25", "25", "200", Of_Lower, "200 is 800% of 25"},
    {"increase 25 to 200", "25", "200", Increase, "200 is 700% Increase Over 25"},
    {"decrease 200 to 25", "25", "200", Decrease, "25 is 87.5% decrease Of 200"},
    {"1 of 3 rounded", "1", "3", Of_Higher, "1 is 33.333% of 3"},
    {"decrease 3 to 1 rounded", "1", "3", Decrease, "1 is 66.667% decrease Of 3"},
    {"increase from a larger lower", "200", "100", Increase, "100 is -50% Increase Over 200"},
    {"decrease from a smaller higher", "200", "100", Decrease, "200 is -100% decrease Of 100"},
    {"lower rounded of 1", "0.12345", "1", Of_Higher, "0.123 is 12.345% of 1"},
    {"1 of rounded lower", "0.12345", "1", Of_Lower, "1 is 810.045% of 0.123"},
    {"increase over rounded lower", "0.12345", "1", Increase, "1 is 710.045% Increase Over 0.123"},
    {"decrease to rounded lower", "0.12345", "1", Decrease, "0.123 is 87.655% decrease Of 1"},
    {"single precision lower", "16777217", "1", Of_Higher, "16777216 is 1677721600% of 1"},
    {"single precision higher", "1", "16777217", Of_Lower, "16777216 is 1677721600% of 1"},
    // 16777217 - 1 from the texts; the single-precision numbers would give 16777215.
    {"difference from the texts", "1", "16777217", Increase,
     "16777216 is 1677721600% Increase Over 1"},
    {"equal numbers", "5", "5", Increase, "5 is 0% Increase Over 5"},
    {"zero dividend", "0", "4", Of_Higher, "0 is 0% of 4"},
    {"negative numbers", "-2", "-8", Of_Lower, "-8 is 400% of -2"},
    {"tiny percentage rounds to 0", "1", "1E7", Of_Higher, "1 is 0% of 10000000"},
    {"blanks around the numbers", " 25 ", "200 ", Of_Higher, "25 is 12.5% of 200"},
    {"exponent", "2.5e1", "2E2", Of_Higher, "25 is 12.5% of 200"},
};

INSTANTIATE_TEST_SUITE_P(Percentage, Sentence, testing::ValuesIn(sentenceRows), qvtest::RowName{});

// With a comma as the decimal separator, "0,5" parses and the sentence echoes it. A dot is then
// rejected with the parse error.
TEST_F(PercentageTest, UserDecimalSeparator) {
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    rt::ScopedLocale scoped(comma);
    compute("0,5", "2", Of_Higher);
    EXPECT_EQ(w->ePercentage->Text(), QStringLiteral("0,5 is 25% of 2"));
    compute("0.5", "2", Of_Higher);
    EXPECT_EQ(dialogs.errors(), QStringList{"'0.5' is not a valid floating point value."});
}

// ---- Empty fields ---------------------------------------------------------------------

struct EmptyRow {
    const char* name;
    const char* low;
    const char* high;
    Button button;
};

QVTEST_PRINTS_NAME(EmptyRow);

class EmptyField : public PercentageTest, public testing::WithParamInterface<EmptyRow> {};

// Every row first writes the 200-is-700%-increase sentence. The check then shows that the notice
// replaces it and that no dialog opens.
TEST_P(EmptyField, AsksToFillAllFields) {
    const EmptyRow& row = GetParam();
    compute("25", "200", Increase);
    compute(row.low, row.high, row.button);
    EXPECT_EQ(w->ePercentage->Text(), QStringLiteral("Fill all fields!"));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(w->ePercentage->Color(), ui::clInfoBk);
}

// The emptiness check comes before parsing. "abc" with an empty higher field, and an empty lower
// field with a blank higher one, both give the notice rather than a parse error.
const EmptyRow emptyRows[] = {
    {"empty lower", "", "200", Of_Higher},
    {"empty higher", "25", "", Of_Lower},
    {"both empty", "", "", Increase},
    {"empty higher after text that does not parse", "abc", "", Decrease},
    {"empty lower before text that does not parse", "", " ", Of_Higher},
};

INSTANTIATE_TEST_SUITE_P(Percentage, EmptyField, testing::ValuesIn(emptyRows), qvtest::RowName{});

// ---- Errors: the dialog shows, the result field keeps its text ------------------------

struct ErrorRow {
    const char* name;
    const char* low;
    const char* high;
    Button button;
    const char* error;
};

QVTEST_PRINTS_NAME(ErrorRow);

class Failure : public PercentageTest, public testing::WithParamInterface<ErrorRow> {};

// The first compute() leaves "25 is 12.5% of 200". Each failing row must raise exactly one error
// dialog and leave that sentence untouched.
TEST_P(Failure, ReachesTheErrorDialog) {
    const ErrorRow& row = GetParam();
    compute("25", "200", Of_Higher);
    compute(row.low, row.high, row.button);
    EXPECT_EQ(dialogs.errors(), QStringList{QString::fromLatin1(row.error)});
    EXPECT_EQ(w->ePercentage->Text(), QStringLiteral("25 is 12.5% of 200"));
}

// Parsing stops at the first bad text, so "x" and "y" report only "x". A zero divisor with a
// nonzero dividend reports division by zero, and 0/0 reports an invalid operation. Overflow rows
// exceed the single-precision range, which is about 3.4E38. The input 1E39 overflows on its own.
// 1E30/1E-10*100 = 1E42 overflows as a result, and 3E38-(-3E38) = 6E38 overflows as a difference.
const ErrorRow errorRows[] = {
    {"blank higher", "25", " ", Of_Higher, "' ' is not a valid floating point value."},
    {"letters in lower", "abc", "200", Of_Lower, "'abc' is not a valid floating point value."},
    {"both bad names the lower", "x", "y", Increase, "'x' is not a valid floating point value."},
    {"percent sign", "25", "200%", Decrease, "'200%' is not a valid floating point value."},
    {"zero higher", "25", "0", Of_Higher, "Floating point division by zero."},
    {"zero lower", "0", "200", Of_Lower, "Floating point division by zero."},
    {"increase over zero", "0", "200", Increase, "Floating point division by zero."},
    {"decrease of zero", "25", "0", Decrease, "Floating point division by zero."},
    {"both zero of higher", "0", "0", Of_Higher, "Invalid floating point operation."},
    {"both zero of lower", "0", "0", Of_Lower, "Invalid floating point operation."},
    {"both zero increase", "0", "0", Increase, "Invalid floating point operation."},
    {"both zero decrease", "0", "0", Decrease, "Invalid floating point operation."},
    {"lower beyond single", "1E39", "1", Of_Higher, "Floating point overflow."},
    {"higher beyond single", "1", "-4E38", Of_Lower, "Floating point overflow."},
    {"percentage beyond single", "1E30", "1E-10", Of_Higher, "Floating point overflow."},
    {"difference beyond single", "-3E38", "3E38", Increase, "Floating point overflow."},
};

INSTANTIATE_TEST_SUITE_P(Percentage, Failure, testing::ValuesIn(errorRows), qvtest::RowName{});

}  // namespace
