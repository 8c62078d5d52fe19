#pragma once
// Files the program reads or writes beside its own data (texts it ships, the settings, a
// history) may be anything by the time it looks: a FIFO, a device, a directory, a link to one of
// those, or gigabytes. These helpers look before they open, never wait on a file, and read a
// bounded amount, so that no such file can hang the program or be changed by reading it.
#include <QByteArray>
#include <QString>

#include <optional>

namespace calc {

// What a path stands for, looked at without opening it.
enum class FileKind {
    Absent,  // nothing there (not even a link)
    Regular, // a regular file, or a link (through any number of links) to one
    Other,   // a directory, FIFO, device or socket, a link to one, or a link to nothing
};
FileKind fileKind(const QString& path);
// Whether the path itself (not what it links to) is a symbolic link.
bool isLink(const QString& path);

// The bytes of a regular file (a link is followed), at most `limit` of them. Nothing when there
// is no such file, when it is not a regular file, or when it cannot be opened or read. Opened
// without waiting and looked at again once open, so that a FIFO put in its place meanwhile is
// not waited on either. `whole`, when given, tells whether the file ended within the limit.
std::optional<QByteArray> readRegularFile(const QString& path, qsizetype limit,
                                          bool* whole = nullptr);

} // namespace calc
