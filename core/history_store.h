#pragma once
// The history: the calculations the user made, kept across sessions in one file.
//
// The file is JSON: {"format": "Numbrella history", "version": 1, "entries": [...]}, oldest
// entry first, each entry {"time": milliseconds since 1970 UTC, "form", "caption", "group",
// "inputs": [[name, caption, shown], ...], "results": [...]}.
//
// The store reads its file only when first asked for its entries or given a new one (or when
// told to read it in the background), never before, so that a program's start does not pay for
// it. It writes the whole file atomically a pause after the last change, in another thread, and
// when told to (at exit), never on every entry. The file is
// read or written only where its path is a regular file (or a link to one) or nothing: what
// stands there otherwise (a FIFO, a device, a folder, a link to one of those) is left alone, is
// never opened, and the session keeps its history in memory only. A file that cannot be read,
// is not a history, or is larger than any history is set aside beside it under a new name, and
// the history starts empty. Each such event leaves a notice, also written once to stderr.
#include "core/record.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include "core/regular_file.h"

#include <optional>
#include <thread>

namespace calc {


// The history file's contents for these entries, and the entries back from them.
QByteArray historyJson(const QList<Record>& entries);
enum class HistoryReading { Read, Damaged, Newer };
struct HistoryFile {
    HistoryReading reading = HistoryReading::Damaged;
    QList<Record> entries;
    QString error; // what is wrong, for a damaged file
};
HistoryFile parseHistoryJson(const QByteArray& bytes);

class HistoryStore : public QObject {
    Q_OBJECT
public:
    // The most entries kept: a new one beyond it drops the oldest.
    static constexpr qsizetype capacity = 10000;
    // Larger than any history of `capacity` entries: a larger file is set aside unread.
    static constexpr qint64 largestFile = qint64(64) << 20;
    // How long after the last change the file is written.
    static constexpr int savePauseMs = 2000;

    explicit HistoryStore(const QString& path, QObject* parent = nullptr);
    ~HistoryStore() override;

    QString path() const { return path_; }

    // Reads the file, once; later calls do nothing.
    void load();
    bool isLoaded() const { return loaded_; }
    // Starts reading the file in another thread, so that its first use finds it read: the
    // entries come in through load() once read (or at the first use, which waits for the read).
    void preload();

    // The entries, oldest first (read from the file on first use).
    const QList<Record>& entries();

    // Adds a calculation as the newest entry. One that is the same calculation as the newest
    // entry only takes its time. Nothing is kept while keeping is off.
    void add(const Record& record);
    // Removes the entries at these places (of entries()).
    void remove(QList<qsizetype> places);
    // Removes every entry; the file follows at the next write.
    void clear();

    // Whether the history is kept (on unless switched off). Switching it off empties it and
    // removes the file.
    bool keeping() const { return keeping_; }
    void setKeeping(bool on);

    // Writes the file now when the entries changed since it was read or last written (waiting
    // for a write under way first). False when it could not be written (or is not written in
    // this session).
    bool save();
    // Whether the file is left alone for this session: the history lives in memory only.
    bool memoryOnly() const { return memoryOnly_; }
    // What went wrong with the file, in the user's words; empty when nothing did.
    QString notice() const { return notice_; }

signals:
    // One entry was added at the end.
    void added();
    // The newest entry took a new time.
    void refreshed();
    // Anything else changed the entries: read, removed, cleared, the oldest dropped.
    void reset();
    void noticeChanged(const QString& notice);

private:
    // What reading the file found. Made without touching the store, in any thread.
    struct Found {
        FileKind kind = FileKind::Absent;
        std::optional<QByteArray> bytes; // nothing when it could not be read
        QString why;                     // why it could not
        HistoryFile file;
    };
    static Found readAt(const QString& path);
    // Takes what was found: the entries, or the file set aside or left alone with a notice.
    void take(Found found);
    void changed();
    void tell(const QString& notice);
    // Renames a file that cannot be used out of the way; false when that failed.
    bool setAside(const QString& why);
    static std::optional<QByteArray> readFile(const QString& path, QString* why);
    // What writing the file came to. Made without touching the store, in any thread.
    struct Written {
        enum Outcome { Done, NotRegular, Failed } outcome = Done;
        QString error;
    };
    // Writes the entries as the file at a path, atomically.
    static Written writeAt(const QString& path, const QList<Record>& entries);
    // Takes what writing came to: a notice where it failed. Returns whether it was written.
    bool took(const Written& written);
    // The pause after a change has passed: the file is written in another thread, from the
    // entries as they are now.
    void saveInBackground();
    // Waits for a write under way and takes what it came to.
    void finishWriting();

    QString path_;
    QList<Record> entries_;
    bool loaded_ = false;
    bool keeping_ = true;
    bool dirty_ = false;
    bool memoryOnly_ = false;
    bool writeFailed_ = false;
    QString notice_;
    QTimer pause_;
    std::thread preloading_;
    std::optional<Found> preloaded_; // written by the thread, read once it has ended
    std::thread writing_;
    std::optional<Written> written_; // the same
};

} // namespace calc
