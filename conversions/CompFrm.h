#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// Computer Conversions: bits, nibbles, bytes, kilobytes, megabytes and gigabytes.
class CompFrm : public OptionWindow {
    Q_OBJECT
public:
    CompFrm();
    void Option_Click(const Conversion& row) override;
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label4;
};

} // namespace conversions
