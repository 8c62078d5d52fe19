#pragma once
// Fraction Arithmetic: two typed fractions added, subtracted, multiplied or divided; the result
// as a decimal and as a fraction. Choosing an operation computes at once, and so does typing
// while one is chosen.
#include "common/calcwindow.h"


class QLabel;
class QLineEdit;
class QRadioButton;

namespace numbers {

class Form15 : public calc::CalcWindow {
    Q_OBJECT
public:
    Form15();

    void Option1_Click(); // Add
    void Option2_Click(); // Subtract
    void Option3_Click(); // Multiply
    void Option4_Click(); // Divide
    void Command2_Click(); // Clear

private:
    enum class Operation { Add, Subtract, Multiply, Divide };
    void compute(Operation op);

    QLineEdit* Text1;
    QLineEdit* Text2;
    QLineEdit* Text3;
    QLineEdit* Text4;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QLabel* Label3;
    QLabel* Label4;
    int fractions = 0; // the four boxes and the two results
};

} // namespace numbers
