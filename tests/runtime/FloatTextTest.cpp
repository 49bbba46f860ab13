/*
 * Checks the runtime's number texts. floatText writes at most 15 significant digits, plain for
 * exponents -4 through 14 and E notation outside them, with the locale's decimal separator.
 * hexText and intText write integers. withDecimalSeparator, localDecimals and localNumber swap
 * separators inside given text. ScopedLocale installs locale settings for its scope, so each test
 * sets the separator it expects, whatever the machine's locale.
 */
#include <cfloat>
#include <cmath>
#include <limits>

#include "Rows.h"
#include "runtime/FloatText.h"
#include "runtime/Locale.h"
#include "runtime/Rounding.h"

namespace {

// A value and the exact text floatText must produce for it.
struct TextRow {
    const char* name;
    long double value;
    QString text;
};
QVTEST_PRINTS_NAME(TextRow);

class FloatText : public testing::TestWithParam<TextRow> {};

// Default LocaleSettings use a point, which every row below expects.
TEST_P(FloatText, WritesTheGeneralFormat) {
    rt::ScopedLocale dot(rt::LocaleSettings{});
    EXPECT_EQ(rt::floatText(GetParam().value), GetParam().text);
}

constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// A double factor times a double value in extended precision, stored as double: what a
// converter formats.
long double converted(double value, double factor) {
    // The cast to double drops the extended bits, as storing into a double field would. 1e304 ×
    // 3600 = 3.6e307 survives this, since it is below DBL_MAX.
    return double((long double)value * factor);
}

// Worked cases: 123456789012345678 cut to 15 digits is 1.23456789012345|678, which rounds up to
// …346E17. 999999999999999.9 rounds to 10^15, so the carry adds a digit and the form switches to
// "1E15". 0.1f holds 0.100000001490116…, which is shown as it is. Negative zero prints "0", and
// the non-finite values print NAN, INF and -INF.
INSTANTIATE_TEST_SUITE_P(
    Examples, FloatText,
    testing::Values(
        TextRow{"TenToThe20", 1e20L, "1E20"},
        TextRow{"OnePointFiveTimesTenToMinus5", 1.5e-5L, "1.5E-5"},
        TextRow{"EighteenDigitsCutTo15", 123456789012345678.0L, "1.23456789012346E17"},
        TextRow{"SixteenthDigitFiveRoundsUp", 1000000000000005.0L, "1.00000000000001E15"},
        TextRow{"FifteenNines", 999999999999999.0L, "999999999999999"},
        TextRow{"CarryAddsADigitInFront", 999999999999999.9L, "1E15"},
        TextRow{"TenToThe15", 1e15L, "1E15"}, TextRow{"OneTenThousandth", 0.0001L, "0.0001"},
        TextRow{"NineHundredThousandths", 0.00009L, "9E-5"},
        TextRow{"TrailingZerosOfWholeNumber", 123000.0L, "123000"},
        TextRow{"NegativeTwoPointFive", -2.5L, "-2.5"},
        TextRow{"OneThirdAsDouble", double(1.0 / 3.0), "0.333333333333333"},
        TextRow{"OneThirdExtended", 1.0L / 3.0L, "0.333333333333333"}, TextRow{"Zero", 0.0L, "0"},
        TextRow{"NegativeZero", -0.0L, "0"}, TextRow{"NotANumber", kNan, "NAN"},
        TextRow{"Infinity", kInf, "INF"}, TextRow{"NegativeInfinity", -kInf, "-INF"},
        TextRow{"One", 1.0L, "1"}, TextRow{"NegativeSmall", -1.5e-7L, "-1.5E-7"},
        TextRow{"HugeNegativeExponent", 1.25e-300L, "1.25E-300"},
        // The first rounding to 18 digits turns ...4999 into ...5, which the cut then rounds up.
        TextRow{"FirstRoundingFeedsTheCut", 0.12345678901234549999L, "0.123456789012346"},
        TextRow{"SeventeenthDigitBelowFive", 0.12345678901234549L, "0.123456789012345"},
        TextRow{"CarryIntoThePlainRange", 0.00009999999999999995L, "0.0001"},
        TextRow{"JustBelowTenToThe15", 999999999999999.4L, "999999999999999"},
        TextRow{"HalfBelowTenToThe15", 999999999999999.5L, "1E15"},
        TextRow{"FloatTenthShowsItsDigits", 0.1f, "0.100000001490116"},
        TextRow{"DoubleTenth", 0.1, "0.1"},
        TextRow{"LargestDouble", DBL_MAX, "1.79769313486232E308"},
        TextRow{"SmallestDouble", std::numeric_limits<double>::denorm_min(),
                "4.94065645841247E-324"},
        TextRow{"LargestExtended", LDBL_MAX, "1.18973149535723E4932"},
        TextRow{"SmallestExtended", std::numeric_limits<long double>::denorm_min(),
                "3.64519953188247E-4951"},
        TextRow{"DaysInHint", 1.09375L, "1.09375"},
        TextRow{"KgPerHourToKgPerMinute", converted(1, 1.0 / 60), "0.0166666666666667"},
        TextRow{"KgPerHourToPoundsPerHour", converted(1, 1 / 0.45359237), "2.20462262184878"},
        TextRow{"KgPerHourToSlugsPerSecond", converted(1, 1.9033822995109e-05),
                "1.9033822995109E-5"},
        TextRow{"GramsPerHourToKgPerSecond", converted(1, 2.77777777778e-07), "2.77777777778E-7"},
        TextRow{"SlugsPerSecondToGramsPerHour", converted(1, 14.5939035919985 * 3600000),
                "52538052.9311946"},
        TextRow{"OverflowingConverterStep", converted(1e304, 3600), "3.6E307"}),
    RowName());

// The comma appears in both plain and E forms, and digits are never grouped. An explicit separator
// argument overrides the locale.
TEST(FloatTextSeparator, UsesTheLocaleDecimalSeparator) {
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    rt::ScopedLocale scoped(comma);
    EXPECT_EQ(rt::floatText(-2.5L), "-2,5");
    EXPECT_EQ(rt::floatText(1.5e-5L), "1,5E-5");
    EXPECT_EQ(rt::floatText(0.0001L), "0,0001");
    EXPECT_EQ(rt::floatText(1234567.0L), "1234567");
    EXPECT_EQ(rt::floatText(2.5L, u'.'), "2.5");
}

// 419.15f is stored as 419.149993896…, so rounding it to 9 decimals exposes those digits instead
// of giving 419.15.
TEST(FloatTextRounded, SinglePrecisionDigitsShowWhenRoundedBeyondThem) {
    const float stored = 419.15f;
    EXPECT_EQ(rt::floatText(rt::roundTo(stored, 9)), "419.149993896");
}

// A number, an optional minimum digit count, and the expected hex text.
struct IntRow {
    const char* name;
    qint64 value;
    int digits;  // 0: no minimum
    QString text;
};
QVTEST_PRINTS_NAME(IntRow);

class HexText : public testing::TestWithParam<IntRow> {};

// A zero digit count selects the one-argument overload.
TEST_P(HexText, WritesUpperCaseDigits) {
    const IntRow& row = GetParam();
    EXPECT_EQ(row.digits ? rt::hexText(row.value, row.digits) : rt::hexText(row.value), row.text);
}

// 3286426696 is 0xC3E2E448. -1 prints as all 16 hex digits of its 64-bit two's complement. A
// minimum width pads with zeros but never truncates, so 0x1234 at width 2 stays "1234".
INSTANTIATE_TEST_SUITE_P(
    Values, HexText,
    testing::Values(IntRow{"Zero", 0, 0, "0"}, IntRow{"Address", 3286426696, 0, "C3E2E448"},
                    IntRow{"SevenDigits", 167772161, 0, "A000001"},
                    IntRow{"MinusOneIsTwosComplement", -1, 0, "FFFFFFFFFFFFFFFF"},
                    IntRow{"PaddedToTwo", 10, 2, "0A"},
                    IntRow{"PaddingNeverCuts", 0x1234, 2, "1234"},
                    IntRow{"PaddedToEight", 255, 8, "000000FF"}),
    RowName());

// The qint64 minimum must print in full, although its magnitude exceeds the largest positive
// qint64.
TEST(IntText, WritesSignedDecimalWithoutGrouping) {
    EXPECT_EQ(rt::intText(0), "0");
    EXPECT_EQ(rt::intText(4294967295), "4294967295");
    EXPECT_EQ(rt::intText(-1234567), "-1234567");
    EXPECT_EQ(rt::intText(std::numeric_limits<qint64>::min()), "-9223372036854775808");
}

// Input text, the separator to replace, its replacement, and the expected output.
struct SeparatorRow {
    const char* name;
    QString text;
    QChar from;
    QChar to;
    QString result;
};
QVTEST_PRINTS_NAME(SeparatorRow);

class WithDecimalSeparator : public testing::TestWithParam<SeparatorRow> {};

// One number of the parse's grammar changes its separator; any other text stays as it is.
TEST_P(WithDecimalSeparator, ChangesTheSeparatorOfOneNumberOnly) {
    const SeparatorRow& row = GetParam();
    EXPECT_EQ(rt::withDecimalSeparator(row.text, row.from, row.to), row.result);
}

// Only a text that is a single number, with optional blanks, sign and exponent, is changed. A
// dotted address, a "v" prefix or two numbers leave it untouched, as does a text holding only the
// other separator.
INSTANTIATE_TEST_SUITE_P(
    Texts, WithDecimalSeparator,
    testing::Values(SeparatorRow{"Fraction", "29.0825", u'.', u',', "29,0825"},
                    SeparatorRow{"SignAndBlanks", " -0.009 ", u'.', u',', " -0,009 "},
                    SeparatorRow{"Exponent", "1.5E-5", u'.', u',', "1,5E-5"},
                    SeparatorRow{"WholeNumber", "6000", u'.', u',', "6000"},
                    SeparatorRow{"BackToAPoint", "4,15", u',', u'.', "4.15"},
                    SeparatorRow{"Address", "195.226.228.72", u'.', u',', "195.226.228.72"},
                    SeparatorRow{"Version", "v0.05", u'.', u',', "v0.05"},
                    SeparatorRow{"TwoNumbers", "4.88 6.94", u'.', u',', "4.88 6.94"},
                    SeparatorRow{"OtherSeparator", "4,15", u'.', u',', "4,15"},
                    SeparatorRow{"Empty", "", u'.', u',', ""}),
    RowName());

// The program's own numbers, its tables' several numbers in one text included; a text that is
// one number as a whole.
TEST(LocalDecimals, WritesEveryPointInTheLocaleSeparator) {
    rt::LocaleSettings comma;
    comma.decimalSeparator = u',';
    {
        // The comma locale must end with this block, so that the default locale set below applies
        // alone.
        rt::ScopedLocale scoped(comma);
        EXPECT_EQ(rt::localDecimals("4.88 6.94"), "4,88 6,94");
        EXPECT_EQ(rt::localDecimals("90.0"), "90,0");
        EXPECT_EQ(rt::localNumber("29.0825"), "29,0825");
        EXPECT_EQ(rt::localNumber(" -0.009 "), " -0,009 ");
        for (const char* text : {"4.88 6.94", "195.226.228.72", "v0.05", "6000", ""})
            EXPECT_EQ(rt::localNumber(text), text);
    }
    // With the default point separator, both helpers return their input unchanged.
    rt::ScopedLocale dot(rt::LocaleSettings{});
    EXPECT_EQ(rt::localDecimals("4.88 6.94"), "4.88 6.94");
    EXPECT_EQ(rt::localNumber("29.0825"), "29.0825");
}

// Where Qt writes numbers with U+066B and U+066C, the program's own numbers keep their point,
// as the desktops the windows are made for write them.
TEST(LocalDecimals, KeepTheirPointWhereQtHasTheArabicSeparators) {
    // The ASSERTs check that Qt's data for these locales uses U+066B and U+066C; if not, the test
    // stops, since the later checks would prove nothing. Even with those separators, the helpers
    // must keep the point.
    for (const char* name : {"ar_SA", "ar_EG", "fa_IR"}) {
        SCOPED_TRACE(name);
        const QLocale qtLocale(QString::fromLatin1(name));
        ASSERT_EQ(qtLocale.decimalPoint(), QStringLiteral("\u066B"));
        ASSERT_EQ(qtLocale.groupSeparator(), QStringLiteral("\u066C"));
        rt::ScopedLocale scoped(rt::settingsFromQLocale(qtLocale));
        EXPECT_EQ(rt::localDecimals("4.88 6.94"), "4.88 6.94");
        EXPECT_EQ(rt::localNumber("29.0825"), "29.0825");
    }
}

}  // namespace
