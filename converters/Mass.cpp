#include "converters/Mass.h"

TMassF* MassF = nullptr;

TMassF::TMassF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TMassF"), QStringLiteral("Mass")) {
    loadDefinition();
}
