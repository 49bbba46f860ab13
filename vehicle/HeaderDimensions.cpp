/*
 * Sizes the header primary pipe and the collector from four inputs on one click, keeping each step
 * in a float member. Double clicks on stroke and bore convert millimetres to inches while the main
 * window's DBL option is checked.
 */
#include "vehicle/HeaderDimensions.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"
#include "shell/QuilvaneMain.h"

TfHeaderDimensions* fHeaderDimensions = nullptr;

namespace {

// Pi over four, so bore squared times this is the area of the bore's circle.
constexpr float QuarterPi = 0.7853982f;
// Cubic inches to cubic centimetres, as the sizing rule has it (not 16.387064).
constexpr double CubicInchCc = 16.38;
// Divided by 10 in millimetresToInches to give inches per millimetre.
constexpr double InchesPerCm = 0.3937007874015748;

}  // namespace

TfHeaderDimensions::TfHeaderDimensions(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfHeaderDimensions"), QStringLiteral("HeaderDimensions")) {
    loadDefinition();
}

void TfHeaderDimensions::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, eStroke);
    QV_CONTROL(b, eBore);
    QV_CONTROL(b, eEVO);
    QV_CONTROL(b, ePeakPRPM);
    QV_CONTROL(b, eHeaderPD);
    QV_CONTROL(b, eHeaderPL);
    QV_CONTROL(b, eCollectorD);
    QV_CONTROL(b, eCollectorL);
    QV_CONTROL(b, bbCalcHeaderD);
    QV_HANDLER(b, bbCalcHeaderDClick);
    QV_HANDLER(b, eStrokeDblClick);
    QV_HANDLER(b, eBoreDblClick);
}

void TfHeaderDimensions::bbCalcHeaderDClick(QObject*) {
    eHeaderPD->Clear();
    eHeaderPL->Clear();
    eCollectorD->Clear();
    eCollectorL->Clear();
    // The outputs are already cleared, so an empty input leaves all four blank.
    for (ui::TLabeledEdit* input : {eStroke, eBore, eEVO, ePeakPRPM}) {
        if (input->Text().isEmpty()) return;
    }
    rt::tryParseFloat(eStroke->Text(), stroke_);
    rt::tryParseFloat(eBore->Text(), bore_);
    rt::tryParseFloat(eEVO->Text(), evo_);
    rt::tryParseFloat(ePeakPRPM->Text(), peakRpm_);

    // With evo 70, e_ is 290, and at 6000 RPM the pipe length is 850 × 290 / 6000 − 3 = 38.083.
    e_ = (rt::Ext(360.0f) - evo_).toFloat();
    sweptVolume_ = (rt::Ext(bore_) * bore_ * QuarterPi * stroke_).toFloat();
    pipeLength_ = (rt::Ext(850.0f) * e_ / peakRpm_ - 3.0f).toFloat();
    // The +3 undoes the −3 above. With bore 4 and stroke 3.48 the swept volume is 43.731, so the
    // area is 43.731 × 16.38 / 1027.08 = 0.6974. The pipe diameter is then √0.6974 × 2.1 = 1.754,
    // the collector 3.332 across and 19.042 long.
    const double area =
        (rt::Ext(sweptVolume_) * CubicInchCc / ((rt::Ext(pipeLength_) + 3.0f) * 25.0f)).toDouble();
    pipeDiameter_ = (rt::sqrt(area) * 2.1).toFloat();
    collectorDiameter_ = (rt::Ext(1.9) * pipeDiameter_).toFloat();
    collectorLength_ = (rt::Ext(0.5f) * pipeLength_).toFloat();

    eHeaderPD->setText(rt::floatText(rt::roundTo(pipeDiameter_, 3)));
    eHeaderPL->setText(rt::floatText(rt::roundTo(pipeLength_, 3)));
    eCollectorD->setText(rt::floatText(rt::roundTo(collectorDiameter_, 3)));
    eCollectorL->setText(rt::floatText(rt::roundTo(collectorLength_, 3)));
}

void TfHeaderDimensions::millimetresToInches(ui::TLabeledEdit* field) {
    if (field->Text().isEmpty() || !Main->DBL->Checked()) return;
    // Every double click converts again: nothing tells millimetres from inches.
    const double inches = (rt::Ext(rt::parseFloat(field->Text())) * InchesPerCm / 10).toDouble();
    field->setText(rt::floatText(inches));
}

void TfHeaderDimensions::eStrokeDblClick(QObject*) {
    millimetresToInches(eStroke);
}
void TfHeaderDimensions::eBoreDblClick(QObject*) {
    millimetresToInches(eBore);
}
