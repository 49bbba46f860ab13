/*
 * Estimates horsepower after adding blower boost and converts airflow between five units. Typing
 * in either boost field clicks the button again through recalculateFrom. Typing in any airflow
 * field rewrites the other four through convertAirflow. Each path acts only for the focused field,
 * so the program's own writes do not start a further round.
 */
#include "vehicle/HorsePowerGain.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

THPG* HPG = nullptr;

namespace {

// Standard atmosphere in psi.
constexpr double StandardAtmosphere = 14.696;

// Airflow per horsepower, in the order of the converter row: horsepower, cubic feet per
// minute, pounds per minute, cubic metres per second, kilograms per second. The first two
// are single-precision constants, the others double.
constexpr std::array<long double, THPG::AirflowUnits> AirflowPerHorsepower = {
    1.0f, 1.5f, 0.12105, 0.0007079255, 0.00091704545};

}  // namespace

THPG::THPG(QWidget* owner)
    : ui::Window(owner, QStringLiteral("THPG"), QStringLiteral("HorsePowerGain")) {
    loadDefinition();
}

void THPG::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, ePBP);
    QV_CONTROL(b, ePBHP);
    QV_CONTROL(b, eCHP);
    QV_CONTROL(b, bCBHP);
    QV_CONTROL(b, leHP);
    QV_CONTROL(b, leCFMin);
    QV_CONTROL(b, lePoundsMin);
    QV_CONTROL(b, leCMSec);
    QV_CONTROL(b, leKGSec);
    QV_HANDLER(b, bCBHPClick);
    QV_HANDLER(b, ePBPChange);
    QV_HANDLER(b, ePBHPChange);
    QV_HANDLER(b, leHPChange);
    QV_HANDLER(b, leCFMinChange);
    QV_HANDLER(b, lePoundsMinChange);
    QV_HANDLER(b, leCMSecChange);
    QV_HANDLER(b, leKGSecChange);
}

// Boost adds to one atmosphere and power scales with the pressure ratio: 7.348 psi on 300 hp gives
// 22.044 / 14.696 × 300 = 450, shown to three decimals.
void THPG::bCBHPClick(QObject*) {
    eCHP->Clear();
    if (ePBP->Text().isEmpty() || ePBHP->Text().isEmpty()) return;
    rt::tryParseFloat(ePBP->Text(), blowerPressure_);
    rt::tryParseFloat(ePBHP->Text(), presentHorsepower_);
    const rt::Ext revised =
        (rt::Ext(blowerPressure_) + StandardAtmosphere) * presentHorsepower_ / StandardAtmosphere;
    eCHP->setText(rt::floatText(rt::roundTo(revised.value(), 3)));
}

void THPG::recalculateFrom(ui::TLabeledEdit* input) {
    // Emptying a field does not click, so eCHP keeps the last estimate until the next non-empty
    // edit.
    if (input->Focused() && !input->Text().isEmpty()) bCBHP->Click();
}

void THPG::ePBPChange(QObject*) {
    recalculateFrom(ePBP);
}
void THPG::ePBHPChange(QObject*) {
    recalculateFrom(ePBHP);
}

std::array<ui::TLabeledEdit*, THPG::AirflowUnits> THPG::airflowFields() const {
    return {leHP, leCFMin, lePoundsMin, leCMSec, leKGSec};
}

void THPG::convertAirflow(int edited) {
    const auto fields = airflowFields();
    ui::TLabeledEdit* source = fields[edited];
    // The writes below reach the other fields' handlers, which stop here.
    if (!source->Focused()) return;
    if (source->Text().isEmpty()) return;
    // Only the edited unit's slot is refreshed, and the loop reads that slot alone.
    rt::tryParseFloat(source->Text(), airflow_[edited]);
    for (int i = 0; i < AirflowUnits; ++i) {
        if (i == edited) continue;
        // The value is taken back to horsepower, then out to unit i. For example, 150 cubic feet
        // per minute gives 100 hp, 12.105 pounds per minute, 0.070793 cubic metres per second and
        // 0.091705 kilograms per second after rounding to six places.
        const rt::Ext value =
            rt::Ext(airflow_[edited]) / AirflowPerHorsepower[edited] * AirflowPerHorsepower[i];
        fields[i]->setText(rt::floatText(rt::roundTo(value.value(), 6)));
    }
}

// Each handler passes its field's index in airflowFields, which must match the order of the factor
// table.
void THPG::leHPChange(QObject*) {
    convertAirflow(0);
}
void THPG::leCFMinChange(QObject*) {
    convertAirflow(1);
}
void THPG::lePoundsMinChange(QObject*) {
    convertAirflow(2);
}
void THPG::leCMSecChange(QObject*) {
    convertAirflow(3);
}
void THPG::leKGSecChange(QObject*) {
    convertAirflow(4);
}
