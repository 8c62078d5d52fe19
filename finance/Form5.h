#pragma once
// "Cost of Driving Your Car": what owning a car costs per mile and over the years owned.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ClickLabel;
}

class Form5 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form5();

    void Command1_Click();
    void Label11_Click();
    void Command3_Click();
    void Command2_Click();

private:
    QLineEdit* Text1; // price with interest
    QLineEdit* Text2; // trade-in value
    QLineEdit* Text3; // miles per year
    QLineEdit* Text4; // maintenance per year
    QLineEdit* Text5; // years owned
    QLineEdit* Text6; // fuel price per gallon
    QLineEdit* Text7; // miles per gallon
    ui::ClickLabel* Label11;
    QLabel* Label13; // actual cost
    QLabel* Label12; // total fuel cost
    QLabel* Label14; // cost per mile
    QPushButton* Command1;
    QPushButton* Command3;
    QPushButton* Command2;
};
