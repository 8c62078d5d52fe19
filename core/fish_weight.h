#pragma once
// The weight of a fish from its measures: length x length x girth / divisor, where the divisor
// belongs to the kind of fish, and a kind measured without its girth takes the length again.

namespace calc {

struct FishRule {
    double divisor;
    bool measuresGirth; // false: the length stands in for the girth
};

inline constexpr FishRule sunfish{1200, false};
inline constexpr FishRule pike{3500, false};
inline constexpr FishRule walleye{2700, false};
inline constexpr FishRule trout{800, true};
inline constexpr FishRule bass{1200, true};

// The weight in pounds, measures in inches; the girth is not read where the rule measures none.
// Multiplied left to right and divided last; a product beyond a double raises CalcError 6.
double fishWeight(const FishRule& rule, double length, double girth);

} // namespace calc
