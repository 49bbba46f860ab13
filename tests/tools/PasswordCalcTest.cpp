/*
 * Drives the password calculator window only through mouse and keyboard. The fixture creates and
 * shows the window. tick clicks check boxes into a wanted state, and memo joins the result lines
 * for comparison. Each estimate row enters length, speed, computer count, boxes and character
 * count, clicks Calculate, and expects no dialog plus the two result lines. Each failure row first
 * runs a good calculation, then expects exactly one error dialog and an unchanged memo. Other
 * tests cover start texts, tab order, digit-only typing, and the reuse of last values when fields
 * are emptied.
 */
#include "TestSupport.h"
#include "tools/PasswordCalc.h"

namespace {

using qvtest::enter;
using qvtest::joined;

class PasswordCalcTest : public qvtest::WindowTest {
protected:
    // The window is shown and activated so that the simulated clicks and key presses reach it.
    void SetUp() override {
        w = create(fPasswordCalc);
        qvtest::showAndActivate(w);
    }

    // Ticks exactly the boxes named by their letters: l, u, d, s, a (all printable).
    void tick(const QString& boxes) {
        // Letter-to-box table; letters in boxes that are not listed here have no effect.
        const std::pair<QChar, ui::TCheckBox*> all[] = {{u'l', w->cbCharsLC},
                                                        {u'u', w->cbCharsUC},
                                                        {u'd', w->cbDigits},
                                                        {u's', w->cbSymbols},
                                                        {u'a', w->cbAll}};
        // A click toggles a box, so only boxes whose state differs from the wanted one are
        // clicked.
        for (const auto& [letter, box] : all) {
            // On the tick mark: a click right of a short caption does not reach the box.
            if (box->Checked() != boxes.contains(letter))
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
        }
    }
    // The memo lines are joined into one std::string so that mismatches print readably.
    std::string memo() const { return joined(w->mResults->Lines()); }

    // Null until SetUp creates the window.
    TfPasswordCalc* w = nullptr;
};

TEST_F(PasswordCalcTest, StartTexts) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Password Calculator"));
    EXPECT_EQ(w->ClientWidth(), 282);
    EXPECT_EQ(w->ClientHeight(), 357);
    // At start the length is 9 and the speed 1000000; the computer and character-count fields are
    // empty.
    EXPECT_EQ(joined({w->lePassLength->Text(), w->lePassPerSec->Text(), w->lePCn->Text(),
                      w->leNOfChars->Text()}),
              joined({"9", "1000000", "", ""}));
    // The empty computer field shows the hint "1".
    EXPECT_EQ(joined({w->lePassPerSec->TextHint(), w->lePCn->TextHint()}),
              joined({"Password Per Second", "1"}));
    EXPECT_TRUE(w->cbAll->Checked());
    EXPECT_FALSE(w->cbCharsLC->Checked() || w->cbCharsUC->Checked() || w->cbDigits->Checked() ||
                 w->cbSymbols->Checked());
    EXPECT_TRUE(w->mResults->ReadOnly());
    // The result memo is not a tab stop, so it is absent from the tab order checked below.
    EXPECT_FALSE(w->mResults->TabStop());
    EXPECT_EQ(memo(), "");
}

TEST_F(PasswordCalcTest, CaptionsAndTabOrder) {
    QStringList labels;
    for (ui::TLabeledEdit* e : {w->lePassLength, w->lePassPerSec, w->lePCn, w->leNOfChars}) {
        labels << e->EditLabel()->Caption();
        EXPECT_EQ(e->labelPosition(), ui::LabelPosition::lpLeft) << e->Name().toStdString();
    }
    EXPECT_EQ(joined(labels), joined({"Password Length:", "Computing Speed:",
                                      "Number Of Computers:", "Number Of Chars:"}));
    EXPECT_EQ(joined({w->cbCharsLC->Caption(), w->cbCharsUC->Caption(), w->cbDigits->Caption(),
                      w->cbSymbols->Caption(), w->cbAll->Caption(), w->bCalcPass->Caption()}),
              joined({"Chars-Lower Case", "Chars-Upper Case", "Digits", "Symbols",
                      "All Printable Chars", "Calculate"}));
    // The list ends with lePassLength again, so the last Tab must wrap from Calculate back to the
    // first field.
    const std::vector<QWidget*> order = {
        w->lePassLength, w->lePassPerSec, w->lePCn,      w->cbCharsLC, w->cbCharsUC,   w->cbDigits,
        w->cbSymbols,    w->cbAll,        w->leNOfChars, w->bCalcPass, w->lePassLength};
    qvtest::focus(order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        qvtest::pressKey(QApplication::focusWidget(), Qt::Key_Tab);
        // ASSERT stops at the first wrong focus, since every later Tab would then start from the
        // wrong widget.
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << order[i]->objectName().toStdString();
    }
}

TEST_F(PasswordCalcTest, FieldsTakeOnlyTypedDigits) {
    for (ui::TLabeledEdit* field : {w->lePassLength, w->lePassPerSec, w->lePCn, w->leNOfChars}) {
        // Only digits survive typing: "-1.5e" becomes "15". Only typed keys are filtered; rows
        // below put "2.5" in through enter and "fast" through paste.
        qvtest::retype(field, QStringLiteral("-1.5e"));
        EXPECT_EQ(field->Text().toStdString(), "15") << field->Name().toStdString();
    }
}

// boxes uses tick's letters. An empty chars field leaves the count to the boxes. first and second
// are the two expected memo lines.
struct EstimateRow {
    const char* name;
    QString length, speed, computers;
    QString boxes;
    QString chars;
    QString first, second;
};

QVTEST_PRINTS_NAME(EstimateRow);

class PasswordEstimates : public PasswordCalcTest,
                          public ::testing::WithParamInterface<EstimateRow> {};

TEST_P(PasswordEstimates, StateTheSearchTime) {
    const EstimateRow& row = GetParam();
    enter(w->lePassLength, row.length);
    enter(w->lePassPerSec, row.speed);
    enter(w->lePCn, row.computers);
    tick(row.boxes);
    enter(w->leNOfChars, row.chars);
    qvtest::click(w->bCalcPass);
    // A successful estimate shows no dialog of any kind.
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(memo(), joined({row.first, row.second}));
}

// The first memo line for a single computer at the default speed.
const QString OneComputer =
    QStringLiteral("1 Computer(s) with a processing power of 1000000 passwords per second");

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, PasswordEstimates,
    ::testing::Values(
        EstimateRow{"Defaults", "9", "1000000", "", "a", "", OneComputer,
                    "Would take a Brute Force Attack around 203  Centuries to complete"},
        EstimateRow{"LowerCaseLength8", "8", "1000000", "", "l", "", OneComputer,
                    "Would take a Brute Force Attack around 58  Hours to complete"},
        EstimateRow{"DigitsLength8", "8", "1000000", "", "d", "", OneComputer,
                    "Would take a Brute Force Attack around 2  Minutes to complete"},
        EstimateRow{"LettersAndDigitsLength8", "8", "1000000", "", "lud", "", OneComputer,
                    "Would take a Brute Force Attack around 7  Years to complete"},
        EstimateRow{"LowerCaseLength9", "9", "1000000", "", "l", "", OneComputer,
                    "Would take a Brute Force Attack around 63  Days to complete"},
        EstimateRow{"FourComputersMonths", "10", "1000000", "4", "l", "",
                    "4 Computer(s) with a processing power of 1000000 passwords per second",
                    "Would take a Brute Force Attack around 14  Months to complete"},
        EstimateRow{"SymbolsLength4Seconds", "4", "1000000", "", "s", "", OneComputer,
                    "Would take a Brute Force Attack around 1  Seconds to complete"},
        EstimateRow{"AllReplacesTheSum", "9", "1000000", "", "ad", "", OneComputer,
                    "Would take a Brute Force Attack around 203  Centuries to complete"},
        EstimateRow{"LettersAndSymbolsSummed", "6", "1000000", "", "lus", "", OneComputer,
                    "Would take a Brute Force Attack around 4  Days to complete"},
        EstimateRow{"CountOfChars", "10", "1000000", "", "", "36", OneComputer,
                    "Would take a Brute Force Attack around 1  Centuries to complete"},
        EstimateRow{"CountOverridesTheBoxes", "8", "1000000", "", "a", "10", OneComputer,
                    "Would take a Brute Force Attack around 2  Minutes to complete"},
        EstimateRow{"HalfRoundsToEven", "2", "40", "", "d", "",
                    "1 Computer(s) with a processing power of 40 passwords per second",
                    "Would take a Brute Force Attack around 2  Seconds to complete"},
        EstimateRow{"Length20InExponentForm", "20", "1000000", "", "a", "", OneComputer,
                    "Would take a Brute Force Attack around 1.15253961679701E23  Millennia to "
                    "complete"},
        EstimateRow{"FractionalLength", "2.5", "1", "", "d", "",
                    "1 Computer(s) with a processing power of 1 passwords per second",
                    "Would take a Brute Force Attack around 5  Minutes to complete"}),
    qvtest::RowName{});
// clang-format on

TEST_F(PasswordCalcTest, NoBoxTickedTicksAllPrintable) {
    // With no box ticked, Calculate ticks All Printable Chars again and gives the default result.
    tick(QString());
    qvtest::click(w->bCalcPass);
    EXPECT_TRUE(w->cbAll->Checked());
    EXPECT_EQ(w->mResults->line(1),
              QStringLiteral("Would take a Brute Force Attack around 203  Centuries to complete"));
}

// The first click fills the empty computer field with "1". After the fields are emptied, Calculate
// writes back the last values it used: length 8, speed 1000000 and four computers.
TEST_F(PasswordCalcTest, EmptiedFieldsShowTheLastValueUsed) {
    qvtest::click(w->bCalcPass);
    EXPECT_EQ(w->lePCn->Text(), QStringLiteral("1"));
    enter(w->lePCn, QStringLiteral("4"));
    enter(w->lePassLength, QStringLiteral("8"));
    qvtest::click(w->bCalcPass);
    enter(w->lePCn, QString());
    enter(w->lePassLength, QString());
    enter(w->lePassPerSec, QString());
    qvtest::click(w->bCalcPass);
    EXPECT_EQ(joined({w->lePassLength->Text(), w->lePassPerSec->Text(), w->lePCn->Text()}),
              joined({"8", "1000000", "4"}));
    EXPECT_EQ(
        w->mResults->line(0),
        QStringLiteral("4 Computer(s) with a processing power of 1000000 passwords per second"));
}

// A row of field texts and the one error text expected in the dialog.
struct FailureRow {
    const char* name;
    QString length, speed, computers, chars;
    QString error;
};

QVTEST_PRINTS_NAME(FailureRow);

class PasswordFailures : public PasswordCalcTest,
                         public ::testing::WithParamInterface<FailureRow> {};

TEST_P(PasswordFailures, ReachTheErrorDialogAndKeepTheMemo) {
    const FailureRow& row = GetParam();
    // A good calculation first fills the memo, so the later equality shows that a failure leaves
    // it untouched.
    qvtest::click(w->bCalcPass);
    const std::string before = memo();
    // Drops the dialogs recorded so far, so only the failing click's error is compared.
    dialogs.clear();
    enter(w->lePassLength, row.length);
    enter(w->lePassPerSec, row.speed);
    enter(w->lePCn, row.computers);
    enter(w->leNOfChars, row.chars);
    qvtest::click(w->bCalcPass);
    // Examples: zero speed or zero computers divides by zero. Zero characters with zero speed
    // gives zero combinations over zero, the invalid operation. 4294967296 (2^32) does not fit the
    // integer conversion.
    EXPECT_EQ(joined(dialogs.errors()), joined({row.error}));
    EXPECT_EQ(memo(), before);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rows, PasswordFailures,
    ::testing::Values(
        FailureRow{"LengthNotANumber", "9x", "1000000", "1", "",
                   "'9x' is not a valid floating point value."},
        FailureRow{"SpeedBlank", "9", " ", "1", "", "' ' is not a valid floating point value."},
        FailureRow{"CountOfCharsNotWhole", "9", "1000000", "1", "9.5",
                   "'9.5' is not a valid integer value."},
        FailureRow{"CountOfCharsBeyond32Bits", "9", "1000000", "1", "4294967296",
                   "'4294967296' is not a valid integer value."},
        FailureRow{"SpeedZero", "9", "0", "1", "", "Floating point division by zero."},
        FailureRow{"ComputersZero", "9", "1000000", "0", "", "Floating point division by zero."},
        FailureRow{"NoCharsAndSpeedZero", "9", "0", "1", "0", "Invalid floating point operation."},
        FailureRow{"BeyondTheDoubleRange", "200", "1000000", "1", "", "Floating point overflow."},
        FailureRow{"BeyondTheExtendedRange", "5000", "1000000", "1", "",
                   "Floating point overflow."}),
    qvtest::RowName{});
// clang-format on

TEST_F(PasswordCalcTest, ValuesReadBeforeAFailureAreKept) {
    // Pasting bypasses the digit filter, so "fast" reaches the speed conversion and fails.
    enter(w->lePassLength, QStringLiteral("8"));
    qvtest::paste(w->lePassPerSec, QStringLiteral("fast"));
    qvtest::click(w->bCalcPass);
    ASSERT_EQ(dialogs.errors().size(), 1);
    enter(w->lePassLength, QString());
    enter(w->lePassPerSec, QString());
    tick(QStringLiteral("l"));
    qvtest::click(w->bCalcPass);
    // The length was read before the speed failed, so it counts as a used value and refills the
    // emptied field. Eight lower-case letters: 26^8 ≈ 2.09e11 combinations at one million per
    // second take about 58 hours.
    EXPECT_EQ(w->lePassLength->Text(), QStringLiteral("8"));
    EXPECT_EQ(w->mResults->line(1),
              QStringLiteral("Would take a Brute Force Attack around 58  Hours to complete"));
}

}  // namespace
