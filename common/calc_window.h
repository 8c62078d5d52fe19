#pragma once
// The base of the calculator windows: a hosted window that owns its Calculation (groups,
// computing handlers, results written, fault marks) and makes Enter in an input press the
// computing button of its page or window.
#include "common/calculation.h"
#include "common/hosted_window.h"

namespace ui {

class CalcWindow : public HostedWindow {
    Q_OBJECT
public:
    CalcWindow(int widthTwips, int heightTwips, QWidget* parent = nullptr);

    bool hasReport() const override { return true; }
    Report report() const override;
    // Caption, inputs and results of the calculation in view, in the history's text form.
    QString copyText() const override;
    // Fills in and computes a calculation of this window kept by the history.
    bool restore(const calc::Record& record) { return calculation.restore(record); }
    const Calculation& calculations() const { return calculation; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

    Calculation calculation;

private:
    // Enter in an input presses the computing button of the nearest enclosing page or form, and
    // Enter on a focused button presses that button (buttons built outside the builders too); a
    // Clear button takes the fault marks off the inputs beside it.
    void wireEnterKeys();
    // Puts the focus in the first box of the page shown where the tab bar would have it.
    void focusFirstInput();
    bool wired_ = false;
};

} // namespace ui
