#pragma once
// "Actual Hourly Pay": what a job really pays per hour once the employer's extras count as pay
// and paid breaks, vacation and idle time count as hours not worked.
#include "common/calc_window.h"
#include "core/hourly_pay.h"

#include <array>

class QLabel;
class QLineEdit;

namespace finance {

class HourlyPayWindow : public calc::CalcWindow {
    Q_OBJECT
public:
    HourlyPayWindow();

private:
    void find();
    void showHelp();
    void clear();

    std::array<QLineEdit*, hourlyPayInputCount> inputBoxes{}; // in the order of HourlyPayInput
    QLabel* payLabel;
};

} // namespace finance
