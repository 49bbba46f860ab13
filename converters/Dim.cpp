#include "converters/Dim.h"

TDimW* DimW = nullptr;

TDimW::TDimW(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TDimW"), QStringLiteral("Dim")) {
    loadDefinition();
}
