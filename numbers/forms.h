#pragma once
#include "common/workspace.h"

namespace numbers {
// The windows of this family by form name; the shell's catalogue enables a menu item or
// side-bar entry once its form is here.
calc::FormMap forms();
} // namespace numbers
