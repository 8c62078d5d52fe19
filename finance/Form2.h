/*
 * Declares the mark-down window: two input boxes, one result label, and the Find, Clear and Close
 * buttons that Form2.cpp wires up.
 */
#pragma once
// "Price Mark-Down": a price less a percentage.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Form2 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form2();

    void Command1_Click();
    void Command3_Click();
    void Command2_Click();

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label3;
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command2;
};
