#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

// The arithmetic of the time window's calculators of travel time, distance and speed, of the
// great-circle flight distance and of acceleration. Every step is worked in the run time's
// checked extended precision, so a zero divisor raises its floating-point error from here.

// Metres in one distance unit and metres per second in one speed unit.
struct TravelUnits {
    long double metresPerDistanceUnit = 1;
    long double metresPerSecondPerSpeedUnit = 1;
};

// A travel time in whole hours, minutes and seconds.
struct TravelClock {
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;
};

// The time a distance takes at a speed, in whole seconds: truncated, but only after the binary
// fractions are rounded away (to the microsecond), so that a time that is whole does not lose a
// second. Nothing when the hours do not fit 32 bits.
std::optional<TravelClock> travelTime(long double distance, long double speed,
                                      const TravelUnits& units);

// The seconds of the hours, minutes and seconds texts, each read as a whole number by its
// leading digits (0 for none), the total counted in 64 bits. Nothing when one of them is beyond
// 32 bits.
std::optional<long double> travelSeconds(const QString& hours, const QString& minutes,
                                         const QString& seconds);

// What the distance and the speed buttons compute from the other field and the travel time.
using TravelFormula = double (*)(long double given, long double seconds, const TravelUnits& units);
// The distance covered at a speed in the seconds, rounded to one decimal.
double travelDistance(long double speed, long double seconds, const TravelUnits& units);
// The speed that covers a distance in the seconds, rounded to one decimal.
double travelSpeed(long double distance, long double seconds, const TravelUnits& units);

// The great-circle distance between two points in decimal degrees, north and east positive,
// by the window's own factors (69.16 miles and 111.302 km to the degree), each rounded to three
// decimals. Coordinates are taken as they are, with no range test.
struct FlightDistances {
    double miles = 0;
    double nauticalMiles = 0;
    double kilometres = 0;
};
FlightDistances flightDistance(double fromLatitude, double fromLongitude, double toLatitude,
                               double toLongitude);

// The speeds of a run in km/h, its time in seconds and the mass in kilograms.
struct AccelerationRun {
    double startSpeed = 0;
    double endSpeed = 0;
    double time = 0;
    double mass = 0;
};
// The acceleration in m/s² of the change of speed over the time.
double acceleration(const AccelerationRun& run);
// The nine result lines of the acceleration calculator for the run at the acceleration given
// (its own, or one typed instead): change of speed, time, acceleration, in g, distance, final
// speed, force, work and power.
QStringList accelerationLines(const AccelerationRun& run, double acceleration);
