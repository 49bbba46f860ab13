#include "vehicle/IdealShiftPoints.h"

TSP* SP = nullptr;

TSP::TSP(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TSP"), QStringLiteral("IdealShiftPoints")) {
    loadDefinition();
}
