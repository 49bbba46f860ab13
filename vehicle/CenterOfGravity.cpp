#include "vehicle/CenterOfGravity.h"

TCOG* COG = nullptr;

TCOG::TCOG(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TCOG"), QStringLiteral("CenterOfGravity")) {
    loadDefinition();
}
