#pragma once
// The program's settings: one file for the whole program, under the organisation and application
// name "Numbrella" (~/.config/Numbrella/Numbrella.conf under XDG), whatever names main() gives
// the application. It holds the "Show Tips at Startup" choice ([File]) and the main window's
// placement ([Settings], in twips).
#include <QPoint>
#include <QRect>
#include <QSettings>

#include <optional>

namespace shell {

// The settings file, opened afresh (it reads the file as it is now). Only this file is read:
// no organisation-wide or system-wide fallbacks.
class ProgramSettings : public QSettings {
public:
    ProgramSettings();
    // Whether the file, as it is now, could not be read in whole by this or an earlier
    // instance (Qt reads a file once and shares it, so only the first one hears of a fault).
    bool unreadable() const { return unreadable_; }

private:
    bool unreadable_ = false;
};

// Whether the settings can be written without losing anything the file holds: false when the
// file could not be read or held lines it could not make sense of (writing would replace it by
// what was understood), or when it cannot be written at all.
bool safeToStore(const ProgramSettings& s);

// Earlier versions kept the tips choice in "numbrella.conf" and the placement in
// "Numbrella.conf", both directly in the settings folder. Copies into the program's file each
// value that file does not have yet; the old files are left as they are.
void carryOverOldSettings();

// The main window's stored top-left corner, in pixels; nothing when either key is missing or
// not a number. Any number reads (negative or huge): where the window goes is decided later.
std::optional<QPoint> storedMainPlacement();
// Stores the main window's frame, in twips, as the shortest text of a single-precision number.
void storeMainPlacement(const QRect& frame);

} // namespace shell
