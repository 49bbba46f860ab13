/*
 * Exercises the runtime's text-to-number parsers: tryParseFloat into double, float and long double
 * targets, the throwing parseFloat, the lenient and throwing integer parsers, parseBool and
 * variantToDouble. Float parsing takes its decimal separator from the installed rt::locale(), so
 * those tests first install a dot or comma LocaleSettings through rt::ScopedLocale. A failed
 * tryParseFloat must leave its target untouched; the tests check this by seeding the target with
 * kKept. The throwing forms must raise rt::EConvertError, or EVariantTypeCastError for variants,
 * and EConvertError's message quotes the rejected text.
 */
#include <QLocale>
#include <cfloat>
#include <cmath>
#include <limits>

#include "Rows.h"
#include "runtime/Errors.h"
#include "runtime/FloatText.h"
#include "runtime/Locale.h"
#include "runtime/Parse.h"

namespace {

constexpr double kKept = 42.0;  // what a failed parse leaves in the target

struct FloatRow {
    const char* name;
    QString text;
    bool parses;
    long double value;  // when it parses
};
QVTEST_PRINTS_NAME(FloatRow);

// Default settings, which the dot tests rely on to have '.' as the decimal separator.
rt::LocaleSettings dotLocale() {
    return rt::LocaleSettings{};
}

// Comma as the decimal separator and point as the thousands separator. Under these settings "2.5"
// and "1.000" are rejected.
rt::LocaleSettings commaLocale() {
    rt::LocaleSettings s;
    s.decimalSeparator = u',';
    s.thousandSeparator = u'.';
    return s;
}

class ParseDouble : public testing::TestWithParam<FloatRow> {};

TEST_P(ParseDouble, ReadsTheGrammarIntoADouble) {
    rt::ScopedLocale scoped(dotLocale());
    const FloatRow& row = GetParam();
    double target = kKept;
    EXPECT_EQ(rt::tryParseFloat(row.text, target), row.parses);
    if (row.parses) {
        // Exact equality is meant: each row expects the decimal text to round to the nearest
        // double.
        EXPECT_EQ(target, double(row.value));
        // -0.0 compares equal to 0.0, so the sign bit is checked on its own to catch a lost minus
        // in rows such as "-0" and "-.".
        EXPECT_EQ(std::signbit(target), std::signbit(row.value));
    } else {
        EXPECT_EQ(target, kKept);
    }
}

// The rows fix the grammar. Spaces may surround the number, but a tab may not. A sign must come
// directly before the mantissa. The mantissa has digits and at most one separator, and the
// separator alone counts as 0. An exponent may lack digits, so "1E" is 1. Hex, words and thousands
// separators are rejected. Values past DBL_MAX fail, while "1E-400" becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDouble,
    testing::Values(
        FloatRow{"Fraction", "6000.5", true, 6000.5L}, FloatRow{"BlanksAround", " 12 ", true, 12},
        FloatRow{"ManyBlanks", "   -3.25   ", true, -3.25L}, FloatRow{"PlusSign", "+5", true, 5},
        FloatRow{"ExponentWithoutDigits", "1E", true, 1},
        FloatRow{"ExponentSignWithoutDigits", "1e+", true, 1},
        FloatRow{"LoneSeparator", ".", true, 0}, FloatRow{"SignedLoneSeparator", "-.", true, -0.0L},
        FloatRow{"LeadingSeparator", ".5", true, 0.5L},
        FloatRow{"TrailingSeparator", "5.", true, 5},
        FloatRow{"SmallExponent", "1.5e-5", true, 1.5e-5L},
        FloatRow{"UpperExponentWithSign", "2E+3", true, 2000},
        FloatRow{"NegativeZero", "-0", true, -0.0L}, FloatRow{"LeadingZeros", "007", true, 7},
        FloatRow{"BlanksAfterExponent", "1E2 ", true, 100},
        FloatRow{"LargestDouble", "1.7976931348623157E308", true, DBL_MAX},
        FloatRow{"NegativeLargestDouble", "-1.7976931348623157E308", true, -DBL_MAX},
        FloatRow{"UnderflowIsZero", "1E-400", true, 0},
        FloatRow{"ManyDigits", "0.1000000000000000000000000000000000001", true, 0.1L},
        FloatRow{"BeyondDoubleRange", "1E400", false, 0},
        FloatRow{"JustBeyondDoubleRange", "1.7976931348623159E308", false, 0},
        FloatRow{"BeyondExtendedRange", "1E99999", false, 0},
        FloatRow{"HugeExponent", "1E999999999999999999999", false, 0},
        FloatRow{"ThousandsSeparator", "1,000", false, 0},
        FloatRow{"OtherDecimalCharacter", "2,5", false, 0}, FloatRow{"LonePlus", "+", false, 0},
        FloatRow{"LoneMinus", "-", false, 0}, FloatRow{"Empty", "", false, 0},
        FloatRow{"BlanksOnly", "   ", false, 0}, FloatRow{"Letters", "abc", false, 0},
        FloatRow{"TrailingLetter", "12a", false, 0}, FloatRow{"TwoSeparators", "1.2.3", false, 0},
        FloatRow{"ExponentWithoutMantissa", "E5", false, 0},
        FloatRow{"BlankInside", "1 2", false, 0}, FloatRow{"BlankAfterSign", "- 1", false, 0},
        FloatRow{"FractionalExponent", "1E2.5", false, 0}, FloatRow{"Tab", "\t1", false, 0},
        FloatRow{"Hexadecimal", "0x10", false, 0}, FloatRow{"InfinityWord", "inf", false, 0},
        FloatRow{"NanWord", "nan", false, 0}, FloatRow{"DoubleSign", "--1", false, 0},
        FloatRow{"Dollar", "$10", false, 0}),
    RowName());

class ParseFloatTarget : public testing::TestWithParam<FloatRow> {};

TEST_P(ParseFloatTarget, ReadsTheGrammarIntoAFloat) {
    rt::ScopedLocale scoped(dotLocale());
    const FloatRow& row = GetParam();
    float target = float(kKept);
    EXPECT_EQ(rt::tryParseFloat(row.text, target), row.parses);
    // A float target gets the value rounded to single precision. 16777217 is 2^24+1, which single
    // precision cannot hold, so it becomes 16777216. Values above FLT_MAX fail even where a double
    // could hold them.
    EXPECT_EQ(target, row.parses ? float(row.value) : float(kKept));
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseFloatTarget,
                         testing::Values(FloatRow{"Plain", "2.5", true, 2.5L},
                                         FloatRow{"RoundsToSingle", "16777217", true, 16777216},
                                         FloatRow{"LargestFloat",
                                                  "3.40282346638528859811704183484516925440e+38",
                                                  true, FLT_MAX},
                                         FloatRow{"UnderflowIsZero", "1E-50", true, 0},
                                         FloatRow{"AboveTheLargestFloat", "3.4028235E38", false, 0},
                                         FloatRow{"BeyondFloatRange", "1E39", false, 0},
                                         FloatRow{"NegativeBeyondFloatRange", "-3.5E38", false, 0},
                                         FloatRow{"WithinDoubleOnly", "1E300", false, 0}),
                         RowName());

// A long double target accepts 1E400, which is beyond double range. 1E5000 fails, and each failure
// keeps the value parsed before it.
TEST(ParseExtended, TakesTheExtendedRange) {
    rt::ScopedLocale scoped(dotLocale());
    long double target = kKept;
    ASSERT_TRUE(rt::tryParseFloat("1E400", target));
    EXPECT_EQ(target, 1e400L);
    EXPECT_FALSE(rt::tryParseFloat("1E5000", target));
    EXPECT_EQ(target, 1e400L);
    EXPECT_FALSE(rt::tryParseFloat("x", target));
    EXPECT_EQ(target, 1e400L);
}

// Only the locale's decimal separator is read. Here '.' is rejected both as a decimal point and as
// a thousands separator, even though it is this locale's thousandSeparator.
TEST(ParseCommaLocale, ReadsOnlyTheLocaleSeparator) {
    rt::ScopedLocale scoped(commaLocale());
    double target = kKept;
    ASSERT_TRUE(rt::tryParseFloat("2,5", target));
    EXPECT_EQ(target, 2.5);
    EXPECT_FALSE(rt::tryParseFloat("2.5", target));
    EXPECT_EQ(target, 2.5);
    EXPECT_FALSE(rt::tryParseFloat("1.000", target));
    ASSERT_TRUE(rt::tryParseFloat(" -1,5e-5 ", target));
    EXPECT_EQ(target, double(-1.5e-5L));
    ASSERT_TRUE(rt::tryParseFloat(",", target));
    EXPECT_EQ(target, 0.0);
    // parseFloat follows the same locale rule and returns long double.
    EXPECT_EQ(rt::parseFloat("0,25"), 0.25L);
}

TEST(ParseFloatThrowing, RaisesTheConversionErrorWithTheText) {
    rt::ScopedLocale scoped(dotLocale());
    EXPECT_EQ(rt::parseFloat(" 1.5 "), 1.5L);
    EXPECT_EQ(rt::parseFloat("1E400"), 1e400L);
    // Each of these texts is rejected by tryParseFloat as well: letters, empty, blanks only, the
    // wrong separator, and 1E5000, which is beyond the long double range.
    for (const QString& text :
         {QString("abc"), QString(""), QString(" "), QString("1,5"), QString("1E5000")}) {
        try {
            rt::parseFloat(text);
            ADD_FAILURE() << "parsed " << text.toStdString();
        } catch (const rt::EConvertError& e) {
            // The message quotes the text exactly as it was given, blanks included.
            EXPECT_EQ(e.message(), "'" + text + "' is not a valid floating point value");
        }
    }
}

// One text and the number parseIntLenient is expected to return for it.
struct IntRow {
    const char* name;
    QString text;
    qint64 value;
};
QVTEST_PRINTS_NAME(IntRow);

class ParseIntLenient : public testing::TestWithParam<IntRow> {};

TEST_P(ParseIntLenient, AlwaysYieldsANumber) {
    // parseIntLenient never throws. Text with no leading digits yields 0.
    EXPECT_EQ(rt::parseIntLenient(GetParam().text), GetParam().value);
}

// Hex may start with '$', 'x', 'X', '0x' or '0X'. Reading stops at the first character that is not
// a digit, so "6000.5" gives 6000 and "$1G" gives 1. The rows expect the minus sign to count only
// when the text parses to its end: "-12" gives -12, but "-12a" and "-12 " give 12. Decimal digits
// stop before the one that would overflow. Hex "$FFFFFFFF" fills 32 bits and reads as -1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntLenient,
    testing::Values(IntRow{"Fraction", "6000.5", 6000}, IntRow{"NegativeThenLetter", "-12a", 12},
                    IntRow{"Letters", "abc", 0}, IntRow{"Empty", "", 0},
                    IntRow{"Whole", "1234", 1234}, IntRow{"NegativeWhole", "-12", -12},
                    IntRow{"LeadingBlanks", "  42", 42}, IntRow{"TrailingBlank", " 12 ", 12},
                    IntRow{"NegativeTrailingBlank", "-12 ", 12}, IntRow{"DollarHex", "$1770", 6000},
                    IntRow{"XHex", "x1770", 6000}, IntRow{"UpperXHex", "X1770", 6000},
                    IntRow{"ZeroXHex", "0x1770", 6000}, IntRow{"ZeroUpperXHex", "0X1770", 6000},
                    IntRow{"LowerHexDigits", "$ff", 255}, IntRow{"NegativeHex", "-$10", -16},
                    IntRow{"HexThenLetter", "$1G", 1}, IntRow{"LoneDollar", "$", 0},
                    IntRow{"LoneSign", "-", 0}, IntRow{"BlankAfterSign", "- 5", 0},
                    IntRow{"LargestInt", "2147483647", 2147483647},
                    IntRow{"SmallestInt", "-2147483648", -2147483648LL},
                    IntRow{"DigitsStopWhereTheyNoLongerFit", "99999999999", 999999999},
                    IntRow{"FullHexIsTwosComplement", "$FFFFFFFF", -1}),
    RowName());

TEST(ParseInt64Lenient, TakesTheWiderRange) {
    // The 64-bit form reads the same way into qint64, so values past the 32-bit limit are kept.
    EXPECT_EQ(rt::parseInt64Lenient("2147483648"), 2147483648LL);
    EXPECT_EQ(rt::parseInt64Lenient("-12a"), 12);
    EXPECT_EQ(rt::parseInt64Lenient("$1770"), 6000);
    EXPECT_EQ(rt::parseInt64Lenient("9223372036854775807"), std::numeric_limits<qint64>::max());
    // Nineteen nines would not fit: the digits stop after eighteen.
    EXPECT_EQ(rt::parseInt64Lenient("99999999999999999999"), 999999999999999999LL);
}

// Expected results of the 32-bit parseInt and of parseInt64 for one text. Each value field matters
// only when its parses flag is true.
struct ThrowingRow {
    const char* name;
    QString text;
    bool parses32;
    qint64 value32;
    bool parses64;
    qint64 value64;
};
QVTEST_PRINTS_NAME(ThrowingRow);

class ParseIntThrowing : public testing::TestWithParam<ThrowingRow> {};

TEST_P(ParseIntThrowing, ReadsWholeNumbersOrRaises) {
    const ThrowingRow& row = GetParam();
    // Both forms raise the same message, which quotes the text.
    const QString message = "'" + row.text + "' is not a valid integer value";
    if (row.parses32) {
        EXPECT_EQ(rt::parseInt(row.text), row.value32);
    } else {
        try {
            rt::parseInt(row.text);
            ADD_FAILURE() << "32-bit parse accepted it";
        } catch (const rt::EConvertError& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    if (row.parses64) {
        EXPECT_EQ(rt::parseInt64(row.text), row.value64);
    } else {
        try {
            rt::parseInt64(row.text);
            ADD_FAILURE() << "64-bit parse accepted it";
        } catch (const rt::EConvertError& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
}

// Unlike the lenient form, the whole text must be a number: a leading blank is allowed but a
// trailing one is not. Leading zeros stay decimal, so "0010" is 10. Hex fills the bits as two's
// complement: "$FFFFFFFF" is -1 in 32 bits but 4294967295 in 64. A sign must come before '$',
// never after it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntThrowing,
    testing::Values(ThrowingRow{"LeadingZerosStayDecimal", "0010", true, 10, true, 10},
                    ThrowingRow{"DollarHex", "$FF", true, 255, true, 255},
                    ThrowingRow{"ZeroXHex", "0x1f", true, 31, true, 31},
                    ThrowingRow{"XHex", "xA", true, 10, true, 10},
                    ThrowingRow{"LeadingBlank", " 5", true, 5, true, 5},
                    ThrowingRow{"Negative", "-5", true, -5, true, -5},
                    ThrowingRow{"Plus", "+5", true, 5, true, 5},
                    ThrowingRow{"NegativeHex", "-$10", true, -16, true, -16},
                    ThrowingRow{"LargestInt", "2147483647", true, 2147483647, true, 2147483647},
                    ThrowingRow{"SmallestInt", "-2147483648", true, -2147483648LL, true,
                                -2147483648LL},
                    ThrowingRow{"BeyondInt", "2147483648", false, 0, true, 2147483648LL},
                    ThrowingRow{"HexFillsTheBits", "$FFFFFFFF", true, -1, true, 4294967295LL},
                    ThrowingRow{"HexBeyondInt", "$100000000", false, 0, true, 4294967296LL},
                    ThrowingRow{"LargestInt64", "9223372036854775807", false, 0, true,
                                std::numeric_limits<qint64>::max()},
                    ThrowingRow{"SmallestInt64", "-9223372036854775808", false, 0, true,
                                std::numeric_limits<qint64>::min()},
                    ThrowingRow{"BeyondInt64", "9223372036854775808", false, 0, false, 0},
                    ThrowingRow{"FullHex64", "$FFFFFFFFFFFFFFFF", false, 0, true, -1},
                    ThrowingRow{"TrailingBlank", "5 ", false, 0, false, 0},
                    ThrowingRow{"Empty", "", false, 0, false, 0},
                    ThrowingRow{"BlanksOnly", "  ", false, 0, false, 0},
                    ThrowingRow{"LoneDollar", "$", false, 0, false, 0},
                    ThrowingRow{"LoneZeroX", "0x", false, 0, false, 0},
                    ThrowingRow{"LoneSign", "-", false, 0, false, 0},
                    ThrowingRow{"Fraction", "1.5", false, 0, false, 0},
                    ThrowingRow{"TrailingLetter", "12a", false, 0, false, 0},
                    ThrowingRow{"HexLetterBeyondF", "$1G", false, 0, false, 0},
                    ThrowingRow{"BlankAfterSign", "- 5", false, 0, false, 0},
                    ThrowingRow{"SignAfterPrefix", "$-5", false, 0, false, 0}),
    RowName());

// One text, whether parseBool accepts it, and the value expected when it does.
struct BoolRow {
    const char* name;
    QString text;
    bool valid;
    bool value;
};
QVTEST_PRINTS_NAME(BoolRow);

class ParseBool : public testing::TestWithParam<BoolRow> {};

TEST_P(ParseBool, ReadsWordsAndNumbers) {
    const BoolRow& row = GetParam();
    if (row.valid) {
        EXPECT_EQ(rt::parseBool(row.text), row.value);
        return;
    }
    try {
        rt::parseBool(row.text);
        ADD_FAILURE() << "accepted";
    } catch (const rt::EConvertError& e) {
        EXPECT_EQ(e.message(), "'" + row.text + "' is not a valid boolean value");
    }
}

// Accepted texts are true or false in any letter case, or a decimal number, where nonzero means
// true ("-1", "0.5", " 2 "). "yes", hex and empty text raise.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseBool,
    testing::Values(BoolRow{"True", "True", true, true},
                    BoolRow{"FalseLowerCase", "false", true, false},
                    BoolRow{"TrueUpperCase", "TRUE", true, true}, BoolRow{"One", "1", true, true},
                    BoolRow{"Zero", "0", true, false}, BoolRow{"MinusOne", "-1", true, true},
                    BoolRow{"Fraction", "0.5", true, true},
                    BoolRow{"ZeroFraction", "0.0", true, false},
                    BoolRow{"Exponent", "1E-3", true, true}, BoolRow{"Blanks", " 2 ", true, true},
                    BoolRow{"Hexadecimal", "$1", false, false}, BoolRow{"Yes", "yes", false, false},
                    BoolRow{"Empty", "", false, false}),
    RowName());

// The text is read under the installed comma settings. Every failure, including "2.5" and the
// out-of-range "1E400", is reported as a String-to-Double cast error rather than a conversion
// error.
TEST(VariantToDouble, ConvertsUnderTheLocaleOrRaisesTheCastError) {
    rt::ScopedLocale scoped(commaLocale());
    EXPECT_EQ(rt::variantToDouble("2,5"), 2.5);
    EXPECT_EQ(rt::variantToDouble(" 10 "), 10.0);
    for (const QString& text : {QString("abc"), QString(""), QString("2.5"), QString("1E400")}) {
        try {
            rt::variantToDouble(text);
            ADD_FAILURE() << "converted " << text.toStdString();
        } catch (const rt::EVariantTypeCastError& e) {
            EXPECT_EQ(e.message(), "Could not convert variant of type (String) into type (Double)");
        }
    }
}

// Where Qt's separator is the Arabic U+066B, numbers are typed and shown with a point.
TEST(ArabicLocales, ReadAndWriteNumbersWithAPoint) {
    // Each locale gets its own ScopedLocale inside the loop, so the settings are restored between
    // iterations.
    for (const char* name : {"ar_SA", "ar_EG", "fa_IR"}) {
        SCOPED_TRACE(name);
        rt::ScopedLocale scoped(rt::settingsFromQLocale(QLocale(QString::fromLatin1(name))));
        double value = 0;
        EXPECT_TRUE(rt::tryParseFloat("2.5", value));
        EXPECT_EQ(value, 2.5);
        // Once its separator is mapped to '.', Qt's own separator character is rejected.
        EXPECT_FALSE(rt::tryParseFloat(QStringLiteral("2\u066B5"), value));
        // floatText writes with the installed separator, which here is a point.
        EXPECT_EQ(rt::floatText(4.5359237L), "4.5359237");
    }
}

}  // namespace
