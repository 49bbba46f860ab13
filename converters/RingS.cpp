/*
 * Defines the global window pointer and a constructor that only loads the definition.
 */
#include "converters/RingS.h"

TfRingS* fRingS = nullptr;

TfRingS::TfRingS(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfRingS"), QStringLiteral("RingS")) {
    loadDefinition();
}
