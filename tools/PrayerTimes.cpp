#include "tools/PrayerTimes.h"

TfMPT* fMPT = nullptr;

TfMPT::TfMPT(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfMPT"), QStringLiteral("PrayerTimes")) {
    loadDefinition();
}
