#include "vehicle/AirVolumetric.h"

TAirVol* AirVol = nullptr;

TAirVol::TAirVol(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TAirVol"), QStringLiteral("AirVolumetric")) {
    loadDefinition();
}
