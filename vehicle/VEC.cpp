/*
 * Compares two engine states: each state's intake and coolant temperatures give a charge
 * temperature, and its VE and MAP over that temperature give a g/cyl figure, with the percentage
 * by which state 1's differs from state 2's. CalcBClick parses ten fields into members, fills the
 * single result fields using each state's custom factor, then adds one grid row per factor from
 * 2.0 downward. A converter keeps Ce1, Fe1 and Ke1 in step, and each grid copies its selection on
 * the copy key.
 */
#include "vehicle/VEC.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"
#include "vehicle/IFR.h"

TVEF* VEF = nullptr;

namespace {

// Row n of the grids uses factor 2.0 − 0.1 × (n − 1): 2.0, 1.9, 1.8 and on.
constexpr float FirstFactor = 2.0f;
constexpr double FactorStep = 0.1;
constexpr double KelvinOffset = 273.15;
constexpr double FahrenheitPerCelsius = 1.8;
// Added to Fahrenheit and divided by 1.8 it gives kelvin: 32 °F gives 491.67 / 1.8 = 273.15.
constexpr double RankineOffset = 459.67;
constexpr float FreezingFahrenheit = 32;
constexpr int ResultDecimals = 9;
constexpr int PercentDecimals = 2;
constexpr int ConverterDecimals = 3;

// Fahrenheit to a difference in kelvin above freezing.
rt::Ext aboveFreezing(float fahrenheit) {
    // E.g. 212 °F: 180 / 9 × 5 = 100.
    return (rt::Ext(fahrenheit) - FreezingFahrenheit) / 9.0f * 5.0f;
}

// The intake temperature moved towards the coolant temperature by the factor, in kelvin.
float chargeTemperature(float intake, float coolant, float factor) {
    // The charge lies on the line from intake to coolant: factor 0 is the intake, 1 the coolant, 2
    // as far again. E.g. intake 86 °F (303.15 K), coolant 194 °F, factor 0.5: 303.15 + 60 × 0.5 =
    // 333.15 K.
    const rt::Ext intakeKelvin = aboveFreezing(intake) + KelvinOffset;
    const rt::Ext towardsCoolant = aboveFreezing(coolant) - aboveFreezing(intake);
    return (intakeKelvin + towardsCoolant * factor).toFloat();
}

float gramsPerCylinder(float ve, float map, float chargeTemp) {
    // VE × MAP over the charge temperature in kelvin, e.g. 80 × 100 / 400 = 20.
    return (rt::Ext(ve) * map / chargeTemp).toFloat();
}

float difference(float grams1, float grams2) {
    // State 1 against state 2 in percent: 22 against 20 gives (1.1 − 1) × 100 = 10.
    return ((rt::Ext(grams1) / grams2 - 1) * 100).toFloat();
}

QString resultText(float value) {
    return rt::floatText(rt::roundTo(value, ResultDecimals));
}

QString percentText(float value) {
    return rt::floatText(rt::roundTo(value, PercentDecimals)) + u'%';
}

QString converterText(rt::Ext value) {
    return rt::floatText(rt::roundTo(value.value(), ConverterDecimals));
}

}  // namespace

TVEF::TVEF(QWidget* owner) : ui::Window(owner, QStringLiteral("TVEF"), QStringLiteral("VEC")) {
    loadDefinition();
    InitVEGrids();
}

void TVEF::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, VEPC);
    QV_CONTROL(b, VETab);
    QV_CONTROL(b, VEVe1);
    QV_CONTROL(b, MAPe1);
    QV_CONTROL(b, IATe1);
    QV_CONTROL(b, ECTe1);
    QV_CONTROL(b, CalcB);
    QV_CONTROL(b, ECTe2);
    QV_CONTROL(b, IATe2);
    QV_CONTROL(b, MAPe2);
    QV_CONTROL(b, VEVe2);
    QV_CONTROL(b, VEG1);
    QV_CONTROL(b, Diff);
    QV_CONTROL(b, VEG2);
    QV_CONTROL(b, CF1);
    QV_CONTROL(b, CTe1);
    QV_CONTROL(b, CFe);
    QV_CONTROL(b, GCYLe1);
    QV_CONTROL(b, CDiff);
    QV_CONTROL(b, GCYLe2);
    QV_CONTROL(b, CFe2);
    QV_CONTROL(b, CTe2);
    QV_CONTROL(b, TL);
    QV_CONTROL(b, Ce1);
    QV_CONTROL(b, Fe1);
    QV_CONTROL(b, Ke1);
    QV_CONTROL(b, Warn);
    QV_HANDLER(b, CalcBClick);
    QV_HANDLER(b, Ce1Change);
    QV_HANDLER(b, Fe1Change);
    QV_HANDLER(b, Ke1Change);
    QV_HANDLER(b, VEG1KeyDown);
    QV_HANDLER(b, VEG2KeyDown);
    QV_HANDLER(b, DiffKeyDown);
}

void TVEF::InitVEGrids() {
    for (ui::TStringGrid* grid : {VEG1, VEG2, Diff}) {
        // Every column of the three grids is cleared before the headings of row 0 go back in.
        for (int col = 0; col < grid->ColCount(); ++col) grid->colsClear(col);
    }
    VEG1->setCells(0, 0, QStringLiteral("Charge Temp"));
    VEG1->setCells(1, 0, QStringLiteral("CT Factor"));
    VEG1->setCells(2, 0, QStringLiteral("g/cyl"));
    Diff->setCells(0, 0, QStringLiteral("Difference"));
    VEG2->setCells(0, 0, QStringLiteral("g/cyl"));
    VEG2->setCells(1, 0, QStringLiteral("CT Factor"));
    VEG2->setCells(2, 0, QStringLiteral("Charge Temp"));
    float factor = FirstFactor;
    for (int row = 1; row <= FactorRows; ++row) {
        // Labels are rounded to one decimal, as the factor loses exactness with each float step.
        const QString text = rt::floatText(rt::roundTo(factor, 1));
        VEG1->setCells(1, row, text);
        VEG2->setCells(1, row, text);
        // Stepped through Ext and back to float as rowFactor_ is in CalcBClick, so each label
        // matches the factor its row is worked with.
        factor = (rt::Ext(factor) - FactorStep).toFloat();
    }
}

void TVEF::CalcBClick(QObject*) {
    // Reset before the empty-field check, so every run's rows begin at 2.0.
    rowFactor_ = FirstFactor;
    for (ui::TEdit* field : std::initializer_list<ui::TEdit*>{IATe1, ECTe1, MAPe1, VEVe1, IATe2,
                                                              ECTe2, MAPe2, VEVe2, CFe, CFe2}) {
        // Any one empty field of the ten stops the run before anything is parsed, leaving the last
        // results in place.
        if (field->Text().isEmpty()) {
            Warn->setColor(ui::clRed);
            Warn->setText(QStringLiteral("Fill all blue fields"));
            return;
        }
    }
    Warn->Clear();
    Warn->setColor(ui::clInfoBk);

    rt::tryParseFloat(IATe1->Text(), state1_.intake);
    rt::tryParseFloat(ECTe1->Text(), state1_.coolant);
    rt::tryParseFloat(MAPe1->Text(), state1_.map);
    rt::tryParseFloat(VEVe1->Text(), state1_.ve);
    rt::tryParseFloat(IATe2->Text(), state2_.intake);
    rt::tryParseFloat(ECTe2->Text(), state2_.coolant);
    rt::tryParseFloat(MAPe2->Text(), state2_.map);
    rt::tryParseFloat(VEVe2->Text(), state2_.ve);
    rt::tryParseFloat(CFe->Text(), customFactor1_);
    rt::tryParseFloat(CFe2->Text(), customFactor2_);

    InitVEGrids();

    {
        // The single fields use each state's own custom factor; the grid rows below use one factor
        // for both states per row.
        const float temp1 = chargeTemperature(state1_.intake, state1_.coolant, customFactor1_);
        const float temp2 = chargeTemperature(state2_.intake, state2_.coolant, customFactor2_);
        const float grams1 = gramsPerCylinder(state1_.ve, state1_.map, temp1);
        const float grams2 = gramsPerCylinder(state2_.ve, state2_.map, temp2);
        const float diff = difference(grams1, grams2);
        CTe1->setText(resultText(temp1));
        CTe2->setText(resultText(temp2));
        GCYLe1->setText(resultText(grams1));
        GCYLe2->setText(resultText(grams2));
        CDiff->setText(percentText(diff));
    }

    for (int row = 1; row <= FactorRows; ++row) {
        const float temp1 = chargeTemperature(state1_.intake, state1_.coolant, rowFactor_);
        const float grams1 = gramsPerCylinder(state1_.ve, state1_.map, temp1);
        const float temp2 = chargeTemperature(state2_.intake, state2_.coolant, rowFactor_);
        const float grams2 = gramsPerCylinder(state2_.ve, state2_.map, temp2);
        const float diff = difference(grams1, grams2);
        // VEG2 mirrors VEG1: g/cyl first and charge temperature last, around the shared factor
        // column.
        VEG1->colsAdd(0, resultText(temp1));
        VEG1->colsAdd(2, resultText(grams1));
        VEG2->colsAdd(0, resultText(grams2));
        VEG2->colsAdd(2, resultText(temp2));
        Diff->colsAdd(0, percentText(diff));
        rowFactor_ = (rt::Ext(rowFactor_) - FactorStep).toFloat();
    }
}

void TVEF::Ce1Change(QObject*) {
    // The writes below reach the other fields' handlers, which stop here.
    if (!Ce1->Focused() || Ce1->Text().isEmpty()) return;
    rt::tryParseFloat(Ce1->Text(), celsius_);
    // E.g. 100 °C gives 212 °F and 373.15 K.
    Fe1->setText(converterText(rt::Ext(celsius_) * FahrenheitPerCelsius + FreezingFahrenheit));
    Ke1->setText(converterText(rt::Ext(celsius_) + KelvinOffset));
}

void TVEF::Fe1Change(QObject*) {
    if (!Fe1->Focused() || Fe1->Text().isEmpty()) return;
    rt::tryParseFloat(Fe1->Text(), fahrenheit_);
    Ce1->setText(converterText((rt::Ext(fahrenheit_) - FreezingFahrenheit) / FahrenheitPerCelsius));
    // E.g. 212 °F gives 100 °C and (212 + 459.67) / 1.8 = 373.15 K.
    Ke1->setText(converterText((rt::Ext(fahrenheit_) + RankineOffset) / FahrenheitPerCelsius));
}

void TVEF::Ke1Change(QObject*) {
    if (!Ke1->Focused() || Ke1->Text().isEmpty()) return;
    rt::tryParseFloat(Ke1->Text(), kelvin_);
    Ce1->setText(converterText(rt::Ext(kelvin_) - KelvinOffset));
    // E.g. 373.15 K gives 100 °C and 373.15 × 1.8 − 459.67 = 212 °F.
    Fe1->setText(converterText(rt::Ext(kelvin_) * FahrenheitPerCelsius - RankineOffset));
}

void TVEF::VEG1KeyDown(QObject*, quint16& Key, ui::ShiftState Shift) {
    // Each grid passes its own selection when isGridCopyKey accepts the key.
    if (isGridCopyKey(Key, Shift)) CopyGridSelectionToClipboard(VEG1, VEG1->Selection());
}

void TVEF::VEG2KeyDown(QObject*, quint16& Key, ui::ShiftState Shift) {
    if (isGridCopyKey(Key, Shift)) CopyGridSelectionToClipboard(VEG2, VEG2->Selection());
}

void TVEF::DiffKeyDown(QObject*, quint16& Key, ui::ShiftState Shift) {
    if (isGridCopyKey(Key, Shift)) CopyGridSelectionToClipboard(Diff, Diff->Selection());
}
