// The history's file: entries read back as written, the cap, a repeated calculation kept once,
// writing after a pause only, and whatever stands at the file's place (a FIFO, a device, a
// folder, links to them, damaged or huge files) never blocking, never written through, set aside
// or left alone with a notice.
#include "core/history_store.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using calc::Field;
using calc::HistoryStore;
using calc::FileKind;
using calc::Record;

namespace {

Record entry(const QString& form, const QString& caption, const QString& input, const QString& result,
             qint64 msecs = 1797000000000)
{
    Record r;
    r.time = QDateTime::fromMSecsSinceEpoch(msecs);
    r.form = form;
    r.caption = caption;
    r.inputs = {Field{QStringLiteral("txtIn"), QStringLiteral("Amount"), input}};
    r.results = {Field{QStringLiteral("lblOut"), QStringLiteral("Result"), result}};
    return r;
}

bool same(const QList<Record>& a, const QList<Record>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (!a[i].sameAs(b[i]) || a[i].caption != b[i].caption || a[i].time != b[i].time)
            return false;
    return true;
}

// The kind of file at a path as lstat sees it (a link stays a link).
mode_t kindAt(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Ends the test program, failing, when a step waits on a file for seconds.
struct Watchdog {
    Watchdog() { ::alarm(20); }
    ~Watchdog() { ::alarm(0); }
};

} // namespace

class HistoryStoreTest : public QObject {
    Q_OBJECT
private slots:
    // Texts with the characters a file format trips on read back as they were, through the
    // file; a time to the millisecond; a record without results or time.
    void roundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.json"));
        Record tricky = entry(QStringLiteral("Amour"), QStringLiteral("Home \"Loan\", 30 years"),
                              QStringLiteral("a,b\t\"c\"\r\nd\\e"),
                              QStringLiteral("Grüße 1.580,17 € \u4e2d\u6587 \U0001F600"), 1797000000123);
        tricky.group = 2;
        tricky.inputs << Field{QStringLiteral("optMonthly"), QString(), QStringLiteral("Monthly")};
        Record bare;
        bare.form = QStringLiteral("frmPrime");
        const QList<Record> written = {tricky, bare, entry("PercX", "Percentages", "12", "1.5 %")};
        {
            HistoryStore store(path);
            for (const Record& r : written)
                store.add(r);
            QVERIFY(store.save());
        }
        HistoryStore again(path);
        QVERIFY(!again.isLoaded());
        QVERIFY(same(again.entries(), written));
        QCOMPARE(again.entries().first().inputs, tricky.inputs);
        QCOMPARE(again.entries().first().group, 2);
        QVERIFY(!again.entries().at(1).time.isValid());
        QVERIFY(again.notice().isEmpty());
        // The file is private to the user.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    // The same calculation again takes the newest entry's time; another calculation, or the
    // same one on another page, is a new entry.
    void repeatedCalculation()
    {
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(QStringLiteral("h.json")));
        QSignalSpy added(&store, &HistoryStore::added);
        QSignalSpy refreshed(&store, &HistoryStore::refreshed);
        store.add(entry("Amour", "Home Loan", "12", "1", 1000));
        store.add(entry("Amour", "Home Loan", "12", "1", 5000));
        QCOMPARE(store.entries().size(), 1);
        QCOMPARE(store.entries().last().time, QDateTime::fromMSecsSinceEpoch(5000));
        QCOMPARE(added.size(), 1);
        QCOMPARE(refreshed.size(), 1);
        Record otherPage = entry("Amour", "Home Loan", "12", "1", 6000);
        otherPage.group = 1;
        store.add(otherPage);
        store.add(entry("Amour", "Home Loan", "13", "1", 7000));
        // Only the newest one counts: an earlier equal entry does not swallow a new one.
        store.add(entry("Amour", "Home Loan", "12", "1", 8000));
        QCOMPARE(store.entries().size(), 4);
        QCOMPARE(added.size(), 4);
    }

    // At most `capacity` entries: the oldest go, whether added now or found in the file.
    void cap()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.json"));
        QList<Record> many;
        for (int i = 0; i < HistoryStore::capacity + 5; ++i)
            many << entry("PercX", "Percentages", QString::number(i), "x", 1000 + i);
        writeFile(path, calc::historyJson(many));
        HistoryStore store(path);
        QCOMPARE(store.entries().size(), HistoryStore::capacity);
        QCOMPARE(store.entries().first().inputs.first().shown, QString("5"));
        QSignalSpy reset(&store, &HistoryStore::reset);
        store.add(entry("PercX", "Percentages", "new", "x"));
        QCOMPARE(store.entries().size(), HistoryStore::capacity);
        QCOMPARE(store.entries().first().inputs.first().shown, QString("6"));
        QCOMPARE(store.entries().last().inputs.first().shown, QString("new"));
        QCOMPARE(reset.size(), 1);
        QVERIFY(store.save());
        QCOMPARE(calc::parseHistoryJson(contents(path)).entries.size(), HistoryStore::capacity);
    }

    // Nothing is read until the entries are wanted; a change is written a pause later (or when
    // told), not at once.
    void lazyAndPaused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.json"));
        writeFile(path, calc::historyJson({entry("PercX", "Percentages", "1", "x")}));
        HistoryStore store(path);
        QVERIFY(!store.isLoaded());
        store.add(entry("PercX", "Percentages", "2", "y"));
        QVERIFY(store.isLoaded());
        QCOMPARE(store.entries().size(), 2);
        QCOMPARE(calc::parseHistoryJson(contents(path)).entries.size(), 1);
        store.add(entry("PercX", "Percentages", "3", "z"));
        QTRY_COMPARE_WITH_TIMEOUT(calc::parseHistoryJson(contents(path)).entries.size(), 3,
                                  HistoryStore::savePauseMs + 3000);
        // Delete and clear are written the same way.
        store.remove({0, 2});
        QCOMPARE(store.entries().size(), 1);
        QCOMPARE(store.entries().first().inputs.first().shown, QString("2"));
        store.clear();
        QVERIFY(store.save());
        QCOMPARE(calc::parseHistoryJson(contents(path)).reading, calc::HistoryReading::Read);
        QVERIFY(calc::parseHistoryJson(contents(path)).entries.isEmpty());
    }

    // Read in the background: the entries come in by themselves, once; a change made before
    // they came in is not lost.
    void preload()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.json"));
        writeFile(path, calc::historyJson({entry("PercX", "Percentages", "1", "x"),
                                           entry("PercX", "Percentages", "2", "y")}));
        HistoryStore store(path);
        QSignalSpy reset(&store, &HistoryStore::reset);
        store.preload();
        QTRY_VERIFY(store.isLoaded());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(store.entries().size(), 2);
        store.preload();
        QTest::qWait(50);
        QCOMPARE(reset.size(), 1);

        HistoryStore early(path);
        early.preload();
        early.add(entry("PercX", "Percentages", "3", "z"));
        QCOMPARE(early.entries().size(), 3);
        QTest::qWait(50); // the read's own delivery changes nothing
        QCOMPARE(early.entries().size(), 3);
    }

    // Keeping switched off empties the history and removes its file; nothing is kept until it
    // is on again.
    void keepingOff()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.json"));
        HistoryStore store(path);
        store.add(entry("PercX", "Percentages", "1", "x"));
        QVERIFY(store.save());
        store.setKeeping(false);
        QVERIFY(store.entries().isEmpty());
        QVERIFY(!QFile::exists(path));
        store.add(entry("PercX", "Percentages", "2", "y"));
        QVERIFY(store.entries().isEmpty());
        store.save();
        QVERIFY(!QFile::exists(path));
        store.setKeeping(true);
        store.add(entry("PercX", "Percentages", "3", "z"));
        QCOMPARE(store.entries().size(), 1);

        // Through a link to a regular file, the link stays and what it leads to is emptied.
        const QString target = dir.filePath(QStringLiteral("elsewhere.json"));
        const QString linked = dir.filePath(QStringLiteral("linked.json"));
        writeFile(target, calc::historyJson({entry("PercX", "Percentages", "1", "x")}));
        QVERIFY(QFile::link(target, linked));
        HistoryStore viaLink(linked);
        QCOMPARE(viaLink.entries().size(), 1);
        viaLink.setKeeping(false);
        QCOMPARE(kindAt(linked), mode_t(S_IFLNK));
        QVERIFY(calc::parseHistoryJson(contents(target)).entries.isEmpty());
    }

    // What stands at the file's place. The store never waits on it and never writes through
    // it: a file it cannot use is set aside (renamed beside it, its bytes kept) and the history
    // starts empty; anything that is not a regular file is left as it is and the history lives
    // in memory only. Either way there is a notice, and entries can still be added.
    void hostileFiles_data()
    {
        QTest::addColumn<QString>("make");
        QTest::addColumn<bool>("setAside");
        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("device") << "device" << false;
        QTest::newRow("link to a device") << "device link" << false;
        QTest::newRow("link to a FIFO") << "fifo link" << false;
        QTest::newRow("link leading nowhere") << "dangling link" << false;
        QTest::newRow("damaged JSON") << "damaged" << true;
        QTest::newRow("JSON but no history") << "not a history" << true;
        QTest::newRow("a damaged entry") << "damaged entry" << true;
        QTest::newRow("a time beyond any date") << "far time" << true;
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("huge sparse file") << "huge" << true;
        QTest::newRow("newer version") << "newer" << false;
    }
    void hostileFiles()
    {
        QFETCH(QString, make);
        QFETCH(bool, setAside);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.json"));
        const QByteArray native = QFile::encodeName(path);
        const QString device = dir.filePath(QStringLiteral("null-device"));
        const QString fifo = dir.filePath(QStringLiteral("a-fifo"));
        QByteArray bytes;
        if (make == "fifo") {
            QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        } else if (make == "folder") {
            QVERIFY(QDir().mkdir(path));
        } else if (make == "device" || make == "device link") {
            // A character device like /dev/null, in the test's own folder.
            const QString at = make == "device" ? path : device;
            if (::mknod(QFile::encodeName(at).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("making a device node needs root");
            if (make == "device link")
                QVERIFY(QFile::link(device, path));
        } else if (make == "fifo link") {
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, path));
        } else if (make == "dangling link") {
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("nowhere")), path));
        } else if (make == "huge") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(HistoryStore::largestFile + 1)); // sparse: takes no room
        } else {
            bytes = make == "damaged"         ? QByteArray("{\"format\": \"Numbrella history\", \"vers")
                : make == "not a history"     ? QByteArray("[1, 2, 3]")
                : make == "damaged entry"     ? QByteArray("{\"format\": \"Numbrella history\", \"version\": 1, "
                                                           "\"entries\": [{\"form\": \"PercX\"}, {\"form\": 12}]}")
                : make == "far time"          ? QByteArray("{\"format\": \"Numbrella history\", \"version\": 1, "
                                                           "\"entries\": [{\"form\": \"PercX\", \"time\": 1e300}]}")
                : make == "newer"             ? QByteArray("{\"format\": \"Numbrella history\", \"version\": 2, "
                                                           "\"entries\": [\"whatever comes\"]}")
                                              : QByteArray();
            writeFile(path, bytes);
        }
        const mode_t before = kindAt(path);

        Watchdog watchdog;
        HistoryStore store(path);
        QSignalSpy notices(&store, &HistoryStore::noticeChanged);
        store.preload(); // read in the background, taken in here
        QVERIFY(store.entries().isEmpty());
        QVERIFY(!store.notice().isEmpty());
        QCOMPARE(notices.size(), 1);
        QCOMPARE(store.memoryOnly(), !setAside);
        store.add(entry("PercX", "Percentages", "12", "1.5"));
        QCOMPARE(store.entries().size(), 1);
        QCOMPARE(store.save(), setAside);

        if (setAside) {
            const QStringList aside =
                QDir(dir.path()).entryList({QStringLiteral("history.json.damaged-*")}, QDir::Files);
            QCOMPARE(aside.size(), 1);
            QVERIFY(store.notice().contains(aside.first()));
            if (make != "huge")
                QCOMPARE(contents(dir.filePath(aside.first())), bytes);
            // A fresh file took its place.
            QCOMPARE(calc::parseHistoryJson(contents(path)).entries.size(), 1);
        } else {
            QCOMPARE(kindAt(path), before);
            QVERIFY(store.notice().contains(path));
            if (make == "newer")
                QCOMPARE(contents(path), bytes);
            if (make == "dangling link")
                QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nowhere"))));
            if (make == "fifo link")
                QCOMPARE(kindAt(fifo), mode_t(S_IFIFO));
            // Switching keeping off leaves it alone too.
            store.setKeeping(false);
            QCOMPARE(kindAt(path), before);
        }
    }

    // A FIFO put in the file's place after it was read: the write a pause later (in another
    // thread) leaves it alone, and the session goes on in memory.
    void replacedByFifo()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("h.json"));
        HistoryStore store(path);
        store.add(entry("PercX", "Percentages", "1", "x"));
        QVERIFY(store.save());
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        Watchdog watchdog;
        store.add(entry("PercX", "Percentages", "2", "y"));
        QTRY_VERIFY_WITH_TIMEOUT(store.memoryOnly(), HistoryStore::savePauseMs + 3000);
        QVERIFY(store.notice().contains(QStringLiteral("not a regular file")));
        QCOMPARE(kindAt(path), mode_t(S_IFIFO));
        QCOMPARE(store.entries().size(), 2);
    }

    // The kinds the store tells apart before it opens anything.
    void fileKinds()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("file"));
        writeFile(file, "x");
        QVERIFY(QFile::link(file, dir.filePath(QStringLiteral("link"))));
        QCOMPARE(calc::fileKind(file), FileKind::Regular);
        QCOMPARE(calc::fileKind(dir.filePath(QStringLiteral("link"))), FileKind::Regular);
        QCOMPARE(calc::fileKind(dir.filePath(QStringLiteral("absent"))), FileKind::Absent);
        QCOMPARE(calc::fileKind(dir.filePath(QStringLiteral("absent/below"))), FileKind::Absent);
        QCOMPARE(calc::fileKind(dir.path()), FileKind::Other);
        // A file where a folder of the path should be: nothing is there, and nothing can be.
        QCOMPARE(calc::fileKind(file + QStringLiteral("/below")), FileKind::Absent);
    }

    // A folder that cannot be made (a file stands where it should be): the entries stay in
    // memory, a notice says the file could not be written, and the next change tries again.
    void unwritable()
    {
        QTemporaryDir dir;
        const QString blocker = dir.filePath(QStringLiteral("data"));
        writeFile(blocker, "not a folder");
        HistoryStore store(blocker + QStringLiteral("/history.json"));
        store.add(entry("PercX", "Percentages", "12", "1.5"));
        QVERIFY(!store.save());
        QVERIFY(store.notice().contains(QStringLiteral("could not be written")));
        QCOMPARE(store.entries().size(), 1);
        QVERIFY(QFile::remove(blocker));
        store.add(entry("PercX", "Percentages", "13", "1.6"));
        QVERIFY(store.save());
        QVERIFY(store.notice().isEmpty());
        QCOMPARE(calc::parseHistoryJson(contents(store.path())).entries.size(), 2);
    }
};

NUMBRELLA_TEST(HistoryStoreTest)
#include "history_store_test.moc"
