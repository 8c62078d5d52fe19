/*
 * Writes the history as JSON with one entry per line, and reads it back, failing the whole file on
 * any malformed entry. It also holds the store that keeps those entries in memory. The store reads
 * the file at most once: on first use, or from a preload thread whose result load() picks up on
 * the store's own thread and passes to take(). Each change marks the entries dirty and restarts a
 * single-shot timer. When the timer fires, the entries are written in another thread, and took()
 * turns the outcome into a notice. Once memoryOnly_ is set, save() and the timed write no longer
 * touch the file.
 */
#include "core/history_store.h"

#include "core/regular_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <utility>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#endif

namespace calc {

namespace {

// parseHistoryJson rejects as "not a history" any file whose "format" is not exactly this text.
const QString Format = QStringLiteral("Numbrella history");
// A file with a higher version is treated as Newer and left alone. A lower one is reported as
// damaged.
constexpr int Version = 1;

} // namespace


namespace {

// Each field becomes a three-string array [name, caption, shown]. readFields accepts exactly that
// shape and nothing else.
QJsonArray fieldsJson(const QList<Field>& fields)
{
    QJsonArray out;
    for (const Field& f : fields)
        out.append(QJsonArray{f.name, f.caption, f.shown});
    return out;
}

// A missing key is allowed and leaves the list empty. A non-array, or any element that is not
// three strings, fails the entry. Fields appended before the failure are dropped along with the
// rejected entry.
bool readFields(const QJsonValue& v, QList<Field>* fields)
{
    if (v.isUndefined())
        return true;
    if (!v.isArray())
        return false;
    const QJsonArray a = v.toArray();
    fields->reserve(a.size());
    // Through iterators: references into the document, not copies of its values.
    for (auto it = a.constBegin(); it != a.constEnd(); ++it) {
        if (!(*it).isArray())
            return false;
        const QJsonArray parts = (*it).toArray();
        if (parts.size() != 3)
            return false;
        const auto part = parts.constBegin();
        if (!part[0].isString() || !part[1].isString() || !part[2].isString())
            return false;
        fields->append(Field{part[0].toString(), part[1].toString(), part[2].toString()});
    }
    return true;
}

// "time" may be a number, null or absent; null or absent leaves r->time as a default QDateTime.
// "form" must be a string. "caption" and "group" may be absent, giving an empty caption and group
// 0.
bool readEntry(const QJsonValue& v, Record* r)
{
    if (!v.isObject())
        return false;
    const QJsonObject o = v.toObject();
    const QJsonValue time = o.value(QLatin1String("time"));
    if (time.isDouble()) {
        // Within some hundred thousand years of 1970: a time, not a number beyond an integer.
        const double ms = time.toDouble();
        // 8.64e15 ms is 1e8 days of 86,400,000 ms, so the cast to qint64 below stays in range. The
        // negated comparison also fails NaN.
        if (!(std::abs(ms) < 8.64e15))
            return false;
        r->time = QDateTime::fromMSecsSinceEpoch(qint64(ms));
    } else if (!time.isNull() && !time.isUndefined()) {
        return false;
    }
    const QJsonValue form = o.value(QLatin1String("form"));
    const QJsonValue caption = o.value(QLatin1String("caption"));
    const QJsonValue group = o.value(QLatin1String("group"));
    if (!form.isString() || !(caption.isString() || caption.isUndefined())
        || !(group.isDouble() || group.isUndefined()))
        return false;
    r->form = form.toString();
    r->caption = caption.toString();
    r->group = group.toInt();
    return readFields(o.value(QLatin1String("inputs")), &r->inputs)
        && readFields(o.value(QLatin1String("results")), &r->results);
}

} // namespace

// The header and brackets are built by hand so that each compact entry object sits on its own
// line. An empty list gives "[\n]}\n".
QByteArray historyJson(const QList<Record>& entries)
{
    // One entry a line, so that the file reads (and compares) line by line.
    QByteArray out = "{\"format\": \"" + Format.toUtf8() + "\", \"version\": "
        + QByteArray::number(Version) + ", \"entries\": [";
    bool first = true;
    for (const Record& r : entries) {
        QJsonObject o;
        // An invalid time is written as null, which readEntry accepts and leaves unset.
        o.insert(QLatin1String("time"), r.time.isValid() ? QJsonValue(double(r.time.toMSecsSinceEpoch()))
                                                         : QJsonValue());
        o.insert(QLatin1String("form"), r.form);
        o.insert(QLatin1String("caption"), r.caption);
        o.insert(QLatin1String("group"), r.group);
        o.insert(QLatin1String("inputs"), fieldsJson(r.inputs));
        o.insert(QLatin1String("results"), fieldsJson(r.results));
        out += first ? "\n" : ",\n";
        out += QJsonDocument(o).toJson(QJsonDocument::Compact);
        first = false;
    }
    out += "\n]}\n";
    return out;
}

// reading starts as Damaged, so each early return that sets only error reports a damaged file.
HistoryFile parseHistoryJson(const QByteArray& bytes)
{
    HistoryFile file;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        file.error = QCoreApplication::translate("HistoryFile", "%1 at byte %2").arg(error.errorString()).arg(error.offset);
        return file;
    }
    // For a document that is not an object this is an empty object; the isObject test below then
    // rejects it as "not a history".
    const QJsonObject top = doc.object();
    const QJsonValue version = top.value(QLatin1String("version"));
    if (!doc.isObject() || top.value(QLatin1String("format")).toString() != Format
        || !version.isDouble()) {
        file.error = QCoreApplication::translate("HistoryFile", "not a history");
        return file;
    }
    if (version.toDouble() > Version) {
        file.reading = HistoryReading::Newer;
        return file;
    }
    // Reached for a version below 1, e.g. 0 gives "version 0".
    if (version.toDouble() != Version) {
        file.error = QCoreApplication::translate("HistoryFile", "version %1").arg(version.toDouble());
        return file;
    }
    const QJsonValue entries = top.value(QLatin1String("entries"));
    if (!entries.isArray()) {
        file.error = QCoreApplication::translate("HistoryFile", "no entries");
        return file;
    }
    const QJsonArray list = entries.toArray();
    file.entries.reserve(list.size());
    qsizetype i = 0;
    for (auto it = list.constBegin(); it != list.constEnd(); ++it, ++i) {
        Record r;
        // One bad entry empties the result. The count is 1-based: the third element gives "entry 3
        // damaged".
        if (!readEntry(*it, &r)) {
            file.entries.clear();
            file.error = QCoreApplication::translate("HistoryFile", "entry %1 damaged").arg(i + 1);
            return file;
        }
        file.entries.append(std::move(r));
    }
    file.reading = HistoryReading::Read;
    return file;
}

// The timer is single-shot and restarted by every change(), so the file is written savePauseMs
// after the last change in a burst.
HistoryStore::HistoryStore(const QString& path, QObject* parent)
    : QObject(parent), path_(path)
{
    pause_.setSingleShot(true);
    pause_.setInterval(savePauseMs);
    connect(&pause_, &QTimer::timeout, this, &HistoryStore::saveInBackground);
}

// A notice equal to the current one is dropped, so stderr gets each notice once. An empty notice
// clears it without printing.
void HistoryStore::tell(const QString& notice)
{
    if (notice == notice_)
        return;
    notice_ = notice;
    if (!notice.isEmpty())
        std::fprintf(stderr, "numbrella: %s\n", qPrintable(notice));
    emit noticeChanged(notice_);
}

// The bytes of the file, where it is a regular file of a history's size that can be read.
std::optional<QByteArray> HistoryStore::readFile(const QString& path, QString* why)
{
    bool whole = false;
    std::optional<QByteArray> bytes = readRegularFile(path, largestFile, &whole);
    if (!bytes)
        *why = fileKind(path) == FileKind::Regular ? tr("cannot be read") : tr("not a regular file");
    else if (!whole)
        *why = tr("larger than %1 MB").arg(largestFile >> 20);
    else
        return bytes;
    return std::nullopt;
}

// The new name carries the current local time. If it is taken, suffixes -2 to -99 are tried. The
// rename is attempted only when the chosen name is absent, since a rename could replace an
// existing file there.
bool HistoryStore::setAside(const QString& why)
{
    const QString base = path_ + QStringLiteral(".damaged-")
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; fileKind(aside) != FileKind::Absent && n < 100; ++n)
        aside = base + QStringLiteral("-%1").arg(n);
    // The name is renamed, not what a link leads to; nothing is copied.
    if (fileKind(path_) == FileKind::Regular && fileKind(aside) == FileKind::Absent
        && std::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) == 0) {
        tell(tr("The history file could not be used (%1). It was set aside as %2, and the history "
                "starts empty.")
                 .arg(why, aside));
        return true;
    }
    // When no name is free or the rename fails, the file stays and nothing is written for the rest
    // of the session.
    memoryOnly_ = true;
    tell(tr("The history file %1 could not be used (%2) nor set aside. It is left as it is, and "
            "this session keeps its history in memory only.")
             .arg(path_, why));
    return false;
}

// Touches no member, so the preload thread can run it.
HistoryStore::Found HistoryStore::readAt(const QString& path)
{
    Found found;
    found.kind = fileKind(path);
    if (found.kind != FileKind::Regular)
        return found;
    found.bytes = readFile(path, &found.why);
    if (found.bytes)
        found.file = parseHistoryJson(*found.bytes);
    return found;
}

// Only waits for the threads. Dirty entries are written here only if save() was called before.
HistoryStore::~HistoryStore()
{
    if (preloading_.joinable())
        preloading_.join();
    if (writing_.joinable())
        writing_.join();
}

// A second call, or one after loading, starts nothing. The thread gets its own copy of the path
// and posts load() back to the store's thread. If load() already ran, that queued call finds
// loaded_ set and returns.
void HistoryStore::preload()
{
    if (loaded_ || !keeping_ || preloading_.joinable())
        return;
    preloading_ = std::thread([this, path = path_] {
        preloaded_ = readAt(path);
        QMetaObject::invokeMethod(this, &HistoryStore::load, Qt::QueuedConnection);
    });
}

void HistoryStore::load()
{
    // Joining first makes sure preloaded_ is complete before it is read. The exchange drops a
    // preloaded result even when it goes unused below.
    if (preloading_.joinable())
        preloading_.join();
    std::optional<Found> found = std::exchange(preloaded_, std::nullopt);
    if (loaded_ || !keeping_)
        return;
    loaded_ = true;
    // Without a preload the file is read here, on the calling thread.
    take(found ? std::move(*found) : readAt(path_));
}

void HistoryStore::take(Found found)
{
    switch (found.kind) {
    case FileKind::Absent:
        return;
    case FileKind::Other:
        memoryOnly_ = true;
        tell(tr("The history file %1 is not a regular file. It is left as it is, and this session "
                "keeps its history in memory only.")
                 .arg(path_));
        return;
    case FileKind::Regular:
        break;
    }
    if (!found.bytes) {
        setAside(found.why);
        return;
    }
    HistoryFile& file = found.file;
    switch (file.reading) {
    case HistoryReading::Damaged:
        setAside(tr("damaged: %1").arg(file.error));
        return;
    case HistoryReading::Newer:
        memoryOnly_ = true;
        tell(tr("The history file %1 was written by a newer version of Numbrella. It is left as it "
                "is, and this session keeps its history in memory only.")
                 .arg(path_));
        return;
    case HistoryReading::Read:
        break;
    }
    entries_ = std::move(file.entries);
    // Entries beyond capacity are trimmed and marked changed, so the next write stores the shorter
    // list.
    if (entries_.size() > capacity) {
        entries_.remove(0, entries_.size() - capacity);
        changed();
    }
    if (!entries_.isEmpty())
        emit reset();
}

const QList<Record>& HistoryStore::entries()
{
    load();
    return entries_;
}

// Restarting the timer on each change puts off the write until the changes pause.
void HistoryStore::changed()
{
    dirty_ = true;
    pause_.start();
}

void HistoryStore::add(const Record& record)
{
    if (!keeping_)
        return;
    load();
    // A repeat of the newest calculation only refreshes its time, so a repeated result adds no
    // entry.
    if (!entries_.isEmpty() && entries_.last().sameAs(record)) {
        entries_.last().time = record.time;
        changed();
        emit refreshed();
        return;
    }
    entries_.append(record);
    changed();
    // Dropping the oldest entry shifts every position, so views get reset rather than added.
    if (entries_.size() > capacity) {
        entries_.remove(0, entries_.size() - capacity);
        emit reset();
        return;
    }
    emit added();
}

// Sorted descending and deduplicated so that each removal leaves the lower places still valid. For
// example, {1, 3, 1} becomes {3, 1}. Places out of range are skipped.
void HistoryStore::remove(QList<qsizetype> places)
{
    load();
    std::sort(places.begin(), places.end(), std::greater<>());
    places.erase(std::unique(places.begin(), places.end()), places.end());
    bool any = false;
    for (qsizetype at : places)
        if (at >= 0 && at < entries_.size()) {
            entries_.removeAt(at);
            any = true;
        }
    if (!any)
        return;
    changed();
    emit reset();
}

void HistoryStore::clear()
{
    // What the file holds goes too: it is not read, only written empty.
    if (preloading_.joinable())
        preloading_.join();
    preloaded_.reset();
    // Marking the store loaded means the old file is never read afterwards. The next write
    // replaces it with the empty list.
    loaded_ = true;
    entries_.clear();
    changed();
    emit reset();
}

void HistoryStore::setKeeping(bool on)
{
    if (on == keeping_)
        return;
    keeping_ = on;
    if (on)
        return;
    if (preloading_.joinable())
        preloading_.join();
    preloaded_.reset();
    // A write still under way is finished before the file is removed, so it cannot bring the file
    // back.
    finishWriting();
    pause_.stop();
    entries_.clear();
    dirty_ = false;
    if (!memoryOnly_ && fileKind(path_) == FileKind::Regular) {
        if (QFileInfo(path_).isSymLink()) {
            // The link stays; what it leads to is emptied.
            took(writeAt(path_, {}));
        } else {
            QFile::remove(path_);
        }
    }
    // Read again should keeping come back on (a file that could not be removed comes back).
    loaded_ = memoryOnly_;
    emit reset();
}

// Stops the pending timed write and waits for one under way, then writes on this thread. dirty_ is
// cleared before the write; took() sets it again when the write fails.
bool HistoryStore::save()
{
    pause_.stop();
    finishWriting();
    if (!dirty_)
        return true;
    if (memoryOnly_ || !keeping_)
        return false;
    dirty_ = false;
    return took(writeAt(path_, entries_));
}

// finishWriting() first, so that at most one writer thread exists. The thread hands its outcome
// back through a queued call on the store's thread.
void HistoryStore::saveInBackground()
{
    finishWriting();
    if (!dirty_ || memoryOnly_ || !keeping_)
        return;
    dirty_ = false;
    // The entries as they are now (shared, not copied: later changes copy them).
    writing_ = std::thread([this, path = path_, entries = entries_] {
        written_ = writeAt(path, entries);
        QMetaObject::invokeMethod(this, &HistoryStore::finishWriting, Qt::QueuedConnection);
    });
}

// It can run twice for one write: directly from save() and from the queued call. The second call
// finds nothing to join and returns.
void HistoryStore::finishWriting()
{
    if (!writing_.joinable())
        return;
    writing_.join();
    if (written_)
        took(*std::exchange(written_, std::nullopt));
}

// Done only clears a notice left by an earlier failure. NotRegular ends file use for the session.
bool HistoryStore::took(const Written& written)
{
    switch (written.outcome) {
    case Written::Done:
        if (writeFailed_) {
            writeFailed_ = false;
            tell(QString());
        }
        return true;
    case Written::NotRegular:
        memoryOnly_ = true;
        tell(tr("The history file %1 is not a regular file. It is left as it is, and this session "
                "keeps its history in memory only.")
                 .arg(path_));
        return false;
    case Written::Failed:
        break;
    }
    // Written again at the next change, or at exit.
    dirty_ = true;
    writeFailed_ = true;
    tell(tr("The history could not be written to %1 (%2). It is written again at the next change.")
             .arg(path_, written.error));
    return false;
}

// Refuses any path fileKind reports as Other, and creates missing folders. QSaveFile writes to a
// temporary file and replaces the target only on commit, so the old contents stay whole if the
// write fails.
HistoryStore::Written HistoryStore::writeAt(const QString& path, const QList<Record>& entries)
{
    // Never through a link to anything but a regular file.
    if (fileKind(path) == FileKind::Other)
        return {Written::NotRegular, {}};
    const QFileInfo info(path);
    const bool created = !info.exists();
    if (!QDir().mkpath(info.absolutePath()))
        return {Written::Failed, tr("its folder could not be made")};
    // A link is followed to the regular file it leads to.
    QSaveFile file(path);
    const QByteArray bytes = historyJson(entries);
    if (file.open(QIODevice::WriteOnly)) {
        // Only a newly created file is limited to owner read and write.
        if (created)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A short write or a failed commit leaves the temporary file uncommitted, which QSaveFile
        // discards. The error text is returned.
        if (file.write(bytes) == bytes.size() && file.commit())
            return {Written::Done, {}};
    }
    return {Written::Failed, file.errorString()};
}

} // namespace calc
