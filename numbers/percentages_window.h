#pragma once
// Percentages: part = percent / 100 x whole, solved for whichever box is left empty.
#include "common/calc_window.h"

#include <initializer_list>

class QLineEdit;

namespace numbers {

class PercentagesWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    PercentagesWindow();

    void find();
    void clear();

private:

    QLineEdit* partBox;
    QLineEdit* wholeBox;
    QLineEdit* percentBox;
    int sentence = 0; // the three boxes: each is an input or, when Find fills it, a result
};

} // namespace numbers
