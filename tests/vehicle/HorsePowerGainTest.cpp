/*
 * Tests the horsepower gain window, which has two independent parts. The first is an estimate
 * recalculated on each keystroke in the planned-pressure or present-horsepower field. The second
 * is a five-field airflow converter, where typing into one field rewrites the other four. SetUp
 * creates and shows the window and keeps it as w. The estimate rows agree with hp × (psi + 14.696)
 * / 14.696 to three decimals, for example 400 × 21.696 / 14.696 = 590.528. Both parts read and
 * write the current locale's decimal separator.
 */
#include <array>
#include <string>

#include "TestSupport.h"
#include "runtime/Locale.h"
#include "vehicle/HorsePowerGain.h"

namespace {

std::string text(const ui::TEdit* field) {
    return field->Text().toStdString();
}

class HorsePowerGainTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        w = create(HPG);
        qvtest::showAndActivate(w);
    }
    // The order is horsepower, CFM, pounds per minute, cubic metres per second, kilograms per
    // second; ConverterRow::field and texts index into it.
    std::array<ui::TLabeledEdit*, THPG::AirflowUnits> converterFields() const {
        return {w->leHP, w->leCFMin, w->lePoundsMin, w->leCMSec, w->leKGSec};
    }
    THPG* w = nullptr;
};

TEST_F(HorsePowerGainTest, OpensWithDefaultsAndNoEstimate) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Horsepower Gain From  Additional Blower Pressure"));
    EXPECT_EQ(text(w->ePBP), "7");
    EXPECT_EQ(text(w->ePBHP), "400");
    EXPECT_EQ(text(w->eCHP), "");
    EXPECT_TRUE(w->eCHP->ReadOnly());
    EXPECT_EQ(w->eCHP->Color(), ui::clInfoBk);
    // bCBHP exists but is hidden from the start.
    EXPECT_FALSE(w->bCBHP->isVisible());
    for (ui::TLabeledEdit* f : converterFields()) EXPECT_EQ(text(f), "") << f->Name().toStdString();
}

TEST_F(HorsePowerGainTest, FieldsCarryTheirLabelsAndHints) {
    struct Row {
        ui::TLabeledEdit* field;
        const char* label;
        const char* hint;
    };
    const Row rows[] = {
        {w->ePBP, "Planned Blower Pressure :", "Enter Planned Blower Pressure in PSI At Manifold"},
        {w->ePBHP, "Present Brake Horsepower:", "Enter Present Engine HorsePower At Flywheel"},
        {w->eCHP, "Estimated Revised Calculated HP", ""},
        {w->leHP, "Horsepower:", ""},
        {w->leCFMin, "CFM:", "Cubic Feet per Minute"},
        {w->lePoundsMin, "Pounds/Min:", "Pounds per Minute"},
        {w->leCMSec, "Cubic M/Sec:", "Cubic Meters / Second"},
        {w->leKGSec, "Kg. / Sec:", "Kg. / Second"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.field->EditLabel()->Caption().toStdString(), r.label);
        EXPECT_EQ(r.field->Hint().toStdString(), r.hint);
    }
    EXPECT_TRUE(w->ShowHint());
}

struct EstimateRow {
    const char* name;
    const char* horsepower;  // typed first
    const char* pressure;    // typed second
    const char* estimate;
};

class HorsePowerGainEstimate : public HorsePowerGainTest,
                               public testing::WithParamInterface<EstimateRow> {};

// The power is typed before the pressure, so the pressure edit produces the estimate that is
// checked.
TEST_P(HorsePowerGainEstimate, TypingRecalculates) {
    const EstimateRow& r = GetParam();
    qvtest::retype(w->ePBHP, QString::fromLatin1(r.horsepower));
    qvtest::retype(w->ePBP, QString::fromLatin1(r.pressure));
    EXPECT_EQ(text(w->eCHP), r.estimate);
}

// "4x0" never parses as a whole, so the power stays at 4, the last text that did parse, and 4 ×
// 21.696 / 14.696 = 5.905. A pressure of −14.696 makes the factor 0. One atmosphere, 14.696,
// doubles the power.
const EstimateRow estimateRows[] = {
    {"seven psi on 400 hp", "400", "7", "590.528"},
    {"no boost keeps the power", "400", "0", "400"},
    {"one atmosphere doubles", "100", "14.696", "200"},
    {"zero power", "0", "7", "0"},
    {"pressure that does not parse keeps the last good one", "400", "abc", "590.528"},
    {"power that does not parse keeps its last digits", "4x0", "7", "5.905"},
    {"negative pressure", "400", "-14.696", "0"},
};
INSTANTIATE_TEST_SUITE_P(Rows, HorsePowerGainEstimate, testing::ValuesIn(estimateRows),
                         qvtest::RowName{});

// setText while another field has focus changes the text without recalculating or parsing it. When
// the power is then typed, the pressure still reads 0, so the estimate equals the power.
TEST_F(HorsePowerGainTest, PressureThatNeverParsedReadsZero) {
    qvtest::focus(w->leHP);
    w->ePBP->setText(QStringLiteral("abc"));
    qvtest::retype(w->ePBHP, QStringLiteral("400"));
    EXPECT_EQ(text(w->eCHP), "400");
}

// 1 psi gives 400 × 15.696 / 14.696 = 427.218. Appending 0 makes 10 psi, 672.183, and appending 0
// to the power makes 4000 hp.
TEST_F(HorsePowerGainTest, EveryKeystrokeRecalculates) {
    qvtest::retype(w->ePBP, QStringLiteral("1"));
    EXPECT_EQ(text(w->eCHP), "427.218");
    qvtest::type(w->ePBP, QStringLiteral("0"));
    EXPECT_EQ(text(w->eCHP), "672.183");
    qvtest::type(w->ePBHP, QStringLiteral("0"));  // 4000 hp
    EXPECT_EQ(text(w->eCHP), "6721.829");
}

// Only edits in the focused field trigger a recalculation, so text set from code leaves the
// estimate empty.
TEST_F(HorsePowerGainTest, ChangesOfAnUnfocusedFieldDoNotRecalculate) {
    qvtest::focus(w->leHP);
    w->ePBP->setText(QStringLiteral("10"));
    w->ePBHP->setText(QStringLiteral("500"));
    EXPECT_EQ(text(w->eCHP), "");
}

// Emptying a field does not recalculate. The next edit of the other field, while one input is
// empty, clears the estimate.
TEST_F(HorsePowerGainTest, EmptyingAFieldKeepsTheEstimateUntilTheOtherIsEdited) {
    qvtest::retype(w->ePBP, QStringLiteral("7"));
    ASSERT_EQ(text(w->eCHP), "590.528");
    qvtest::retype(w->ePBHP, QString());
    EXPECT_EQ(text(w->eCHP), "590.528");
    qvtest::type(w->ePBP, QStringLiteral("1"));
    EXPECT_EQ(text(w->eCHP), "");
    qvtest::retype(w->ePBP, QString());
    EXPECT_EQ(text(w->eCHP), "");
}

TEST_F(HorsePowerGainTest, EmptyingThePressureKeepsTheEstimateUntilThePowerIsEdited) {
    qvtest::retype(w->ePBHP, QStringLiteral("400"));
    ASSERT_EQ(text(w->eCHP), "590.528");
    qvtest::retype(w->ePBP, QString());
    EXPECT_EQ(text(w->eCHP), "590.528");
    qvtest::type(w->ePBHP, QStringLiteral("0"));
    EXPECT_EQ(text(w->eCHP), "");
    EXPECT_TRUE(dialogs.calls.empty());
}

struct ConverterRow {
    const char* name;
    int field;  // index into the converter row
    const char* typed;
    std::array<const char*, THPG::AirflowUnits> texts;
};

class HorsePowerGainConverter : public HorsePowerGainTest,
                                public testing::WithParamInterface<ConverterRow> {};

// The typed field keeps its own text, every field keeps the clWindow colour, and the estimate's
// fields stay as the window opened.
TEST_P(HorsePowerGainConverter, TypingOneFieldWritesTheOthers) {
    const ConverterRow& r = GetParam();
    const auto fields = converterFields();
    // 100 hp converts to 150 CFM and 12.105 lb/min (150 × 0.0807). Results use at most six
    // decimals, and small values switch to exponent form such as 7.1E-5. "2x" converts 2, the last
    // number that parsed, while "x" has never parsed and converts 0.
    qvtest::type(fields[r.field], QString::fromLatin1(r.typed));
    for (int i = 0; i < THPG::AirflowUnits; ++i) {
        EXPECT_EQ(text(fields[i]), r.texts[i]) << fields[i]->Name().toStdString();
        EXPECT_EQ(fields[i]->Color(), ui::clWindow) << fields[i]->Name().toStdString();
    }
    EXPECT_EQ(text(w->eCHP), "");
    EXPECT_EQ(text(w->ePBP), "7");
    EXPECT_EQ(text(w->ePBHP), "400");
}

// clang-format off
const ConverterRow converterRows[] = {
    {"100 hp", 0, "100", {"100", "150", "12.105", "0.070793", "0.091705"}},
    {"150 cfm", 1, "150", {"100", "150", "12.105", "0.070793", "0.091705"}},
    {"10 lb per min", 2, "10", {"82.610492", "123.915737", "10", "0.058482", "0.075758"}},
    {"small values take the exponent form", 0, "0.1",
     {"0.1", "0.15", "0.012105", "7.1E-5", "9.2E-5"}},
    {"1 m3 per s", 3, "1", {"1412.578018", "2118.867028", "170.992569", "1", "1.295398"}},
    {"1 kg per s", 4, "1", {"1090.458494", "1635.68774", "132.000001", "0.771963", "1"}},
    {"text that does not parse keeps the last number", 0, "2x",
     {"2x", "3", "0.2421", "0.001416", "0.001834"}},
    {"text that never parsed converts 0", 1, "x", {"0", "x", "0", "0", "0"}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Rows, HorsePowerGainConverter, testing::ValuesIn(converterRows),
                         qvtest::RowName{});

// Emptying the typed field leaves the others holding the values derived from 100 hp.
TEST_F(HorsePowerGainTest, ClearingAConverterFieldChangesNothing) {
    qvtest::type(w->leHP, QStringLiteral("100"));
    qvtest::retype(w->leHP, QString());
    EXPECT_EQ(text(w->leHP), "");
    EXPECT_EQ(text(w->leCFMin), "150");
    EXPECT_EQ(text(w->leKGSec), "0.091705");
}

// ScopedLocale swaps the separators for the scope of this test. "0,1" is read as 0.1, results are
// written with a comma, and the estimate uses the comma too: 7.5 psi gives 604,137.
TEST_F(HorsePowerGainTest, ConverterReadsAndWritesTheLocaleSeparator) {
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    comma.thousandSeparator = u'.';
    rt::ScopedLocale scoped(comma);
    qvtest::type(w->leHP, QStringLiteral("0,1"));
    EXPECT_EQ(text(w->leCFMin), "0,15");
    EXPECT_EQ(text(w->lePoundsMin), "0,012105");
    qvtest::retype(w->ePBP, QStringLiteral("7,5"));
    EXPECT_EQ(text(w->eCHP), "604,137");
}

}  // namespace
