#pragma once
// Actual hourly pay: what a job really pays per hour once the employer's extras count as pay and
// paid breaks, vacation and idle time count as hours not worked.

#include <array>

namespace calc {

// The eight inputs, in the order the calculator shows them.
enum HourlyPayInput : int {
    GrossWeeklyIncome,
    BonusPerYear,
    RetirementPerWeek, // the employer's 401K contribution
    InsurancePerWeek,  // what the employer pays to insure you
    PaidBreaksPerDay,  // hours
    HoursPerWeek,
    VacationHoursPerYear,
    IdleHoursPerWeek,
};
inline constexpr int hourlyPayInputCount = 8;

// An input's caption beside its box, and what the help page says about it.
struct HourlyPayInputText {
    const char* caption;
    const char* help;
};
// The texts of the eight inputs, in the order of HourlyPayInput.
const std::array<HourlyPayInputText, hourlyPayInputCount>& hourlyPayInputTexts();

// The pay per hour worked: the weekly pay (a 52nd of the bonus, the income, the 401K and the
// insurance) over the hours worked (the hours per week less a 52nd of the vacation, the idle
// hours and five days of breaks). No hours worked raises calc::InputFault 11 naming
// HoursPerWeek; a step beyond a double raises CalcError 6.
double actualHourlyPay(const std::array<double, hourlyPayInputCount>& inputs);

} // namespace calc
