#pragma once
#include "common/calcwindow.h"

namespace shell {

// The About box.
class frmAbout : public calc::CalcWindow {
    Q_OBJECT
public:
    frmAbout();
    void Form_Load() override;
};

} // namespace shell
