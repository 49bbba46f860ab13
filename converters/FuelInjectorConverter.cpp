#include "converters/FuelInjectorConverter.h"

TFIVC* FIVC = nullptr;

TFIVC::TFIVC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TFIVC"), QStringLiteral("FuelInjectorConverter")) {
    loadDefinition();
}
