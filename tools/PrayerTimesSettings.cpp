#include "tools/PrayerTimesSettings.h"

TfSettings* fSettings = nullptr;

TfSettings::TfSettings(QWidget* owner)
    : ui::Window(owner, QStringLiteral("TfSettings"), QStringLiteral("PrayerTimesSettings")) {
    loadDefinition();
}
