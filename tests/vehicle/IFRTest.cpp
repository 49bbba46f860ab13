/*
 * Tests the injector flow window, where three inputs (rated pressure, rail pressure, rated flow)
 * and a button fill a 5 × 18 grid. Row 0 holds the titles, and columns 0 and 1 list manifold
 * pressure from 0 to 80 kPa in 5 kPa steps, in PSI and kPa. A calculation writes g/sec, lb/hr and
 * lb/min into columns 2 to 4 of rows 1 to 17. Lb/min is lb/hr / 60, and lb/hr stays close to flow
 * × sqrt((rail + manifold PSI) / rated). Later sections cover silent stops, arithmetic errors, and
 * Ctrl+C copying of the selected cells.
 */
#include <QFileInfo>
#include <ostream>

#include "TestSupport.h"
#include "ui/Clipboard.h"
#include "vehicle/IFR.h"

namespace {

// SetUp puts this text on the clipboard so that a key which does not copy can be told apart from
// one that does.
const QString Untouched = QStringLiteral("clipboard before the key");

using qvtest::cellCenter;
using qvtest::clickCell;
using qvtest::selectCells;

class IFRTest : public qvtest::WindowTest {
protected:
    void SetUp() override {
        create(IFRf);
        qvtest::showAndActivate(IFRf);
        ui::clipboard::setText(Untouched);
    }
    // Retypes the rated pressure, the rail pressure and the rated flow, in that order.
    void enter(const char* rated, const char* rail, const char* flow) {
        qvtest::retype(IFRf->eIRFP, QString::fromLatin1(rated));
        qvtest::retype(IFRf->eFRP, QString::fromLatin1(rail));
        qvtest::retype(IFRf->eIRFR, QString::fromLatin1(flow));
    }
    // Cells takes the column first and then the row; this returns columns 2 to 4 of the given row.
    QStringList flowRow(int row) const {
        return {IFRf->IFRc->Cells(2, row), IFRf->IFRc->Cells(3, row), IFRf->IFRc->Cells(4, row)};
    }
    // Collects every column's texts, titles and pressure columns included, so comparing two
    // snapshots catches a change in any cell.
    QStringList table() const {
        QStringList out;
        for (int col = 0; col < IFRf->IFRc->ColCount(); ++col) out << IFRf->IFRc->Cols(col);
        return out;
    }
    // Presses C on the grid itself with the given modifiers; other keys go through pressKey
    // directly.
    void copy(Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        qvtest::pressKey(IFRf->IFRc, Qt::Key_C, modifiers);
    }
};

// These are the results for the default inputs 43.5, 58 and 42. Row 1 is 0 kPa, so only the rail
// pressure counts, and 48.4982796 / 60 = 0.8083047 lb/min.
const QStringList row1 = {"6.1106753", "48.4982796", "0.8083047"};
const QStringList row2 = {"6.1487589", "48.8005333", "0.8133422"};
// Row 17 is 80 kPa, where 11.6032 PSI is added to the rail pressure.
const QStringList row17 = {"6.6940632", "53.1284218", "0.8854737"};
const QStringList emptyRow = {"", "", ""};

// ---- The manifold-pressure columns ------------------------------------------------------

struct PressureRow {
    const char* name;
    int row;
    const char* psi;
    const char* kpa;
};

QVTEST_PRINTS_NAME(PressureRow);

class FlowTablePressureColumns : public IFRTest, public testing::WithParamInterface<PressureRow> {};

// Columns 0 and 1 are filled as soon as the window opens, while the flow cells are still empty.
// PSI is kPa × 0.14504, so 25 kPa gives 3.626.
TEST_P(FlowTablePressureColumns, PsiAndKpaFromTheStart) {
    const PressureRow& r = GetParam();
    EXPECT_EQ(IFRf->IFRc->Cells(0, r.row), QString::fromLatin1(r.psi));
    EXPECT_EQ(IFRf->IFRc->Cells(1, r.row), QString::fromLatin1(r.kpa));
    EXPECT_EQ(flowRow(r.row), emptyRow);
}

// The button rewrites only columns 2 to 4.
TEST_P(FlowTablePressureColumns, CalculationLeavesThemAlone) {
    const PressureRow& r = GetParam();
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(IFRf->IFRc->Cells(0, r.row), QString::fromLatin1(r.psi));
    EXPECT_EQ(IFRf->IFRc->Cells(1, r.row), QString::fromLatin1(r.kpa));
}

const PressureRow pressureRows[] = {
    {"0 kPa", 1, "0", "0"},          {"5 kPa", 2, "0.7252", "5"},
    {"10 kPa", 3, "1.4504", "10"},   {"15 kPa", 4, "2.1756", "15"},
    {"20 kPa", 5, "2.9008", "20"},   {"25 kPa", 6, "3.626", "25"},
    {"30 kPa", 7, "4.3512", "30"},   {"35 kPa", 8, "5.0764", "35"},
    {"40 kPa", 9, "5.8016", "40"},   {"45 kPa", 10, "6.5268", "45"},
    {"50 kPa", 11, "7.252", "50"},   {"55 kPa", 12, "7.9772", "55"},
    {"60 kPa", 13, "8.7024", "60"},  {"65 kPa", 14, "9.4276", "65"},
    {"70 kPa", 15, "10.1528", "70"}, {"75 kPa", 16, "10.878", "75"},
    {"80 kPa", 17, "11.6032", "80"},
};

INSTANTIATE_TEST_SUITE_P(IFR, FlowTablePressureColumns, testing::ValuesIn(pressureRows),
                         qvtest::RowName{});

TEST_F(IFRTest, TitlesFromTheStart) {
    EXPECT_EQ(IFRf->IFRc->Rows(0),
              (QStringList{"MAP (PSI)", "MAP (kPa)", "G/SEC", "LB/HR", "LB/MIN"}));
}

// ---- The calculation --------------------------------------------------------------------

TEST_F(IFRTest, DefaultsShowSinglePrecisionDigits) {
    // Values carry single precision's digits, about eight significant ones. The titles survive the
    // calculation and no dialog appears.
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(flowRow(1), row1);
    EXPECT_EQ(flowRow(2), row2);
    EXPECT_EQ(flowRow(17), row17);
    EXPECT_EQ(IFRf->IFRc->Rows(0),
              (QStringList{"MAP (PSI)", "MAP (kPa)", "G/SEC", "LB/HR", "LB/MIN"}));
    EXPECT_TRUE(dialogs.calls.empty());
}

// Each row's g/sec must be strictly greater than the row above, from row 2 down to the last
// pressure row.
TEST_F(IFRTest, FlowGrowsWithManifoldPressure) {
    qvtest::click(IFRf->Button1);
    for (int row = 2; row <= TIFRf::PressureRows; ++row) {
        EXPECT_GT(IFRf->IFRc->Cells(2, row).toDouble(), IFRf->IFRc->Cells(2, row - 1).toDouble())
            << "row " << row;
    }
}

// The second calculation uses half the flow and must overwrite every value of the first rather
// than keep any of them.
TEST_F(IFRTest, CalculatingAgainRewritesTheFlows) {
    enter("43.5", "58", "84");
    qvtest::click(IFRf->Button1);
    enter("43.5", "58", "42");
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(flowRow(1), row1);
    EXPECT_EQ(flowRow(17), row17);
}

// "58 psi" does not parse, so the rail field keeps 58 and the second calculation repeats the first
// exactly.
TEST_F(IFRTest, TextThatDoesNotParseKeepsTheLastGoodValue) {
    qvtest::click(IFRf->Button1);
    qvtest::retype(IFRf->eFRP, QStringLiteral("58 psi"));
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(flowRow(1), row1);
    EXPECT_EQ(flowRow(17), row17);
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---- Empty and "0" fields: a silent stop ------------------------------------------------

struct StopRow {
    // A pointer to the TIFRf member being edited, applied to IFRf with ->*.
    const char* name;
    ui::TLabeledEdit* TIFRf::*field;
    const char* text;
};

QVTEST_PRINTS_NAME(StopRow);

class FlowTableSilentStop : public IFRTest, public testing::WithParamInterface<StopRow> {};

// The grid is filled from the defaults first. Other values are then entered, and one field is
// stopped with an empty text or an exact "0". The grid must still hold the defaults' results, not
// results for the new inputs.
TEST_P(FlowTableSilentStop, GridKeepsItsContents) {
    qvtest::click(IFRf->Button1);
    const QStringList before = table();
    enter("43.5", "58", "84");
    qvtest::retype(IFRf->*GetParam().field, QString::fromLatin1(GetParam().text));
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(table(), before);
    EXPECT_TRUE(dialogs.calls.empty());
}

// With no earlier calculation, a silent stop leaves the flow cells empty.
TEST_P(FlowTableSilentStop, GridStaysEmptyBeforeTheFirstCalculation) {
    qvtest::retype(IFRf->*GetParam().field, QString::fromLatin1(GetParam().text));
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(flowRow(1), emptyRow);
    EXPECT_EQ(flowRow(17), emptyRow);
}

const StopRow stopRows[] = {
    {"empty rated pressure", &TIFRf::eIRFP, ""}, {"empty rail pressure", &TIFRf::eFRP, ""},
    {"empty rated flow", &TIFRf::eIRFR, ""},     {"zero rated pressure", &TIFRf::eIRFP, "0"},
    {"zero rail pressure", &TIFRf::eFRP, "0"},   {"zero rated flow", &TIFRf::eIRFR, "0"},
};

INSTANTIATE_TEST_SUITE_P(IFR, FlowTableSilentStop, testing::ValuesIn(stopRows), qvtest::RowName{});

// "00" and "0.0" are not the exact text "0", so they are calculated. A zero flow gives zeros in
// every flow cell, with no dialog.
TEST_F(IFRTest, ZeroWrittenOtherwiseIsCalculated) {
    enter("43.5", "00", "0.0");
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(flowRow(1), (QStringList{"0", "0", "0"}));
    EXPECT_TRUE(dialogs.calls.empty());
}

// ---- Arithmetic errors ------------------------------------------------------------------

struct ErrorRow {
    const char* name;
    const char* rated;
    const char* rail;
    const char* error;
};

QVTEST_PRINTS_NAME(ErrorRow);

class FlowTableDivisionErrors : public IFRTest, public testing::WithParamInterface<ErrorRow> {};

// An arithmetic error clears the flow cells of every pressure row, even after a good calculation.
// The titles and pressure columns stay, and row 17's PSI cell is checked as a sample.
TEST_P(FlowTableDivisionErrors, LeaveOnlyTheTitles) {
    qvtest::click(IFRf->Button1);
    enter(GetParam().rated, GetParam().rail, "42");
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(dialogs.errors(), QStringList{QString::fromLatin1(GetParam().error)});
    EXPECT_EQ(IFRf->IFRc->Rows(0),
              (QStringList{"MAP (PSI)", "MAP (kPa)", "G/SEC", "LB/HR", "LB/MIN"}));
    for (int row = 1; row <= TIFRf::PressureRows; ++row) EXPECT_EQ(flowRow(row), emptyRow);
    EXPECT_EQ(IFRf->IFRc->Cells(0, 17), QStringLiteral("11.6032"));
}

// A rated pressure of 0.0 divides 58 by zero. With a rail pressure of "00" as well, row 1 is 0 / 0
// and only the invalid operation is reported.
const ErrorRow errorRows[] = {
    {"rated pressure 0.0", "0.0", "58", "Floating point division by zero."},
    {"rated and rail pressure zero", "0.0", "00", "Invalid floating point operation."},
};

INSTANTIATE_TEST_SUITE_P(IFR, FlowTableDivisionErrors, testing::ValuesIn(errorRows),
                         qvtest::RowName{});

// "psi" never parsed, so the rated pressure reads 0 and row 1 divides by zero.
TEST_F(IFRTest, RatedPressureThatNeverParsedIsZero) {
    enter("psi", "58", "42");
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point division by zero.")});
    EXPECT_EQ(flowRow(1), emptyRow);
}

// An error leaves nothing behind: the next good calculation refills the grid with the defaults'
// results.
TEST_F(IFRTest, NextGoodCalculationRefillsAfterAnError) {
    enter("0.0", "58", "42");
    qvtest::click(IFRf->Button1);
    enter("43.5", "58", "42");
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(flowRow(1), row1);
    EXPECT_EQ(flowRow(17), row17);
}

TEST_F(IFRTest, NegativeQuotientIsADomainErrorOfEachSuchRow) {
    // Below 35 kPa the manifold pressure does not make up for the rail pressure of -5 psi.
    enter("43.5", "-5", "42");
    qvtest::click(IFRf->Button1);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    // Rows 1 to 7 cover 0 to 30 kPa, at most 4.3512 PSI, so −5 plus the manifold pressure stays
    // negative. Each of those rows raises one root box and shows NAN in all three cells. At 35
    // kPa, 5.0764 − 5 is positive, so the rows from 8 on get real values.
    ASSERT_EQ(dialogs.calls.size(), 7u);
    for (const ui::DialogCall& call : dialogs.calls) {
        EXPECT_EQ(call.kind, ui::DialogCall::Kind::MessageBox);
        EXPECT_EQ(call.text, QStringLiteral("sqrt: DOMAIN error"));
        EXPECT_EQ(call.caption, program);
        EXPECT_EQ(call.icon, ui::BoxIcon::Error);
    }
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(flowRow(row), (QStringList{"NAN", "NAN", "NAN"}));
    for (int row = 8; row <= TIFRf::PressureRows; ++row) {
        EXPECT_NE(IFRf->IFRc->Cells(2, row), QStringLiteral("NAN")) << "row " << row;
        EXPECT_FALSE(IFRf->IFRc->Cells(2, row).isEmpty()) << "row " << row;
    }
}

TEST_F(IFRTest, OverflowStopsAtTheRowThatDoesNotFit) {
    // From 45 kPa the pounds per hour no longer fit single precision.
    enter("43.5", "58", "2.8E38");
    qvtest::click(IFRf->Button1);
    EXPECT_EQ(dialogs.errors(), QStringList{QStringLiteral("Floating point overflow.")});
    // At 40 kPa, 2.8E38 × sqrt(63.8016 / 43.5) ≈ 3.39E38, which still fits under single
    // precision's maximum of about 3.40E38. At 45 kPa the factor of about 1.218 pushes it past.
    // Rows 1 to 9 therefore keep their values, and the calculation stops with row 10 onward empty.
    for (int row = 1; row <= 9; ++row) EXPECT_FALSE(IFRf->IFRc->Cells(4, row).isEmpty()) << row;
    for (int row = 10; row <= TIFRf::PressureRows; ++row) EXPECT_EQ(flowRow(row), emptyRow) << row;
}

// ---- Copy -------------------------------------------------------------------------------

TEST_F(IFRTest, CtrlCCopiesTheSelectedRectangle) {
    qvtest::click(IFRf->Button1);
    // GridRect holds left column, top row, right column, bottom row. Cells are joined by tabs and
    // rows by CR LF, with no line break after the last row.
    selectCells(IFRf->IFRc, 2, 1, 4, 2);
    ASSERT_EQ(IFRf->IFRc->Selection(), (ui::GridRect{2, 1, 4, 2}));
    copy();
    EXPECT_EQ(
        ui::clipboard::text(),
        QStringLiteral("6.1106753\t48.4982796\t0.8083047\r\n6.1487589\t48.8005333\t0.8133422"));
}

TEST_F(IFRTest, SelectionMadeUpwardsCopiesTopToBottom) {
    qvtest::click(IFRf->Button1);
    // The drag runs from bottom right to top left, yet the copy still lists row 16 before row 17
    // and column 2 before column 3.
    selectCells(IFRf->IFRc, 3, 17, 2, 16);
    copy();
    EXPECT_EQ(ui::clipboard::text(),
              QStringLiteral("6.6590991\t52.8509254\r\n6.6940632\t53.1284218"));
}

TEST_F(IFRTest, OneCellCopiesItsTextAlone) {
    qvtest::click(IFRf->Button1);
    // A single cell copies with no tab and no line break.
    clickCell(IFRf->IFRc, 3, 17);
    copy();
    EXPECT_EQ(ui::clipboard::text(), QStringLiteral("53.1284218"));
}

TEST_F(IFRTest, OneColumnOfTwoRowsHasOneLineBreak) {
    qvtest::click(IFRf->Button1);
    selectCells(IFRf->IFRc, 4, 1, 4, 2);
    copy();
    EXPECT_EQ(ui::clipboard::text(), QStringLiteral("0.8083047\r\n0.8133422"));
}

TEST_F(IFRTest, EmptyCellsBeforeTheFirstCalculationKeepTheirSeparators) {
    // Before any calculation the cells are empty, but the separators are still written: two tabs
    // per row and one CR LF between the rows.
    selectCells(IFRf->IFRc, 2, 1, 4, 2);
    copy();
    EXPECT_EQ(ui::clipboard::text(), QStringLiteral("\t\t\r\n\t\t"));
}

TEST_F(IFRTest, OneEmptyCellCopiesAnEmptyText) {
    // A single empty cell copies as an empty text, which replaces Untouched on the clipboard.
    clickCell(IFRf->IFRc, 2, 1);
    copy();
    EXPECT_EQ(ui::clipboard::text(), QString());
}

TEST_F(IFRTest, FirstResultCellIsSelectedAtTheStart) {
    // The grid opens with column 2 of row 1, the first flow cell, selected.
    EXPECT_EQ(IFRf->IFRc->Selection(), (ui::GridRect{2, 1, 2, 1}));
}

TEST_F(IFRTest, DragOverTheTitlesKeepsThemOutOfTheSelection) {
    qvtest::click(IFRf->Button1);
    ui::TStringGrid* grid = IFRf->IFRc;
    // The press is on column 3 of row 2, the drag goes to column 4 of row 5 and then onto the
    // title corner (0, 0). The selection stays at the last cell outside the fixed area, so no
    // title is copied.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, cellCenter(grid, 3, 2));
    QTest::mouseMove(grid->viewport(), cellCenter(grid, 4, 5));
    QTest::mouseMove(grid->viewport(), cellCenter(grid, 0, 0));
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, cellCenter(grid, 0, 0));
    EXPECT_EQ(grid->Selection(), (ui::GridRect{3, 2, 4, 5}));
    copy();
    EXPECT_FALSE(ui::clipboard::text().contains(QStringLiteral("MAP")));
}

struct KeyRow {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool copies;
};

QVTEST_PRINTS_NAME(KeyRow);

class FlowTableCopyKeys : public IFRTest, public testing::WithParamInterface<KeyRow> {};

// C copies whenever Ctrl is held, whatever Shift or Alt add. C without Ctrl, and every other key,
// leave Untouched on the clipboard.
TEST_P(FlowTableCopyKeys, OnlyCWithCtrlCopies) {
    qvtest::click(IFRf->Button1);
    selectCells(IFRf->IFRc, 2, 1, 3, 1);
    qvtest::pressKey(IFRf->IFRc, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(ui::clipboard::text(),
              GetParam().copies ? QStringLiteral("6.1106753\t48.4982796") : Untouched);
    // No key moves the selection by searching the cells' texts.
    EXPECT_EQ(IFRf->IFRc->Selection(), (ui::GridRect{2, 1, 3, 1}));
}

const KeyRow keyRows[] = {
    {"Ctrl C", Qt::Key_C, Qt::ControlModifier, true},
    {"Ctrl Shift C", Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, true},
    {"Ctrl Alt C", Qt::Key_C, Qt::ControlModifier | Qt::AltModifier, true},
    {"C alone", Qt::Key_C, Qt::NoModifier, false},
    {"Shift C", Qt::Key_C, Qt::ShiftModifier, false},
    {"Alt C", Qt::Key_C, Qt::AltModifier, false},
    {"Ctrl X", Qt::Key_X, Qt::ControlModifier, false},
    {"Ctrl A", Qt::Key_A, Qt::ControlModifier, false},
    {"Ctrl Insert", Qt::Key_Insert, Qt::ControlModifier, false},
    {"digit 4", Qt::Key_4, Qt::NoModifier, false},
};

INSTANTIATE_TEST_SUITE_P(IFR, FlowTableCopyKeys, testing::ValuesIn(keyRows), qvtest::RowName{});

TEST_F(IFRTest, CopyKeepsTextsOutsideLatin1) {
    // setCells writes a cell directly, without a calculation. Text outside Latin-1 reaches the
    // clipboard unchanged.
    IFRf->IFRc->setCells(2, 1, QStringLiteral("\u2248 5 \u20ac"));
    clickCell(IFRf->IFRc, 2, 1);
    copy();
    EXPECT_EQ(ui::clipboard::text(), QStringLiteral("\u2248 5 \u20ac"));
}

TEST_F(IFRTest, CopyKeepsTextsNoCodePageHolds) {
    // 0xD800 is a lone surrogate, which is not valid UTF-16 on its own, yet the clipboard still
    // returns the exact QString.
    const QString cell = QString(QChar(0xD800)) + QStringLiteral("5");
    IFRf->IFRc->setCells(2, 1, cell);
    clickCell(IFRf->IFRc, 2, 1);
    copy();
    EXPECT_EQ(ui::clipboard::text(), cell);
}

TEST_F(IFRTest, GridSelectionTextOfARectangle) {
    // GridSelectionText and CopyGridSelectionToClipboard take the rectangle as an argument instead
    // of reading the grid's selection. The cells are written to columns 2 to 4 of rows 5 and 6.
    ui::TStringGrid* grid = IFRf->IFRc;
    const char* cells[2][3] = {{"a", "b", "c"}, {"d", "e", "f"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col)
            grid->setCells(2 + col, 5 + row, QString::fromLatin1(cells[row][col]));
    EXPECT_EQ(GridSelectionText(grid, {2, 5, 4, 6}), QStringLiteral("a\tb\tc\r\nd\te\tf"));
    EXPECT_EQ(GridSelectionText(grid, {3, 6, 3, 6}), QStringLiteral("e"));
    CopyGridSelectionToClipboard(grid, {2, 5, 3, 5});
    EXPECT_EQ(ui::clipboard::text(), QStringLiteral("a\tb"));
}

// ---- The window -------------------------------------------------------------------------

TEST_F(IFRTest, ClickFocusesTheGridThoughItIsNoTabStop) {
    // Focus starts on an input, so it is the click that must move focus to the grid.
    qvtest::focus(IFRf->eIRFP);
    clickCell(IFRf->IFRc, 2, 3);
    EXPECT_TRUE(IFRf->IFRc->Focused());
    EXPECT_FALSE(IFRf->IFRc->TabStop());
    EXPECT_EQ(IFRf->IFRc->focusPolicy(), Qt::ClickFocus);
}

// Selecting, double clicking, F2, typing and Return are all tried, and the cell keeps its
// calculated text.
TEST_F(IFRTest, CellsCannotBeEdited) {
    qvtest::click(IFRf->Button1);
    clickCell(IFRf->IFRc, 2, 1);
    QTest::mouseDClick(IFRf->IFRc->viewport(), Qt::LeftButton, {}, cellCenter(IFRf->IFRc, 2, 1));
    qvtest::pressKey(IFRf->IFRc, Qt::Key_F2);
    QTest::keyClicks(IFRf->IFRc, QStringLiteral("99"));
    qvtest::pressKey(IFRf->IFRc, Qt::Key_Return);
    EXPECT_EQ(IFRf->IFRc->Cells(2, 1), QStringLiteral("6.1106753"));
}

TEST_F(IFRTest, WindowAsLaidOut) {
    EXPECT_EQ(IFRf->Caption(), QStringLiteral("Injector Flow Calculation"));
    EXPECT_EQ(IFRf->eIRFP->EditLabel()->Caption(),
              QStringLiteral("Injector Rated Fuel Pressure (PSI):"));
    EXPECT_EQ(IFRf->eFRP->EditLabel()->Caption(), QStringLiteral("Fuel Rail Pressure (PSI):"));
    EXPECT_EQ(IFRf->eIRFR->EditLabel()->Caption(),
              QStringLiteral("Injector Rated Flow Rate (lb/hr):"));
    EXPECT_EQ(IFRf->eIRFP->Text(), QStringLiteral("43.5"));
    EXPECT_EQ(IFRf->eFRP->Text(), QStringLiteral("58"));
    EXPECT_EQ(IFRf->eIRFR->Text(), QStringLiteral("42"));
    EXPECT_EQ(IFRf->Button1->Caption(), QStringLiteral("Claculate"));
    ui::TStringGrid* grid = IFRf->IFRc;
    EXPECT_EQ(grid->ColCount(), 5);
    // The 18 rows are the title row plus the 17 pressure rows; the two fixed columns are PSI and
    // kPa.
    EXPECT_EQ(grid->RowCount(), 18);
    EXPECT_EQ(grid->FixedCols(), 2);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->FixedColor(), ui::clActiveBorder);
    EXPECT_TRUE(grid->Font()->bold());
    EXPECT_EQ(grid->scrollBars(), ui::TStringGrid::ScrollStyle::ssNone);
    // No scroll bars: every row and column is in view.
    const QRect view = grid->viewport()->rect();
    // QTableWidget::item takes the row first, unlike Cells, so item(17, 4) is the bottom-right
    // cell.
    EXPECT_TRUE(view.contains(grid->visualItemRect(grid->item(17, 4))));
}

}  // namespace
