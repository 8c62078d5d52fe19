#pragma once
// Percentages: part = percent / 100 x whole, solved for whichever box is left empty.
#include "common/calcwindow.h"

class QLineEdit;

namespace numbers {

class PercX : public calc::CalcWindow {
    Q_OBJECT
public:
    PercX();

    void Command2_Click(); // Find
    void Command1_Click(); // Clear

private:
    QLineEdit* Text1; // part
    QLineEdit* Text2; // whole
    QLineEdit* Text3; // percent
    int sentence = 0; // the three boxes: each is an input or, when Find fills it, a result
};

} // namespace numbers
