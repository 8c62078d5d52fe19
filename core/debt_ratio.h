#pragma once
// The debt indicator: monthly debt payments as a percent of the take-home pay, on a gauge of
// ten bands rated safe, moderate and danger.

#include <array>

namespace calc {

// The monthly payments (housing aside) as a percent of the monthly take-home pay. Payments
// whose hundredfold is beyond a double raise calc::InputFault 6 naming argument 0; an income of
// 0 raises InputFault 11 naming argument 1, as does a percent beyond a double (6).
double debtPercent(double payments, double income);

// The gauge's bands that a debt percent falls in, bands 1 (at the bottom) to 10 as places 0 to
// 9. Band b takes the open interval (3(b-1), 3(b-1)+4): the first has no lower bound, the last
// no upper one, so next to a boundary a percent falls in two bands.
std::array<bool, 10> debtBands(double percent);

enum class DebtRating { Safe, Moderate, Danger };
// The rating of band 1 to 10: bands 1-4 safe, 5-7 moderate, 8-10 danger.
DebtRating debtRating(int band);

} // namespace calc
