#pragma once
// The Equations window: type an arithmetic expression, press Calculate, read its value (or the
// evaluator's error text) beside "Sum:". The table of valid entries lies folded away below the
// window's lower edge until "Valid Entries" is clicked.
#include "common/calcwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {
class ClickLabel;
}

namespace evaluator {

class frmEvalTest : public calc::CalcWindow {
    Q_OBJECT
public:
    frmEvalTest();

    void Form_Load() override;
    void Label8_Click();
    void cmdExec_Click();
    void Command1_Click();
    void cmdClose_Click();

private:
    // Sets the window's outer size (title bar and border included) in twips.
    void setWindowSize(int widthTwips, int heightTwips);

    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    ui::ClickLabel* Label8 = nullptr;
    QPushButton* cmdExec = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmdClose = nullptr;
};

} // namespace evaluator
