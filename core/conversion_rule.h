#pragma once
// How a conversion turns a number of one unit into another: times a factor, divided by it, or a
// formula of its own; and how its result is written.
#include <QString>

namespace calc {

struct ConversionRule {
    enum class Kind { Times, Over, Formula };
    Kind kind = Kind::Times;
    double factor = 1;
    double (*formula)(double) = nullptr;

    // The value for x; a result beyond a double (a huge entry) raises CalcError 6.
    double operator()(double x) const;
};
constexpr ConversionRule times(double k) { return {ConversionRule::Kind::Times, k, nullptr}; }
constexpr ConversionRule over(double k) { return {ConversionRule::Kind::Over, k, nullptr}; }
constexpr ConversionRule formula(double (*f)(double)) { return {ConversionRule::Kind::Formula, 0.0, f}; }

// Result formats: the shortest general text, or grouped with a number of decimals.
inline constexpr int Shortest = -1;

// value written as a format says: Shortest, or grouped with `decimals` places.
QString resultText(double value, int decimals);

} // namespace calc
