#include "tools/LocationCard.h"

TfLC* fLC = nullptr;

TfLC::TfLC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfLC"), QStringLiteral("LocationCard")) {
    loadDefinition();
}
