#include "converters/Volume.h"

TVol* Vol = nullptr;

TVol::TVol(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TVol"), QStringLiteral("Volume")) {
    loadDefinition();
}
