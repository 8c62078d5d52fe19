#pragma once
// "Debt Indicator": the monthly debt payments as a share of the take-home pay, shown as a
// ten-segment gauge with a rating.
#include "common/calc_window.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;

namespace finance {

class DebtIndicatorWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    DebtIndicatorWindow();

private:
    void find();
    void clear();
    void showHelp();
    void hideGauge();

    QLineEdit* paymentsBox;
    QLineEdit* incomeBox;
    std::array<QFrame*, 10> segments{}; // bottom to top
    QLabel* safeLabel;
    QLabel* moderateLabel;
    QLabel* dangerLabel;
};

} // namespace finance
