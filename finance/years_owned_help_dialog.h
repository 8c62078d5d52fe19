#pragma once
// "Years Owned Help": a one-line help dialog of the auto costs calculator. It is a window of its
// own, a child of no other window: it stays open until its OK button is pressed, even after the
// main window has gone (the program ends when its last window closes).
#include <QDialog>

namespace finance {

class YearsOwnedHelpDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the one help dialog, creating it when it is not open, and brings it to the front;
    // owner is the widget it was asked from (it opens over that widget's window).
    static YearsOwnedHelpDialog* showFor(QWidget* owner);

private:
    YearsOwnedHelpDialog();
};

} // namespace finance
