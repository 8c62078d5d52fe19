#pragma once
// "Wage Statistics": what share of the gross earnings each withholding takes.
#include "common/calc_window.h"

#include <array>

class QLabel;
class QLineEdit;

namespace finance {

class WageStatsWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    WageStatsWindow();

private:
    void find();
    void clear();

    QLineEdit* grossBox;
    // Federal, state, social security, insurance, other: the amount and its share.
    std::array<QLineEdit*, 5> withholdingBoxes{};
    std::array<QLabel*, 5> shareLabels{};
    QLabel* totalShareLabel;
};

} // namespace finance
