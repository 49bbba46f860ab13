/*
 * Carries out the run time's checked floating-point work in long double. Each binary operator
 * computes its result and hands it, with the operands, to checked, which throws the run time's
 * error from the kinds of its inputs and result. Division first goes through divide, so a zero
 * divisor is sorted out before checked sees the result. The math functions test their domain
 * before calling the C library. The square roots instead pass a text to the process-wide reporter
 * kept in reporterSlot and return NaN.
 */
#include "runtime/Ext.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include "runtime/Errors.h"

namespace rt {

namespace {

// A function-local static, so the slot exists at first use from any caller. It starts empty, so
// until a reporter is set, reportDomainError does nothing.
DomainErrorReporter& reporterSlot() {
    static DomainErrorReporter reporter;
    return reporter;
}

// What the FPU flags for an operation on a, b giving r: a NaN from non-NaN operands is an
// invalid operation, an infinity from finite operands an overflow.
long double checked(long double r, long double a, long double b) {
    if (std::isnan(r)) {
        if (!std::isnan(a) && !std::isnan(b)) throw EInvalidOp();
    } else if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        throw EOverflow();
    }
    return r;
}

// The second operand 0 is finite and not NaN, so only a decides: exp(20000) gives infinity from a
// finite argument and throws EOverflow.
long double checked(long double r, long double a) {
    return checked(r, a, 0.0L);
}

long double divide(long double a, long double b) {
    // A NaN operand passes through quietly, ahead of the zero tests.
    if (std::isnan(a) || std::isnan(b)) return a / b;
    if (b == 0) {
        // 0/0 is invalid and a finite non-zero value over 0 is a zero divide. An infinity over 0
        // falls through to checked, which lets the infinite result stand because a is not finite.
        if (a == 0) throw EInvalidOp();
        if (std::isfinite(a)) throw EZeroDivide();
    }
    return checked(a / b, a, b);
}

void reportDomainError(const char* function) {
    if (const auto& reporter = reporterSlot()) {
        reporter(QString::fromLatin1(function) + QStringLiteral(": DOMAIN error"));
    }
}

Ext squareRoot(Ext x, const char* name) {
    const long double v = x.value();
    if (v < 0) {
        reportDomainError(name);
        return Ext(std::numeric_limits<long double>::quiet_NaN());
    }
    return Ext(std::sqrt(v));
}

}  // namespace

float Ext::toFloat() const {
    const float f = float(v_);
    // NaN and infinities pass, since v_ is then not finite.
    if (std::isinf(f) && std::isfinite(v_)) throw EOverflow();
    return f;
}

double Ext::toDouble() const {
    const double d = double(v_);
    if (std::isinf(d) && std::isfinite(v_)) throw EOverflow();
    return d;
}

bool Ext::isNan() const {
    return std::isnan(v_);
}

Ext& Ext::operator+=(Ext o) {
    // Goes through the checked operator, so it raises the same errors.
    return *this = *this + o;
}
Ext& Ext::operator-=(Ext o) {
    return *this = *this - o;
}
Ext& Ext::operator*=(Ext o) {
    return *this = *this * o;
}
Ext& Ext::operator/=(Ext o) {
    return *this = *this / o;
}

Ext operator+(Ext a, Ext b) {
    return Ext(checked(a.v_ + b.v_, a.v_, b.v_));
}
Ext operator-(Ext a, Ext b) {
    return Ext(checked(a.v_ - b.v_, a.v_, b.v_));
}
Ext operator*(Ext a, Ext b) {
    return Ext(checked(a.v_ * b.v_, a.v_, b.v_));
}
Ext operator/(Ext a, Ext b) {
    return Ext(divide(a.v_, b.v_));
}

Ext sqrt(Ext x) {
    return squareRoot(x, "sqrt");
}
Ext sqrtl(Ext x) {
    return squareRoot(x, "sqrtl");
}

void setDomainErrorReporter(DomainErrorReporter reporter) {
    reporterSlot() = std::move(reporter);
}

DomainErrorReporter domainErrorReporter() {
    return reporterSlot();
}

Ext sqr(Ext x) {
    return x * x;
}
Ext abs(Ext x) {
    return Ext(std::fabs(x.value()));
}

Ext intPower(Ext base, int exponent) {
    // Repeated squaring in extended precision; a negative exponent takes the reciprocal.
    long long n = exponent;
    const bool reciprocal = n < 0;
    if (reciprocal) n = -n;
    Ext result(1.0L);
    Ext factor = base;
    while (n > 0) {
        if (n & 1) result *= factor;
        n >>= 1;
        // Squares only while bits remain, so no unused final square can overflow. For exponent 5
        // (binary 101), result ends as b·b⁴.
        if (n > 0) factor *= factor;
    }
    // A zero result gives 1/0, so intPower(0, -1) throws EZeroDivide.
    return reciprocal ? Ext(1.0L) / result : result;
}

Ext power(Ext base, Ext exponent) {
    const long double b = base.value();
    const long double e = exponent.value();
    // b + e is NaN, which carries the NaN on.
    if (std::isnan(b) || std::isnan(e)) return Ext(b + e);
    if (e == 0) return Ext(1.0L);
    if (b == 0 && e > 0) return Ext(0.0L);
    // This route lets a negative base take an integral exponent: power(-2, 3) gives -8.
    if (std::isfinite(e) && e == std::trunc(e) && std::fabs(e) <= INT_MAX) {
        return intPower(base, int(e));
    }
    if (b < 0) throw EInvalidOp();
    if (b == 0) throw EZeroDivide();  // 0 to a negative fractional power
    return Ext(checked(std::pow(b, e), b, e));
}

Ext ln(Ext x) {
    const long double v = x.value();
    if (std::isnan(v)) return x;
    if (v == 0) throw EZeroDivide();
    if (v < 0) throw EInvalidOp();
    return Ext(std::log(v));
}

Ext log10(Ext x) {
    const long double v = x.value();
    if (std::isnan(v)) return x;
    if (v == 0) throw EZeroDivide();
    if (v < 0) throw EInvalidOp();
    return Ext(std::log10(v));
}

Ext exp(Ext x) {
    return Ext(checked(std::exp(x.value()), x.value()));
}
Ext sin(Ext x) {
    return Ext(checked(std::sin(x.value()), x.value()));
}
Ext cos(Ext x) {
    return Ext(checked(std::cos(x.value()), x.value()));
}
Ext tan(Ext x) {
    return Ext(checked(std::tan(x.value()), x.value()));
}

Ext arcSin(Ext x) {
    const long double v = x.value();
    // For NaN the test is false, so asin returns NaN quietly.
    if (std::fabs(v) > 1) throw EInvalidOp();
    return Ext(std::asin(v));
}

Ext arcCos(Ext x) {
    const long double v = x.value();
    if (std::fabs(v) > 1) throw EInvalidOp();
    return Ext(std::acos(v));
}

Ext arcTan2(Ext y, Ext x) {
    return Ext(std::atan2(y.value(), x.value()));
}
Ext floor(Ext x) {
    return Ext(std::floor(x.value()));
}
Ext ceil(Ext x) {
    return Ext(std::ceil(x.value()));
}
Ext intPart(Ext x) {
    return Ext(std::trunc(x.value()));
}
Ext frac(Ext x) {
    // For an infinite x the subtraction is inf - inf, which throws EInvalidOp.
    return x - intPart(x);
}

}  // namespace rt
