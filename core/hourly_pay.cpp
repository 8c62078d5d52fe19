#include "core/hourly_pay.h"

#include "core/input_fault.h"

#include <QtGlobal>

namespace calc {

const std::array<HourlyPayInputText, hourlyPayInputCount>& hourlyPayInputTexts()
{
    static const std::array<HourlyPayInputText, hourlyPayInputCount> rows = {{
        {QT_TRANSLATE_NOOP("HourlyPay", "Gross Weekly Income"),
         QT_TRANSLATE_NOOP("HourlyPay", "Enter your gross weekly income.")},
        {QT_TRANSLATE_NOOP("HourlyPay", "Bonus per Year"),
         QT_TRANSLATE_NOOP("HourlyPay", "Total bonuses per year.")},
        {QT_TRANSLATE_NOOP("HourlyPay", "401K Employer Contribution per Week"),
         QT_TRANSLATE_NOOP("HourlyPay", "How much does your employer contribute to your 401K?")},
        {QT_TRANSLATE_NOOP("HourlyPay", "Insurance Employer Pays"),
         QT_TRANSLATE_NOOP("HourlyPay", "How much does your employer spend each week to insure you?")},
        {QT_TRANSLATE_NOOP("HourlyPay", "Paid Breaks? How Long?"),
         QT_TRANSLATE_NOOP("HourlyPay", "Do you get paid breaks? Enter how long each day.")},
        {QT_TRANSLATE_NOOP("HourlyPay", "Hours per Week"),
         QT_TRANSLATE_NOOP("HourlyPay", "How many hours per week are you suppose to work?")},
        {QT_TRANSLATE_NOOP("HourlyPay", "Vacation Hours per Year"),
         QT_TRANSLATE_NOOP("HourlyPay", "How many vacation hours do you earn each year?")},
        {QT_TRANSLATE_NOOP("HourlyPay", "Sluff-Off Hours per Week"),
         QT_TRANSLATE_NOOP("HourlyPay", "How many hours per week do you sluff-off at work?")},
    }};
    return rows;
}

double actualHourlyPay(const std::array<double, hourlyPayInputCount>& in)
{
    using calc::add, calc::div, calc::mul, calc::sub;
    const double pay = add(add(add(div(in[BonusPerYear], 52.0), in[GrossWeeklyIncome]), in[RetirementPerWeek]),
                           in[InsurancePerWeek]);
    const double lost = add(add(div(in[VacationHoursPerYear], 52.0), in[IdleHoursPerWeek]),
                            mul(5.0, in[PaidBreaksPerDay]));
    const double worked = sub(in[HoursPerWeek], lost);
    // The hours worked are the hours per week less the hours lost: no hours, no rate.
    return calc::divideByInput(pay, worked, HoursPerWeek);
}

} // namespace calc
