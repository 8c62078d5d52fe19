#pragma once
// A formula of core that combines several inputs names the input to blame when one of its steps
// goes beyond what a calculator handles: the input's place among the formula's arguments. The
// window that called it maps that place to its box.
#include "core/failure.h"

#include <cmath>
#include <initializer_list>
#include <span>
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

// The input at fault where a step goes beyond what a calculator handles: the one whose share of
// the step (its number, or that number times a fixed factor) is largest in size; a share that
// is not a number counts as largest; the first of equal ones. Inputs are named by whatever
// names them to the caller: a place in a formula here, a box in a window.
template <class Input>
Input largestShareOf(std::span<const std::pair<Input, double>> shares)
{
    Input input{};
    double most = -1;
    bool first = true;
    for (const auto& [in, share] : shares) {
        const double m = std::isnan(share) ? HUGE_VAL : std::fabs(share);
        if (first || m > most) {
            input = in;
            most = m;
            first = false;
        }
    }
    return input;
}

// A formula input's place and its share of a step.
using InputShare = std::pair<int, double>;

inline int largestInput(std::initializer_list<InputShare> shares)
{
    return largestShareOf<int>(std::span<const InputShare>(shares.begin(), shares.size()));
}
inline int largestInput(std::span<const InputShare> shares)
{
    return largestShareOf<int>(shares);
}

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
