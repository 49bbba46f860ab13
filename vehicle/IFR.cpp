/*
 * Builds an injector flow table over manifold pressure and copies grid selections as tab-separated
 * text. The constructor writes the header row and fills the kPa and psi columns once. Button1Click
 * refills the three flow columns from rated pressure, rail pressure and rated flow. Ctrl+C on the
 * grid sends the selected cells to the clipboard.
 */
#include "vehicle/IFR.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"
#include "ui/Clipboard.h"

TIFRf* IFRf = nullptr;

namespace {

constexpr int KpaStep = 5;
// Pounds per square inch in one kilopascal, the window's own rounded factor (0.1450377...).
constexpr double PsiPerKpa = 0.14504;
// Grams in one pound, the window's own rounded factor (a pound is 453.59237 g).
constexpr double GramsPerPound = 453.6;
// Pounds per hour for one gram per second, the window's own factor (3600 / 453.59237 is
// 7.9366414...).
constexpr double PoundsPerHourPerGramPerSecond = 7.9366479;
constexpr int FlowDecimals = 7;

// Columns of the flow table.
constexpr int PsiCol = 0;
constexpr int KpaCol = 1;
constexpr int GramsPerSecondCol = 2;
constexpr int PoundsPerHourCol = 3;
constexpr int PoundsPerMinuteCol = 4;

// Every flow cell is rounded to seven decimals before formatting.
QString flowText(float value) {
    return rt::floatText(rt::roundTo(value, FlowDecimals));
}

}  // namespace

TIFRf::TIFRf(QWidget* owner) : ui::Window(owner, QStringLiteral("TIFRf"), QStringLiteral("IFR")) {
    loadDefinition();
    IFRc->setCells(PsiCol, 0, QStringLiteral("MAP (PSI)"));
    IFRc->setCells(KpaCol, 0, QStringLiteral("MAP (kPa)"));
    IFRc->setCells(GramsPerSecondCol, 0, QStringLiteral("G/SEC"));
    IFRc->setCells(PoundsPerHourCol, 0, QStringLiteral("LB/HR"));
    IFRc->setCells(PoundsPerMinuteCol, 0, QStringLiteral("LB/MIN"));
    for (int row = 1; row <= PressureRows; ++row) {
        // Row r stands for 5 × (r − 1) kPa, so row 1 is 0 kPa and row 2 is 5 kPa, shown as 0.7252
        // psi.
        const int kpa = KpaStep * (row - 1);
        IFRc->setCells(KpaCol, row, rt::intText(kpa));
        IFRc->setCells(PsiCol, row, rt::floatText((rt::Ext(kpa) * PsiPerKpa).toDouble()));
    }
}

void TIFRf::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, eIRFP);
    QV_CONTROL(b, eFRP);
    QV_CONTROL(b, eIRFR);
    QV_CONTROL(b, Button1);
    QV_CONTROL(b, IFRc);
    QV_HANDLER(b, Button1Click);
    QV_HANDLER(b, IFRcKeyDown);
}

void TIFRf::Button1Click(QObject*) {
    const std::initializer_list<ui::TLabeledEdit*> inputs{eIRFP, eFRP, eIRFR};
    for (ui::TLabeledEdit* field : inputs) {
        if (field->Text().isEmpty()) return;
    }
    // An empty field, or one reading exactly 0, ends the click before anything in the grid
    // changes.
    for (ui::TLabeledEdit* field : inputs) {
        if (field->Text() == QStringLiteral("0")) return;
    }
    rt::tryParseFloat(eIRFP->Text(), ratedPressure_);
    rt::tryParseFloat(eFRP->Text(), railPressure_);
    rt::tryParseFloat(eIRFR->Text(), ratedFlow_);

    // Only the flow columns are cleared; the pressure columns keep what the constructor wrote.
    IFRc->colsClear(GramsPerSecondCol);
    IFRc->colsClear(PoundsPerHourCol);
    IFRc->colsClear(PoundsPerMinuteCol);
    IFRc->setCells(GramsPerSecondCol, 0, QStringLiteral("G/SEC"));
    IFRc->setCells(PoundsPerHourCol, 0, QStringLiteral("LB/HR"));
    IFRc->setCells(PoundsPerMinuteCol, 0, QStringLiteral("LB/MIN"));

    for (int row = 1; row <= PressureRows; ++row) {
        const int kpa = KpaStep * (row - 1);
        // The manifold pressure adds to the rail pressure that the injector works against.
        const double ratio =
            ((rt::Ext(kpa) * PsiPerKpa + railPressure_) / ratedPressure_).toDouble();
        // The rated flow is scaled as pounds per hour, so × 453.6 / 3600 gives grams per second.
        // Rated 43.5 psi, rail 43.5 and flow 30 at 0 kPa give ratio 1, 3.78 g/s, 30.0005 lb/hr and
        // 0.5000088 lb/min, each narrowed to float.
        gramsPerSecond_ = (rt::sqrt(ratio) * ratedFlow_ * GramsPerPound / 3600).toFloat();
        poundsPerHour_ = (rt::Ext(gramsPerSecond_) * PoundsPerHourPerGramPerSecond).toFloat();
        poundsPerMinute_ = (rt::Ext(poundsPerHour_) / 60).toFloat();
        IFRc->setCells(GramsPerSecondCol, row, flowText(gramsPerSecond_));
        IFRc->setCells(PoundsPerHourCol, row, flowText(poundsPerHour_));
        IFRc->setCells(PoundsPerMinuteCol, row, flowText(poundsPerMinute_));
    }
}

void TIFRf::IFRcKeyDown(QObject*, quint16& Key, ui::ShiftState Shift) {
    if (isGridCopyKey(Key, Shift)) CopyGridSelectionToClipboard(IFRc, IFRc->Selection());
}

bool isGridCopyKey(quint16 key, ui::ShiftState shift) {
    // Only Ctrl is tested, so other modifiers held with it still count, as with Ctrl+Shift+C.
    return key == 'C' && shift.testFlag(ui::ssCtrl);
}

// Walks the inclusive rectangle row by row, joining cells with tabs and rows with CR LF, with no
// separator after the last cell or row. A two-by-two selection a, b, c, d gives a, tab, b, CR LF,
// c, tab, d.
QString GridSelectionText(const ui::TStringGrid* grid, const ui::GridRect& rect) {
    QString out;
    for (int row = rect.Top; row <= rect.Bottom; ++row) {
        for (int col = rect.Left; col <= rect.Right; ++col) {
            out += grid->Cells(col, row);
            if (col < rect.Right) out += u'\t';
        }
        if (row < rect.Bottom) out += QStringLiteral("\r\n");
    }
    return out;
}

void CopyGridSelectionToClipboard(const ui::TStringGrid* grid, const ui::GridRect& rect) {
    ui::clipboard::setText(GridSelectionText(grid, rect));
}
