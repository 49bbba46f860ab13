#pragma once

#include <QString>

namespace rt {

// Non-throwing float parse with the locale's decimal separator: blanks, optional sign, digits
// with at most one separator (a lone separator reads 0), optional exponent ("1E" reads 1),
// blanks, nothing else. Blanks are spaces (U+0020). The number is formed in extended
// precision (correctly rounded) and must not exceed the target's largest value in magnitude
// (a value that would round down to it counts as beyond); underflow gives 0 or a denormal.
// On success the target takes the value rounded to its precision and true is returned; on
// failure the target keeps its value.
bool tryParseFloat(const QString& text, float& target);
bool tryParseFloat(const QString& text, double& target);
bool tryParseFloat(const QString& text, long double& target);

// Whether text is one number of that grammar written with the given decimal separator,
// whatever its magnitude.
bool isFloatText(const QString& text, QChar decimalSeparator);

// Throwing float parse (extended range): EConvertError "'%s' is not a valid floating point
// value".
long double parseFloat(const QString& text);

// Non-throwing integer parse. Always yields a number: a whole number (decimal, or hexadecimal
// after "$", "x", "X", "0x", "0X") gives its value; any other text the value of the digits
// read before the first character that does not fit, without the sign, or 0 when there are
// none ("6000.5" gives 6000, "-12a" gives 12, "abc" gives 0). A digit that would take the
// number beyond the type does not fit either ("99999999999" gives 999999999). Hexadecimal
// digits may fill all the type's bits, two's complement ("$FFFFFFFF" is -1 as an int).
int parseIntLenient(const QString& text);
qint64 parseInt64Lenient(const QString& text);

// Throwing integer parses: leading blanks, optional sign, decimal digits (leading zeros stay
// decimal) or hexadecimal digits after a prefix; anything else, a trailing blank or an empty
// text included, and a value outside the type raise EConvertError "'%s' is not a valid
// integer value". Hexadecimal as in the lenient parse; a sign may precede the prefix only.
int parseInt(const QString& text);
qint64 parseInt64(const QString& text);

// Throwing boolean parse: a text the float parse reads is true when not zero (fractions and
// exponents included); otherwise "True"/"False" in any case; otherwise EConvertError "'%s' is not a
// valid boolean value".
bool parseBool(const QString& text);

// The run time's variant conversion of a text to a double under the user's locale, with the
// grammar and range of tryParseFloat(double); raises EVariantTypeCastError "Could not convert
// variant of type (String) into type (Double)".
double variantToDouble(const QString& text);

}  // namespace rt
