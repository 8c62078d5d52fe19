#pragma once
// English to metric and metric to English: the same window over two tables. An entry box with
// its caption at the left, the result below it, Clear and Close, and the options at the right.
#include "conversions/option_window.h"

namespace conversions {

// What differs between the two windows besides their tables.
struct EnglishMetricLayout {
    int widthTwips;
    int heightTwips;
    const char* headingName; // the caption above the result
    const char* headingText; // marked for translation in this class's context
    const char* resultName;
    QRect optionPanel; // in twips
};

class EnglishMetricWindow : public OptionWindow {
    Q_OBJECT
protected:
    EnglishMetricWindow(const EnglishMetricLayout& layout, std::span<const Conversion> table);
};

} // namespace conversions
