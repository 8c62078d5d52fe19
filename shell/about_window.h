#pragma once
#include "common/hosted_window.h"

namespace shell {

// The About box.
class AboutWindow : public ui::HostedWindow {
    Q_OBJECT
public:
    AboutWindow();
    void load() override;
};

QWidget* newAboutWindow();

} // namespace shell
