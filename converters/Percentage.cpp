#include "converters/Percentage.h"

TfPercentage* fPercentage = nullptr;

TfPercentage::TfPercentage(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfPercentage"), QStringLiteral("Percentage")) {
    loadDefinition();
}
