#pragma once
// Number To Binary Conversion: the eight binary digits of a whole number from 0 to 255.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace numbers {

class BinaryWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    BinaryWindow();

    void find();
    void clear();

private:
    QLineEdit* numberBox;
    QLabel* binaryLabel;
};

} // namespace numbers
