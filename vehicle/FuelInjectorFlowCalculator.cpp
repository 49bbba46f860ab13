#include "vehicle/FuelInjectorFlowCalculator.h"

TFIFC* FIFC = nullptr;

TFIFC::TFIFC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TFIFC"), QStringLiteral("FuelInjectorFlowCalculator")) {
    loadDefinition();
}
