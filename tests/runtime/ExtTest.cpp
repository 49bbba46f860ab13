/*
 * Checks rt::Ext, an extended-precision value whose operators and math functions throw
 * EZeroDivide, EInvalidOp or EOverflow in the cases the rows list. Underflow, denormals, infinite
 * operands and NaN operands pass quietly. Rows built by ok, nan and raises all feed one
 * parametrised test, so each case is just a lambda and an outcome. Further suites check storing
 * into float and double, square roots of negatives going to a replaceable domain-error reporter
 * rather than throwing, and quiet NaN comparisons.
 */
#include <QStringList>
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "Rows.h"
#include "runtime/Errors.h"
#include "runtime/Ext.h"

namespace {

using rt::Ext;

// Kept as long double so they enter Ext without first narrowing through double.
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// Nothing means the row's result is compared; the others name the exception the operation must
// throw.
enum class Raises { Nothing, ZeroDivide, InvalidOp, Overflow };

// The operation is a lambda so it runs inside the test's try block, where its exception can be
// caught and checked.
struct OpRow {
    const char* name;
    std::function<Ext()> operation;
    Raises raises;
    std::optional<long double> result;  // unset: NaN expected
};
QVTEST_PRINTS_NAME(OpRow);

class CheckedArithmetic : public testing::TestWithParam<OpRow> {};

// In each raising case a return from the operation is a failure. An exception of another type
// escapes the catch and fails the test as an uncaught exception. The early return skips the value
// check.
TEST_P(CheckedArithmetic, RaisesWhereTheFpuDid) {
    const OpRow& row = GetParam();
    switch (row.raises) {
        case Raises::ZeroDivide:
            try {
                row.operation();
                ADD_FAILURE() << "no error";
            } catch (const rt::EZeroDivide& e) {
                EXPECT_EQ(e.message(), "Floating point division by zero");
            }
            return;
        case Raises::InvalidOp:
            try {
                row.operation();
                ADD_FAILURE() << "no error";
            } catch (const rt::EInvalidOp& e) {
                EXPECT_EQ(e.message(), "Invalid floating point operation");
            }
            return;
        case Raises::Overflow:
            try {
                row.operation();
                ADD_FAILURE() << "no error";
            } catch (const rt::EOverflow& e) {
                EXPECT_EQ(e.message(), "Floating point overflow");
            }
            return;
        case Raises::Nothing:
            break;
    }
    // The comparison is exact. NaN never equals itself, so an unset result is checked with isNan
    // instead.
    const Ext r = row.operation();
    if (row.result) {
        EXPECT_EQ(r.value(), *row.result);
    } else {
        EXPECT_TRUE(r.isNan());
    }
}

// ok stores the exact expected value, nan leaves the optional empty so NaN is expected, and raises
// carries no result.
OpRow ok(const char* name, std::function<Ext()> op, long double result) {
    return {name, std::move(op), Raises::Nothing, result};
}
OpRow nan(const char* name, std::function<Ext()> op) {
    return {name, std::move(op), Raises::Nothing, std::nullopt};
}
OpRow raises(const char* name, std::function<Ext()> op, Raises r) {
    return {name, std::move(op), r, std::nullopt};
}

// Worked cases: 0/0 is InvalidOp but 1/0 is ZeroDivide, and inf/0 stays a quiet infinity.
// LDBL_MAX/0.5 is twice the largest value and so overflows. 1e-4000 × 1e-1000 = 1e-5000 lies below
// the smallest extended denormal (about 3.6e-4951), so it silently becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Operators, CheckedArithmetic,
    testing::Values(
        ok(
            "FormulaReadsAsWritten", [] { return Ext(6000.0f) * 350.0 / 3456; },
            6000.0L * 350.0L / 3456.0L),
        // 1e309 does not fit a double, but the intermediate is extended.
        ok(
            "ExtendedIntermediate", [] { return Ext(1e308) * 10 / 100; },
            (long double)1e308 * 10 / 100),
        raises(
            "DivisionByZero", [] { return Ext(1) / 0; }, Raises::ZeroDivide),
        raises(
            "NegativeDivisionByZero", [] { return Ext(-5.0) / 0.0; }, Raises::ZeroDivide),
        raises(
            "DivisionByNegativeZero", [] { return Ext(1) / -0.0; }, Raises::ZeroDivide),
        raises(
            "ZeroByZero", [] { return Ext(0) / 0; }, Raises::InvalidOp),
        raises(
            "InfinityMinusInfinity", [] { return Ext(kInf) - kInf; }, Raises::InvalidOp),
        raises(
            "InfinityPlusNegativeInfinity", [] { return Ext(kInf) + -kInf; }, Raises::InvalidOp),
        raises(
            "ZeroTimesInfinity", [] { return Ext(0) * kInf; }, Raises::InvalidOp),
        raises(
            "InfinityByInfinity", [] { return Ext(kInf) / kInf; }, Raises::InvalidOp),
        raises(
            "ProductOverflows", [] { return Ext(LDBL_MAX) * 2; }, Raises::Overflow),
        raises(
            "SumOverflows", [] { return Ext(LDBL_MAX) + LDBL_MAX; }, Raises::Overflow),
        raises(
            "QuotientOverflows", [] { return Ext(LDBL_MAX) / 0.5; }, Raises::Overflow),
        raises(
            "CompoundDivision",
            [] {
                // The compound operator must check division by zero just as the binary one does.
                Ext x = 3;
                x /= 0;
                return x;
            },
            Raises::ZeroDivide),
        ok(
            "InfinityOperandIsQuiet", [] { return Ext(kInf) + 1; }, kInf),
        ok(
            "InfinityByZeroIsQuiet", [] { return Ext(kInf) / 0; }, kInf),
        ok(
            "UnderflowIsSilent", [] { return Ext(1e-4000L) * 1e-1000L; }, 0),
        ok(
            "DenormalIsSilent", [] { return Ext(LDBL_MIN) / 4; }, LDBL_MIN / 4),
        nan("NanPlus", [] { return Ext(kNan) + 1; }),
        nan("NanByZero", [] { return Ext(kNan) / 0; }),
        nan("ZeroByNan", [] { return Ext(0) / kNan; }),
        nan("NanTimesInfinity", [] { return Ext(kNan) * kInf; }),
        nan("NanMinusNan", [] { return Ext(kNan) - kNan; })),
    RowName());

// By the rows, power(0,0) is 1, a negative base with exponent 1/3 is InvalidOp, and 0 to a
// negative power is ZeroDivide. 10^5000 exceeds the extended maximum of about 1.19e4932.
// exp(20000) overflows while exp(-20000) quietly gives 0. sin and cos of an infinity are
// InvalidOp. floor still works at 1e30, far past the int64 range of about 9.2e18. frac(-1.25)
// keeps the sign and gives -0.25.
INSTANTIATE_TEST_SUITE_P(
    Functions, CheckedArithmetic,
    testing::Values(
        ok(
            "PowerZeroToZero", [] { return rt::power(0, 0); }, 1),
        ok(
            "PowerIntegral", [] { return rt::power(95, 9); }, 630249409724609375.0L),
        ok(
            "PowerNegativeBaseIntegral", [] { return rt::power(-2, 3); }, -8),
        ok(
            "PowerNegativeExponent", [] { return rt::power(2, -2); }, 0.25L),
        ok(
            "PowerZeroBase", [] { return rt::power(0, 2.5); }, 0),
        ok(
            "PowerFractional", [] { return rt::power(4, 0.5); }, 2),
        raises(
            "PowerNegativeBaseFractional", [] { return rt::power(-8, 1.0 / 3); },
            Raises::InvalidOp),
        raises(
            "PowerZeroToNegative", [] { return rt::power(0, -1); }, Raises::ZeroDivide),
        raises(
            "PowerOverflows", [] { return rt::power(10, 5000); }, Raises::Overflow),
        raises(
            "PowerFractionalOverflows", [] { return rt::power(10, 5000.5); }, Raises::Overflow),
        nan("PowerNan", [] { return rt::power(kNan, 2); }),
        ok(
            "IntPowerNegative", [] { return rt::intPower(10, -3); }, 1.0L / 1000),
        ok(
            "IntPowerZero", [] { return rt::intPower(7, 0); }, 1),
        ok(
            "Square", [] { return rt::sqr(-3); }, 9),
        raises(
            "SquareOverflows", [] { return rt::sqr(1e3000L); }, Raises::Overflow),
        ok(
            "Abs", [] { return rt::abs(-2.5); }, 2.5L),
        raises(
            "LnZero", [] { return rt::ln(0); }, Raises::ZeroDivide),
        raises(
            "LnNegative", [] { return rt::ln(-1); }, Raises::InvalidOp),
        ok(
            "LnOne", [] { return rt::ln(1); }, 0),
        raises(
            "Log10Negative", [] { return rt::log10(-1); }, Raises::InvalidOp),
        ok(
            "Log10OfOne", [] { return rt::log10(1); }, 0),
        raises(
            "ExpOverflows", [] { return rt::exp(20000); }, Raises::Overflow),
        ok(
            "ExpOfMinusInfinity", [] { return rt::exp(-kInf); }, 0),
        ok(
            "ExpUnderflowsSilently", [] { return rt::exp(-20000); }, 0),
        raises(
            "SineOfInfinity", [] { return rt::sin(kInf); }, Raises::InvalidOp),
        raises(
            "CosineOfInfinity", [] { return rt::cos(-kInf); }, Raises::InvalidOp),
        ok(
            "CosineOfZero", [] { return rt::cos(0); }, 1),
        raises(
            "ArcCosBeyondOne", [] { return rt::arcCos(1.5); }, Raises::InvalidOp),
        raises(
            "ArcSinBeyondMinusOne", [] { return rt::arcSin(-1.0000001); }, Raises::InvalidOp),
        ok(
            "ArcCosMinusOne", [] { return rt::arcCos(-1); }, std::acos(-1.0L)),
        ok(
            "ArcTan2", [] { return rt::arcTan2(1, 1); }, std::atan2(1.0L, 1.0L)),
        nan("ArcCosNan", [] { return rt::arcCos(kNan); }),
        ok(
            "FloorNegative", [] { return rt::floor(-1.5); }, -2),
        ok(
            "FloorBeyondInt64", [] { return rt::floor(1e30L + 0.5L); }, 1e30L),
        ok(
            "Ceil", [] { return rt::ceil(1.25); }, 2),
        ok(
            "IntPartTruncates", [] { return rt::intPart(-1.75); }, -1),
        ok(
            "FracKeepsTheSign", [] { return rt::frac(-1.25); }, -0.25L),
        raises(
            "FracOfInfinity", [] { return rt::frac(kInf); }, Raises::InvalidOp)),
    RowName());

// A value to store and whether storing it must throw EOverflow.
struct StoreRow {
    const char* name;
    long double value;
    bool overflows;
};
QVTEST_PRINTS_NAME(StoreRow);

class StoreIntoFloat : public testing::TestWithParam<StoreRow> {};
class StoreIntoDouble : public testing::TestWithParam<StoreRow> {};

// Only a finite value whose float rounding is infinite throws. NaN can't be compared with ==, so
// it is checked by isnan, and an infinite input is stored unchanged.
TEST_P(StoreIntoFloat, OverflowsOnlyWhenTheValueRoundsToInfinity) {
    const StoreRow& row = GetParam();
    if (row.overflows) {
        EXPECT_THROW(rt::toFloat(Ext(row.value)), rt::EOverflow);
    } else {
        const float f = rt::toFloat(Ext(row.value));
        if (std::isnan(row.value)) {
            EXPECT_TRUE(std::isnan(f));
        } else {
            EXPECT_EQ(f, float(row.value));
        }
    }
}

TEST_P(StoreIntoDouble, OverflowsOnlyWhenTheValueRoundsToInfinity) {
    const StoreRow& row = GetParam();
    if (row.overflows) {
        EXPECT_THROW(Ext(row.value).toDouble(), rt::EOverflow);
    } else {
        const double d = rt::toDouble(Ext(row.value));
        if (std::isnan(row.value)) {
            EXPECT_TRUE(std::isnan(d));
        } else {
            EXPECT_EQ(d, double(row.value));
        }
    }
}

// FLT_MAX has an odd significand, so exactly half an ulp above it rounds up to infinity.
constexpr long double kFloatHalfUlp = 0x1p103L;
// DBL_MAX has exponent 1023 and 52 fraction bits, so its ulp is 2^971 and half of it is 2^970.
// Likewise FLT_MAX has ulp 2^104, so half is 2^103. A quarter ulp above the maximum rounds down,
// while a half ulp ties to even and reaches infinity.
constexpr long double kDoubleHalfUlp = 0x1p970L;

// -3.5e38 lies beyond -FLT_MAX (about -3.4e38), and 1e300 is a double-range value too big for
// float. 1e-50 is under float's smallest denormal (about 1.4e-45) and flushes to 0 without an
// error.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreIntoFloat,
    testing::Values(StoreRow{"Largest", FLT_MAX, false},
                    StoreRow{"RoundsDownToLargest", FLT_MAX + kFloatHalfUlp / 2, false},
                    StoreRow{"RoundsUpToInfinity", FLT_MAX + kFloatHalfUlp, true},
                    StoreRow{"NegativeBeyond", -3.5e38L, true},
                    StoreRow{"DoubleRangeValue", 1e300L, true},
                    StoreRow{"UnderflowsSilently", 1e-50L, false},
                    StoreRow{"NanStoredQuietly", kNan, false},
                    StoreRow{"InfinityStoredAsItIs", kInf, false}),
    RowName());

// 1e304 × 3600000 = 3.6e313 exceeds DBL_MAX (about 1.8e308), but 1e304 × 3600 = 3.6e307 fits.
// 1e-400 is under double's smallest denormal (about 4.9e-324), so it stores as 0.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreIntoDouble,
    testing::Values(StoreRow{"Largest", DBL_MAX, false},
                    StoreRow{"RoundsDownToLargest", DBL_MAX + kDoubleHalfUlp / 2, false},
                    StoreRow{"RoundsUpToInfinity", DBL_MAX + kDoubleHalfUlp, true},
                    StoreRow{"ConverterProductBeyondDouble", 1e304L * 3600000, true},
                    StoreRow{"ConverterProductWithin", 1e304L * 3600, false},
                    StoreRow{"UnderflowsSilently", 1e-400L, false},
                    StoreRow{"NanStoredQuietly", kNan, false},
                    StoreRow{"NegativeInfinityStoredAsItIs", -kInf, false}),
    RowName());

// The reporter is global. SetUp saves it and installs a lambda that collects each text into
// reports_, and TearDown restores the saved one. Without the restore, later tests would call a
// lambda holding this fixture's this pointer after the fixture is gone.
class DomainErrors : public testing::Test {
protected:
    void SetUp() override {
        saved_ = rt::domainErrorReporter();
        rt::setDomainErrorReporter([this](const QString& text) { reports_.append(text); });
    }
    void TearDown() override { rt::setDomainErrorReporter(saved_); }

    QStringList reports_;
    rt::DomainErrorReporter saved_;
};

TEST_F(DomainErrors, SqrtOfANegativeNumberReportsAndYieldsNan) {
    EXPECT_TRUE(rt::sqrt(-1).isNan());
    EXPECT_EQ(reports_, QStringList{"sqrt: DOMAIN error"});
}

TEST_F(DomainErrors, SqrtlNamesItself) {
    EXPECT_TRUE(rt::sqrtl(Ext(-0.5)).isNan());
    EXPECT_EQ(reports_, QStringList{"sqrtl: DOMAIN error"});
}

// The second argument becomes negative through Ext arithmetic; each call must still add exactly
// one report.
TEST_F(DomainErrors, EachNegativeRootReportsOnce) {
    const Ext a = rt::sqrt(-4);
    const Ext b = rt::sqrt(Ext(-1) * 9);
    EXPECT_TRUE(a.isNan());
    EXPECT_TRUE(b.isNan());
    EXPECT_EQ(reports_.size(), 2);
}

// -0.0, NaN and +infinity are not domain errors: they give 0, NaN and infinity with no report.
TEST_F(DomainErrors, OtherArgumentsReportNothing) {
    EXPECT_EQ(rt::sqrt(6.25).value(), 2.5L);
    EXPECT_EQ(rt::sqrt(-0.0).value(), 0.0L);
    EXPECT_TRUE(rt::sqrt(kNan).isNan());
    EXPECT_EQ(rt::sqrt(kInf).value(), kInf);
    EXPECT_TRUE(reports_.isEmpty());
}

// The NaN from a reported root must not raise InvalidOp in later arithmetic or when stored as a
// double.
TEST_F(DomainErrors, TheNanFlowsOnQuietly) {
    const Ext root = rt::sqrt(-2);
    const Ext result = root * 3 + 1;
    EXPECT_TRUE(result.isNan());
    EXPECT_TRUE(std::isnan(result.toDouble()));
}

// A null reporter is accepted, and sqrt still returns NaN; the saved reporter is put back so later
// tests keep it.
TEST(DomainErrorsDefault, WithoutAReporterTheTextGoesNowhere) {
    const rt::DomainErrorReporter saved = rt::domainErrorReporter();
    rt::setDomainErrorReporter(nullptr);
    EXPECT_TRUE(rt::sqrt(-1).isNan());
    rt::setDomainErrorReporter(saved);
}

// Every comparison involving NaN gives the IEEE answer without throwing; the last two lines check
// mixed float and int operands.
TEST(ExtComparisons, AreQuietForNan) {
    const Ext n(kNan);
    EXPECT_FALSE(n < 1);
    EXPECT_FALSE(n == n);
    EXPECT_TRUE(n != 1);
    EXPECT_TRUE(Ext(1) < 2.0f);
    EXPECT_TRUE(Ext(2) >= 2);
}

}  // namespace
