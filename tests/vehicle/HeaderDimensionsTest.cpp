/*
 * Tests the header dimensions window, where four inputs (stroke, bore, valve opening, peak-power
 * speed) feed one button. The button writes four read-only results: pipe diameter, pipe length,
 * collector diameter and collector length, rounded to at most three decimals. SetUp takes
 * fHeaderDimensions as w once every window exists. Calculation rows check the results, the
 * application's error dialog and the library's root box; double-click rows check the
 * millimetre-to-inch conversion. The rows agree with length = 850 × (360 − opening) / speed − 3,
 * collector length = half of that, and collector diameter = 1.9 × pipe diameter.
 */
#include <array>
#include <string>

#include "TestSupport.h"
#include "shell/QuilvaneMain.h"
#include "vehicle/HeaderDimensions.h"

namespace {

// Returns a std::string so EXPECT_EQ can compare against plain literals and print readable
// failures.
std::string text(const ui::TEdit* field) {
    return field->Text().toStdString();
}

class HeaderDimensionsTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        createAllWindows();  // the double clicks read the launcher's DBL option
        w = fHeaderDimensions;
        qvtest::showAndActivate(w);
    }
    // The order is stroke, bore, opening, speed, matching CalcRow::inputs index by index.
    std::array<ui::TLabeledEdit*, 4> inputs() const {
        return {w->eStroke, w->eBore, w->eEVO, w->ePeakPRPM};
    }
    // The order is pipe diameter, pipe length, collector diameter, collector length, matching
    // CalcRow::results and every Texts literal below.
    std::array<ui::TLabeledEdit*, 4> results() const {
        return {w->eHeaderPD, w->eHeaderPL, w->eCollectorD, w->eCollectorL};
    }
    std::array<std::string, 4> resultTexts() const {
        std::array<std::string, 4> out;
        for (int i = 0; i < 4; ++i) out[i] = text(results()[i]);
        return out;
    }
    void calculate() { qvtest::click(w->bbCalcHeaderD); }
    // Null until SetUp runs.
    TfHeaderDimensions* w = nullptr;
};

using Texts = std::array<std::string, 4>;

// Each failure message is streamed with the field's name, so it says which result went wrong.
TEST_F(HeaderDimensionsTest, OpensWithDefaultsAndEmptyResults) {
    EXPECT_EQ(w->Caption(), QStringLiteral("Header Dimensions"));
    EXPECT_EQ(text(w->eStroke), "3.62");
    EXPECT_EQ(text(w->eBore), "3.9");
    EXPECT_EQ(text(w->eEVO), "76");
    EXPECT_EQ(text(w->ePeakPRPM), "6500");
    EXPECT_EQ(w->bbCalcHeaderD->Caption(), QStringLiteral("Calculate Header Dimensions"));
    for (ui::TLabeledEdit* r : results()) {
        EXPECT_EQ(text(r), "") << r->Name().toStdString();
        EXPECT_TRUE(r->ReadOnly()) << r->Name().toStdString();
        EXPECT_EQ(r->Color(), ui::clInfoBk) << r->Name().toStdString();
    }
}

TEST_F(HeaderDimensionsTest, FieldsCarryTheirLabelsAndHints) {
    struct Row {
        ui::TLabeledEdit* field;
        const char* label;
        const char* hint;
    };
    const Row rows[] = {
        {w->eStroke, "Stroke:", "Stroke in inches. Double click to convert mm to Inches"},
        {w->eBore, "Bore:", "Bore in inches. Double click to convert mm to Inches"},
        {w->eEVO, "EVO Point: ",
         "Exhaust Valve Opening Point is given in degrees after top dead center (ATDC).  A typical "
         "street cam will be around 100 degrees ATDC and a common race cam can be closer to 65 "
         "degrees ATDC.  Entered values should be greater than 0. "},
        {w->ePeakPRPM, "Peak Power RPM:",
         "Peak Power RPM is the RPM value at which your engine makes peak power"},
        {w->eHeaderPD, "Header Pipe Diameter: ", "Header Pipe Diameter in Inches"},
        {w->eHeaderPL, "Header Pipe Length:", "Header Pipe Length in Inches"},
        {w->eCollectorD, "Collector Diameter:", "Collector Diameter in Inches"},
        {w->eCollectorL, "Collector Length:", "Collector Length in Inches"},
    };
    // SCOPED_TRACE adds the label to every failure in this pass, so a failing row names itself.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.label);
        EXPECT_EQ(r.field->EditLabel()->Caption().toStdString(), r.label);
        EXPECT_EQ(r.field->Hint().toStdString(), r.hint);
        EXPECT_EQ(r.field->labelPosition(), ui::LabelPosition::lpLeft);
    }
    EXPECT_TRUE(w->ShowHint());
}

// One calculation case. A null error means no application error dialog is expected; domainError
// expects exactly one root box.
struct CalcRow {
    const char* name;
    std::array<const char*, 4> inputs;  // stroke, bore, valve opening, peak-power speed
    Texts results;
    const char* error;  // the application's error dialog, if any
    bool domainError;   // the numeric library's box
};

class HeaderDimensionsCalc : public HeaderDimensionsTest,
                             public testing::WithParamInterface<CalcRow> {};

TEST_P(HeaderDimensionsCalc, ButtonWritesTheFourResults) {
    const CalcRow& r = GetParam();
    // All four inputs are retyped, so each row stands on its own whatever the defaults are.
    for (int i = 0; i < 4; ++i) qvtest::retype(inputs()[i], QString::fromLatin1(r.inputs[i]));
    calculate();
    // Default row: 850 × 284 / 6500 − 3 = 34.138, and half of that is 17.069. Opening 400 gives
    // −8.231 and speed −6500 gives −40.138; both leave the root with nothing to take, so NAN is
    // written. Unlike the injector window, "0" inputs are calculated here, and a stroke and bore
    // of 0 give diameters of 0.
    EXPECT_EQ(resultTexts(), r.results);
    // Opening 360, or speed 0, divides by zero; with a zero bore as well, the result is 0 / 0, an
    // invalid operation. A bore of 1E20 overflows single precision. In all of these cases, and for
    // any empty input, the results are cleared.
    if (r.error) {
        EXPECT_EQ(dialogs.errors(), QStringList{QString::fromLatin1(r.error)});
    } else {
        EXPECT_TRUE(dialogs.errors().isEmpty());
    }
    const QStringList boxes = dialogs.texts(ui::DialogCall::Kind::MessageBox);
    // No domain-error row also expects an error dialog, so calls.front() is the root box.
    if (r.domainError) {
        ASSERT_EQ(boxes, QStringList{QStringLiteral("sqrt: DOMAIN error")});
        const ui::DialogCall& box = dialogs.calls.front();
        EXPECT_EQ(box.caption, QStringLiteral("tests_vehicle"));
        EXPECT_EQ(box.icon, ui::BoxIcon::Error);
    } else {
        EXPECT_TRUE(boxes.isEmpty());
    }
}

// clang-format off
const CalcRow calcRows[] = {
    {"defaults", {"3.62", "3.9", "76", "6500"},
     {"1.834", "34.138", "3.485", "17.069"}, nullptr, false},
    {"street cam opening", {"3.62", "3.9", "100", "6500"},
     {"1.917", "31", "3.642", "15.5"}, nullptr, false},
    {"zeros are accepted", {"0", "0", "0", "6500"},
     {"0", "44.077", "0", "22.038"}, nullptr, false},
    {"opening above 360 has no root", {"3.62", "3.9", "400", "6500"},
     {"NAN", "-8.231", "NAN", "-4.115"}, nullptr, true},
    {"negative speed has no root", {"3.62", "3.9", "76", "-6500"},
     {"NAN", "-40.138", "NAN", "-20.069"}, nullptr, true},
    {"opening at 360 divides by zero", {"3.62", "3.9", "360", "6500"},
     {"", "", "", ""}, "Floating point division by zero.", false},
    {"opening at 360 without volume", {"3.62", "0", "360", "6500"},
     {"", "", "", ""}, "Invalid floating point operation.", false},
    {"zero speed divides by zero", {"3.62", "3.9", "76", "0"},
     {"", "", "", ""}, "Floating point division by zero.", false},
    {"volume beyond single precision", {"3.62", "1E20", "76", "6500"},
     {"", "", "", ""}, "Floating point overflow.", false},
    {"empty stroke", {"", "3.9", "76", "6500"}, {"", "", "", ""}, nullptr, false},
    {"empty bore", {"3.62", "", "76", "6500"}, {"", "", "", ""}, nullptr, false},
    {"empty opening", {"3.62", "3.9", "", "6500"}, {"", "", "", ""}, nullptr, false},
    {"empty speed", {"3.62", "3.9", "76", ""}, {"", "", "", ""}, nullptr, false},
    {"opening that never parsed reads 0", {"3.62", "3.9", "abc", "6500"},
     {"1.629", "44.077", "3.095", "22.038"}, nullptr, false},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(Rows, HeaderDimensionsCalc, testing::ValuesIn(calcRows),
                         qvtest::RowName{});

// The defaults are calculated first, which shows that an empty bore clears earlier results without
// any dialog.
TEST_F(HeaderDimensionsTest, EmptyInputClearsEarlierResults) {
    calculate();
    ASSERT_EQ(text(w->eHeaderPD), "1.834");
    qvtest::retype(w->eBore, QString());
    calculate();
    EXPECT_EQ(resultTexts(), (Texts{"", "", "", ""}));
    EXPECT_TRUE(dialogs.calls.empty());
}

// Speed 0 raises the division error and also clears the earlier results.
TEST_F(HeaderDimensionsTest, ErrorClearsEarlierResults) {
    calculate();
    ASSERT_EQ(text(w->eHeaderPD), "1.834");
    qvtest::retype(w->ePeakPRPM, QStringLiteral("0"));
    calculate();
    EXPECT_EQ(resultTexts(), (Texts{"", "", "", ""}));
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
}

// Neither "76x" nor "3,62" parses here, so the fields keep 76 and 3.62 and the results repeat the
// defaults.
TEST_F(HeaderDimensionsTest, TextThatDoesNotParseKeepsTheLastGoodValue) {
    calculate();
    qvtest::type(w->eEVO, QStringLiteral("x"));  // "76x"
    qvtest::retype(w->eStroke, QStringLiteral("3,62"));
    calculate();
    EXPECT_EQ(resultTexts(), (Texts{"1.834", "34.138", "3.485", "17.069"}));
}

// bore chooses which field is double clicked; the other field is checked to stay as it was. A null
// error means no dialog of any kind.
struct DblClickRow {
    const char* name;
    bool dblTicked;
    bool bore;  // else the stroke field
    const char* before;
    int clicks;
    const char* after;
    const char* error;
};

class HeaderDimensionsDblClick : public HeaderDimensionsTest,
                                 public testing::WithParamInterface<DblClickRow> {};

TEST_P(HeaderDimensionsDblClick, ConvertsMillimetresToInches) {
    const DblClickRow& r = GetParam();
    // The option lives on the launcher's main window, so each row sets it explicitly.
    Main->DBL->setChecked(r.dblTicked);
    ui::TLabeledEdit* field = r.bore ? w->eBore : w->eStroke;
    ui::TLabeledEdit* other = r.bore ? w->eStroke : w->eBore;
    const std::string otherBefore = text(other);
    qvtest::retype(field, QString::fromLatin1(r.before));
    // Each double click divides by 25.4 again: 92 / 25.4 = 3.62204724409449, and a second click
    // gives 0.14260028520057.
    for (int i = 0; i < r.clicks; ++i) qvtest::doubleClick(field);
    EXPECT_EQ(text(field), r.after);
    EXPECT_EQ(text(other), otherBefore);
    // With the option ticked, text that is not a number raises the parse error and is left as it
    // was. With the option cleared nothing is parsed, so no dialog appears. Empty text stays empty
    // without an error.
    if (r.error) {
        EXPECT_EQ(dialogs.errors(), QStringList{QString::fromLatin1(r.error)});
    } else {
        EXPECT_TRUE(dialogs.calls.empty());
    }
}

const DblClickRow dblClickRows[] = {
    {"stroke of 92 mm", true, false, "92", 1, "3.62204724409449", nullptr},
    {"bore of 100 mm", true, true, "100", 1, "3.93700787401575", nullptr},
    {"each double click converts again", true, false, "92", 2, "0.14260028520057", nullptr},
    {"option cleared leaves the stroke", false, false, "92", 1, "92", nullptr},
    {"option cleared leaves the bore", false, true, "100", 1, "100", nullptr},
    {"empty stroke stays empty", true, false, "", 1, "", nullptr},
    {"stroke that is no number", true, false, "9x2", 1, "9x2",
     "'9x2' is not a valid floating point value."},
    {"bore that is no number", true, true, "abc", 1, "abc",
     "'abc' is not a valid floating point value."},
    {"text that is no number with the option cleared", false, false, "abc", 1, "abc", nullptr},
};
INSTANTIATE_TEST_SUITE_P(Rows, HeaderDimensionsDblClick, testing::ValuesIn(dblClickRows),
                         qvtest::RowName{});

// The converted stroke of 3.62204724409449 is slightly above 3.62, which raises both diameters by
// 0.001; the lengths do not use the stroke, so they stay the same.
TEST_F(HeaderDimensionsTest, ConvertedStrokeFeedsTheCalculation) {
    ASSERT_TRUE(Main->DBL->Checked());
    qvtest::retype(w->eStroke, QStringLiteral("92"));
    qvtest::doubleClick(w->eStroke);
    calculate();
    EXPECT_EQ(resultTexts(), (Texts{"1.835", "34.138", "3.486", "17.069"}));
}

}  // namespace
