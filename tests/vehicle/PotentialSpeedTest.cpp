/*
 * Tests the vehicle potential-speed window VPS through simulated typing, clicks and focus. Four
 * inputs (ERPM, ETD, ERG, ETGR) feed two read-only outputs, MPH and KMH. The outputs are
 * recalculated on each keystroke in the focused field and on the bCPS button. Each test gets a
 * fresh window from the fixture and checks both outputs together. A blank or "0" input empties the
 * outputs without a message, and text that fails to parse keeps the last good value. A zero ratio
 * that gets past the blank check ends in the error dialog that dialogs records.
 */
#include <ostream>

#include "TestSupport.h"
#include "vehicle/PotentialSpeed.h"

namespace {

class PotentialSpeedTest : public qvtest::WindowTest {
protected:
    // Showing and activating gives the window focus, which the keystroke-driven recalculation
    // tests depend on.
    void SetUp() override {
        create(VPS);
        qvtest::showAndActivate(VPS);
    }
    // Compares exact text, so the three-decimal rounding of both outputs is checked as well.
    void expectSpeeds(const char* mph, const char* kmh) {
        EXPECT_EQ(VPS->MPH->Text(), QString::fromLatin1(mph));
        EXPECT_EQ(VPS->KMH->Text(), QString::fromLatin1(kmh));
    }
};

TEST_F(PotentialSpeedTest, ShowingComputesNothing) {
    expectSpeeds("", "");
}

TEST_F(PotentialSpeedTest, DefaultsOnTheButton) {
    qvtest::click(VPS->bCPS);
    // 309.266 / 192.169 ≈ 1.609, the kilometres in a mile, so KMH is the same speed as MPH.
    expectSpeeds("192.169", "309.266");
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(PotentialSpeedTest, EveryKeystrokeRecalculates) {
    qvtest::retype(VPS->ETD, QStringLiteral("3"));
    // Appending "0" to "3" makes 30, and the speed scales with the tyre diameter: 22.539 × 10 ≈
    // 225.391.
    expectSpeeds("22.539", "36.273");
    qvtest::type(VPS->ETD, QStringLiteral("0"));
    expectSpeeds("225.391", "362.732");
}

TEST_F(PotentialSpeedTest, EachInputRecalculatesWhileFocused) {
    qvtest::retype(VPS->ERPM, QStringLiteral("5000"));
    // Speed is proportional to RPM: 192.169 × 5000 / 6600 ≈ 145.582.
    expectSpeeds("145.582", "234.292");
    qvtest::retype(VPS->ERPM, QStringLiteral("6600"));
    qvtest::retype(VPS->ERG, QStringLiteral("3.15"));
    expectSpeeds("192.169", "309.266");
    // Retyping ETGR with the value behind the defaults refills the cleared MPH, which shows that
    // edits in ETGR recalculate too.
    VPS->MPH->Clear();
    qvtest::retype(VPS->ETGR, QStringLiteral("0.83"));
    expectSpeeds("192.169", "309.266");
}

TEST_F(PotentialSpeedTest, ProgramWriteToUnfocusedFieldDoesNotRecalculate) {
    // Recalculation follows keystrokes in the focused field only, and setText on another field
    // does not count as one.
    qvtest::focus(VPS->ERPM);
    VPS->ETD->setText(QStringLiteral("30"));
    expectSpeeds("", "");
}

TEST_F(PotentialSpeedTest, EmptiedFieldKeepsTheLastResultsUntilTheButton) {
    qvtest::retype(VPS->ETD, QStringLiteral("30"));
    // While typing, an emptied field does not blank the outputs; only the button applies the blank
    // rule.
    qvtest::retype(VPS->ETD, QString());
    expectSpeeds("225.391", "362.732");
    qvtest::click(VPS->bCPS);
    expectSpeeds("", "");
    EXPECT_TRUE(dialogs.calls.empty());
}

TEST_F(PotentialSpeedTest, RpmIsDigitsOnly) {
    // The key filter drops '.' and 'a', leaving 5000.
    qvtest::retype(VPS->ERPM, QStringLiteral("5.0a00"));
    EXPECT_EQ(VPS->ERPM->Text(), QStringLiteral("5000"));
    expectSpeeds("145.582", "234.292");
}

TEST_F(PotentialSpeedTest, TextThatDoesNotParseKeepsTheLastGoodValue) {
    // Keystroke by keystroke the text passes "30", which parses; the trailing x then fails, so
    // that 30 stays in use.
    qvtest::retype(VPS->ETD, QStringLiteral("30x"));
    expectSpeeds("225.391", "362.732");
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---- Empty and "0" inputs: both outputs empty, nothing shown --------------------------

struct BlankRow {
    const char* name;
    // Pointer to the TVPS member holding the input to blank, so one table covers all four fields.
    ui::TEdit* TVPS::*field;
    const char* text;
};

QVTEST_PRINTS_NAME(BlankRow);

class BlankInput : public PotentialSpeedTest, public testing::WithParamInterface<BlankRow> {};

TEST_P(BlankInput, ButtonEmptiesBothOutputs) {
    // Computing first shows that the blank rule clears filled outputs rather than merely leaving
    // empty ones alone.
    qvtest::click(VPS->bCPS);
    expectSpeeds("192.169", "309.266");
    (VPS->*GetParam().field)->setText(QString::fromLatin1(GetParam().text));
    qvtest::click(VPS->bCPS);
    expectSpeeds("", "");
    EXPECT_TRUE(dialogs.calls.empty());
}

const BlankRow blankRows[] = {
    {"empty rpm", &TVPS::ERPM, ""},       {"empty tyre diameter", &TVPS::ETD, ""},
    {"empty rear ratio", &TVPS::ERG, ""}, {"empty gear ratio", &TVPS::ETGR, ""},
    {"zero rpm", &TVPS::ERPM, "0"},       {"zero tyre diameter", &TVPS::ETD, "0"},
    {"zero rear ratio", &TVPS::ERG, "0"}, {"zero gear ratio", &TVPS::ETGR, "0"},
};

INSTANTIATE_TEST_SUITE_P(PotentialSpeed, BlankInput, testing::ValuesIn(blankRows),
                         qvtest::RowName{});

TEST_F(PotentialSpeedTest, TypedZeroRpmEmptiesTheOutputs) {
    qvtest::click(VPS->bCPS);
    // The blank check compares the text itself: "0" empties the outputs, but the next keystroke
    // makes "00", which passes the check and computes 0 for both.
    qvtest::retype(VPS->ERPM, QStringLiteral("0"));
    expectSpeeds("", "");
    qvtest::type(VPS->ERPM, QStringLiteral("0"));
    expectSpeeds("0", "0");
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---- A zero ratio product is not caught: the error dialog -----------------------------

TEST_F(PotentialSpeedTest, ZeroRatioIsADivisionByZero) {
    // "0.0" is not the text "0", so it passes the blank check and reaches the division.
    VPS->ERG->setText(QStringLiteral("0.0"));
    qvtest::click(VPS->bCPS);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    expectSpeeds("", "");
}

TEST_F(PotentialSpeedTest, RatioThatNeverParsedIsAZeroNotCaught) {
    // "abc" has never parsed, so the ratio falls back to zero.
    VPS->ETGR->setText(QStringLiteral("abc"));
    qvtest::click(VPS->bCPS);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    expectSpeeds("", "");
}

TEST_F(PotentialSpeedTest, ZeroOverZeroIsAnInvalidOperation) {
    // "00" rpm over a "0.0" ratio is zero over zero, which is reported with a different message
    // from a plain zero divisor.
    VPS->ERPM->setText(QStringLiteral("00"));
    VPS->ETGR->setText(QStringLiteral("0.0"));
    qvtest::click(VPS->bCPS);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Invalid floating point operation.")});
    expectSpeeds("", "");
}

TEST_F(PotentialSpeedTest, TypingARatioPassesThroughZero) {
    qvtest::retype(VPS->ETGR, QStringLiteral("0"));
    expectSpeeds("", "");
    EXPECT_TRUE(dialogs.calls.empty());
    // "0" is blanked silently, "0." reaches the division and raises the only dialog, "0.8" gives
    // 199.375, and "0.83" gives the defaults; speed is inverse to this ratio, 192.169 × 0.83 / 0.8
    // ≈ 199.375.
    qvtest::type(VPS->ETGR, QStringLiteral("."));
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    expectSpeeds("", "");
    qvtest::type(VPS->ETGR, QStringLiteral("8"));
    expectSpeeds("199.375", "320.863");
    qvtest::type(VPS->ETGR, QStringLiteral("3"));
    expectSpeeds("192.169", "309.266");
    EXPECT_EQ(dialogs.errors().size(), 1);
}

TEST_F(PotentialSpeedTest, WindowAsLaidOut) {
    EXPECT_EQ(VPS->Caption(), QStringLiteral("Vehicle Potential Speed"));
    EXPECT_EQ(VPS->ClientWidth(), 366);
    EXPECT_EQ(VPS->ClientHeight(), 167);
    EXPECT_EQ(VPS->ERG->Hint(), QStringLiteral("Differential Gear Ratio"));
    for (ui::TEdit* out : {VPS->KMH, VPS->MPH}) {
        EXPECT_TRUE(out->ReadOnly());
        EXPECT_EQ(out->Color(), ui::clInfoBk);
        EXPECT_EQ(out->Width(), 200);
    }
    EXPECT_EQ(VPS->Label8->Caption(), QStringLiteral("Potential Calculated Vehicle Speed"));
}

}  // namespace
