/*
 * Checks the runtime's rounding and float-to-integer conversions. roundTo rounds half to even at a
 * given decimal place. The integer conversions truncate, round, floor or ceil into 32- or 64-bit
 * results, or raise rt::EInvalidOp. Rounded values are compared through floatText's general text
 * under default dot settings. Helper functions repeat extended-precision arithmetic in a fixed
 * order, so the expected texts hold for values that carry that arithmetic's error.
 */
#include <climits>
#include <cmath>
#include <limits>

#include "Rows.h"
#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "runtime/Locale.h"
#include "runtime/Rounding.h"

namespace {

// decimals may be negative to round to tens or hundreds: 1250 at -2 gives 1200, the even hundred.
struct RoundRow {
    const char* name;
    long double value;
    int decimals;
    QString text;  // the general text of the rounded value
};
QVTEST_PRINTS_NAME(RoundRow);

class RoundTo : public testing::TestWithParam<RoundRow> {};

TEST_P(RoundTo, RoundsHalfToEvenAtTheDecimal) {
    // floatText follows the installed decimal separator. Default settings write '.'.
    rt::ScopedLocale dot(rt::LocaleSettings{});
    const RoundRow& row = GetParam();
    EXPECT_EQ(rt::floatText(rt::roundTo(row.value, row.decimals)), row.text);
}

// Values as the windows compute them: single or double variables and constants, evaluated
// in extended precision from left to right.
long double boostEstimate(float pressure, float horsepower) {
    // Widening the float first makes the whole expression extended precision. Pressure 7 and 400
    // hp give 21.696*400/14.696 ≈ 590.528.
    return ((long double)pressure + 14.696) * horsepower / 14.696;
}
long double airflow(float x, long double fromFactor, long double toFactor) {
    // The division comes before the multiplication, left to right, so the rounding error follows
    // that order.
    return (long double)x / fromFactor * toFactor;
}
// 1.5 is exact in single precision. The other factors are double literals widened to long double.
constexpr long double kCfm = 1.5f;
constexpr long double kPounds = 0.12105;
constexpr long double kCubicM = 0.0007079255;
constexpr long double kKg = 0.00091704545;

// The acceleration memo with its start values 100, 200, 14 and 1860.
struct Acceleration {
    // Each value is computed in long double and then stored to double, so each later step starts
    // from double-rounded results.
    double a, g, f, s, w, p, vFinal;
    Acceleration() {
        const double vStart = 100, vEnd = 200, t = 14, m = 1860;
        const double dv = vEnd - vStart;
        // A speed change of 100 km/h over 14 s gives 100*1000/3600/14 ≈ 1.984 m/s².
        a = double((long double)dv * 1000 / 3600 / t);
        g = double((long double)a / 9.81);
        f = double((long double)m * a);
        // 27.778*14 + 0.5*1.984*196 ≈ 388.889 + 194.444 = 583.333 m.
        s = double((long double)vStart * 1000 / 3600 * t + 0.5L * a * t * t);
        w = double((long double)f * s);
        p = double((long double)w / t);
        // 0.277777777777778 is written out for 1000/3600, giving 27.778 + 27.778 ≈ 55.556.
        vFinal = double((long double)vStart * 0.277777777777778 + (long double)a * t);
    }
};
// Built once at static initialization and shared by all the rows below.
const Acceleration kAccel;

float percentage(float numerator, float denominator) {
    // The result is stored back to float, so the rows see single-precision error: 1/3 gives about
    // 33.333.
    return float((long double)numerator / denominator * 100);
}

// 419.15f keeps its binary error, 419.149993896…, which nine decimals reveal. 0.125 is exact, so
// rounding it to two places hits an exact half and goes to the even 0.12. -0.0004 at three
// decimals prints as "0".
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundTo,
    testing::Values(
        RoundRow{"HalfToEvenDown", 2.5L, 0, "2"}, RoundRow{"HalfToEvenUp", 3.5L, 0, "4"},
        RoundRow{"NegativeHalf", -2.5L, 0, "-2"}, RoundRow{"ThreeDecimals", 1.23456L, 3, "1.235"},
        RoundRow{"ExactHalfOfBinaryFraction", 0.125L, 2, "0.12"},
        RoundRow{"OneDecimal", 61.14L, 1, "61.1"}, RoundRow{"ToHundreds", 1250.0L, -2, "1200"},
        RoundRow{"AlreadyWhole", 1e30L, 3, "1E30"},
        RoundRow{"NegativeZeroResult", -0.0004L, 3, "0"},
        RoundRow{"SingleStoredThenNineDecimals", 419.15f, 9, "419.149993896"},
        RoundRow{"BoostSevenPsi", boostEstimate(7, 400), 3, "590.528"},
        RoundRow{"BoostNoPressure", boostEstimate(0, 400), 3, "400"},
        RoundRow{"BoostDoubling", boostEstimate(14.696f, 100), 3, "200"},
        RoundRow{"HorsepowerToCfm", airflow(100, 1, kCfm), 6, "150"},
        RoundRow{"HorsepowerToPounds", airflow(100, 1, kPounds), 6, "12.105"},
        RoundRow{"HorsepowerToCubicMetres", airflow(100, 1, kCubicM), 6, "0.070793"},
        RoundRow{"HorsepowerToKilograms", airflow(100, 1, kKg), 6, "0.091705"},
        RoundRow{"CfmToHorsepower", airflow(150, kCfm, 1), 6, "100"},
        RoundRow{"PoundsToHorsepower", airflow(10, kPounds, 1), 6, "82.610492"},
        RoundRow{"PoundsToCfm", airflow(10, kPounds, kCfm), 6, "123.915737"},
        RoundRow{"PoundsToCubicMetres", airflow(10, kPounds, kCubicM), 6, "0.058482"},
        RoundRow{"PoundsToKilograms", airflow(10, kPounds, kKg), 6, "0.075758"},
        RoundRow{"TenthHorsepowerToCfm", airflow(0.1f, 1, kCfm), 6, "0.15"},
        RoundRow{"TenthHorsepowerToPounds", airflow(0.1f, 1, kPounds), 6, "0.012105"},
        RoundRow{"TenthHorsepowerToCubicMetres", airflow(0.1f, 1, kCubicM), 6, "7.1E-5"},
        RoundRow{"TenthHorsepowerToKilograms", airflow(0.1f, 1, kKg), 6, "9.2E-5"},
        RoundRow{"Acceleration", kAccel.a, 3, "1.984"},
        RoundRow{"AccelerationInG", kAccel.g, 3, "0.202"},
        RoundRow{"Distance", kAccel.s, 3, "583.333"},
        RoundRow{"FinalVelocity", kAccel.vFinal, 3, "55.556"},
        RoundRow{"ForceKilonewtons", kAccel.f / 1000.0L, 3, "3.69"},
        RoundRow{"WorkKilojoules", kAccel.w / 1000.0L, 3, "2152.778"},
        RoundRow{"PowerKilowatts", kAccel.p / 1000.0L, 3, "153.77"},
        RoundRow{"PowerHorsepower", (long double)kAccel.p * 1.34 / 1000, 3, "206.052"},
        RoundRow{"OneThirdPercent", percentage(1, 3), 3, "33.333"},
        RoundRow{"TwoThirdsPercent", percentage(3.0f - 1.0f, 3), 3, "66.667"},
        RoundRow{"SinglePrecisionInput", 0.12345f, 3, "0.123"},
        RoundRow{"EighthPercent", percentage(25, 200), 3, "12.5"}),
    RowName());

TEST(RoundToSpecial, NanAndInfinitiesPassThrough) {
    // NaN and both infinities come back unchanged.
    EXPECT_TRUE(std::isnan(rt::roundTo(std::numeric_limits<long double>::quiet_NaN(), 3)));
    EXPECT_EQ(rt::roundTo(std::numeric_limits<long double>::infinity(), 3),
              std::numeric_limits<long double>::infinity());
    EXPECT_EQ(rt::roundTo(-std::numeric_limits<long double>::infinity(), 0),
              -std::numeric_limits<long double>::infinity());
}

TEST(RoundToSpecial, MultipliesByTheNearestValueOfTheNegativePower) {
    // The rows expect the rounded integer times the long double nearest 10^-decimals, not a
    // division by 10^decimals. For example, 0.1234 at 3 decimals gives 123*0.001L.
    EXPECT_EQ(rt::roundTo(0.12L, 1), 1.0L * 0.1L);
    EXPECT_EQ(rt::roundTo(0.1234L, 3), 123.0L * 0.001L);
    EXPECT_EQ(rt::roundTo(1.04e-29L, 30), 10.0L * 1e-30L);
}

// The seconds split of a long count: one decimal of the remaining seconds, then truncated.
TEST(RoundToSpecial, SecondsSplitComesOutOneMinuteLowWithSixtySeconds) {
    // 460860 s is exactly 128 h 1 min. The test asserts that (q - hours)*60 still floors to 0
    // minutes, so the remaining seconds, just under 60, round to 60.0 at one decimal.
    const long double q = 460860 / 3600.0L;
    const int hours = rt::floorToInt(double(q));
    const int minutes = rt::floorToInt(double((q - hours) * 60));
    const int seconds = rt::truncToInt(rt::roundTo(((q - hours) * 60 - minutes) * 60, 1));
    EXPECT_EQ(hours, 128);
    EXPECT_EQ(minutes, 0);
    EXPECT_EQ(seconds, 60);
}

// Expected results of each conversion for one value. They are ignored when valid is false.
struct IntRow {
    const char* name;
    long double value;
    bool valid;
    qint64 trunc, round, floor, ceil;
};
QVTEST_PRINTS_NAME(IntRow);

class IntegerConversions : public testing::TestWithParam<IntRow> {};

TEST_P(IntegerConversions, AreDefinedForEveryInput) {
    const IntRow& row = GetParam();
    // NaN, the infinities and values beyond qint64 raise EInvalidOp from every conversion.
    if (!row.valid) {
        EXPECT_THROW(rt::truncToInt64(row.value), rt::EInvalidOp);
        EXPECT_THROW(rt::truncToInt(row.value), rt::EInvalidOp);
        EXPECT_THROW(rt::roundToInt64(row.value), rt::EInvalidOp);
        EXPECT_THROW(rt::floorToInt(row.value), rt::EInvalidOp);
        EXPECT_THROW(rt::floorToInt64(row.value), rt::EInvalidOp);
        EXPECT_THROW(rt::ceilToInt(row.value), rt::EInvalidOp);
        return;
    }
    EXPECT_EQ(rt::truncToInt64(row.value), row.trunc);
    EXPECT_EQ(rt::roundToInt64(row.value), row.round);
    EXPECT_EQ(rt::floorToInt64(row.value), row.floor);
    // 32-bit forms are checked only where the expected result fits in int. The BeyondInt row
    // therefore tests only the 64-bit forms.
    if (row.trunc >= INT_MIN && row.trunc <= INT_MAX) {
        EXPECT_EQ(rt::truncToInt(row.value), row.trunc);
    }
    if (row.floor >= INT_MIN && row.floor <= INT_MAX) {
        EXPECT_EQ(rt::floorToInt(row.value), row.floor);
    }
    if (row.ceil >= INT_MIN && row.ceil <= INT_MAX) {
        EXPECT_EQ(rt::ceilToInt(row.value), row.ceil);
    }
}

// roundToInt64 rounds half to even: 2.5 gives 2 and -3.5 gives -4.
INSTANTIATE_TEST_SUITE_P(
    Values, IntegerConversions,
    testing::Values(
        IntRow{"PositiveFraction", 2.7L, true, 2, 3, 2, 3},
        IntRow{"NegativeFraction", -2.7L, true, -2, -3, -3, -2},
        IntRow{"HalfToEven", 2.5L, true, 2, 2, 2, 3},
        IntRow{"NegativeHalfToEven", -3.5L, true, -3, -4, -4, -3},
        IntRow{"Whole", 7.0L, true, 7, 7, 7, 7},
        IntRow{"BeyondInt", 3e9L, true, 3000000000LL, 3000000000LL, 3000000000LL, 3000000000LL},
        IntRow{"NotANumber", std::numeric_limits<long double>::quiet_NaN(), false, 0, 0, 0, 0},
        IntRow{"Infinity", std::numeric_limits<long double>::infinity(), false, 0, 0, 0, 0},
        IntRow{"NegativeInfinity", -std::numeric_limits<long double>::infinity(), false, 0, 0, 0,
               0},
        IntRow{"BeyondInt64", 1e19L, false, 0, 0, 0, 0}),
    RowName());

TEST(IntegerConversionsRange, ThirtyTwoBitLimitsRaiseInvalidOperation) {
    // The range is checked after truncation, so 2147483647.9 truncates into range. Floor of
    // -2147483648.5 is -2147483649 and ceil of 2147483647.5 is 2147483648, so both fall outside.
    EXPECT_EQ(rt::truncToInt(2147483647.9L), 2147483647);
    EXPECT_THROW(rt::truncToInt(2147483648.0L), rt::EInvalidOp);
    EXPECT_EQ(rt::truncToInt(-2147483648.9L), -2147483647 - 1);
    EXPECT_THROW(rt::floorToInt(-2147483648.5L), rt::EInvalidOp);
    EXPECT_THROW(rt::ceilToInt(2147483647.5L), rt::EInvalidOp);
    // -2^63 is exact in long double and fits qint64. +2^63 is one past the maximum.
    EXPECT_EQ(rt::truncToInt64(-9223372036854775808.0L), std::numeric_limits<qint64>::min());
    EXPECT_THROW(rt::truncToInt64(9223372036854775808.0L), rt::EInvalidOp);
    try {
        rt::truncToInt(std::numeric_limits<long double>::quiet_NaN());
        ADD_FAILURE() << "NaN converted";
    } catch (const rt::EInvalidOp& e) {
        // The message for invalid operations is fixed text, with no value in it.
        EXPECT_EQ(e.message(), "Invalid floating point operation");
    }
}

}  // namespace
