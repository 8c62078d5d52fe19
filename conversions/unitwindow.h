#pragma once
// English to metric and metric to English: the same window over two tables. An entry box with
// its caption at the left, the result below it, Clear and Close, and the options at the right.
#include "conversions/optionwindow.h"

namespace conversions {

struct UnitWindowLayout {
    const char* name;
    const char* caption;
    int widthTwips;
    int heightTwips;
    const char* headingName; // the caption above the result
    const char* headingText;
    const char* resultName;
    QRect optionPanel; // in twips
};

class UnitWindow : public OptionWindow {
    Q_OBJECT
public:
    void Option_Click(const Conversion& row) override;
    void Command2_Click(); // Clear

protected:
    UnitWindow(const UnitWindowLayout& layout, std::span<const Conversion> table);

private:
    QLineEdit* Text1;
    QLabel* result_;
};

} // namespace conversions
