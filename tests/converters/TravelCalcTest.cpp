/*
 * Checks the travel converters' pure functions against tables of rows: time from distance and
 * speed, seconds from three text fields, distance or speed from seconds, great-circle flight
 * distances, and the nine lines of an acceleration run. Each table is a const array fed to a
 * parameterised suite through testing::ValuesIn, with qvtest::RowName naming each case after the
 * row's first field. Floating-point failures surface as rt::Exception, which raised() turns into
 * its message text so a row can expect an error the same way it expects a result. The plain TEST
 * cases cover the error paths of travelTime and acceleration that the tables do not.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "TableRows.h"
#include "converters/TravelCalc.h"
#include "runtime/Errors.h"
#include "runtime/FloatText.h"

namespace {

// The factors of the units the rows use.
constexpr TravelUnits Metres{1, 1};
// Judging by the rows, the first factor takes the distance to metres and the second takes the
// speed to metres per second, so 1 km at 1 km/h is 1000 / (1000 / 3600) = 3600 s.
constexpr TravelUnits KmAndKmh{1000, 1000.0 / 3600};
constexpr TravelUnits MilesAndMph{1609.344, 0.44704};
constexpr TravelUnits MetresAndMph{1, 0.44704};
constexpr TravelUnits LightYearAndLight{9460536207068016, 299792458};

// The message of the run time's error a call raises, or "" when it raises none.
QString raised(const std::function<void()>& call) {
    try {
        call();
    } catch (const rt::Exception& e) {
        return e.message();
    }
    // A default QString is empty, so every caller tells "no error" apart by isEmpty().
    return {};
}

// The exact messages the run time gives for the three floating-point faults the error tests
// provoke.
const QString ZeroDivide = QStringLiteral("Floating point division by zero");
const QString InvalidOp = QStringLiteral("Invalid floating point operation");
const QString Overflow = QStringLiteral("Floating point overflow");

// ---- Time from distance and speed -------------------------------------------------------

struct TimeRow {
    const char* name;
    long double distance, speed;
    TravelUnits units;
    // std::nullopt marks a time whose hours do not fit in 32 signed bits.
    std::optional<TravelClock> expected;
};
QVTEST_PRINTS_NAME(TimeRow);

// Seconds are truncated, and hours are floored so minutes and seconds stay non-negative: -90 s
// becomes -1 h + 58 min + 30 s = -3600 + 3510. 2147483647 h is 7730941129200 s, so 3599 s more is
// the last value that fits; 100 miles at 60 mph is 160934.4 / 26.8224 = 6000 s, or 1 h 40 min.
const TimeRow timeRows[] = {
    {"1000 m at 170 m/s is 5.88 s, truncated", 1000, 170, Metres, TravelClock{0, 0, 5}},
    {"59 m at 1 m/s is 59 whole seconds", 59, 1, Metres, TravelClock{0, 0, 59}},
    {"1 km at 1 km/h is one hour", 1, 1, KmAndKmh, TravelClock{1, 0, 0}},
    {"100 miles at 60 mph", 100, 60, MilesAndMph, TravelClock{1, 40, 0}},
    {"a light year at the speed of light", 1, 1, LightYearAndLight, TravelClock{8765, 49, 12}},
    {"a fraction of a second", 1500, 0.5, Metres, TravelClock{0, 50, 0}},
    {"a negative distance counts back from the hour", -90, 1, Metres, TravelClock{-1, 58, 30}},
    {"just under 2^31 hours", 7730941132799, 1, Metres, TravelClock{2147483647, 59, 59}},
    {"2^31 hours do not fit", 7730941132800, 1, Metres, std::nullopt},
    {"a second beyond -2^31 hours does not fit", -7730941132801, 1, Metres, std::nullopt},
    {"a light year at 1 m/s does not fit", 1, 1, {9460536207068016, 1}, std::nullopt},
};

class TravelTimeOf : public testing::TestWithParam<TimeRow> {};

TEST_P(TravelTimeOf, DistanceAndSpeed) {
    const TimeRow& row = GetParam();
    const std::optional<TravelClock> t = travelTime(row.distance, row.speed, row.units);
    // ASSERT rather than EXPECT, so the dereferences below run only when both sides agree a time
    // exists.
    ASSERT_EQ(t.has_value(), row.expected.has_value());
    if (!t) return;
    EXPECT_EQ(t->hours, row.expected->hours);
    EXPECT_EQ(t->minutes, row.expected->minutes);
    EXPECT_EQ(t->seconds, row.expected->seconds);
}

INSTANTIATE_TEST_SUITE_P(Rows, TravelTimeOf, testing::ValuesIn(timeRows), qvtest::RowName{});

// ---- The seconds of the time fields -----------------------------------------------------

struct SecondsRow {
    const char* name;
    const char *hours, *minutes, *seconds;
    std::optional<long double> expected;
};
QVTEST_PRINTS_NAME(SecondsRow);

// Each field must fit in 32 signed bits on its own, though the total may not: 2000000 h gives
// 7.2e9 s, yet 2147483648 s is refused. Text is read by its leading digits, so "1x", "2y" and "z"
// give 3600 + 120 + 0 = 3720, and an empty field counts 0.
const SecondsRow secondsRows[] = {
    {"hours, minutes and seconds", "1", "2", "3", 3723},
    {"empty seconds count 0", "0", "1", "", 60},
    {"totals beyond 32 bits are counted", "2000000", "0", "0", 7200000000.0L},
    {"the least hours", "-2147483648", "0", "0", -7730941132800.0L},
    {"negative hours and positive seconds", "-1", "0", "30", -3570},
    {"text is read by its leading digits", "1x", "2y", "z", 3720},
    {"hours beyond 32 bits", "3000000000", "0", "0", std::nullopt},
    {"minutes beyond 32 bits", "0", "99999999999", "0", std::nullopt},
    {"seconds beyond 32 bits", "0", "0", "2147483648", std::nullopt},
};

class TravelSecondsOf : public testing::TestWithParam<SecondsRow> {};

TEST_P(TravelSecondsOf, TheThreeFields) {
    const SecondsRow& row = GetParam();
    // The std::optional comparison also checks that both sides are empty for the rows that expect
    // no result.
    EXPECT_EQ(travelSeconds(QString::fromLatin1(row.hours), QString::fromLatin1(row.minutes),
                            QString::fromLatin1(row.seconds)),
              row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, TravelSecondsOf, testing::ValuesIn(secondsRows), qvtest::RowName{});

// ---- Distance and speed from the time ---------------------------------------------------

struct FromTimeRow {
    const char* name;
    TravelFormula formula;
    long double given, seconds;
    TravelUnits units;
    const char* expected;  // the text, or the message of the error raised
};
QVTEST_PRINTS_NAME(FromTimeRow);

const FromTimeRow fromTimeRows[] = {
    {"distance in a minute at 170 m/s", &travelDistance, 170, 60, Metres, "10200"},
    {"distance rounds to one decimal", &travelDistance, 1, 60, MetresAndMph, "26.8"},
    {"distance in miles", &travelDistance, 60, 5400, MilesAndMph, "90"},
    {"distance in kilometres at km/h", &travelDistance, 100, 5400, KmAndKmh, "150"},
    {"distance in no time", &travelDistance, 170, 0, Metres, "0"},
    {"distance beyond a double overflows", &travelDistance, 1e308L, 10, Metres,
     "Floating point overflow"},
    {"speed over five seconds", &travelSpeed, 1000, 5, Metres, "200"},
    {"speed rounds to one decimal", &travelSpeed, 1000, 6, Metres, "166.7"},
    {"speed in miles per hour", &travelSpeed, 100, 6000, MilesAndMph, "60"},
    {"speed in no time divides by zero", &travelSpeed, 1000, 0, Metres,
     "Floating point division by zero"},
    {"no distance in no time is invalid", &travelSpeed, 0, 0, Metres,
     "Invalid floating point operation"},
};

class FromTravelSeconds : public testing::TestWithParam<FromTimeRow> {};

TEST_P(FromTravelSeconds, DistanceOrSpeed) {
    const FromTimeRow& row = GetParam();
    QString text;
    // The text is assigned inside the call, so it stays empty when the formula or floatText
    // raises.
    const QString error =
        raised([&] { text = rt::floatText(row.formula(row.given, row.seconds, row.units)); });
    // An error takes precedence over the text, so one expected string covers both kinds of row.
    EXPECT_EQ(error.isEmpty() ? text : error, QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(Rows, FromTravelSeconds, testing::ValuesIn(fromTimeRows),
                         qvtest::RowName{});

TEST(TravelTimeErrors, ZeroSpeedDividesByZero) {
    // A zero speed divides by zero, and zero over zero is invalid. 1e4930 light years, converted
    // to metres, exceeds even the long double range.
    EXPECT_EQ(raised([] { travelTime(1000, 0, Metres); }), ZeroDivide);
    EXPECT_EQ(raised([] { travelTime(0, 0, Metres); }), InvalidOp);
    EXPECT_EQ(raised([] { travelTime(1e4930L, 1, LightYearAndLight); }), Overflow);
}

// ---- Flight distance --------------------------------------------------------------------

struct FlightRow {
    const char* name;
    double fromLatitude, fromLongitude, toLatitude, toLongitude;
    const char *miles, *nauticalMiles, *kilometres;
};
QVTEST_PRINTS_NAME(FlightRow);

// The figures are rt::floatText strings of each distance. The same point gives 0, antipodes give
// half the circle (20034.36 km), and latitudes beyond 90 or longitudes beyond 180 go into the
// formula unchanged.
const FlightRow flightRows[] = {
    {"Kuwait to London", 29.3, 48, 51.3, -0.3, "2895.801", "2516.382", "4660.33"},
    {"from the south", -29.3, 48, 51.3, -0.3, "6300.521", "5475.003", "10139.685"},
    {"to the east", 29.3, 48, 51.3, 0.3, "2870.519", "2494.413", "4619.643"},
    {"the same point", 29.3, 48, 29.3, 48, "0", "0", "0"},
    {"antipodes are half the circle", 29.3, 48, -29.3, -132, "12448.8", "10817.711", "20034.36"},
    {"coordinates outside the globe are used as they are", 100, 400, 0, 0, "6753.078", "5868.264",
     "10868.003"},
};

class GreatCircle : public testing::TestWithParam<FlightRow> {};

TEST_P(GreatCircle, InMilesNauticalMilesAndKilometres) {
    const FlightRow& row = GetParam();
    // One call returns all three units, so the three expectations check a single result.
    const FlightDistances d =
        flightDistance(row.fromLatitude, row.fromLongitude, row.toLatitude, row.toLongitude);
    EXPECT_EQ(rt::floatText(d.miles), QString::fromLatin1(row.miles));
    EXPECT_EQ(rt::floatText(d.nauticalMiles), QString::fromLatin1(row.nauticalMiles));
    EXPECT_EQ(rt::floatText(d.kilometres), QString::fromLatin1(row.kilometres));
}

INSTANTIATE_TEST_SUITE_P(Rows, GreatCircle, testing::ValuesIn(flightRows), qvtest::RowName{});

// ---- Acceleration -----------------------------------------------------------------------

struct AccelerationRow {
    const char* name;
    AccelerationRun run;
    std::optional<double> typed;  // an acceleration typed instead of the run's own
    QStringList lines;
};
QVTEST_PRINTS_NAME(AccelerationRow);

// The computed acceleration is the change of speed in m/s over the time: 27.778 / 14 = 1.984.
// Distance is v0·t + a·t²/2, so a typed 2 gives 27.778·14 + 196 = 584.889. Force is mass times
// acceleration, work is force times distance, power is work over time, and hp is kW times 1.34 in
// every row.
const AccelerationRow accelerationRows[] = {
    {"100 to 200 km/h in 14 s with 1860 kg",
     {100, 200, 14, 1860},
     std::nullopt,
     {"Change in Velocity : 100 (km/h)", "Time Used : 14 (sec)",
      "Acceleration : 1.984 Meter/Square Second [m/s2]",
      "Acceleration related to gravity : 0.202 (g)", "Distance Travelled : 583.333 (Meter)",
      "Velocity at : 55.556 meter/second", "Force : 3.69 (kN)", "Work : 2152.778 (kNm, kJ)",
      "Power : 153.77 (kW), 206.052 (hp)"}},
    {"a typed acceleration drives every result but the change of speed",
     {100, 200, 14, 1860},
     2,
     {"Change in Velocity : 100 (km/h)", "Time Used : 14 (sec)",
      "Acceleration : 2 Meter/Square Second [m/s2]", "Acceleration related to gravity : 0.204 (g)",
      "Distance Travelled : 584.889 (Meter)", "Velocity at : 55.778 meter/second",
      "Force : 3.72 (kN)", "Work : 2175.787 (kNm, kJ)", "Power : 155.413 (kW), 208.254 (hp)"}},
    {"slowing down is shown as computed",
     {200, 100, 14, 1860},
     std::nullopt,
     {"Change in Velocity : -100 (km/h)", "Time Used : 14 (sec)",
      "Acceleration : -1.984 Meter/Square Second [m/s2]",
      "Acceleration related to gravity : -0.202 (g)", "Distance Travelled : 583.333 (Meter)",
      "Velocity at : 27.778 meter/second", "Force : -3.69 (kN)", "Work : -2152.778 (kNm, kJ)",
      "Power : -153.77 (kW), -206.052 (hp)"}},
    {"from standstill without mass",
     {0, 36, 10, 0},
     std::nullopt,
     {"Change in Velocity : 36 (km/h)", "Time Used : 10 (sec)",
      "Acceleration : 1 Meter/Square Second [m/s2]", "Acceleration related to gravity : 0.102 (g)",
      "Distance Travelled : 50 (Meter)", "Velocity at : 10 meter/second", "Force : 0 (kN)",
      "Work : 0 (kNm, kJ)", "Power : 0 (kW), 0 (hp)"}},
};

class AccelerationOfARun : public testing::TestWithParam<AccelerationRow> {};

TEST_P(AccelerationOfARun, NineLines) {
    const AccelerationRow& row = GetParam();
    // Without a typed value the run's own acceleration is passed, so accelerationLines always
    // receives an explicit acceleration.
    EXPECT_EQ(accelerationLines(row.run, row.typed.value_or(acceleration(row.run))), row.lines);
}

INSTANTIATE_TEST_SUITE_P(Rows, AccelerationOfARun, testing::ValuesIn(accelerationRows),
                         qvtest::RowName{});

TEST(AccelerationErrors, ATimeOfZero) {
    // A zero time with a change of speed divides by zero, and with none it is 0 / 0. A change from
    // -1e308 to 1e308 exceeds the double range.
    EXPECT_EQ(raised([] { acceleration({100, 200, 0, 1860}); }), ZeroDivide);
    EXPECT_EQ(raised([] { acceleration({100, 100, 0, 1860}); }), InvalidOp);
    EXPECT_EQ(raised([] { acceleration({-1e308, 1e308, 14, 1860}); }), Overflow);
}

}  // namespace
