/*
 * Computes road speed from engine speed, tyre diameter and two ratios when bCPS is clicked, and
 * clicks it again as the user edits any of the four inputs. The inputs are parsed into the
 * window's four doubles, and the results go only to the KMH and MPH edits.
 */
#include "vehicle/PotentialSpeed.h"

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

TVPS* VPS = nullptr;

TVPS::TVPS(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TVPS"), QStringLiteral("PotentialSpeed")) {
    loadDefinition();
}

void TVPS::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, Shape2);
    QV_CONTROL(b, ERPMt);
    QV_CONTROL(b, ERPM);
    QV_CONTROL(b, Label1);
    QV_CONTROL(b, ETD);
    QV_CONTROL(b, Label2);
    QV_CONTROL(b, ERG);
    QV_CONTROL(b, Label3);
    QV_CONTROL(b, Label5);
    QV_CONTROL(b, ETGR);
    QV_CONTROL(b, Label4);
    QV_CONTROL(b, KMH);
    QV_CONTROL(b, Label6);
    QV_CONTROL(b, Label8);
    QV_CONTROL(b, MPH);
    QV_CONTROL(b, Label7);
    QV_CONTROL(b, bCPS);
    QV_HANDLER(b, bCPSClick);
    QV_HANDLER(b, ERPMChange);
    QV_HANDLER(b, ETDChange);
    QV_HANDLER(b, ERGChange);
    QV_HANDLER(b, ETGRChange);
}

void TVPS::bCPSClick(QObject*) {
    KMH->Clear();
    MPH->Clear();
    const std::initializer_list<ui::TEdit*> inputs{ERPM, ETD, ERG, ETGR};
    // Any empty input, or any input that is exactly "0", stops here and leaves both results
    // cleared.
    for (ui::TEdit* field : inputs) {
        if (field->Text().isEmpty()) return;
    }
    for (ui::TEdit* field : inputs) {
        if (field->Text() == QStringLiteral("0")) return;
    }
    rt::tryParseFloat(ERPM->Text(), Rpm);
    rt::tryParseFloat(ETD->Text(), TireDiameter);
    rt::tryParseFloat(ERG->Text(), RearRatio);
    rt::tryParseFloat(ETGR->Text(), GearRatio);

    // Example: 3360 rpm, diameter 25, rear ratio 2.5 and gear ratio 1 give 84000 / 840 = 100 mph
    // and 160.934 km/h.
    const rt::Ext speed = (rt::Ext(Rpm) * TireDiameter) / (rt::Ext(RearRatio) * GearRatio * 336.0f);
    MPH->setText(rt::floatText(rt::roundTo(speed.value(), 3)));
    KMH->setText(rt::floatText(rt::roundTo((speed * 1.609344L).value(), 3)));
}

void TVPS::recalculateFrom(ui::TEdit* field) {
    // Only a focused field triggers the click, so text set by code does not recalculate. Emptying
    // a field leaves the last results in place.
    if (field->Focused() && !field->Text().isEmpty()) bCPS->Click();
}

void TVPS::ERPMChange(QObject*) {
    recalculateFrom(ERPM);
}
void TVPS::ETDChange(QObject*) {
    recalculateFrom(ETD);
}
void TVPS::ERGChange(QObject*) {
    recalculateFrom(ERG);
}
void TVPS::ETGRChange(QObject*) {
    recalculateFrom(ETGR);
}
