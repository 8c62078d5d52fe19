#pragma once
// The failure model of the calculators: a run-time error is a CalcError carrying its error
// number, raised by parseStrict and by the checked arithmetic below. A calculator window runs its
// computing handlers under ui::Calculation::compute, which ends a handler at the first error:
// what it wrote before stays, the results it would have written after are cleared, and the input
// at fault is marked.
#include <stdexcept>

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

} // namespace calc
