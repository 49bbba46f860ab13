#include "tools/IPConverter.h"

TfIPConverter* fIPConverter = nullptr;

TfIPConverter::TfIPConverter(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfIPConverter"), QStringLiteral("IPConverter")) {
    loadDefinition();
}
