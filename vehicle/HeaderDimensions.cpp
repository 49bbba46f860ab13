#include "vehicle/HeaderDimensions.h"

TfHeaderDimensions* fHeaderDimensions = nullptr;

TfHeaderDimensions::TfHeaderDimensions(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfHeaderDimensions"), QStringLiteral("HeaderDimensions")) {
    loadDefinition();
}
