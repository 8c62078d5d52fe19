#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// English to Metric Conversion: fifteen options, each converting the entry at once.
class Form30 : public OptionWindow {
    Q_OBJECT
public:
    Form30();
    void Option_Click(const Conversion& row) override;
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label3;
};

} // namespace conversions
