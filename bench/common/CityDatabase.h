#pragma once

#include <QString>
#include <functional>

namespace bench {

// One row of the city database's table.
struct CityPlace {
    QString country;
    QString city;
    double latitude = 0;
    double longitude = 0;
};

// Writes a city database laid out as the shipped world.db (one table, no index) at path, with
// the places that place(i) gives for i from 0 to count - 1. False when it cannot be written.
bool writeCityDatabase(const QString& path, int count, const std::function<CityPlace(int)>& place);

}  // namespace bench
