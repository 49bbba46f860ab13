#pragma once

#include <QString>

// Deployment settings of the prayer tools, kept in an INI file in the user's configuration
// folder: the geolocation service (GeolocationEndpoint, GeolocationAccessKey; no built-in
// values) and the city database used when the current folder has none (CityDatabase).
struct ToolSettings {
    QString geolocationEndpoint;
    QString geolocationAccessKey;
    QString cityDatabase;
};

// ~/.config/Quilvane/Quilvane.ini, or the file set by setToolSettingsFile.
QString toolSettingsFile();
// Another settings file (tests); an empty path restores the default.
void setToolSettingsFile(const QString& path);
// The settings as the file holds them now; CityDatabase defaults to world.db beside the
// program.
ToolSettings readToolSettings();
