/*
 * Drives the fuel injector flow window through its three edit fields and its button, then checks
 * the two result fields and any dialogs raised. SetUp gives each test a freshly created window
 * that is shown and active. enter retypes the inputs, and expectFlows compares the results as
 * exact text, so every expected string carries all the digits the window writes. The rows agree
 * with lb = flow × sqrt(new / old) and cc = lb × 10.51. The arithmetic cases therefore fail either
 * by dividing by the old pressure or by taking the root of a negative ratio.
 */
#include <QFileInfo>
#include <ostream>

#include "TestSupport.h"
#include "vehicle/FuelInjectorFlowCalculator.h"

namespace {

class FuelInjectorFlowTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(FIFC);
        qvtest::showAndActivate(FIFC);
    }
    // Retypes all three fields, in this order; a test that changes one field afterwards replaces
    // only that one.
    void enter(const char* oldPressure, const char* newPressure, const char* flow) {
        qvtest::retype(FIFC->eOFP, QString::fromLatin1(oldPressure));
        qvtest::retype(FIFC->eNFP, QString::fromLatin1(newPressure));
        qvtest::retype(FIFC->eFI, QString::fromLatin1(flow));
    }
    // An empty expected string means the field was cleared, not merely left unchanged.
    void expectFlows(const char* cc, const char* lbs) {
        EXPECT_EQ(FIFC->eCC->Text(), QString::fromLatin1(cc));
        EXPECT_EQ(FIFC->eLBS->Text(), QString::fromLatin1(lbs));
    }
};

// ---- Results --------------------------------------------------------------------------

struct FlowRow {
    const char* name;
    const char* oldPressure;
    const char* newPressure;
    const char* flow;
    const char* cc;
    const char* lbs;
};

QVTEST_PRINTS_NAME(FlowRow);

class Flows : public FuelInjectorFlowTest, public testing::WithParamInterface<FlowRow> {};

// Worked example from row "double pressure": 20 × sqrt(70 / 35) = 28.2842712474619 lb, and
// 28.2842712474619 × 10.51 = 297.267690810825 cc. No row may raise a dialog.
TEST_P(Flows, ButtonGivesTheNewFlowUnrounded) {
    const FlowRow& r = GetParam();
    enter(r.oldPressure, r.newPressure, r.flow);
    qvtest::click(FIFC->bCFP);
    expectFlows(r.cc, r.lbs);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Equal pressures give a ratio of 1, so lb equals the flow (30) and cc is 30 × 10.51 = 315.3. The
// text "0.0" is not the exact text "0", so it is calculated and gives zeros instead of a silent
// stop.
const FlowRow flowRows[] = {
    {"defaults", "45.5", "60", "42", "506.899582226636", "48.23021714811"},
    {"equal pressures", "40", "40", "30", "315.3", "30"},
    {"double pressure", "35", "70", "20", "297.267690810825", "28.2842712474619"},
    {"lower pressure", "60", "15", "40", "210.2", "20"},
    {"zero text that is not 0 passes", "43.5", "43.5", "0.0", "0", "0"},
};

INSTANTIATE_TEST_SUITE_P(FuelInjectorFlow, Flows, testing::ValuesIn(flowRows), qvtest::RowName{});

// Both results start empty. A click on the untouched fields gives 42 × sqrt(60 / 45.5) lb.
TEST_F(FuelInjectorFlowTest, DefaultTextsOnTheButton) {
    expectFlows("", "");
    qvtest::click(FIFC->bCFP);
    expectFlows("506.899582226636", "48.23021714811");
}

// "42 lb" does not parse, so the flow field keeps 42, the value it last parsed, and the second
// click repeats the default results without an error dialog.
TEST_F(FuelInjectorFlowTest, TextThatDoesNotParseKeepsTheLastGoodValue) {
    qvtest::click(FIFC->bCFP);
    qvtest::retype(FIFC->eFI, QStringLiteral("42 lb"));
    qvtest::click(FIFC->bCFP);
    expectFlows("506.899582226636", "48.23021714811");
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---- Empty and "0" fields: a silent stop ----------------------------------------------

struct StopRow {
    const char* name;
    ui::TEdit* TFIFC::*field;
    const char* text;
};

QVTEST_PRINTS_NAME(StopRow);

class SilentStop : public FuelInjectorFlowTest, public testing::WithParamInterface<StopRow> {};

// A good calculation fills both results first, which proves that an empty text or an exact "0"
// clears them rather than leaving them in place, and raises no dialog.
TEST_P(SilentStop, BothResultsEmpty) {
    qvtest::click(FIFC->bCFP);
    expectFlows("506.899582226636", "48.23021714811");
    // field is a pointer to member; applied to FIFC, it picks the edit that each row names.
    qvtest::retype(FIFC->*GetParam().field, QString::fromLatin1(GetParam().text));
    qvtest::click(FIFC->bCFP);
    expectFlows("", "");
    EXPECT_TRUE(dialogs.calls.empty());
}

const StopRow stopRows[] = {
    {"empty old pressure", &TFIFC::eOFP, ""}, {"empty new pressure", &TFIFC::eNFP, ""},
    {"empty flow", &TFIFC::eFI, ""},          {"zero old pressure", &TFIFC::eOFP, "0"},
    {"zero new pressure", &TFIFC::eNFP, "0"}, {"zero flow", &TFIFC::eFI, "0"},
};

INSTANTIATE_TEST_SUITE_P(FuelInjectorFlow, SilentStop, testing::ValuesIn(stopRows),
                         qvtest::RowName{});

// ---- Arithmetic errors ----------------------------------------------------------------

TEST_F(FuelInjectorFlowTest, OldPressureOfZeroIsADivisionByZero) {
    // "0.0" gets past the check for "0", so 60 / 0 raises the application's division error and
    // both results stay empty.
    enter("0.0", "60", "42");
    qvtest::click(FIFC->bCFP);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    expectFlows("", "");
}

TEST_F(FuelInjectorFlowTest, BothPressuresZeroIsAnInvalidOperation) {
    // 0 / 0 is reported as an invalid operation rather than as a division by zero.
    enter("0.0", "00", "42");
    qvtest::click(FIFC->bCFP);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Invalid floating point operation.")});
    expectFlows("", "");
}

TEST_F(FuelInjectorFlowTest, OldPressureThatNeverParsedIsZero) {
    // "psi" never parsed, so the field reads 0 and the division fails just as it does with 0.0.
    enter("psi", "60", "42");
    qvtest::click(FIFC->bCFP);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    expectFlows("", "");
}

// The ratio 60 / −45.5 is negative. Each of the two root calls raises its own library message box
// captioned with the program's file name, and both results show NAN.
TEST_F(FuelInjectorFlowTest, NegativeRatioIsADomainErrorOfEachRoot) {
    enter("-45.5", "60", "42");
    qvtest::click(FIFC->bCFP);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    ASSERT_EQ(dialogs.calls.size(), 2u);
    for (const ui::DialogCall& call : dialogs.calls) {
        EXPECT_EQ(call.kind, ui::DialogCall::Kind::MessageBox);
        EXPECT_EQ(call.text, QStringLiteral("sqrt: DOMAIN error"));
        EXPECT_EQ(call.caption, program);
        EXPECT_EQ(call.icon, ui::BoxIcon::Error);
    }
    expectFlows("NAN", "NAN");
}

// Both result fields are read-only and use the info background colour, and both pressure fields
// show the PSI hint.
TEST_F(FuelInjectorFlowTest, WindowAsLaidOut) {
    EXPECT_EQ(FIFC->Caption(), QStringLiteral("Fuel Injector Flow Calculator"));
    for (ui::TEdit* pressure : {FIFC->eOFP, FIFC->eNFP}) {
        EXPECT_EQ(pressure->Hint(), QStringLiteral("PSI"));
        EXPECT_TRUE(pressure->ShowHint());
    }
    for (ui::TEdit* result : {FIFC->eCC, FIFC->eLBS}) {
        EXPECT_TRUE(result->ReadOnly());
        EXPECT_EQ(result->Color(), ui::clInfoBk);
    }
    EXPECT_EQ(FIFC->bCFP->Caption(), QStringLiteral("Calc Fuel Pressure"));
}

}  // namespace
