#pragma once
// "Auto Loan": the home loan's payment on the amount financed for a car: its price plus the
// sales tax, less the down payment, the trade-in and the rebates.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Aloan : public calc::CalcWindow {
    Q_OBJECT
public:
    Aloan();

    void cmdCalculate_Click();
    void cmdClear_Click();
    void cmdExit_Click();

private:
    QLineEdit* txtMonth;
    QLineEdit* txtYear;
    QLineEdit* txtInterest;
    QLineEdit* txtPrinciple;
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLabel* lblNumPay2;
    QLabel* lblMonthlyPay;
    QLabel* lblTotalInterest;
    QLabel* lblTotalDue;
    QPushButton* cmdCalculate;
    QPushButton* cmdClear;
    QPushButton* cmdExit;
};
