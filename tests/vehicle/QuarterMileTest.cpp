/*
 * Tests the quarter-mile window ET. Five buttons compute results: bCQA the elapsed time, bDT the
 * power and bCWN the weight for the desired time, and bCHPS the power and bCWS the weight from the
 * trap speed. Each button reads the weight, power, factor, desired-time and speed fields and
 * writes one line to eET, plus a hint. Helpers find fields and buttons by object name, retype
 * text, pick rear or front drive, and paste past the digits-only filters. Table-driven suites
 * cover results, missing fields painted yellow, errors ending in the dialog, factor write-back and
 * double-click unit conversions, followed by tests of stored values and layout.
 */
#include <QFileInfo>
#include <map>
#include <vector>

#include "TestSupport.h"
#include "shell/QuilvaneMain.h"
#include "ui/Clipboard.h"
#include "vehicle/QuarterMile.h"

namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Message eET shows when a required field is empty or "0".
const QString fill = QStringLiteral("Fill the Yellow field(s)");
// Default rear-drive bCQA result and hint; error and missing-field tests expect both to survive a
// failed press. 173.355 KMPH and 107.718 MPH are the same speed.
const QString rearDefaultTime = QStringLiteral("1/4 Mile in: 13.358 Sec @ 173.355 KMPH");
const QString rearDefaultHint = QStringLiteral("107.718 MPH. \n 1/8 Mile: 8.437");

enum Drive { Rear, Front };

// Records a failure and returns null when ET has no child of that name, so a misspelt table entry
// shows up as a failed test.
ui::TEdit* field(const char* name) {
    auto* e = ET->findChild<ui::TEdit*>(QString::fromLatin1(name));
    if (!e) ADD_FAILURE() << "no field " << name;
    return e;
}

void typeAll(const Texts& texts) {
    for (const auto& [name, text] : texts) qvtest::retype(field(name), QString::fromLatin1(text));
}

void press(const char* name) {
    auto* b = ET->findChild<ui::TButton*>(QString::fromLatin1(name));
    if (!b) ADD_FAILURE() << "no button " << name;
    qvtest::click(b);
}

void choose(Drive drive) {
    qvtest::click(drive == Front ? ET->rFWD : ET->rRWD);
}

// Pastes text into a field, past its digits-only key filter.
void paste(ui::TEdit* e, const QString& text) {
    // Selecting all first makes the paste replace the whole text instead of inserting into it.
    qvtest::focus(e);
    e->selectAll();
    ui::clipboard::setText(text);
    qvtest::pressKey(e, Qt::Key_V, Qt::ControlModifier);
}

class QuarterMileTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(ET);
        qvtest::showAndActivate(ET);
    }
    // eET holds the result line, and its Hint holds the second line; the tests also compare the
    // toolTip with the hint.
    static QString result() { return ET->eET->Text(); }
    static QString hint() { return ET->eET->Hint(); }
};

// ------------------------------------------------------------------ results

struct ResultRow {
    const char* name;
    Drive drive;
    // Field name and text pairs retyped before the press; an empty list leaves the defaults.
    Texts typed;
    const char* button;
    const char* text;
    const char* hint;
};

QVTEST_PRINTS_NAME(ResultRow);

class QmResults : public QuarterMileTest, public testing::WithParamInterface<ResultRow> {};

TEST_P(QmResults, ShowTextAndHint) {
    const ResultRow& row = GetParam();
    choose(row.drive);
    press("bCQA");  // leaves a hint that the row's button replaces
    typeAll(row.typed);
    press(row.button);
    EXPECT_EQ(result(), QString::fromLatin1(row.text));
    EXPECT_EQ(hint(), QString::fromLatin1(row.hint));
    EXPECT_EQ(ET->eET->toolTip(), QString::fromLatin1(row.hint));
    EXPECT_TRUE(dialogs.calls.empty());
    // A successful press leaves all four input fields in the normal colour.
    for (ui::TEdit* e : {field("eCW"), field("eEHP"), field("eDT"), field("eSPD")}) {
        EXPECT_EQ(e->Color(), ui::clWindow) << e->objectName().toStdString();
    }
}

const ResultRow resultRows[] = {
    {"ElapsedTimeRear",
     Rear,
     {},
     "bCQA",
     "1/4 Mile in: 13.358 Sec @ 173.355 KMPH",
     "107.718 MPH. \n 1/8 Mile: 8.437"},
    {"ElapsedTimeFront",
     Front,
     {},
     "bCQA",
     "1/4 Mile in: 13.761 Sec @ 174.638 KMPH",
     "108.515 MPH. \n 1/8 Mile: 8.692"},
    {"PowerForTimeRear", Rear, {}, "bDT", "391.029 BHP Required to reach 13.358 Sec", ""},
    {"PowerForTimeFront", Front, {}, "bDT", "447.089 BHP Required to reach 13.358 Sec", ""},
    {"WeightForTimeRear",
     Rear,
     {},
     "bCWN",
     "1859.854 KG Required to reach 13.358 Sec",
     "4100.298 lbs"},
    {"WeightForTimeFront",
     Front,
     {},
     "bCWN",
     "1664.09 KG Required to reach 13.358 Sec",
     "3668.711 lbs"},
    {"PowerFromSpeedRear", Rear, {}, "bCHPS", "400.04 BHP", ""},
    {"PowerFromSpeedFront", Front, {}, "bCHPS", "400.04 BHP", ""},
    {"PowerFromSpeedIgnoresTheFactor", Rear, {{"ePowerLF", "0.5"}}, "bCHPS", "400.04 BHP", ""},
    {"WeightFromSpeedRear", Rear, {}, "bCWS", "1859.806 KG", "4100.193 lbs"},
    {"WeightFromSpeedFront", Front, {}, "bCWS", "1859.806 KG", "4100.193 lbs"},
    {"DesiredTimeIsWrittenAsParsed",
     Rear,
     {{"eDT", "13.5"}},
     "bDT",
     "378.819 BHP Required to reach 13.5 Sec",
     ""},
    {"FactorThatDoesNotParseKeepsTheLast",
     Rear,
     {{"ePowerLF", "abc"}},
     "bCQA",
     "1/4 Mile in: 13.358 Sec @ 173.355 KMPH",
     "107.718 MPH. \n 1/8 Mile: 8.437"},
    {"OtherFactorRear",
     Rear,
     {{"ePowerLF", "0.9"}},
     "bCQA",
     "1/4 Mile in: 13.106 Sec @ 173.355 KMPH",
     "107.718 MPH. \n 1/8 Mile: 8.278"},
    {"ZeroTimeWeightDividesByConstantsOnly",
     Rear,
     {{"eDT", "0.0"}},
     "bCWN",
     "0 KG Required to reach 0 Sec",
     "0 lbs"},
    {"ZeroSpeedPowerDividesByConstantsOnly", Rear, {{"eSPD", "00"}}, "bCHPS", "0 BHP", ""},
    // The front-drive time of bCQA comes from the square-root law on kilograms, the power
    // for a time from the cube law on pounds: the typed 400 does not come back.
    {"FrontTimeFedBackGivesOtherPower",
     Front,
     {{"eDT", "13.761"}},
     "bDT",
     "408.948 BHP Required to reach 13.761 Sec",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, QmResults, testing::ValuesIn(resultRows), qvtest::RowName{});

// ---------------------------------------------------------- missing fields

struct MissingRow {
    const char* name;
    const char* field;
    const char* text;
    const char* button;
    // The two fields the row's button needs; both turn yellow whichever one is blank.
    std::pair<const char*, const char*> yellow;
};

QVTEST_PRINTS_NAME(MissingRow);

class QmMissing : public QuarterMileTest, public testing::WithParamInterface<MissingRow> {};

TEST_P(QmMissing, PaintBothRequiredFieldsYellowAndKeepTheHint) {
    const MissingRow& row = GetParam();
    press("bCQA");
    // A zero is typed as "0", the only zero text the check catches; zeros such as "00" go to the
    // error suite.
    qvtest::retype(field(row.field), QString::fromLatin1(row.text));
    press(row.button);
    EXPECT_EQ(result(), fill);
    EXPECT_EQ(hint(), rearDefaultHint);
    for (const char* name : {"eCW", "eEHP", "eDT", "eSPD"}) {
        const bool required =
            std::string(name) == row.yellow.first || std::string(name) == row.yellow.second;
        EXPECT_EQ(field(name)->Color(), required ? ui::clYellow : ui::clWindow) << name;
    }
    EXPECT_EQ(ET->ePowerLF->Color(), ui::clWindow);
    EXPECT_EQ(ET->ePowerLF->Text(), QStringLiteral("0.85"));
    EXPECT_TRUE(dialogs.calls.empty());
}

const MissingRow missingRows[] = {
    {"ElapsedTimeZeroWeight", "eCW", "0", "bCQA", {"eCW", "eEHP"}},
    {"ElapsedTimeEmptyPower", "eEHP", "", "bCQA", {"eCW", "eEHP"}},
    {"PowerForTimeZeroTime", "eDT", "0", "bDT", {"eCW", "eDT"}},
    {"PowerForTimeEmptyWeight", "eCW", "", "bDT", {"eCW", "eDT"}},
    {"WeightForTimeZeroPower", "eEHP", "0", "bCWN", {"eEHP", "eDT"}},
    {"WeightForTimeEmptyTime", "eDT", "", "bCWN", {"eEHP", "eDT"}},
    {"PowerFromSpeedEmptySpeed", "eSPD", "", "bCHPS", {"eCW", "eSPD"}},
    {"PowerFromSpeedZeroWeight", "eCW", "0", "bCHPS", {"eCW", "eSPD"}},
    {"WeightFromSpeedZeroSpeed", "eSPD", "0", "bCWS", {"eEHP", "eSPD"}},
    {"WeightFromSpeedEmptyPower", "eEHP", "", "bCWS", {"eEHP", "eSPD"}},
};

INSTANTIATE_TEST_SUITE_P(Rows, QmMissing, testing::ValuesIn(missingRows), qvtest::RowName{});

// Colours are reset at the start of the next calculation, even when a different button makes it.
TEST_F(QuarterMileTest, NextCalculationResetsTheColours) {
    qvtest::retype(field("eCW"), QString());
    press("bCQA");
    ASSERT_EQ(field("eCW")->Color(), ui::clYellow);
    qvtest::retype(field("eCW"), QStringLiteral("1860"));
    press("bCWS");
    EXPECT_EQ(field("eCW")->Color(), ui::clWindow);
    EXPECT_EQ(field("eEHP")->Color(), ui::clWindow);
    EXPECT_EQ(result(), QStringLiteral("1859.806 KG"));
}

// ------------------------------------------------------------------ errors

struct ErrorRow {
    const char* name;
    Drive drive;
    Texts typed;
    const char* button;
    const char* message;
    const char* factorAfter;  // ePowerLF once the error is shown
};

QVTEST_PRINTS_NAME(ErrorRow);

class QmErrors : public QuarterMileTest, public testing::WithParamInterface<ErrorRow> {};

TEST_P(QmErrors, EndInTheErrorDialogAndKeepTextAndHint) {
    const ErrorRow& row = GetParam();
    press("bCQA");
    choose(row.drive);
    typeAll(row.typed);
    press(row.button);
    EXPECT_EQ(dialogs.errors(), QStringList{QString::fromLatin1(row.message)});
    // A failed calculation leaves the earlier bCQA result and hint in place.
    EXPECT_EQ(result(), rearDefaultTime);
    EXPECT_EQ(hint(), rearDefaultHint);
    EXPECT_EQ(ET->ePowerLF->Text(), QString::fromLatin1(row.factorAfter));
}

const char* const zeroDivide = "Floating point division by zero.";

// Zeros written as "00", "0.0" or " 0" pass the blank check and reach the division, and "1E-200"
// as the time makes the power exceed a double. A typed factor, even 0 or -0.5, is used and kept as
// typed, while an emptied one is written back as 0.85 before the error.
const ErrorRow errorRows[] = {
    {"DoubleZeroWeightPassesTheTest", Rear, {{"eCW", "00"}}, "bCQA", zeroDivide, "0.85"},
    {"ZeroPowerRear", Rear, {{"eEHP", "00"}}, "bCQA", zeroDivide, "0.85"},
    {"ZeroFactorRear", Rear, {{"ePowerLF", "0"}}, "bCQA", zeroDivide, "0"},
    {"NegativeFactorRear",
     Rear,
     {{"ePowerLF", "-0.5"}},
     "bCQA",
     "Invalid floating point operation.",
     "-0.5"},
    {"FactorIsWrittenBackBeforeTheError",
     Rear,
     {{"ePowerLF", ""}, {"eCW", "00"}},
     "bCQA",
     zeroDivide,
     "0.85"},
    {"ZeroPowerFront", Front, {{"eEHP", "00"}}, "bCQA", zeroDivide, "0.85"},
    {"ZeroWeightFront", Front, {{"eCW", "00"}}, "bCQA", zeroDivide, "0.85"},
    {"ZeroTimeForPowerRear", Rear, {{"eDT", "0.0"}}, "bDT", zeroDivide, "0.85"},
    {"ZeroTimeForPowerFront", Front, {{"eDT", " 0"}}, "bDT", zeroDivide, "0.85"},
    {"PowerBeyondDouble", Rear, {{"eDT", "1E-200"}}, "bDT", "Floating point overflow.", "0.85"},
    {"ZeroSpeedForWeight", Rear, {{"eSPD", "00"}}, "bCWS", zeroDivide, "0.85"},
};

INSTANTIATE_TEST_SUITE_P(Rows, QmErrors, testing::ValuesIn(errorRows), qvtest::RowName{});

TEST_F(QuarterMileTest, NegativeFrontDriveRootIsADomainError) {
    choose(Front);
    // The digits-only filter blocks '-', so the negative weight has to be pasted.
    paste(field("eCW"), QStringLiteral("-1860"));
    ASSERT_EQ(field("eCW")->Text(), QStringLiteral("-1860"));
    press("bCQA");
    EXPECT_TRUE(dialogs.errors().isEmpty());
    // Front drive takes a square root of the weight. A negative weight raises two plain message
    // boxes instead of the error dialog, and the result prints NAN in every place.
    ASSERT_EQ(dialogs.count(ui::DialogCall::Kind::MessageBox), 2);
    for (const ui::DialogCall& call : dialogs.calls) {
        EXPECT_EQ(call.text, QStringLiteral("sqrtl: DOMAIN error"));
        EXPECT_EQ(call.icon, ui::BoxIcon::Error);
        // The caption is the file name of the running executable.
        EXPECT_EQ(call.caption, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
    EXPECT_EQ(result(), QStringLiteral("1/4 Mile in: NAN Sec @ NAN KMPH"));
    EXPECT_EQ(hint(), QStringLiteral("NAN MPH. \n 1/8 Mile: NAN"));
}

// ------------------------------------------------------------ power factor

TEST_F(QuarterMileTest, EmptyFactorIsWrittenBackAsTheFactorInUse) {
    // An empty factor is replaced by the factor in use: 0.85 at first, and 0.9 once bDT has used
    // 0.9.
    qvtest::retype(ET->ePowerLF, QString());
    press("bCQA");
    EXPECT_EQ(ET->ePowerLF->Text(), QStringLiteral("0.85"));
    EXPECT_EQ(result(), rearDefaultTime);
    qvtest::retype(ET->ePowerLF, QStringLiteral("0.9"));
    press("bDT");
    qvtest::retype(ET->ePowerLF, QString());
    press("bCWN");
    EXPECT_EQ(ET->ePowerLF->Text(), QStringLiteral("0.9"));
}

struct FactorUseRow {
    const char* name;
    const char* button;
    const char* factorAfter;  // ePowerLF after the press, emptied before it
};

QVTEST_PRINTS_NAME(FactorUseRow);

class QmFactorUse : public QuarterMileTest, public testing::WithParamInterface<FactorUseRow> {};

TEST_P(QmFactorUse, OnlyButtonsWithThePowerLossStepWriteTheFactorBack) {
    qvtest::retype(ET->ePowerLF, QString());
    press(GetParam().button);
    EXPECT_EQ(ET->ePowerLF->Text(), QString::fromLatin1(GetParam().factorAfter));
    EXPECT_NE(result(), fill);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Only bCQA, bDT and bCWN apply the power-loss step and refill an emptied factor. bCHPS and bCWS
// leave the factor empty and still compute, as the results row with factor 0.5 also shows.
const FactorUseRow factorUseRows[] = {
    {"ElapsedTime", "bCQA", "0.85"},   {"PowerForTime", "bDT", "0.85"},
    {"WeightForTime", "bCWN", "0.85"}, {"PowerFromSpeed", "bCHPS", ""},
    {"WeightFromSpeed", "bCWS", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, QmFactorUse, testing::ValuesIn(factorUseRows), qvtest::RowName{});

// ------------------------------------------------------- double-clicks

struct DoubleClickRow {
    const char* name;
    Texts typed;
    const char* field;
    int clicks;
    const char* expected;
};

QVTEST_PRINTS_NAME(DoubleClickRow);

class QmDoubleClick : public QuarterMileTest, public testing::WithParamInterface<DoubleClickRow> {};

TEST_P(QmDoubleClick, ConvertsTheFieldInPlace) {
    const DoubleClickRow& row = GetParam();
    typeAll(row.typed);
    // Each double-click converts the current text again and writes the result back; empty text
    // stays empty.
    for (int i = 0; i < row.clicks; ++i) qvtest::doubleClick(field(row.field));
    EXPECT_EQ(field(row.field)->Text(), QString::fromLatin1(row.expected));
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ(result(), QString());
    EXPECT_EQ(field(row.field)->Color(), ui::clWindow);
}

// Weight divides by about 2.2046 per click: 1860 → 843.677 → 382.683. Speed: 173.36 × 1.6093 ≈
// 278.995. Power fits HP × (2 − factor): 400 × 1.15 = 460, 400 × 1.1 = 440 with factor 0.9, and
// 460 × 1.15 = 529 on a second click.
const DoubleClickRow doubleClickRows[] = {
    {"PoundsToKilograms", {}, "eCW", 1, "843.677"},
    {"EachDoubleClickConvertsAgain", {}, "eCW", 2, "382.683"},
    {"MilesToKilometresPerHour", {}, "eSPD", 1, "278.995"},
    {"PowerWithDefaultFactor", {}, "eEHP", 1, "460"},
    {"PowerWithOtherFactor", {{"ePowerLF", "0.9"}}, "eEHP", 1, "440"},
    {"PowerTwice", {}, "eEHP", 2, "529"},
    {"EmptyWeightDoesNothing", {{"eCW", ""}}, "eCW", 1, ""},
    {"EmptySpeedDoesNothing", {{"eSPD", ""}}, "eSPD", 1, ""},
    {"EmptyPowerDoesNothing", {{"eEHP", ""}}, "eEHP", 1, ""},
    {"SpeedThatDoesNotParseReadsZeroAtFirst", {{"eSPD", "fast"}}, "eSPD", 1, "0"},
};

INSTANTIATE_TEST_SUITE_P(Rows, QmDoubleClick, testing::ValuesIn(doubleClickRows),
                         qvtest::RowName{});

TEST_F(QuarterMileTest, DoubleClicksLeaveColoursAndMessageAlone) {
    qvtest::retype(field("eCW"), QString());
    press("bCQA");
    ASSERT_EQ(result(), fill);
    // Retyping 1860 does not clear the yellow. Double-clicks convert text only and neither
    // recolour fields nor replace the fill message.
    qvtest::type(field("eCW"), QStringLiteral("1860"));
    for (const char* name : {"eCW", "eEHP", "eSPD"}) qvtest::doubleClick(field(name));
    EXPECT_EQ(field("eCW")->Text(), QStringLiteral("843.677"));
    EXPECT_EQ(field("eCW")->Color(), ui::clYellow);
    EXPECT_EQ(field("eEHP")->Color(), ui::clYellow);
    EXPECT_EQ(field("eSPD")->Color(), ui::clWindow);
    EXPECT_EQ(result(), fill);
}

TEST_F(QuarterMileTest, PowerDoubleClickRunsThePowerLossStep) {
    // The emptied factor is refilled with 0.85 before the conversion, which then yields 460.
    qvtest::retype(ET->ePowerLF, QString());
    qvtest::doubleClick(field("eEHP"));
    EXPECT_EQ(ET->ePowerLF->Text(), QStringLiteral("0.85"));
    EXPECT_EQ(field("eEHP")->Text(), QStringLiteral("460"));
}

class QuarterMileWithLauncher : public qvtest::WindowTest {
protected:
    void SetUp() override { createAllWindows(); }
};

TEST_F(QuarterMileWithLauncher, DoubleClicksConvertWhateverTheLauncherOptionSays) {
    // createAllWindows gives ET its launcher; with the launcher's DBL option unchecked, all three
    // conversions still happen.
    Main->DBL->setChecked(false);
    qvtest::doubleClick(ET->eCW);
    qvtest::doubleClick(ET->eSPD);
    qvtest::doubleClick(ET->eEHP);
    EXPECT_EQ(ET->eCW->Text(), QStringLiteral("843.677"));
    EXPECT_EQ(ET->eSPD->Text(), QStringLiteral("278.995"));
    EXPECT_EQ(ET->eEHP->Text(), QStringLiteral("460"));
}

// ------------------------------------- converted values stay in locals

TEST_F(QuarterMileTest, WeightStaysInKilogramsAfterPowerCalculations) {
    // A text of 401 digits is beyond a double and fails to parse, so each press falls back to the
    // last good weight. The default results after bDT and bCHPS show that this weight is still
    // 1860 kg.
    const QString unparsable = QStringLiteral("1") + QString(400, u'0');  // beyond a double
    press("bDT");
    qvtest::retype(field("eCW"), unparsable);
    press("bCQA");
    EXPECT_EQ(result(), rearDefaultTime);
    qvtest::retype(field("eCW"), QStringLiteral("1860"));
    press("bCHPS");
    qvtest::retype(field("eCW"), unparsable);
    press("bDT");
    EXPECT_EQ(result(), QStringLiteral("391.029 BHP Required to reach 13.358 Sec"));
    EXPECT_EQ(ET->CarWeight, 1860.0);
}

TEST_F(QuarterMileTest, TrapSpeedStaysInKilometresPerHour) {
    press("bCHPS");
    // "173.36x" fails to parse, so the last good 173.36 km/h stays in use. The double-click
    // converts that stored value too.
    qvtest::retype(field("eSPD"), QStringLiteral("173.36x"));
    press("bCWS");
    EXPECT_EQ(result(), QStringLiteral("1859.806 KG"));
    press("bCHPS");
    EXPECT_EQ(result(), QStringLiteral("400.04 BHP"));
    qvtest::doubleClick(field("eSPD"));
    EXPECT_EQ(field("eSPD")->Text(), QStringLiteral("278.995"));
}

// ------------------------------------------------------------ the window

TEST_F(QuarterMileTest, StartsWithItsDefaultsAndHints) {
    // eDT's default text ends in a space.
    const std::map<std::string, std::pair<const char*, const char*>> fields{
        {"eCW", {"1860", "double click to convert to KG "}},
        {"eEHP", {"400", "double click to convert to BHP"}},
        {"ePowerLF", {"0.85", "Drivetrain Power lose factor"}},
        {"eET", {"", ""}},
        {"eDT", {"13.358 ", "Seconds"}},
        {"eSPD", {"173.36", "double click to convert to KMPH"}},
    };
    for (const auto& [name, expected] : fields) {
        EXPECT_EQ(field(name.c_str())->Text(), QString::fromLatin1(expected.first)) << name;
        EXPECT_EQ(field(name.c_str())->toolTip(), QString::fromLatin1(expected.second)) << name;
    }
    EXPECT_EQ(ET->eCW->EditLabel()->Caption(), QStringLiteral("Car Weight (KG):"));
    EXPECT_EQ(ET->eDT->EditLabel()->Caption(), QStringLiteral("Desired Time"));
    EXPECT_EQ(ET->eSPD->EditLabel()->Caption(), QStringLiteral("Trap Speed (KMPH):"));
    EXPECT_TRUE(ET->eCW->NumbersOnly());
    EXPECT_TRUE(ET->eEHP->NumbersOnly());
    // eSPD accepts a decimal point, unlike the digits-only weight and power fields.
    EXPECT_FALSE(ET->eSPD->NumbersOnly());
    EXPECT_TRUE(ET->eET->ReadOnly());
    EXPECT_EQ(ET->eET->Color(), ui::clInfoBk);
    EXPECT_TRUE(ET->rRWD->Checked());
    EXPECT_FALSE(ET->rFWD->Checked());
    EXPECT_EQ(ET->rFWD->alignment(), ui::Alignment::taLeftJustify);
    EXPECT_EQ(ET->bDT->Caption(), QStringLiteral("Calculate HP To Reach  Desired Time"));
    EXPECT_EQ(ET->bCWN->Caption(), QStringLiteral("Calculate Weight To Reach  Desired Time"));
}

TEST_F(QuarterMileTest, ControlsLieInsideTheWindowWithoutOverlapping) {
    EXPECT_EQ(ET->ClientWidth(), 277);
    EXPECT_EQ(ET->ClientHeight(), 310);
    const QRect client(0, 0, ET->ClientWidth(), ET->ClientHeight());
    std::vector<QWidget*> parts;
    for (QWidget* w : ET->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Only visible ui-layer controls count, and shapes are left out of both checks.
        if (!ui::TControl::of(w) || dynamic_cast<ui::TShape*>(w) || w->isHidden()) continue;
        EXPECT_TRUE(client.contains(w->geometry())) << w->objectName().toStdString();
        parts.push_back(w);
    }
    // Each pair is compared once, and a failure names both controls.
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j) {
            EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                << parts[i]->objectName().toStdString() << " and "
                << parts[j]->objectName().toStdString();
        }
    }
}

}  // namespace
