#pragma once
// The uninstall notice shown after "Deny"; its OK button closes it.
#include "terms/window.h"

namespace terms {

class UninstallNoticeWindow : public Window {
    Q_OBJECT
public:
    UninstallNoticeWindow();
};

} // namespace terms
