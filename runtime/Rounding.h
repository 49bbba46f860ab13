#pragma once

#include <QtGlobal>

namespace rt {

// RoundTo(x, k): the nearest integer (ties to even) of x * 10^k in extended precision, times
// the extended value of 10^-k. NaN and infinities pass through; a product too large to hold
// an integer fraction (2^63 or more) is already whole and is returned unchanged. A negative
// k rounds to tens, hundreds...: x / 10^-k rounded, times 10^-k.
long double roundTo(long double x, int decimals);

// Truncations and roundings to integers, defined for every input: a NaN, an infinity or a
// value outside the target type raises EInvalidOp ("Invalid floating point operation"), as
// the platform's conversion does.
qint64 truncToInt64(long double x);
int truncToInt(long double x);
qint64 roundToInt64(long double x);  // ties to even
int floorToInt(long double x);
qint64 floorToInt64(long double x);
int ceilToInt(long double x);

}  // namespace rt
