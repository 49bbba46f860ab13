/*
 * Works out the time window's travel, flight and acceleration results in functions that share no
 * state. Every value is lifted into Ext, the run time's extended type, for each step and brought
 * back to double or long double at the end. travelTime splits its result into hours, minutes and
 * seconds with floorDiv and two range guards. travelDistance, travelSpeed and flightDistance round
 * through the local rounded helper. accelerationLines recomputes the change of speed with the same
 * speedChange that acceleration uses.
 */
#include "converters/TravelCalc.h"

#include <algorithm>
#include <limits>

#include "runtime/Ext.h"
#include "runtime/FloatText.h"
#include "runtime/Parse.h"
#include "runtime/Rounding.h"

using rt::Ext;

namespace {

bool fitsInt32(qint64 v) {
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The platform's division rounds toward zero; a split of a time wants the floor.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    // For -7 / 3 the platform gives -2 with remainder -1; the remainder is not zero and the signs
    // differ, so the result is -3, the floor.
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Rounded to k decimals and stored as a double.
double rounded(Ext x, int decimals) {
    return Ext(rt::roundTo(x.value(), decimals)).toDouble();
}

// The change of speed in km/h.
double speedChange(const AccelerationRun& run) {
    return (Ext(run.endSpeed) - run.startSpeed).toDouble();
}

}  // namespace

std::optional<TravelClock> travelTime(long double distance, long double speed,
                                      const TravelUnits& units) {
    // Distance in metres over speed in metres per second gives seconds, and over 3600 gives hours.
    // For 100 km (1000 m each) at 60 km/h (1000/3600 m/s each) that is 100000 / 16.67 / 3600 =
    // 1.667 hours.
    const Ext hours = Ext(distance) * units.metresPerDistanceUnit /
                      (Ext(speed) * units.metresPerSecondPerSpeedUnit) / 3600;
    const Ext seconds = hours * 3600;
    // Hours must fit 32 bits.
    constexpr long double limit = 2147483648.0L * 3600;
    // The test is written negated so that a NaN, which fails both comparisons, is rejected too.
    if (!(seconds.value() < limit && seconds.value() >= -limit)) return std::nullopt;
    const qint64 total = rt::floorToInt64(rt::roundTo(seconds.value(), 6));
    // Flooring keeps the remainder from 0 to 3599 even for a negative total, so the minutes and
    // seconds below are never negative; 6000 seconds give h = 1 and rest 2400, so 1 h 40 min 0 s.
    const qint64 h = floorDiv(total, 3600);
    // The hours are tested again because the rounding can move the total.
    if (!fitsInt32(h)) return std::nullopt;
    const qint64 rest = total - h * 3600;
    return TravelClock{h, rest / 60, rest % 60};
}

std::optional<long double> travelSeconds(const QString& hours, const QString& minutes,
                                         const QString& seconds) {
    const qint64 h = rt::parseInt64Lenient(hours);
    const qint64 m = rt::parseInt64Lenient(minutes);
    const qint64 s = rt::parseInt64Lenient(seconds);
    // Each part is held to 32 bits, so the 64-bit sum, at most about 2^31 × 3661, cannot overflow.
    if (!fitsInt32(h) || !fitsInt32(m) || !fitsInt32(s)) return std::nullopt;
    return static_cast<long double>(h * 3600 + m * 60 + s);
}

double travelDistance(long double speed, long double seconds, const TravelUnits& units) {
    // The seconds are divided by the distance factor before the product: 60 km/h (0.2778 m/s each)
    // for 5400 s in km gives 16.667 × 5.4 = 90.0.
    return rounded(Ext(speed) * units.metresPerSecondPerSpeedUnit *
                       (Ext(seconds) / units.metresPerDistanceUnit),
                   1);
}

double travelSpeed(long double distance, long double seconds, const TravelUnits& units) {
    return rounded(Ext(distance) * units.metresPerDistanceUnit /
                       (Ext(seconds) * units.metresPerSecondPerSpeedUnit),
                   1);
}

FlightDistances flightDistance(double fromLatitude, double fromLongitude, double toLatitude,
                               double toLongitude) {
    constexpr double radians = 0.017453292519943295;
    const double delta = fromLongitude - toLongitude;
    const double a = (Ext(fromLatitude) * radians).toDouble();
    const double b = (Ext(toLatitude) * radians).toDouble();
    const double c = (Ext(delta) * radians).toDouble();
    // Spherical law of cosines: from (0, 0) to (0, 90) the sum is cos 90° = 0, so the arc is 90
    // degrees, 10017.18 km at 111.302 km to the degree.
    double x = (rt::sin(a) * rt::sin(b) + rt::cos(a) * rt::cos(b) * rt::cos(c)).toDouble();
    // Rounding can carry the cosine of two real points just past 1 (or -1).
    x = std::clamp(x, -1.0, 1.0);
    const double degrees = (rt::arcCos(x) * 57.29577951308232).toDouble();
    const double miles = (Ext(degrees) * 69.16).toDouble();
    const double nauticalMiles = (Ext(degrees) * 69.16 * 0.86897624).toDouble();
    const double kilometres = (Ext(degrees) * 111.302).toDouble();
    return {rounded(miles, 3), rounded(nauticalMiles, 3), rounded(kilometres, 3)};
}

double acceleration(const AccelerationRun& run) {
    // The change in km/h times 1000/3600 is metres per second; 0 to 100 km/h in 10 s gives 27.78 /
    // 10 = 2.778 m/s². A zero time divides by zero in Ext.
    return (Ext(speedChange(run)) * 1000 / 3600 / run.time).toDouble();
}

QStringList accelerationLines(const AccelerationRun& run, double a) {
    const double dv = speedChange(run);
    const Ext v0 = run.startSpeed;
    const Ext t = run.time;
    const double g = (Ext(a) / 9.81).toDouble();
    const double force = (Ext(run.mass) * a).toDouble();
    // Distance under constant acceleration, v0·t + a·t²/2, with v0 turned into m/s; the 0 to 100
    // km/h run over 10 s at 2.778 m/s² gives 138.9 m.
    const double distance = (v0 * 1000 / 3600 * t + Ext(0.5) * a * t * t).toDouble();
    const double work = (Ext(force) * distance).toDouble();
    const double power = (Ext(work) / t).toDouble();
    // 0.277777777777778 is the window's own rounded factor, not 1 / 3.6.
    const double finalSpeed = (v0 * 0.277777777777778 + Ext(a) * t).toDouble();

    // Each value is rounded to three decimals before rt::floatText turns it into text.
    auto round3 = [](Ext x) { return rt::floatText(rounded(x.toDouble(), 3)); };
    return {
        QStringLiteral("Change in Velocity : ") + rt::floatText(dv) + QStringLiteral(" (km/h)"),
        QStringLiteral("Time Used : ") + rt::floatText(run.time) + QStringLiteral(" (sec)"),
        QStringLiteral("Acceleration : ") + round3(a) +
            QStringLiteral(" Meter/Square Second [m/s2]"),
        QStringLiteral("Acceleration related to gravity : ") + round3(g) + QStringLiteral(" (g)"),
        QStringLiteral("Distance Travelled : ") + round3(distance) + QStringLiteral(" (Meter)"),
        QStringLiteral("Velocity at : ") + round3(finalSpeed) + QStringLiteral(" meter/second"),
        QStringLiteral("Force : ") + round3(Ext(force) / 1000) + QStringLiteral(" (kN)"),
        QStringLiteral("Work : ") + round3(Ext(work) / 1000) + QStringLiteral(" (kNm, kJ)"),
        QStringLiteral("Power : ") + round3(Ext(power) / 1000) + QStringLiteral(" (kW), ") +
            round3(Ext(power) * 1.34 / 1000) + QStringLiteral(" (hp)")};
}
