/*
 * Finds the settings file and reads the deployment settings from it: a path given to
 * setToolSettingsFile overrides the default INI file in the generic configuration folder, and
 * readToolSettings trims each value, falling back to world.db in the program folder when
 * CityDatabase is empty.
 */
#include "tools/ToolSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "shell/QuilvaneMain.h"

namespace {

// The override path lives in this function-local static; empty means the default file is used.
QString& chosenFile() {
    static QString path;
    return path;
}

QString programFolder() {
    if (!ExeFolder.isEmpty()) return QDir::fromNativeSeparators(ExeFolder);
    // The slash is added so a file name can be appended directly.
    return QCoreApplication::applicationDirPath() + u'/';
}

}  // namespace

QString toolSettingsFile() {
    if (!chosenFile().isEmpty()) return chosenFile();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quilvane/Quilvane.ini");
}

void setToolSettingsFile(const QString& path) {
    chosenFile() = path;
}

ToolSettings readToolSettings() {
    QSettings file(toolSettingsFile(), QSettings::IniFormat);
    ToolSettings s;
    s.geolocationEndpoint = file.value(QStringLiteral("GeolocationEndpoint")).toString().trimmed();
    s.geolocationAccessKey =
        file.value(QStringLiteral("GeolocationAccessKey")).toString().trimmed();
    s.cityDatabase = file.value(QStringLiteral("CityDatabase")).toString().trimmed();
    // The value is trimmed first, so a whitespace-only CityDatabase also gets this default.
    if (s.cityDatabase.isEmpty()) s.cityDatabase = programFolder() + QStringLiteral("world.db");
    return s;
}
