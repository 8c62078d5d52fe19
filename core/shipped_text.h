#pragma once
// The texts the program ships beside itself (help texts, the welcome text, the tips) are read
// here, and only here. They are small files, but a damaged or tampered install can put anything
// in their place: a FIFO, a device, a directory, or gigabytes of one line. The reader opens
// regular files only, never blocks and reads a bounded amount; the layout helper keeps what it
// read cheap to show.
#include <QString>
#include <QStringList>

#include <optional>

namespace calc {

// More than any real text needs; what lies beyond it is ignored.
inline constexpr qsizetype readLimit = 1 << 20;

// The bytes of a regular file (a link is followed), at most `limit` of them, each byte one
// Windows-1252 character (the five bytes that code page leaves undefined are U+FFFD). No text
// (nullopt) when there is no such file, or it is a FIFO, device, socket or directory, or it
// cannot be opened or read. Never waits on the file.
std::optional<QString> readShippedText(const QString& path, qsizetype limit = readLimit);

// The folders where the shipped texts are looked for, in order: the program's own folder (the
// build tree, or a copy of the program folder), ../share/numbrella beside it (an installed or
// relocated tree), then numbrella/ in each data folder of the desktop (XDG_DATA_HOME,
// XDG_DATA_DIRS).
QStringList shippedTextFolders(const QString& programFolder);

// The path of the first file of that name in the folder of a text language (textLanguages():
// "de/TIPOFDAY.TXT") of those folders, else in those folders (whatever kind of file it is, so
// that a damaged one beside the program is not passed over for an older copy elsewhere); the
// path in the first folder when none has it.
QString locateShippedText(const QStringList& folders, const QString& name);

// The same text, cut where plain-text layout would get slow, and unchanged where it would not:
// - a line longer than `longestLine` characters is broken into lines of at most that many, at
//   the last blank of each piece where it has one (the blank stays at the end of its piece);
// - a text of more than `mostBlocks` lines keeps its line breaks, but as line separators
//   (U+2028) inside paragraphs of some thousands of characters, so that a text box holds a few
//   hundred paragraphs rather than hundreds of thousands. A line separator breaks the line where
//   the line end stood, and reads back as a line end from the box.
// CR LF and CR line ends become LF.
inline constexpr qsizetype longestLine = 4000;
inline constexpr qsizetype mostBlocks = 2000;
QString forLayout(const QString& text);

} // namespace calc
