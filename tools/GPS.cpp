#include "tools/GPS.h"

TfGPS* fGPS = nullptr;

TfGPS::TfGPS(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfGPS"), QStringLiteral("GPS")) {
    loadDefinition();
}
