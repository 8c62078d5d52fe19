#pragma once
// A formula of core names the input to blame where a step fails because of one input (a division
// by a typed number, a count of payments beyond a number): the input's place among the formula's
// arguments. The window that called it maps that place to its box.
#include "core/failure.h"

#include <utility>

namespace calc {

// A failing step of a formula and its input at fault (0 for the formula's first input).
class InputFault : public CalcError {
public:
    InputFault(int number, int input)
        : CalcError(number), input_(input)
    {
    }
    int input() const noexcept { return input_; }

private:
    int input_;
};

// a / divisor, where the divisor is a number the user typed: a divisor of 0 raises InputFault 11
// (0 / 0 included, where calc::div raises 6), a quotient beyond a double raises 6; both name
// `input`, the divisor's place among the formula's arguments.
double divideByInput(double a, double divisor, int input);

// Runs a step of a formula whose failure is the fault of one input: its CalcError becomes an
// InputFault of that input (a fault already named by an inner step stands).
template <class F>
auto blameInput(int input, F&& step) -> decltype(step())
{
    try {
        return std::forward<F>(step)();
    } catch (const InputFault&) {
        throw;
    } catch (const CalcError& e) {
        throw InputFault(e.number(), input);
    }
}

} // namespace calc
