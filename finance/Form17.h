#pragma once
// "Actual Hourly Pay": what a job really pays per hour once the employer's extras count as pay
// and paid breaks, vacation and idle time count as hours not worked.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Form17 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form17();

    void Command1_Click();
    void Command3_Click();
    void Command4_Click();
    void Command2_Click();

private:
    QLineEdit* Text[8]; // Text1 .. Text8
    QLabel* Label11;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command4;
    QPushButton* Command2;
};
