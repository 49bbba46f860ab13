#include "converters/TemperatureConversion.h"

TTC* TC = nullptr;

TTC::TTC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TTC"), QStringLiteral("TemperatureConversion")) {
    loadDefinition();
}
