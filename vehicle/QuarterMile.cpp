#include "vehicle/QuarterMile.h"

TET* ET = nullptr;

TET::TET(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TET"), QStringLiteral("QuarterMile")) {
    loadDefinition();
}
