#pragma once
// Number To Binary Conversion: the eight binary digits of a whole number from 0 to 255.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;

namespace numbers {

class frmBinary : public calc::CalcWindow {
    Q_OBJECT
public:
    frmBinary();

    void Command1_Click(); // Find
    void Command3_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label3;
};

} // namespace numbers
