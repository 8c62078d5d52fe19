/*
 * Holds the caption and help text of each of the eight hourly pay inputs, in the order of the
 * boxes Text1 to Text8.
 */
#include "finance/hourlypay.h"

namespace finance {

const std::array<HourlyPayInput, 8>& hourlyPayInputs()
{
    // A function-local static is built once on first call, so the returned reference stays valid
    // for the rest of the program.
    static const std::array<HourlyPayInput, 8> rows = {{
        {"Gross Weekly Income", "Enter your gross weekly income."},
        {"Bonus per Year", "Total bonuses per year."},
        {"401K Employer Contribution per Week", "How much does your employer contribute to your 401K?"},
        {"Insurance Employer Pays", "How much does your employer spend each week to insure you?"},
        {"Paid Breaks? How Long?", "Do you get paid breaks? Enter how long each day."},
        {"Hours per Week", "How many hours per week are you suppose to work?"},
        {"Vacation Hours per Year", "How many vacation hours do you earn each year?"},
        {"Sluff-Off Hours per Week", "How many hours per week do you sluff-off at work?"},
    }};
    return rows;
}

} // namespace finance
