#include "vehicle/IFR.h"

TIFRf* IFRf = nullptr;

TIFRf::TIFRf(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TIFRf"), QStringLiteral("IFR")) {
    loadDefinition();
}
