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

// The program's own number texts (its windows' default numbers, its tables, the numbers of
// its files) are written with "." in its sources. Shown, they take the locale's decimal
// separator, so that they read back as the number they are: localDecimals gives the text with
// each "." in it so replaced ("4.88 6.94" becomes "4,88 6,94" under a decimal comma).
QString localDecimals(const QString& pointText);
// The same for a text that is one number as a whole ("29.0825" becomes "29,0825" under a
// decimal comma); any other text ("v0.05", "195.226.228.72", "4.88 6.94") as it is.
QString localNumber(const QString& pointText);
// A text that is one number of the float parse's grammar written with the separator from, with
// the separator to in its place; any other text as it is.
QString withDecimalSeparator(const QString& text, QChar from, QChar to);

// Integer texts as the windows write them.
QString intText(qint64 value);
// Upper-case hexadecimal without leading zeros; a negative value as 64-bit two's complement.
QString hexText(qint64 value);
// Hexadecimal with at least `digits` digits.
QString hexText(qint64 value, int digits);

}  // namespace rt
