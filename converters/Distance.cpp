#include "converters/Distance.h"

TDistanceF* DistanceF = nullptr;

TDistanceF::TDistanceF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TDistanceF"), QStringLiteral("Distance")) {
    loadDefinition();
}
