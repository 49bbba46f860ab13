/*
 * Builds the mass-flow window the same way as the length window. The constructor loads the form
 * and hands the fifteen edits, the tables from FlowMassFactors.inc and the reset callback to one
 * ConverterGroup. Each header handler forwards its edit to that group.
 */
#include "converters/FlowMass.h"

#include "converters/FlowMassFactors.inc"

// Starts null; ResetFlowMassFieldColors dereferences it.
TFlowM* FlowM = nullptr;

TFlowM::TFlowM(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TFlowM"), QStringLiteral("FlowMass")) {
    loadDefinition();
    group_ = conv::ConverterGroup::fromTable({eKgPH, eKgPM, eKgPS, eGrPH, eGrPM, eGrPS, ePPH, ePPM,
                                              ePPS, eOPH, eOPM, eOPS, eSPH, eSPM, eSPS},
                                             FlowMassFieldNames, FlowMassFactors,
                                             &ResetFlowMassFieldColors);
}

void TFlowM::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, eKgPH);
    QV_CONTROL(b, eKgPM);
    QV_CONTROL(b, eKgPS);
    QV_CONTROL(b, eGrPH);
    QV_CONTROL(b, eGrPM);
    QV_CONTROL(b, eGrPS);
    QV_CONTROL(b, ePPH);
    QV_CONTROL(b, ePPM);
    QV_CONTROL(b, ePPS);
    QV_CONTROL(b, eOPH);
    QV_CONTROL(b, eOPM);
    QV_CONTROL(b, eOPS);
    QV_CONTROL(b, eSPH);
    QV_CONTROL(b, eSPM);
    QV_CONTROL(b, eSPS);
    // The static text is bound but takes no part in the group.
    QV_CONTROL(b, StaticText1);
    QV_HANDLER(b, eKgPHChange);
    QV_HANDLER(b, eKgPMChange);
    QV_HANDLER(b, eKgPSChange);
    QV_HANDLER(b, eGrPHChange);
    QV_HANDLER(b, eGrPMChange);
    QV_HANDLER(b, eGrPSChange);
    QV_HANDLER(b, ePPHChange);
    QV_HANDLER(b, ePPMChange);
    QV_HANDLER(b, ePPSChange);
    QV_HANDLER(b, eOPHChange);
    QV_HANDLER(b, eOPMChange);
    QV_HANDLER(b, eOPSChange);
    QV_HANDLER(b, eSPHChange);
    QV_HANDLER(b, eSPMChange);
    QV_HANDLER(b, eSPSChange);
}

// Reaches the group through the global, not through a window it is given.
void ResetFlowMassFieldColors() {
    FlowM->converter().resetColors();
}
