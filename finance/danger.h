#pragma once
// "Debt Indicator": the monthly debt payments as a share of the take-home pay, shown as a
// ten-segment gauge with a rating.
#include "common/calcwindow.h"

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class danger : public calc::CalcWindow {
    Q_OBJECT
public:
    danger();

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command2_Click();

    // The bands that a debt percentage falls in (1 to 10); next to a boundary it can be two.
    static std::array<bool, 10> bands(double percent);

private:
    void hideGauge();

    QLineEdit* Text1;
    QLineEdit* Text2;
    std::array<QFrame*, 10> Shape{};  // Shape1 (bottom) .. Shape10 (top)
    QLabel* Label3; // "Safe Level"
    QLabel* Label4; // "Moderate"
    QLabel* Label5; // "Danger"
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command2;
};
