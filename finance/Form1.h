#pragma once
// "Sales Tax": a percentage sales tax on a price, and the price with the tax.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Form1 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form1();

    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label5;
    QLabel* Label6;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command2;
};
