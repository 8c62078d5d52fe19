#pragma once
// The Equations window: type an arithmetic expression, press Calculate, read its value (or the
// evaluator's error text) beside "Sum:". The table of valid entries lies folded away below the
// window's lower edge until "Valid Entries" is clicked.
#include "common/calc_window.h"

class QLabel;
class QLineEdit;

namespace evaluator {

class EquationsWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    EquationsWindow();

    void load() override;
    void showValidEntries();
    void calculate();
    void clear();

private:
    // Sets the window's outer size (title bar and border included) in twips.
    void setWindowSize(int widthTwips, int heightTwips);

    QLineEdit* expressionBox = nullptr;
    QLabel* sumLabel = nullptr;
};

} // namespace evaluator
