#pragma once
// The uninstall notice shown after "Deny".
#include "terms/window.h"

namespace terms {

class Form2 : public Window {
    Q_OBJECT
public:
    Form2();

    void Command2_Click(); // OK
};

} // namespace terms
