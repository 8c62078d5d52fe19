#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// Find Weight of an Object by Volume: cubic feet of a material to pounds.
class Form28 : public OptionWindow {
    Q_OBJECT
public:
    Form28();
    void Option_Click(const Conversion& row) override;
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label3;
};

} // namespace conversions
