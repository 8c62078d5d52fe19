#pragma once
// "Actual Hourly Pay": what a job really pays per hour once the employer's extras count as pay
// and paid breaks, vacation and idle time count as hours not worked.
#include "common/calc_window.h"
#include "core/hourly_pay.h"

#include <array>

class QLabel;
class QLineEdit;

namespace finance {

class HourlyPayWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    HourlyPayWindow();

private:
    void find();
    void showHelp();
    void clear();

    std::array<QLineEdit*, calc::hourlyPayInputCount> inputBoxes{}; // in the order of calc::HourlyPayInput
    QLabel* payLabel;
};

} // namespace finance
