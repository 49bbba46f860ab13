#pragma once

#include <QString>
#include <concepts>
#include <functional>

namespace rt {

// A value in extended precision (x87, 64-bit mantissa) whose operations raise the run time's
// floating-point errors where the platform's unmasked FPU did:
//   x / 0 (x finite, non-zero)               -> EZeroDivide "Floating point division by zero"
//   0 / 0, inf - inf, 0 * inf, ...            -> EInvalidOp "Invalid floating point operation"
//   finite operands giving an infinite result -> EOverflow "Floating point overflow"
// Underflow and inexact results are silent; a NaN operand flows on quietly. Comparisons are
// quiet (false for NaN). Formulas read as written: Ext(RPM) * DispF / 3456.
class Ext {
public:
    constexpr Ext() = default;
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr Ext(T v) : v_(static_cast<long double>(v)) {}

    constexpr long double value() const { return v_; }

    // Stores into a variable of that precision: a finite value beyond its range raises
    // EOverflow; NaN and infinities are stored as they are.
    float toFloat() const;
    double toDouble() const;

    bool isNan() const;

    Ext& operator+=(Ext o);
    Ext& operator-=(Ext o);
    Ext& operator*=(Ext o);
    Ext& operator/=(Ext o);

    friend Ext operator+(Ext a, Ext b);
    friend Ext operator-(Ext a, Ext b);
    friend Ext operator*(Ext a, Ext b);
    friend Ext operator/(Ext a, Ext b);
    friend Ext operator-(Ext a) { return Ext(-a.v_); }

    friend bool operator==(Ext a, Ext b) { return a.v_ == b.v_; }
    friend bool operator!=(Ext a, Ext b) { return a.v_ != b.v_; }
    friend bool operator<(Ext a, Ext b) { return a.v_ < b.v_; }
    friend bool operator<=(Ext a, Ext b) { return a.v_ <= b.v_; }
    friend bool operator>(Ext a, Ext b) { return a.v_ > b.v_; }
    friend bool operator>=(Ext a, Ext b) { return a.v_ >= b.v_; }

private:
    long double v_ = 0;
};

// Checked stores, for use where a formula's result lands in a float or double variable.
inline float toFloat(Ext x) {
    return x.toFloat();
}
inline double toDouble(Ext x) {
    return x.toDouble();
}

// The square root of the numeric library: a negative argument is a domain error, reported as
// "sqrt: DOMAIN error" (sqrtl: "sqrtl: DOMAIN error") through the domain-error reporter, and
// the result is NaN. NaN gives NaN quietly.
Ext sqrt(Ext x);
Ext sqrtl(Ext x);

// Receives the text of a domain error ("sqrt: DOMAIN error"). The program installs one that
// shows the message box; by default the text goes nowhere.
using DomainErrorReporter = std::function<void(const QString& text)>;
void setDomainErrorReporter(DomainErrorReporter reporter);
DomainErrorReporter domainErrorReporter();

// Functions of the platform's math unit, checked as the operators are.
Ext sqr(Ext x);
Ext abs(Ext x);
// Power(base, exponent): 0^0 = 1; a negative base with a fractional exponent is EInvalidOp;
// an integral exponent takes repeated multiplication (IntPower) semantics.
Ext power(Ext base, Ext exponent);
Ext intPower(Ext base, int exponent);
Ext ln(Ext x);  // x <= 0: EInvalidOp (x == 0: EZeroDivide)
Ext log10(Ext x);
Ext exp(Ext x);  // overflow raises
Ext sin(Ext x);
Ext cos(Ext x);
Ext tan(Ext x);
Ext arcSin(Ext x);  // |x| > 1: EInvalidOp
Ext arcCos(Ext x);  // |x| > 1: EInvalidOp
Ext arcTan2(Ext y, Ext x);
Ext floor(Ext x);  // the whole number below, as a value (no integer range limit)
Ext ceil(Ext x);
Ext intPart(Ext x);  // truncated toward zero, as a value
Ext frac(Ext x);     // x - intPart(x)

}  // namespace rt
