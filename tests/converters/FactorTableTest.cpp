/*
 * Checks the conversion factor tables of the distance and mass-flow windows. Parameterised rows
 * compare single factors exactly against expected constants. Two sweeps then walk every ordered
 * pair of fields. The mass-flow sweep weighs each stored factor against a quotient of
 * extended-precision base values, which bounds the error of the constants and also shows that some
 * are shortened. The distance sweep compares each factor with the inverse of its reverse pair.
 * Each test creates its window first and reaches the converter group through it.
 */
#include <cmath>

#include "ConverterTesting.h"
#include "converters/Distance.h"
#include "converters/FlowMass.h"

namespace {

using namespace convtest;

class DistanceFactors : public qvtest::WindowTest, public testing::WithParamInterface<FactorRow> {};

TEST_P(DistanceFactors, AreTheWindowsConstants) {
    create(DistanceF);
    EXPECT_EQ(factor(DistanceF->converter(), GetParam().from, GetParam().to), GetParam().factor);
}

// Each FactorRow gives a label, the source field, the target field and the expected factor, in
// that order.
INSTANTIATE_TEST_SUITE_P(
    Rows, DistanceFactors,
    testing::Values(
        // Whole quotients and exact decimals.
        FactorRow{"km to m", "eKm", "eMeter", 1000}, FactorRow{"m to km", "eMeter", "eKm", 0.001},
        FactorRow{"feet to inches", "eFeet", "eInches", 12},
        FactorRow{"inches to mils", "eInches", "eMils", 1000},
        FactorRow{"km to US survey feet", "eKm", "eFeetUSS", 3937000.0 / 1200.0},
        FactorRow{"km to miles is the full quotient", "eKm", "eMiles", 1000000.0 / 1609344.0},
        FactorRow{"m to miles keeps 18 decimals", "eMeter", "eMiles", 0.000621371192237334},
        // Small quotients keep their digits down to the 18th decimal place.
        FactorRow{"km to light years of 365 days", "eKm", "eLY365", 1.05772e-13},
        FactorRow{"km to light seconds", "eKm", "eLS", 3.335640951982e-06},
        FactorRow{"km to parsecs", "eKm", "eParsecs", 3.2408e-14},
        FactorRow{"m to light years", "eMeter", "eLY", 1.06e-16},
        FactorRow{"feet to parsecs", "eFeet", "eParsecs", 1e-17},
        FactorRow{"inches to parsecs", "eInches", "eParsecs", 1e-18},
        FactorRow{"nm to miles", "eNanoM", "eMiles", 6.21371e-13},
        FactorRow{"angstroms to US leagues", "eAngs", "eLeagUS", 1.8e-14},
        FactorRow{"light seconds to light years", "eLS", "eLY", 3.1688738507e-08},
        // Constants of their own.
        FactorRow{"cm to light years of 365 days", "eCm", "eLY365", 1.058e-18},
        FactorRow{"mm to light years", "eMm", "eLY", 1.057e-19},
        FactorRow{"micrometres to light hours", "eMicM", "eLH", 9.27e-19},
        FactorRow{"nm to astronomical units", "eNanoM", "eAU", 6.68e-21},
        FactorRow{"mils to light days", "eMils", "eLD", 9.8e-19},
        FactorRow{"angstroms to astronomical units", "eAngs", "eAU", 6.7e-22},
        FactorRow{"Roman feet to parsecs", "eRFeet", "eParsecs", 9.589e-18},
        FactorRow{"Roman cubits to parsecs", "eCubitsR", "eParsecs", 1.439e-17}),
    RowName());

class FlowMassFactors : public qvtest::WindowTest, public testing::WithParamInterface<FactorRow> {};

TEST_P(FlowMassFactors, AreTheWindowsConstants) {
    create(FlowM);
    EXPECT_EQ(factor(FlowM->converter(), GetParam().from, GetParam().to), GetParam().factor);
}

// The hour-to-second rows both expect 0.000277777777777778, which is 1/3600 cut at 18 decimals.
// g/h to kg/s instead expects 2.77777777778e-07, which has fewer digits than the quotient
// 1/3600000 would give.
INSTANTIATE_TEST_SUITE_P(
    Rows, FlowMassFactors,
    testing::Values(FactorRow{"kg/h to kg/min", "eKgPH", "eKgPM", 1.0 / 60},
                    FactorRow{"kg/s to kg/h", "eKgPS", "eKgPH", 3600},
                    FactorRow{"g/s to kg/s", "eGrPS", "eKgPS", 0.001},
                    FactorRow{"lb/s to oz/s", "ePPS", "eOPS", 16},
                    FactorRow{"slug/s to lb/s", "eSPS", "ePPS", 32.17405},
                    FactorRow{"kg/h to kg/s", "eKgPH", "eKgPS", 0.000277777777777778},
                    FactorRow{"slug/h to slug/s", "eSPH", "eSPS", 0.000277777777777778},
                    FactorRow{"kg/h to slug/s", "eKgPH", "eSPS", 1.9033822995109e-05},
                    FactorRow{"g/h to kg/s", "eGrPH", "eKgPS", 2.77777777778e-07},
                    FactorRow{"g/h to slug/s", "eGrPH", "eSPS", 1.9033822995e-08},
                    FactorRow{"g/min to slug/h", "eGrPM", "eSPH", 0.004111305766943439},
                    FactorRow{"lb/h to oz/s", "ePPH", "eOPS", 0.004444444444444444},
                    FactorRow{"oz/min to lb/s", "eOPM", "ePPS", 0.001041666666666667},
                    FactorRow{"oz/h to slug/s", "eOPH", "eSPS", 5.39599805157e-07}),
    RowName());

// Base values in extended precision; close enough to weigh the constants against.
const long double kFlowMassBase[] = {1.0L / 3600,
                                     1.0L / 60,
                                     1.0L,
                                     0.001L / 3600,
                                     0.001L / 60,
                                     0.001L,
                                     0.45359237L / 3600,
                                     0.45359237L / 60,
                                     0.45359237L,
                                     0.028349523125L / 3600,
                                     0.028349523125L / 60,
                                     0.028349523125L,
                                     14.5939035919985L / 3600,
                                     14.5939035919985L / 60,
                                     14.5939035919985L};

class FactorTableTest : public qvtest::WindowTest {};

// kFlowMassBase must line up with the group's indexes. Each entry is one unit of the field in
// kilograms per second, taken per hour, per minute and per second for kilograms, grams, pounds,
// ounces and slugs in turn. This is why the count of 15 is asserted before indexing. For a pair,
// ratio = base[a] / base[b]. For example, kg/h to kg/s gives (1/3600) / 1 = 1/3600, and gap is the
// table factor's relative distance from that ratio.
TEST_F(FactorTableTest, NoMassFlowConstantIsFurtherThanSixPartsInTenToTheTwelve) {
    create(FlowM);
    const conv::ConverterGroup& g = FlowM->converter();
    ASSERT_EQ(g.count(), 15);
    // Keeps the biggest relative gap seen, so that the final check can show that at least one
    // constant is not the exact quotient.
    long double largest = 0;
    for (int a = 0; a < g.count(); ++a) {
        for (int b = 0; b < g.count(); ++b) {
            if (a == b) continue;
            const long double ratio = kFlowMassBase[a] / kFlowMassBase[b];
            const long double gap = std::fabs(g.factor(a, b) / ratio - 1);
            EXPECT_LE(gap, 6e-12L) << g.field(a)->objectName().toStdString() << " > "
                                   << g.field(b)->objectName().toStdString();
            largest = std::max(largest, gap);
        }
    }
    // The shortened constants do differ: the table is not the plain quotients.
    EXPECT_GT(largest, 1e-12L);
}

// Sweeps all 40 × 39 ordered pairs of distance fields. A factor is compared with 1/reverse only
// when the reverse factor is at least 0.001. Smaller reverse factors are skipped as references.
TEST_F(FactorTableTest, DistanceFactorsFromAThousandthUpAreFullQuotients) {
    create(DistanceF);
    const conv::ConverterGroup& g = DistanceF->converter();
    ASSERT_EQ(g.count(), 40);
    int shortened = 0;
    for (int a = 0; a < g.count(); ++a) {
        for (int b = 0; b < g.count(); ++b) {
            if (a == b) continue;
            const double f = g.factor(a, b);
            const double reverse = g.factor(b, a);
            // A zero, negative, infinite or NaN factor stops the test at once, because the ratios
            // below would be meaningless.
            ASSERT_TRUE(std::isfinite(f) && f > 0);
            // Where the reverse pair carries the full quotient, f is its inverse to within a
            // few units in the last place, or, below a thousandth, to the 18 decimals kept.
            if (reverse < 0.001) continue;
            // Taking 1/reverse in long double gives a reference with extra precision. For example,
            // km to m = 1000 yields exactly 0.001 for m to km.
            const long double exact = 1.0L / reverse;
            const long double gap = std::fabs(f - exact);
            const std::string pair = g.field(a)->objectName().toStdString() + " > " +
                                     g.field(b)->objectName().toStdString();
            // At or above 0.001 the factor must match to a relative 4e-16. Below that, only an
            // absolute gap of 6.2e-19 is allowed, which fits a value rounded at the 18th decimal
            // place.
            if (f >= 0.001) {
                EXPECT_LE(gap / exact, 4e-16L) << pair;
            } else {
                EXPECT_LE(gap, 6.2e-19L) << pair;
                // A small factor whose relative gap exceeds 1e-15 counts as shortened, and the
                // final check needs at least one. For example, feet to parsecs expects 1e-17,
                // while 0.3048 m over a parsec is about 9.88e-18: the absolute gap is near
                // 1.2e-19, but the relative gap is about 1%.
                if (gap / exact > 1e-15L) ++shortened;
            }
        }
    }
    EXPECT_GT(shortened, 0);
}

}  // namespace
