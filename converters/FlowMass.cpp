#include "converters/FlowMass.h"

TFlowM* FlowM = nullptr;

TFlowM::TFlowM(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TFlowM"), QStringLiteral("FlowMass")) {
    loadDefinition();
}
