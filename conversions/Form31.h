#pragma once
#include "conversions/optionwindow.h"

namespace conversions {

// Metric to English Conversion: fifteen options, each converting the entry at once.
class Form31 : public OptionWindow {
    Q_OBJECT
public:
    Form31();
    void Option_Click(const Conversion& row) override;
    void Command2_Click(); // Clear

private:
    QLineEdit* Text1;
    QLabel* Label2;
};

} // namespace conversions
