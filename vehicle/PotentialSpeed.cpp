#include "vehicle/PotentialSpeed.h"

TVPS* VPS = nullptr;

TVPS::TVPS(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TVPS"), QStringLiteral("PotentialSpeed")) {
    loadDefinition();
}
