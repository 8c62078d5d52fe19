/*
 * Works out the actual hourly pay from the eight inputs the calculator shows, and holds each
 * input's caption and help text in HourlyPayInput order.
 */
#include "core/hourly_pay.h"

#include "core/input_fault.h"

namespace calc {

const std::array<HourlyPayInputText, hourlyPayInputCount>& hourlyPayInputTexts()
{
    static const std::array<HourlyPayInputText, hourlyPayInputCount> rows = {{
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

double actualHourlyPay(const std::array<double, hourlyPayInputCount>& in)
{
    using calc::add, calc::div, calc::mul, calc::sub;
    // The weekly pay, added in this order: a bonus of 5200 gives 100, plus 800 income, 40 of 401K
    // and 60 of insurance makes 1000.
    const double pay = add(add(add(div(in[BonusPerYear], 52.0), in[GrossWeeklyIncome]), in[RetirementPerWeek]),
                           in[InsurancePerWeek]);
    // The hours lost each week: 80 vacation hours give about 1.54, plus 2 idle hours and five days
    // of 0.5-hour breaks, about 6.04. Against 40 hours that leaves about 33.96 worked, so about
    // 29.45 an hour.
    const double lost = add(add(div(in[VacationHoursPerYear], 52.0), in[IdleHoursPerWeek]),
                            mul(5.0, in[PaidBreaksPerDay]));
    const double worked = sub(in[HoursPerWeek], lost);
    // The hours worked are the hours per week less the hours lost: no hours, no rate.
    return calc::divideByInput(pay, worked, HoursPerWeek);
}

} // namespace calc
