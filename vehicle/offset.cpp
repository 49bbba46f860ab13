#include "vehicle/offset.h"

TOC* OC = nullptr;

TOC::TOC(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TOC"), QStringLiteral("offset")) {
    loadDefinition();
}
