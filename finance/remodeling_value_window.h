#pragma once
// "Adding to the Value of your Home": a home's value after a remodeling project.
#include "common/calc_window.h"

#include <array>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace finance {

class RemodelingValueWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    RemodelingValueWindow();

private:
    // Shows the value after the project of this place among the options (0 for the first).
    void showValue(int project);
    void clear();

    QLineEdit* presentValueBox;
    QLineEdit* costBox;
    QLabel* valueLabel;
    std::array<QRadioButton*, 6> projectOptions{};
};

} // namespace finance
