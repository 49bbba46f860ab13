#include "converters/Time.h"

TTimeF* TimeF = nullptr;

TTimeF::TTimeF(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TTimeF"), QStringLiteral("Time")) {
    loadDefinition();
}
