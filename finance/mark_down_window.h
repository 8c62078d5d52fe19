#pragma once
// "Price Mark-Down": a price less a percentage.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace finance {

class MarkDownWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    MarkDownWindow();

private:
    void find();
    void clear();

    QLineEdit* priceBox;
    QLineEdit* percentBox;
    QLabel* finalCostLabel;
};

} // namespace finance
