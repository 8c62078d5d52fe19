#pragma once
#include "common/calc_window.h"

namespace shell {

// The About box.
class AboutWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    AboutWindow();
    void load() override;
};

QWidget* newAboutWindow();

} // namespace shell
