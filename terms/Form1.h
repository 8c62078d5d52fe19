#pragma once
// The terms window shown at start: the terms of use with "Agree" and "Deny".
#include "terms/window.h"

namespace terms {

class Form1 : public Window {
    Q_OBJECT
public:
    Form1();

    // The terms of use shown in the frame.
    static QString termsText();

    void Form_Load();
    void Command2_Click(); // Agree
    void Command3_Click(); // Deny
};

// The program's start: loads and shows the terms window.
Form1* start();

} // namespace terms
