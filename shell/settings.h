#pragma once
// The program's settings: one file for the whole program, under the organisation and application
// name "Numbrella" (~/.config/Numbrella/Numbrella.conf under XDG), whatever names main() gives
// the application. It holds the "Show Tips at Startup" and "Keep History" choices ([File]) and
// the main window's placement ([Settings], in twips), in the INI form Qt's own settings read.
//
// The file is read once at start and kept in memory; a change is stored after a short pause and
// at exit. Whatever stands at the path, the program neither waits on it nor harms it:
// - only a regular file (or a link to one) is read, without waiting, and at most a settings
//   file's size; anything else (a FIFO, device, folder, a link to one of those) is left alone;
// - a file holding anything the program could not write back as it was (comments, bytes that
//   are not UTF-8, lines that are not settings, more than a settings file's size) is never
//   rewritten; the program says so once on the standard error and keeps its settings in memory;
// - the file's lock is taken with a short time limit, and a write that cannot take it is left
//   for later (at exit: not made); a folder or FIFO in the lock's place is left alone;
// - a link is written through only to a regular file the program read whole as its settings;
// - with HOME unset or empty nothing is written.
#include "common/ui.h"

#include <QObject>
#include <QByteArray>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

namespace shell {

// Where the settings file is: Numbrella/Numbrella.conf in the user's configuration folder.
QString settingsPath();

class ProgramSettings : public QObject {
public:
    // The one set of settings of the program (read at first use).
    static ProgramSettings& instance();

    // Stores what is pending, then reads the file afresh, and the files of earlier versions
    // when the program's own file is not there yet.
    void load();
    // The stored text of "Group/Name"; nothing when there is none. A list (a value Qt would read
    // as several texts) is an empty text.
    std::optional<QString> value(const QString& key) const;
    // Keeps a value, and stores it after a short pause.
    void setValue(const QString& key, const QString& text);
    // Stores the values changed since the last store, now (at exit). Returns whether the file
    // holds them afterwards.
    bool storeNow();
    // Whether changes can reach the file (it is a settings file the program understood, or
    // there is none, and there is a home folder).
    bool storable() const { return storable_; }

    // The longest settings file read and rewritten: far more than the program's own.
    static constexpr qsizetype largest = 64 * 1024;
    // How long a store waits for the lock, in milliseconds.
    static constexpr int lockWaitMs = 100;
    // How long after a change it is stored.
    static constexpr int pauseMs = 500;

private:
    ProgramSettings();
    // Turns writing off for this run, telling why once.
    void stopStoring(const QString& why);

    struct Entry {
        QString key;  // "Group/Name"
        QString text; // empty for a list
    };
    QString path_;
    std::vector<Entry> values_;                       // as read, then as changed
    std::vector<std::pair<QString, QString>> pending_; // changed, not yet stored
    bool storable_ = true;
    QTimer pause_;
};

// The "Keep History" choice ([File]), read and stored like the tips choice.
inline constexpr const char* KeepHistoryKey = "File/Keep History";

// The "Appearance" choice ([File]): "Light", "Dark" or "Follow" (the desktop), the default
// for anything else.
inline constexpr const char* AppearanceKey = "File/Appearance";
ui::Appearance storedAppearance();
void storeAppearance(ui::Appearance a);

// A choice stored as a number: on unless it is stored as 0 (missing or not a number is on).
bool switchedOn(const QString& key);

// The main window's stored top-left corner, in pixels; nothing when either key is missing or
// not a number. Any number reads (negative or huge): where the window goes is decided later.
std::optional<QPoint> storedMainPlacement();
// Keeps the main window's frame, in twips, as the shortest text of a single-precision number.
void storeMainPlacement(const QRect& frame);

// The INI texts the settings code reads and writes, for its tests: whether a file's bytes are
// a settings file the program can rewrite without losing anything (every line blank, a
// [section] or a key=value setting; UTF-8; at most `largest` bytes), the value of a key in it,
// and the bytes with these values set (each existing line of the key replaced, a new one
// added to its section, a new section at the end).
bool understoodSettings(const QByteArray& bytes);
std::optional<QString> settingsValue(const QByteArray& bytes, const QString& key);
QByteArray withSettings(const QByteArray& bytes,
                        const std::vector<std::pair<QString, QString>>& values);

} // namespace shell
