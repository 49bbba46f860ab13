#pragma once

#include <QChar>
#include <QString>

namespace rt {

// The general float text: 15 significant digits after a first rounding to 18, trailing zeros
// dropped, plain form from 0.0001 up to below 10^15, exponent form ("1E20", "1.5E-5")
// outside; "0" for both zeros, "NAN", "INF", "-INF". Values held as float or double convert
// exactly to long double, so one function serves all three.
QString floatText(long double value);
QString floatText(long double value, QChar decimalSeparator);

// Integer texts as the windows write them.
QString intText(qint64 value);
// Upper-case hexadecimal without leading zeros; a negative value as 64-bit two's complement.
QString hexText(qint64 value);
// Hexadecimal with at least `digits` digits.
QString hexText(qint64 value, int digits);

}  // namespace rt
