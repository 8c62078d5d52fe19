#include "core/electric_bill.h"

#include "core/input_fault.h"

#include <vector>

namespace calc {

namespace {

// A reading: the sum of its dials' shares, each share kept with its input for the blame.
double reading(MeterReading dials, int firstInput, std::vector<calc::InputShare>& shares)
{
    double sum = 0;
    double place = 10000;
    for (int i = 0; i < 5; ++i) {
        const int input = firstInput + i;
        const double term = calc::blameInput(input, [&] { return calc::mul(place, dials[i]); });
        shares.push_back({input, term});
        sum = calc::blameInput(calc::largestInput(shares), [&] { return calc::add(sum, term); });
        place /= 10;
    }
    return sum;
}

} // namespace

double electricBill(MeterReading current, MeterReading previous, double rate)
{
    constexpr int Rate = 10;
    std::vector<calc::InputShare> currentShares, previousShares;
    const double now = reading(current, 0, currentShares);
    const double before = reading(previous, 5, previousShares);
    std::vector<calc::InputShare> all = currentShares;
    all.insert(all.end(), previousShares.begin(), previousShares.end());
    const int biggest = calc::largestInput(all);
    const double used = calc::blameInput(biggest, [&] { return calc::sub(now, before); });
    return calc::blameInput(calc::largestInput({{Rate, rate}, {biggest, used}}),
                            [&] { return calc::mul(rate, used); });
}

} // namespace calc
