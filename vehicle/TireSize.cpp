#include "vehicle/TireSize.h"

TTireSize* TireSize = nullptr;

TTireSize::TTireSize(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TTireSize"), QStringLiteral("TireSize")) {
    loadDefinition();
}
