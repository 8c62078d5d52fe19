#pragma once
// "Years Owned Help": a one-line help dialog of the auto costs calculator. It is a window of its
// own, not a child of the work area, and stays open until its OK button is pressed.
#include <QDialog>

namespace finance {

class YearsOwnedHelpDialog : public QDialog {
    Q_OBJECT
public:
    // Shows the one help dialog, creating it when it is not open; owner is any widget of the
    // program (the dialog belongs to its top-level window, so it never outlives the program).
    static YearsOwnedHelpDialog* showFor(QWidget* owner);

private:
    explicit YearsOwnedHelpDialog(QWidget* parent);
};

} // namespace finance
