#pragma once
// "Home Loan": the level payment of an amortized loan, its total and its interest.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Amour : public calc::CalcWindow {
    Q_OBJECT
public:
    Amour();

    void cmdCalculate_Click();
    void cmdClear_Click();
    void cmdExit_Click();

private:
    QLineEdit* txtMonth;
    QLineEdit* txtYear;
    QLineEdit* txtInterest;
    QLineEdit* txtPrinciple;
    QLabel* lblNumPay2;
    QLabel* lblMonthlyPay;
    QLabel* lblTotalInterest;
    QLabel* lblTotalDue;
    QPushButton* cmdCalculate;
    QPushButton* cmdClear;
    QPushButton* cmdExit;
};
