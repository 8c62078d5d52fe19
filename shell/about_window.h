#pragma once
#include "common/calcwindow.h"

namespace shell {

// The About box.
class AboutWindow : public calc::CalcWindow {
    Q_OBJECT
public:
    AboutWindow();
    void Form_Load() override;
};

QWidget* newAboutWindow();

} // namespace shell
