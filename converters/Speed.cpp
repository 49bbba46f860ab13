#include "converters/Speed.h"

TVelocityF* VelocityF = nullptr;

TVelocityF::TVelocityF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TVelocityF"), QStringLiteral("Speed")) {
    loadDefinition();
}
