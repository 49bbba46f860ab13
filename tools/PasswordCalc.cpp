#include "tools/PasswordCalc.h"

TfPasswordCalc* fPasswordCalc = nullptr;

TfPasswordCalc::TfPasswordCalc(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfPasswordCalc"), QStringLiteral("PasswordCalc")) {
    loadDefinition();
}
