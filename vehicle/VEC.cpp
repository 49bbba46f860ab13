#include "vehicle/VEC.h"

TVEF* VEF = nullptr;

TVEF::TVEF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TVEF"), QStringLiteral("VEC")) {
    loadDefinition();
}
