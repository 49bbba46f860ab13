/*
 * Drives the VE calculations window through its fixture and checks what a user sees: the factor
 * grids before and after Calculate, the custom-factor row, the warning for empty blue fields, the
 * error dialogs raised by arithmetic failures, the live temperature converter, Ctrl+C copying from
 * the grids, and the window's layout. Each fixture instance builds and activates a new window and
 * puts a known text on the clipboard, so a copy test can tell whether anything was copied.
 * Parameterised suites run tables of rows through one test body. customRow, gridRow and grids read
 * results back in the left-to-right order of the window's columns.
 */
#include <ostream>

#include "TestSupport.h"
#include "ui/Clipboard.h"
#include "vehicle/VEC.h"

namespace {

// Sentinel clipboard text set in SetUp; a copy row whose copied text is null expects this text to
// survive the key press.
const QString Untouched = QStringLiteral("clipboard before the key");

using qvtest::clickCell;
using qvtest::selectCells;

class VECTest : public qvtest::WindowTest {
protected:
    // The window is shown and activated because later tests press keys and check focus; the
    // clipboard is reset for every test so no copied text carries over from an earlier one.
    void SetUp() override {
        create(VEF);
        qvtest::showAndActivate(VEF);
        ui::clipboard::setText(Untouched);
    }
    // Reads the custom-factor edits in the same seven-column order as gridRow, so a custom row and
    // a grid row compare as equal lists: charge temp, factor and g/cyl of state 1, the difference,
    // then g/cyl, factor and charge temp of state 2.
    QStringList customRow() const {
        return {VEF->CTe1->Text(),   VEF->CFe->Text(),  VEF->GCYLe1->Text(), VEF->CDiff->Text(),
                VEF->GCYLe2->Text(), VEF->CFe2->Text(), VEF->CTe2->Text()};
    }
    // A row across the three grids, left to right as the window shows it.
    QStringList gridRow(int row) const {
        // Three cells of VEG1, one of Diff and three of VEG2 give seven in all; row 0 is the title
        // row.
        return VEF->VEG1->Rows(row) + VEF->Diff->Rows(row) + VEF->VEG2->Rows(row);
    }
    // Flattens every row, titles included, into one list so the whole window of results can be
    // compared before and after an action; the row count comes from VEG1, and WindowAsLaidOut
    // checks that all three grids have 22 rows.
    QStringList grids() const {
        QStringList out;
        for (int row = 0; row < VEF->VEG1->RowCount(); ++row) out << gridRow(row);
        return out;
    }
};

const QStringList titles = {"Charge Temp", "CT Factor", "g/cyl",      "Difference",
                            "g/cyl",       "CT Factor", "Charge Temp"};
// Worked from the default inputs and factor 0.986: the charge temp is 288.706 K + 0.986 × 80.556 K
// = 368.133 for state 1 (60 °F and 205 °F in kelvin), g/cyl is 2.436523 × 102 / 368.133 =
// 0.675096, and the difference is (0.675096 − 0.667300) / 0.667300 = 1.17%.
const QStringList defaultCustomRow = {"368.133331299", "0.986", "0.675096035",  "1.17%",
                                      "0.667299569",   "0.986", "372.434448242"};

// ---- The grids before a calculation -------------------------------------------------------

struct FactorRow {
    const char* name;
    int row;
    const char* factor;
};

QVTEST_PRINTS_NAME(FactorRow);

class VEFactors : public VECTest, public testing::WithParamInterface<FactorRow> {};

// Before Calculate each data row holds only its factor, in both factor columns, and every other
// cell is empty.
TEST_P(VEFactors, OnlyTheFactorFromTheStart) {
    const FactorRow& r = GetParam();
    const QString f = QString::fromLatin1(r.factor);
    EXPECT_EQ(gridRow(r.row), (QStringList{"", f, "", "", "", f, ""}));
}

// Row n carries factor 2 − 0.1 × (n − 1), falling from 2 in row 1 to 0 in row 21; for example, row
// 11 is 1.
const FactorRow factorRows[] = {
    {"row 1", 1, "2"},     {"row 2", 2, "1.9"},   {"row 3", 3, "1.8"},
    {"row 4", 4, "1.7"},   {"row 5", 5, "1.6"},   {"row 6", 6, "1.5"},
    {"row 7", 7, "1.4"},   {"row 8", 8, "1.3"},   {"row 9", 9, "1.2"},
    {"row 10", 10, "1.1"}, {"row 11", 11, "1"},   {"row 12", 12, "0.9"},
    {"row 13", 13, "0.8"}, {"row 14", 14, "0.7"}, {"row 15", 15, "0.6"},
    {"row 16", 16, "0.5"}, {"row 17", 17, "0.4"}, {"row 18", 18, "0.3"},
    {"row 19", 19, "0.2"}, {"row 20", 20, "0.1"}, {"row 21 slightly below zero", 21, "0"},
};

INSTANTIATE_TEST_SUITE_P(VEC, VEFactors, testing::ValuesIn(factorRows), qvtest::RowName{});

// Row 0 carries the titles from construction, the custom row shows only its two 0.986 factors, and
// the warning starts empty.
TEST_F(VECTest, TitlesFromTheStart) {
    EXPECT_EQ(gridRow(0), titles);
    EXPECT_EQ(customRow(), (QStringList{"", "0.986", "", "", "", "0.986", ""}));
    EXPECT_EQ(VEF->Warn->Text(), QString());
}

// ---- The comparison -----------------------------------------------------------------------

TEST_F(VECTest, DefaultsCustomRow) {
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(customRow(), defaultCustomRow);
    // An empty list of recorded dialog calls means the calculation raised no dialog.
    EXPECT_TRUE(dialogs.calls.empty());
}

struct ResultRow {
    const char* name;
    int row;
    QStringList cells;
};

QVTEST_PRINTS_NAME(ResultRow);

class VEResults : public VECTest, public testing::WithParamInterface<ResultRow> {};

TEST_P(VEResults, DefaultsGridRow) {
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(gridRow(GetParam().row), GetParam().cells);
}

// Each row follows charge temp = IAT + factor × (ECT − IAT) in kelvin and g/cyl = VE × MAP /
// charge temp. For factor 2 that is 288.706 + 2 × 80.556 = 449.817 and 2.436523 × 102 / 449.817 =
// 0.552504. Factor 0 leaves just the IAT and factor 1 just the ECT. In the factor 0.2 row,
// 0.815327 / 0.747982 − 1 = 9.0036% rounds to 9.00 and is shown as "9%", so trailing zeros are
// dropped.
const ResultRow resultRows[] = {
    {"titles stay", 0, titles},
    {"factor 2",
     1,
     {"449.816680908", "2", "0.552503586", "-5.68%", "0.585783958", "2", "424.261108398"}},
    {"factor 1.9",
     2,
     {"441.761108398", "1.9", "0.562578619", "-5.12%", "0.592926979", "1.9", "419.149993896"}},
    {"factor 1",
     11,
     {"369.261077881", "1", "0.673034251", "1.05%", "0.666019976", "1", "373.149993896"}},
    {"factor 0.2 whole percent",
     19,
     {"304.816650391", "0.2", "0.815327346", "9%", "0.747982025", "0.2", "332.261108398"}},
    {"factor 0",
     21,
     {"288.705535889", "0", "0.860826373", "11.55%", "0.771724641", "0", "322.038879395"}},
};

INSTANTIATE_TEST_SUITE_P(VEC, VEResults, testing::ValuesIn(resultRows), qvtest::RowName{});

// A second Calculate rewrites the grids rather than adding to them; row 21 of state 1 still holds
// the IAT of 60 °F in kelvin.
TEST_F(VECTest, CalculatingTwiceGivesTheSameGrids) {
    qvtest::click(VEF->CalcB);
    const QStringList first = grids();
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(grids(), first);
    EXPECT_EQ(gridRow(21).first(), QStringLiteral("288.705535889"));
}

// With both custom factors retyped to 2, the custom row equals grid row 1, which also uses factor
// 2.
TEST_F(VECTest, CustomFactorsOfTheirOwn) {
    qvtest::retype(VEF->CFe, QStringLiteral("2"));
    qvtest::retype(VEF->CFe2, QStringLiteral("2"));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(customRow(), (QStringList{"449.816680908", "2", "0.552503586", "-5.68%",
                                        "0.585783958", "2", "424.261108398"}));
}

// Giving state 2 the same IAT and ECT as state 1 makes both halves of row 1 match, so its
// difference and the custom difference become 0%, replacing the earlier results.
TEST_F(VECTest, NewInputsReplaceTheGrids) {
    qvtest::click(VEF->CalcB);
    qvtest::retype(VEF->IATe2, QStringLiteral("60"));
    qvtest::retype(VEF->ECTe2, QStringLiteral("205"));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(gridRow(1), (QStringList{"449.816680908", "2", "0.552503586", "0%", "0.552503586",
                                       "2", "449.816680908"}));
    EXPECT_EQ(VEF->CDiff->Text(), QStringLiteral("0%"));
}

// Text that fails to parse after an earlier good value leaves that earlier value in use, so the
// results repeat the defaults and no dialog appears.
TEST_F(VECTest, TextThatDoesNotParseKeepsTheLastGoodValue) {
    qvtest::click(VEF->CalcB);
    qvtest::retype(VEF->VEVe1, QStringLiteral("2.4x"));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(customRow(), defaultCustomRow);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Text that has never parsed counts as 0: a VE of 0 gives 0 g/cyl for state 1, and (0 − g2) / g2
// gives −100%.
TEST_F(VECTest, TextThatNeverParsedIsZero) {
    qvtest::retype(VEF->VEVe1, QStringLiteral("ve"));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(VEF->GCYLe1->Text(), QStringLiteral("0"));
    EXPECT_EQ(VEF->CDiff->Text(), QStringLiteral("-100%"));
    EXPECT_EQ(gridRow(1)[3], QStringLiteral("-100%"));
}

// ---- Empty fields -------------------------------------------------------------------------

struct BlueRow {
    const char* name;
    // A function pointer lets one table hold both labeled edits and plain edits, each returned as
    // ui::TEdit*.
    ui::TEdit* (*field)(TVEF*);
};

QVTEST_PRINTS_NAME(BlueRow);

class VEEmptyField : public VECTest, public testing::WithParamInterface<BlueRow> {};

// After a good calculation, emptying any blue field makes the next Calculate show a red warning
// and leave the grids and the computed results unchanged.
TEST_P(VEEmptyField, AsksForAllBlueFieldsAndKeepsTheResults) {
    qvtest::click(VEF->CalcB);
    const QStringList before = grids();
    qvtest::retype(GetParam().field(VEF), QString());
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(VEF->Warn->Text(), QStringLiteral("Fill all blue fields"));
    EXPECT_EQ(VEF->Warn->Color(), ui::clRed);
    EXPECT_EQ(grids(), before);
    // Columns 1 and 5 are skipped because they are the custom factor edits, one of which may be
    // the field that was emptied.
    for (int result : {0, 2, 3, 4, 6}) EXPECT_EQ(customRow()[result], defaultCustomRow[result]);
    EXPECT_TRUE(dialogs.calls.empty());
}

// Once the emptied field holds text again, the next Calculate clears the warning, restores its
// info-background colour and writes the difference.
TEST_P(VEEmptyField, FilledAgainTheWarningGoes) {
    qvtest::retype(GetParam().field(VEF), QString());
    qvtest::click(VEF->CalcB);
    ASSERT_EQ(VEF->Warn->Text(), QStringLiteral("Fill all blue fields"));
    qvtest::type(GetParam().field(VEF), QStringLiteral("1"));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(VEF->Warn->Text(), QString());
    EXPECT_EQ(VEF->Warn->Color(), ui::clInfoBk);
    EXPECT_FALSE(VEF->CDiff->Text().isEmpty());
}

// Turns a pointer to a TVEF edit member into a plain function and converts labeled edits to
// ui::TEdit*, so that every entry fits BlueRow::field.
template <auto Member>
ui::TEdit* edit(TVEF* w) {
    return w->*Member;
}

// The eight state inputs plus the two custom factor edits; each case empties one of them.
const BlueRow blueRows[] = {
    {"VE of state 1", &edit<&TVEF::VEVe1>},  {"MAP of state 1", &edit<&TVEF::MAPe1>},
    {"IAT of state 1", &edit<&TVEF::IATe1>}, {"ECT of state 1", &edit<&TVEF::ECTe1>},
    {"VE of state 2", &edit<&TVEF::VEVe2>},  {"MAP of state 2", &edit<&TVEF::MAPe2>},
    {"IAT of state 2", &edit<&TVEF::IATe2>}, {"ECT of state 2", &edit<&TVEF::ECTe2>},
    {"custom factor 1", &edit<&TVEF::CFe>},  {"custom factor 2", &edit<&TVEF::CFe2>},
};

INSTANTIATE_TEST_SUITE_P(VEC, VEEmptyField, testing::ValuesIn(blueRows), qvtest::RowName{});

// A field holding only a space counts as filled, so no warning appears.
TEST_F(VECTest, BlanksAreNotEmpty) {
    qvtest::retype(VEF->VEVe2, QStringLiteral(" "));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(VEF->Warn->Text(), QString());
}

// ---- Arithmetic errors --------------------------------------------------------------------

TEST_F(VECTest, ZeroManifoldPressureOfState2StopsBeforeTheCustomRow) {
    // The first Calculate fills the grids, so finding them back at factors only shows that the
    // failing Calculate cleared them before the division error stopped it.
    qvtest::click(VEF->CalcB);
    // A new state 1 would show in the custom row if any of it were written before the error.
    qvtest::retype(VEF->VEVe1, QStringLiteral("3"));
    qvtest::retype(VEF->MAPe2, QStringLiteral("0"));
    qvtest::click(VEF->CalcB);
    // The expected string is the exact dialog text. The title row and factor columns survive, and
    // no warning appears because every field is filled.
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_EQ(customRow(), defaultCustomRow);
    EXPECT_EQ(gridRow(0), titles);
    EXPECT_EQ(gridRow(1), (QStringList{"", "2", "", "", "", "2", ""}));
    EXPECT_EQ(gridRow(21), (QStringList{"", "0", "", "", "", "0", ""}));
    EXPECT_EQ(VEF->Warn->Text(), QString());
}

TEST_F(VECTest, BothStatesWithoutAirIsAnInvalidOperation) {
    // With VE 0 on both sides both g/cyl values are 0, so the difference would be 0/0; CDiff stays
    // empty as it was before any calculation.
    qvtest::retype(VEF->VEVe1, QStringLiteral("0"));
    qvtest::retype(VEF->VEVe2, QStringLiteral("0"));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Invalid floating point operation.")});
    EXPECT_EQ(VEF->CDiff->Text(), QString());
}

TEST_F(VECTest, OverflowInATableRowKeepsTheRowsAbove) {
    // From factor 0.6 the charge of state 1 is cold enough for its grams to leave single
    // precision; the custom factor 0.986 still fits.
    qvtest::retype(VEF->VEVe1, QStringLiteral("3E38"));
    qvtest::retype(VEF->MAPe1, QStringLiteral("386"));
    qvtest::retype(VEF->VEVe2, QStringLiteral("3E38"));
    qvtest::retype(VEF->MAPe2, QStringLiteral("100"));
    qvtest::click(VEF->CalcB);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    EXPECT_FALSE(VEF->CDiff->Text().isEmpty());
    // Rows 1–14 (factors 2 down to 0.7) were completed before the overflow and keep their
    // differences.
    for (int row = 1; row <= 14; ++row) EXPECT_FALSE(VEF->Diff->Cells(0, row).isEmpty()) << row;
    // From row 15 on, both charge temps and the difference stay empty and only the factor remains.
    for (int row = 15; row <= TVEF::FactorRows; ++row) {
        const QStringList cells = gridRow(row);
        EXPECT_EQ(cells[0], QString()) << row;
        EXPECT_EQ(cells[3], QString()) << row;
        EXPECT_EQ(cells[6], QString()) << row;
        EXPECT_FALSE(cells[1].isEmpty()) << row;
    }
}

// ---- Temperature converter ----------------------------------------------------------------

struct ConvertRow {
    const char* name;
    ui::TLabeledEdit* TVEF::*field;
    const char* typed;
    const char* celsius;
    const char* fahrenheit;
    const char* kelvin;
};

QVTEST_PRINTS_NAME(ConvertRow);

class VEConverter : public VECTest, public testing::WithParamInterface<ConvertRow> {};

// Typing into one converter field rewrites the other two; for example, 273 K gives −0.15 °C and
// 31.73 °F. The typed field keeps focus and all three stay sky blue.
TEST_P(VEConverter, TypedFieldWritesTheOtherTwo) {
    const ConvertRow& r = GetParam();
    ui::TLabeledEdit* field = VEF->*r.field;
    qvtest::retype(field, QString::fromLatin1(r.typed));
    EXPECT_EQ(VEF->Ce1->Text(), QString::fromLatin1(r.celsius));
    EXPECT_EQ(VEF->Fe1->Text(), QString::fromLatin1(r.fahrenheit));
    EXPECT_EQ(VEF->Ke1->Text(), QString::fromLatin1(r.kelvin));
    EXPECT_TRUE(field->Focused());
    for (ui::TLabeledEdit* f : {VEF->Ce1, VEF->Fe1, VEF->Ke1}) EXPECT_EQ(f->Color(), ui::clSkyBlue);
}

// Results are rounded to at most three decimals with trailing zeros dropped; for example, 0 °F
// gives −17.778 °C and 255.372 K.
const ConvertRow convertRows[] = {
    {"boiling in C", &TVEF::Ce1, "100", "100", "212", "373.15"},
    {"freezing in C", &TVEF::Ce1, "0", "0", "32", "273.15"},
    {"body in C", &TVEF::Ce1, "37", "37", "98.6", "310.15"},
    {"boiling in F", &TVEF::Fe1, "212", "100", "212", "373.15"},
    {"zero F", &TVEF::Fe1, "0", "-17.778", "0", "255.372"},
    {"freezing in K", &TVEF::Ke1, "273", "-0.15", "31.73", "273"},
    {"absolute zero", &TVEF::Ke1, "0", "-273.15", "-459.67", "0"},
};

INSTANTIATE_TEST_SUITE_P(VEC, VEConverter, testing::ValuesIn(convertRows), qvtest::RowName{});

TEST_F(VECTest, ConverterDefaults) {
    EXPECT_EQ(VEF->Ce1->Text(), QStringLiteral("45"));
    EXPECT_EQ(VEF->Fe1->Text(), QStringLiteral("113"));
    EXPECT_EQ(VEF->Ke1->Text(), QStringLiteral("318.15"));
}

// Emptying a field clears only that field; the other two keep the values from the last number
// typed.
TEST_F(VECTest, EmptyingAConverterFieldChangesNothing) {
    qvtest::retype(VEF->Ce1, QStringLiteral("100"));
    qvtest::retype(VEF->Ce1, QString());
    EXPECT_EQ(VEF->Ce1->Text(), QString());
    EXPECT_EQ(VEF->Fe1->Text(), QStringLiteral("212"));
    EXPECT_EQ(VEF->Ke1->Text(), QStringLiteral("373.15"));
}

// The converter recalculates on each key: "5" °F shows −15 °C, and typing "0" after it makes 50
// °F, which gives 10 °C and 283.15 K.
TEST_F(VECTest, ConverterFollowsEveryKeystroke) {
    qvtest::retype(VEF->Fe1, QStringLiteral("5"));
    EXPECT_EQ(VEF->Ce1->Text(), QStringLiteral("-15"));
    qvtest::type(VEF->Fe1, QStringLiteral("0"));
    EXPECT_EQ(VEF->Ce1->Text(), QStringLiteral("10"));
    EXPECT_EQ(VEF->Ke1->Text(), QStringLiteral("283.15"));
}

// The minus sign and the decimal point are refused, so "-1.5" arrives as 15 °C, which is 59 °F.
TEST_F(VECTest, ConverterTakesOnlyDigits) {
    qvtest::retype(VEF->Ce1, QStringLiteral("-1.5"));
    EXPECT_EQ(VEF->Ce1->Text(), QStringLiteral("15"));
    EXPECT_EQ(VEF->Fe1->Text(), QStringLiteral("59"));
}

// Converter edits feed nothing into the comparison, so the custom row stays as it was before any
// Calculate.
TEST_F(VECTest, ConverterDoesNotTouchTheComparison) {
    qvtest::retype(VEF->Ce1, QStringLiteral("100"));
    EXPECT_EQ(customRow(), (QStringList{"", "0.986", "", "", "", "0.986", ""}));
}

// ---- Copy ---------------------------------------------------------------------------------

TEST_F(VECTest, CtrlCInDifferenceCopiesThreePercentages) {
    qvtest::click(VEF->CalcB);
    selectCells(VEF->Diff, 0, 1, 0, 3);
    qvtest::pressKey(VEF->Diff, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui::clipboard::text(), QStringLiteral("-5.68%\r\n-5.12%\r\n-4.53%"));
}

// A null copied value means the key press must leave Untouched on the clipboard.
struct GridCopyRow {
    const char* name;
    ui::TStringGrid* TVEF::*grid;
    ui::GridRect cells;
    Qt::KeyboardModifiers modifiers;
    const char* copied;
};

QVTEST_PRINTS_NAME(GridCopyRow);

class VEGridCopy : public VECTest, public testing::WithParamInterface<GridCopyRow> {};

TEST_P(VEGridCopy, CopiesWhatIsSelected) {
    const GridCopyRow& r = GetParam();
    qvtest::click(VEF->CalcB);
    ui::TStringGrid* grid = VEF->*r.grid;
    selectCells(grid, r.cells.Left, r.cells.Top, r.cells.Right, r.cells.Bottom);
    qvtest::pressKey(grid, Qt::Key_C, r.modifiers);
    EXPECT_EQ(ui::clipboard::text(), r.copied ? QString::fromLatin1(r.copied) : Untouched);
}

// Columns are joined with tabs and rows with CRLF. Ctrl with Shift or Alt still copies, while C
// alone or Shift+C copies nothing.
const GridCopyRow gridCopyRows[] = {
    {"state 1 three by two",
     &TVEF::VEG1,
     {0, 1, 2, 2},
     Qt::ControlModifier,
     "449.816680908\t2\t0.552503586\r\n441.761108398\t1.9\t0.562578619"},
    {"state 2 three by two",
     &TVEF::VEG2,
     {0, 20, 2, 21},
     Qt::ControlModifier,
     "0.759667873\t0.1\t327.149993896\r\n0.771724641\t0\t322.038879395"},
    {"state 2 with Ctrl Shift",
     &TVEF::VEG2,
     {1, 21, 2, 21},
     Qt::ControlModifier | Qt::ShiftModifier,
     "0\t322.038879395"},
    {"difference with Ctrl Alt",
     &TVEF::Diff,
     {0, 21, 0, 21},
     Qt::ControlModifier | Qt::AltModifier,
     "11.55%"},
    {"state 1 C without Ctrl", &TVEF::VEG1, {0, 1, 2, 2}, Qt::NoModifier, nullptr},
    {"difference Shift C", &TVEF::Diff, {0, 1, 0, 3}, Qt::ShiftModifier, nullptr},
};

INSTANTIATE_TEST_SUITE_P(VEC, VEGridCopy, testing::ValuesIn(gridCopyRows), qvtest::RowName{});

// The selection starts on row 1, below the titles. After a title cell is clicked, Ctrl+C leaves
// the clipboard empty rather than Untouched, so a copy ran but carried no title text.
TEST_F(VECTest, TitlesAreNeverSelected) {
    EXPECT_EQ(VEF->VEG1->Selection(), (ui::GridRect{0, 1, 0, 1}));
    clickCell(VEF->VEG1, 1, 0);
    qvtest::pressKey(VEF->VEG1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ui::clipboard::text(), QString());
}

// ---- The window ---------------------------------------------------------------------------

struct InputRow {
    const char* name;
    ui::TLabeledEdit* TVEF::*field;
    const char* label;
    const char* text;
    const char* textHint;
    const char* hint;
    bool digitsOnly;
};

QVTEST_PRINTS_NAME(InputRow);

class VEInputs : public VECTest, public testing::WithParamInterface<InputRow> {};

// Label captions are matched exactly, padding spaces included, together with the default text,
// text hint, hint, digit filter, colours and tab stop.
TEST_P(VEInputs, BlueFieldWithRedLabel) {
    const InputRow& r = GetParam();
    ui::TLabeledEdit* field = VEF->*r.field;
    EXPECT_EQ(field->EditLabel()->Caption(), QString::fromLatin1(r.label));
    EXPECT_EQ(field->Text(), QString::fromLatin1(r.text));
    EXPECT_EQ(field->TextHint(), QString::fromLatin1(r.textHint));
    EXPECT_EQ(field->Hint(), QString::fromLatin1(r.hint));
    EXPECT_EQ(field->NumbersOnly(), r.digitsOnly);
    EXPECT_EQ(field->Color(), ui::clAqua);
    EXPECT_EQ(field->EditLabel()->Font()->Color(), ui::clRed);
    EXPECT_FALSE(field->TabStop());
}

// These defaults are the inputs behind defaultCustomRow and the expected result rows; only the two
// VE fields accept non-digit keys.
const InputRow inputRows[] = {
    {"VEVe1", &TVEF::VEVe1, " VE (g*K/kPa)    ", "2.436523", "VE (g*K/kPa)", "(g*K/kPa) ", false},
    {"MAPe1", &TVEF::MAPe1, "  MAP (kPa)         ", "102", "MAP (kPa)", "(kPa) ", true},
    {"IATe1", &TVEF::IATe1, "     IAT (*F)          ", "60", "IAT (*F)", "", true},
    {"ECTe1", &TVEF::ECTe1, "    ECT (*F)                                         ", "205",
     "ECT (*F)", "", true},
    {"VEVe2", &TVEF::VEVe2, " VE  (g*K/kPa) ", "2.436523", "VE (g*K/kPa)", "", false},
    {"MAPe2", &TVEF::MAPe2, "   MAP (kPa)        ", "102", "MAP (kPa)", "", true},
    {"IATe2", &TVEF::IATe2, "     IAT (*F)          ", "120", "IAT (*F)", "", true},
    {"ECTe2", &TVEF::ECTe2, "     ECT (*F)          ", "212", "ECT (*F) ", "", true},
};

INSTANTIATE_TEST_SUITE_P(VEC, VEInputs, testing::ValuesIn(inputRows), qvtest::RowName{});

// Digits-only fields drop each refused key and keep the rest, so "1.5k" becomes 15 and "0.9" in a
// custom factor becomes 09, while a VE field keeps its decimal point.
TEST_F(VECTest, DigitsOnlyFieldsRefuseOtherKeys) {
    qvtest::retype(VEF->MAPe1, QStringLiteral("1.5k"));
    EXPECT_EQ(VEF->MAPe1->Text(), QStringLiteral("15"));
    qvtest::retype(VEF->CFe, QStringLiteral("0.9"));
    EXPECT_EQ(VEF->CFe->Text(), QStringLiteral("09"));
    qvtest::retype(VEF->VEVe1, QStringLiteral("2.5"));
    EXPECT_EQ(VEF->VEVe1->Text(), QStringLiteral("2.5"));
}

// Checks the fixed layout: captions, colours, which edits are read-only, the converter labels and
// the shape of the three grids.
TEST_F(VECTest, WindowAsLaidOut) {
    EXPECT_EQ(VEF->Caption(), QStringLiteral("VE Calculations"));
    EXPECT_TRUE(VEF->ShowHint());
    EXPECT_EQ(VEF->VEPC->PageCount(), 1);
    EXPECT_EQ(VEF->VEPC->ActivePage()->Caption(), QStringLiteral("Volumetric Efficiency"));
    EXPECT_EQ(VEF->CalcB->Caption(), QStringLiteral("Calculate"));
    EXPECT_EQ(VEF->CF1->Caption(), QStringLiteral("Custom Factor"));
    EXPECT_EQ(VEF->CF1->Font()->Color(), ui::clRed);
    EXPECT_EQ(VEF->TL->Caption(), QStringLiteral("Temperature Conversion"));
    for (ui::TEdit* result :
         {VEF->CTe1, VEF->CTe2, VEF->GCYLe1, VEF->GCYLe2, VEF->CDiff, VEF->Warn})
        EXPECT_TRUE(result->ReadOnly()) << result->Name().toStdString();
    EXPECT_EQ(VEF->CDiff->Color(), ui::clLime);
    EXPECT_EQ(VEF->Warn->Color(), ui::clInfoBk);
    for (ui::TEdit* factor : {VEF->CFe, VEF->CFe2}) {
        EXPECT_EQ(factor->Color(), ui::clAqua);
        EXPECT_TRUE(factor->NumbersOnly());
        EXPECT_FALSE(factor->ReadOnly());
    }
    const struct {
        ui::TLabeledEdit* field;
        const char* label;
        const char* hint;
    } converters[] = {{VEF->Ce1, "*C     ", "Celsius"},
                      {VEF->Fe1, "*F     ", "Fahrenheit"},
                      {VEF->Ke1, "*K     ", "Kelvin"}};
    for (const auto& c : converters) {
        EXPECT_EQ(c.field->EditLabel()->Caption(), QString::fromLatin1(c.label));
        EXPECT_EQ(c.field->EditLabel()->Color(), ui::clYellow);
        EXPECT_EQ(c.field->labelPosition(), ui::LabelPosition::lpLeft);
        EXPECT_EQ(c.field->Hint(), QString::fromLatin1(c.hint));
        EXPECT_TRUE(c.field->NumbersOnly());
    }
    for (ui::TStringGrid* grid : {VEF->VEG1, VEF->Diff, VEF->VEG2}) {
        // Each grid has 22 rows: one fixed title row and 21 factor rows.
        EXPECT_EQ(grid->RowCount(), 22);
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->FixedCols(), 0);
        EXPECT_FALSE(grid->TabStop());
        // Every row is in view.
        EXPECT_TRUE(grid->viewport()->rect().contains(
            grid->visualItemRect(grid->item(21, grid->ColCount() - 1))));
    }
    EXPECT_EQ(VEF->VEG1->ColCount(), 3);
    EXPECT_EQ(VEF->Diff->ColCount(), 1);
    EXPECT_EQ(VEF->VEG2->ColCount(), 3);
    EXPECT_EQ(VEF->VEG1->Color(), ui::clYellow);
    EXPECT_EQ(VEF->VEG2->Color(), ui::clYellow);
    EXPECT_EQ(VEF->Diff->Color(), ui::clLime);
    EXPECT_EQ(VEF->Diff->scrollBars(), ui::TStringGrid::ScrollStyle::ssNone);
}

// Hint text is what Qt shows as the widget's tooltip.
TEST_F(VECTest, HintsShowOnHover) {
    EXPECT_EQ(VEF->VEVe1->toolTip(), QStringLiteral("(g*K/kPa) "));
    EXPECT_EQ(VEF->Ke1->toolTip(), QStringLiteral("Kelvin"));
}

}  // namespace
