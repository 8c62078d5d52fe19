#pragma once
// The terms window shown at start: the terms of use with "Agree" and "Deny".
#include "terms/window.h"

class QLabel;

namespace terms {

class TermsWindow : public Window {
    Q_OBJECT
public:
    TermsWindow();

    // The terms of use shown in the frame.
    static QString termsText();

    // Agreeing closes the window; denying shows the uninstall notice instead.
    void agree();
    void deny();

private:
    QLabel* copyright_ = nullptr;
};

// The program's start: loads and shows the terms window.
TermsWindow* start();

} // namespace terms
