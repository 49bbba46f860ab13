/*
 * Tests the tyre-diameter helpers without a window. tireDiameterInches turns a width, an aspect
 * ratio and a rim size into a diameter rounded to three decimals. tireHeightChange, tireHeightText
 * and tirePercentageText compare a new tyre with an old one, and millimetreText renders inches as
 * millimetres in both tables. A percentage row can expect EZeroDivide instead of text.
 */
#include <gtest/gtest.h>

#include "TableRows.h"
#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "vehicle/TireDiameter.h"

namespace {

// ---- Diameter of a size code ------------------------------------------------------------

struct DiameterRow {
    const char* name;
    float width, aspect, rim;
    const char* diameter;
    const char* millimetres;
};
QVTEST_PRINTS_NAME(DiameterRow);

// The expected values fit rim + 2 × width × aspect / 100 / 25.4: 18 + 192.5 / 25.4 = 25.579.
// Millimetres are the rounded inches × 25.4: 25.579 × 25.4 = 649.7066.
const DiameterRow diameterRows[] = {
    {"275/35 R18", 275, 35, 18, "25.579", "649.7066 mm"},
    {"285/40 R18", 285, 40, 18, "26.976", "685.1904 mm"},
    {"205/35 R18", 205, 35, 18, "23.65", "600.71 mm"},
    {"a width of 2 rounds to three decimals", 2, 35, 18, "18.055", "458.597 mm"},
    {"a half-inch rim", 275, 35, 22.5f, "30.079", "764.0066 mm"},
    {"no sidewall is the rim alone", 275, 0, 18, "18", "457.2 mm"},
    {"a size of zeros", 0, 0, 0, "0", "0 mm"},
    {"a negative width is taken as it is", -275, 35, 18, "10.421", "264.6934 mm"},
};

class TireDiameterOfSize : public testing::TestWithParam<DiameterRow> {};

TEST_P(TireDiameterOfSize, InInchesAndMillimetres) {
    const DiameterRow& row = GetParam();
    const long double d = tireDiameterInches(row.width, row.aspect, row.rim);
    EXPECT_EQ(rt::floatText(d), QString::fromLatin1(row.diameter));
    EXPECT_EQ(millimetreText(d), QString::fromLatin1(row.millimetres));
}

INSTANTIATE_TEST_SUITE_P(Rows, TireDiameterOfSize, testing::ValuesIn(diameterRows),
                         qvtest::RowName{});

// ---- Old tyre against new ---------------------------------------------------------------

struct HeightRow {
    const char* name;
    float newDiameter, oldDiameter;
    const char* newText;  // what the new tyre's field shows
    const char* height;   // the result line
    const char* millimetres;
    const char* percentage;  // nullptr: none asked for; "raises": the division error
};
QVTEST_PRINTS_NAME(HeightRow);

// Rows are matched against this exact pointer, not its text.
const char* const Raises = "raises";

// The change is half the diameter difference: (26.976 − 25.579) / 2 = 0.6985, shown as 0.698, and
// 0.698 × 25.4 = 17.7292 mm. The percentages fit the difference over the smaller diameter: 1.397 /
// 25.579 ≈ 5.46%, shown as 5.5, and 0.8 / 27.1 ≈ 2.95%, shown as 3. A zero diameter makes that
// divisor zero.
const HeightRow heightRows[] = {
    {"larger new tyre", 26.976f, 25.579f, "26.976", "26.976 Inches is 0.698 Higher", "17.7292 mm",
     " + 5.5%"},
    {"smaller new tyre, percent of the new", 25.579f, 26.976f, "25.579",
     "25.579 Inches is 0.698 Lower", "17.7292 mm", " - 5.5%"},
    {"a whole percent shows no decimals", 27.9f, 27.1f, "27.9", "27.9 Inches is 0.4 Higher",
     "10.16 mm", " + 3%"},
    {"equal diameters", 25.579f, 25.579f, "25.579", " Same Height", nullptr, nullptr},
    {"equal zeros", 0, 0, "0", " Same Height", nullptr, nullptr},
    {"an old diameter of 0 divides by zero", 25.579f, 0, "25.579", "25.579 Inches is 12.79 Higher",
     "324.866 mm", Raises},
    {"a new diameter of 0 divides by zero", 0, 25.579f, "0", "0 Inches is 12.79 Lower",
     "324.866 mm", Raises},
};

class TireComparison : public testing::TestWithParam<HeightRow> {};

TEST_P(TireComparison, HeightAndPercentage) {
    const HeightRow& row = GetParam();
    const TireHeightChange change = tireHeightChange(row.newDiameter, row.oldDiameter);
    EXPECT_EQ(tireHeightText(QString::fromLatin1(row.newText), change),
              QString::fromLatin1(row.height));
    // A null millimetres text marks the rows with equal diameters, where no height or percentage
    // is checked.
    EXPECT_EQ(change.same, row.millimetres == nullptr);
    if (change.same) return;
    EXPECT_EQ(change.higher, row.newDiameter > row.oldDiameter);
    EXPECT_EQ(millimetreText(change.inches), QString::fromLatin1(row.millimetres));
    if (row.percentage == Raises) {
        EXPECT_THROW(tirePercentageText(row.newDiameter, row.oldDiameter), rt::EZeroDivide);
    } else {
        EXPECT_EQ(tirePercentageText(row.newDiameter, row.oldDiameter),
                  QString::fromLatin1(row.percentage));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TireComparison, testing::ValuesIn(heightRows), qvtest::RowName{});

}  // namespace
