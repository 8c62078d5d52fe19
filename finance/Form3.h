#pragma once
// "Adding to the Value of your Home": a home's value after a remodeling project.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Form3 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form3();

    // Option1 .. Option6: the kinds of project.
    void Option_Click(int index);
    void Command2_Click();
    void Command1_Click();

    // The share of a project's cost that does not add to the home's value, by option (1..6).
    static double factor(int index);

private:
    QLineEdit* Text1;
    QLineEdit* Text2;
    QLabel* Label1;
    QRadioButton* Option[7]; // Option1 .. Option7 (the hidden one)
    QPushButton* Command2;
    QPushButton* Command1;
};
