/*
 * Builds the pressure window's converter group over its eight edits, with names and factors from
 * PressureFactors.inc and a write order for each source field. It also binds the edits and their
 * Change handlers. The handlers in the header send each edit's change to that group.
 */
#include "converters/Pressure.h"

#include "converters/PressureFactors.inc"

TPR* PR = nullptr;

TPR::TPR(QWidget* owner) : ui::Window(owner, QStringLiteral("TPR"), QStringLiteral("Pressure")) {
    loadDefinition();
    // Each order row, given in field order, lists the other seven fields once each.
    group_ = conv::ConverterGroup::fromTable(
        {eBAR, ePSI, eKPA, eIOM, eIOW, eATM, eCOM, eCOW}, PressureFieldNames, PressureFactors,
        // Each field writes the others in an order of its own.
        {
            {ePSI, eKPA, eIOM, eIOW, eATM, eCOM, eCOW},  // eBAR
            {eBAR, eKPA, eIOM, eIOW, eATM, eCOM, eCOW},  // ePSI
            {eBAR, ePSI, eIOM, eIOW, eATM, eCOM, eCOW},  // eKPA
            {eBAR, ePSI, eIOW, eKPA, eATM, eCOM, eCOW},  // eIOM
            {eBAR, ePSI, eIOM, eKPA, eATM, eCOM, eCOW},  // eIOW
            {eBAR, ePSI, eIOW, eKPA, eIOM, eCOM, eCOW},  // eATM
            {eBAR, ePSI, eIOW, eKPA, eIOM, eATM, eCOW},  // eCOM
            {eBAR, ePSI, eIOW, eKPA, eIOM, eATM, eCOM},  // eCOW
        },
        &ResetPressureFieldColors);
}

void TPR::bindComponents(ui::Binder& b) {
    QV_CONTROL(b, Shape1);
    QV_CONTROL(b, eBAR);
    QV_CONTROL(b, ePSI);
    QV_CONTROL(b, eKPA);
    QV_CONTROL(b, eIOM);
    QV_CONTROL(b, eIOW);
    QV_CONTROL(b, eATM);
    QV_CONTROL(b, eCOM);
    QV_CONTROL(b, eCOW);
    QV_HANDLER(b, eBARChange);
    QV_HANDLER(b, ePSIChange);
    QV_HANDLER(b, eKPAChange);
    QV_HANDLER(b, eIOMChange);
    QV_HANDLER(b, eIOWChange);
    QV_HANDLER(b, eATMChange);
    QV_HANDLER(b, eCOMChange);
    QV_HANDLER(b, eCOWChange);
}

// Reaches the group through the global PR, so it must not run while PR is still null.
void ResetPressureFieldColors() {
    PR->converter().resetColors();
}
