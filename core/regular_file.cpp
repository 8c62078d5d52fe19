/*
 * Classifies a path and reads a file's bytes, through lstat, stat, open and read on Unix and
 * through QFileInfo and QFile elsewhere. fileKind tells an absent path from a regular file and
 * from anything else; isLink looks at the path itself, without following it. readRegularFile reads
 * at most limit bytes of a regular file, sets *whole, where given, to whether the file ended
 * within them, and gives nothing on any failure.
 */
#include "core/regular_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace calc {

#ifdef Q_OS_UNIX
FileKind fileKind(const QString& path)
{
    if (path.isEmpty())
        return FileKind::Other;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileKind::Absent : FileKind::Other;
    // A link is classified by its target, so a link to a regular file is Regular.
    if (S_ISLNK(st.st_mode) && ::stat(native.constData(), &st) != 0)
        return FileKind::Other; // a link to nothing: writing would create a file elsewhere
    return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
}

bool isLink(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::optional<QByteArray> readRegularFile(const QString& path, qsizetype limit, bool* whole)
{
    if (whole)
        *whole = false;
    if (path.isEmpty() || limit < 0)
        return std::nullopt;
    const QByteArray native = QFile::encodeName(path);
    // Look before opening: opening a device can have effects of its own.
    struct stat st {};
    // Checked again on the open descriptor, as the path can be replaced between this look and the
    // open.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    int fd = -1;
    do {
        // O_NONBLOCK keeps the open from waiting on a FIFO, O_NOCTTY keeps a terminal from
        // becoming the controlling one; an open broken off by a signal is retried.
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    // Closes the descriptor on every return after the open.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;

    QByteArray bytes;
    // The first buffer is the file's size capped at limit: a 10-byte file with a limit of 4 gets 4
    // bytes.
    bytes.resize(qMin<qsizetype>(limit, qMax<qsizetype>(st.st_size, 0)));
    qsizetype got = 0;
    bool ended = false;
    for (;;) {
        if (got == bytes.size()) {
            // The file may have grown since it was looked at: read on, up to the limit, and one
            // byte beyond it to know whether the file ends there.
            if (got >= limit) {
                char more = 0;
                ssize_t n = 0;
                do {
                    n = ::read(fd, &more, 1);
                } while (n < 0 && errno == EINTR);
                if (n < 0)
                    return std::nullopt;
                // Whole only when nothing lies beyond the limit, so a file of exactly limit bytes
                // counts as whole.
                ended = n == 0;
                break;
            }
            // Grows 64 KiB at a time, never past the limit.
            bytes.resize(qMin<qsizetype>(limit, got + 64 * 1024));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0) {
            ended = true;
            break;
        }
        got += n;
    }
    // Drops the unfilled tail where the file shrank after it was looked at.
    bytes.truncate(got);
    if (whole)
        *whole = ended;
    return bytes;
}
#else
FileKind fileKind(const QString& path)
{
    const QFileInfo info(path);
    // A link to nothing does not exist for QFileInfo but is still a link, and gives Other as on
    // Unix.
    if (!info.exists())
        return info.isSymLink() ? FileKind::Other : FileKind::Absent;
    return info.isFile() ? FileKind::Regular : FileKind::Other;
}

bool isLink(const QString& path)
{
    return QFileInfo(path).isSymLink();
}

std::optional<QByteArray> readRegularFile(const QString& path, qsizetype limit, bool* whole)
{
    if (whole)
        *whole = false;
    if (path.isEmpty() || limit < 0 || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = f.read(limit);
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    // Whole when no byte remains after those read.
    if (whole)
        *whole = f.atEnd();
    return bytes;
}
#endif

} // namespace calc
