/*
 * Turns debt payments and take-home pay into a percent, marks the overlapping gauge bands it falls
 * in, and rates a band.
 */
#include "core/debt_ratio.h"

#include "core/input_fault.h"

namespace calc {

double debtPercent(double payments, double income)
{
    enum { Payments = 0, Income = 1 };
    // An overflow of the hundredfold is blamed on argument 0.
    const double hundredfold = calc::blameInput(Payments, [&] { return calc::mul(payments, 100.0); });
    return calc::divideByInput(hundredfold, income, Income);
}

std::array<bool, 10> debtBands(double percent)
{
    std::array<bool, 10> in{};
    for (int b = 1; b <= 10; ++b) {
        // Each band is 4 wide but starts 3 above the last, so a percent of 6.5 lies in band 2 (3,
        // 7) and in band 3 (6, 10).
        const double low = 3.0 * (b - 1), high = low + 4.0;
        in[b - 1] = (b == 1 || percent > low) && (b == 10 || percent < high);
    }
    return in;
}

DebtRating debtRating(int band)
{
    return band <= 4 ? DebtRating::Safe : band <= 7 ? DebtRating::Moderate : DebtRating::Danger;
}

} // namespace calc
