#pragma once
// The failure model of the calculators: a run-time error is a CalcError carrying its error
// number, raised by parseStrict and by the checked arithmetic below. A computing handler runs
// under trap(), which ends it silently at the first error: whatever it wrote before stays,
// whatever it would have written after keeps its old text.
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace calc {

enum ErrorNumber : int {
    InvalidArgument = 5,
    Overflow = 6,
    DivisionByZero = 11,
    TypeMismatch = 13,
};

class CalcError : public std::runtime_error {
public:
    explicit CalcError(int number);
    int number() const noexcept { return number_; }

private:
    int number_;
};

[[noreturn]] void raise(int number);

// x itself, or error 6 when x is infinite or not a number.
double checked(double x);
double add(double a, double b);
double sub(double a, double b);
double mul(double a, double b);
// b == 0 raises 11, or 6 for 0/0.
double div(double a, double b);
// No real value (negative base, fractional exponent) raises 5; an infinite result raises 6,
// 0 to a negative power raises 11.
double pow(double base, double exponent);
// Negative argument raises 5.
double sqrt(double x);
// Round half to even into a 16- or 32-bit whole number; out of range raises 6.
std::int16_t toInt16(double x);
std::int32_t toInt32(double x);

// Runs a handler; the first CalcError ends it silently. Returns false when it was ended early.
template <class F>
bool trap(F&& handler)
{
    try {
        std::forward<F>(handler)();
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

} // namespace calc
