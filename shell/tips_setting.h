#pragma once
// The "Show Tips at Startup" setting (File section of the program's settings), which the File
// menu's item and the Tip of the Day's check box both read and write.
#include <QString>

namespace shell {

// Whether the Tip of the Day shows at start: a stored 0 is off; a missing value, or one that is
// not a whole number (only the program writes it), is on.
bool tipsAtStartup();
// The stored text as it is; empty when there is none.
QString storedTipsAtStartup();

// Who stores it: the menu item writes "on" as -1, the Tip of the Day's check box as 1.
enum class TipsSwitch { MenuItem, CheckBox };
void storeTipsAtStartup(bool on, TipsSwitch by);

} // namespace shell
