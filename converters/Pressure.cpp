#include "converters/Pressure.h"

TPR* PR = nullptr;

TPR::TPR(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TPR"), QStringLiteral("Pressure")) {
    loadDefinition();
}
