#include "vehicle/HorsePowerGain.h"

THPG* HPG = nullptr;

THPG::THPG(QWidget* owner)
    : ui::Window(owner, QStringLiteral("THPG"), QStringLiteral("HorsePowerGain")) {
    loadDefinition();
}
