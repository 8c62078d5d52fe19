/*
 * Declares a calc::CalcWindow holding six line edits, six labels and three push buttons. Each
 * button has a public click handler, so code outside the class can call them as well as connect
 * them.
 */
#pragma once
// "Wage Statistics": what share of the gross earnings each withholding takes.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

class Pay : public calc::CalcWindow {
    Q_OBJECT
public:
    Pay();

    void Calc1_Click();
    void Command1_Click();
    void Command2_Click();

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QLineEdit* Text5;
    QLineEdit* Text6;
    QLabel* Label8;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label10;
    QPushButton* Calc1;
    QPushButton* Command1;
    QPushButton* Command2;
};
