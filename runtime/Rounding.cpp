#include "runtime/Rounding.h"

#include <locale.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "runtime/Errors.h"

namespace rt {

namespace {

// 10^k as the nearest extended value. Up to 10^27 the power is exact (5^27 < 2^64), so the
// reciprocal of an exact power is the nearest value of 10^-k as well.
long double nearestPowerOfTen(int k) {
    if (k >= 0 && k <= 27) {
        long double p = 1;
        for (int i = 0; i < k; ++i) p *= 10;
        return p;
    }
    if (k < 0 && k >= -27) return 1.0L / nearestPowerOfTen(-k);
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char text[16];
    std::snprintf(text, sizeof text, "1e%d", k);
    return strtold_l(text, nullptr, cLocale);
}

constexpr long double kTwo63 = 9223372036854775808.0L;
constexpr long double kTwo31 = 2147483648.0L;

qint64 toInt64Checked(long double whole) {
    if (!(whole >= -kTwo63 && whole < kTwo63)) throw EInvalidOp();
    return qint64(whole);
}

int toIntChecked(long double whole) {
    if (!(whole >= -kTwo31 && whole < kTwo31)) throw EInvalidOp();
    return int(whole);
}

}  // namespace

long double roundTo(long double x, int decimals) {
    if (!std::isfinite(x)) return x;
    long double scaled;
    long double back;
    if (decimals >= 0) {
        scaled = x * nearestPowerOfTen(decimals);
        back = nearestPowerOfTen(-decimals);
    } else {
        // Rounding to tens, hundreds...: the scale factor is then the exact power.
        scaled = x / nearestPowerOfTen(-decimals);
        back = nearestPowerOfTen(-decimals);
    }
    if (!std::isfinite(scaled) || std::fabs(scaled) >= kTwo63) return x;
    return std::nearbyint(scaled) * back;
}

qint64 truncToInt64(long double x) {
    return toInt64Checked(std::trunc(x));
}
int truncToInt(long double x) {
    return toIntChecked(std::trunc(x));
}
qint64 roundToInt64(long double x) {
    return toInt64Checked(std::nearbyint(x));
}
int floorToInt(long double x) {
    return toIntChecked(std::floor(x));
}
qint64 floorToInt64(long double x) {
    return toInt64Checked(std::floor(x));
}
int ceilToInt(long double x) {
    return toIntChecked(std::ceil(x));
}

}  // namespace rt
