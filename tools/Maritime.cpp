#include "tools/Maritime.h"

TfMaritime* fMaritime = nullptr;

TfMaritime::TfMaritime(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfMaritime"), QStringLiteral("Maritime")) {
    loadDefinition();
}
