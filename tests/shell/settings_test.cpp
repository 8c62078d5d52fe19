// The program's one settings file: the tips choice and the main window's placement kept in it,
// the placement used at the next start and kept on screen, the files of earlier versions carried
// over, and settings that cannot be read or written never keeping the program from starting.
#include "shell/main_window.h"
#include "shell/settings.h"
#include "support/harness.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace testsupport;

namespace {

QString settingsFile()
{
    return shell::settingsPath();
}
// A file of an earlier version: "numbrella.conf" or "Numbrella.conf" in the settings folder.
QString oldFile(const char* name)
{
    return QFileInfo(settingsFile()).dir().absoluteFilePath(QStringLiteral("../%1.conf").arg(QLatin1String(name)));
}
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void removeSettings()
{
    QFile::remove(settingsFile());
    QFile::remove(oldFile("numbrella"));
    QFile::remove(oldFile("Numbrella"));
}
QAction* action(QWidget* main, const char* name)
{
    return main->findChild<QAction*>(QLatin1String(name));
}
bool tipShown(Program& p)
{
    QWidget* w = p.find(QString(TipOfTheDay::form));
    return w && w->parentWidget() && w->parentWidget()->isVisible();
}
QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}
// The main window lies wholly on the available area, or starts at its edge where it is larger.
void checkOnScreen(const QWidget* main)
{
    const QRect f = main->frameGeometry();
    const QRect a = available();
    if (f.width() <= a.width())
        QVERIFY2(f.left() >= a.left() && f.right() <= a.right(), qPrintable(QString::number(f.left())));
    else
        QCOMPARE(f.left(), a.left());
    if (f.height() <= a.height())
        QVERIFY2(f.top() >= a.top() && f.bottom() <= a.bottom(), qPrintable(QString::number(f.top())));
    else
        QCOMPARE(f.top(), a.top());
}
// A place on the screen where the main window fits, away from the centre.
QPoint placeOffCentre(const QWidget* main)
{
    const QRect a = available();
    const QSize f = main->frameGeometry().size();
    return {a.left() + std::max(0, a.width() - f.width()) / 3,
            a.top() + std::max(0, a.height() - f.height()) / 4};
}

// Takes away the right to write the settings folder for the length of a scope: as root by
// acting as another user (root writes anywhere), else by the folder's and file's modes.
class ReadOnlySettings {
public:
    ReadOnlySettings()
    {
        if (::geteuid() == 0) {
            asOther_ = ::seteuid(65534) == 0;
        } else {
            const QString folder = QFileInfo(settingsFile()).absolutePath();
            QFile::setPermissions(settingsFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
            byModes_ = true;
        }
    }
    ~ReadOnlySettings()
    {
        if (asOther_ && ::seteuid(0) != 0)
            qFatal("cannot become root again after writing as another user");
        if (byModes_) {
            const QString folder = QFileInfo(settingsFile()).absolutePath();
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner);
            QFile::setPermissions(settingsFile(), QFile::permissions(settingsFile()) | QFile::WriteOwner);
        }
    }
    // Whether neither the file nor a new file beside it can be written, tried as the program
    // would.
    bool readOnly() const
    {
        QFile probe(QFileInfo(settingsFile()).absolutePath() + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            return false;
        }
        QFile file(settingsFile());
        return !file.open(QIODevice::ReadWrite | QIODevice::Append);
    }
    ReadOnlySettings(const ReadOnlySettings&) = delete;
    ReadOnlySettings& operator=(const ReadOnlySettings&) = delete;

private:
    bool asOther_ = false;
    bool byModes_ = false;
};

} // namespace

// Where the main window goes on a screen's available area, whatever place it wants.
class PlacementRuleTest : public QObject {
    Q_OBJECT
private slots:
    void keptOnScreen_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("expected");
        const QSize main(834, 476);
        QTest::newRow("on screen stays") << QRect({100, 50}, main) << QRect(0, 0, 1920, 1050) << QPoint(100, 50);
        QTest::newRow("off the left") << QRect({-300, 50}, main) << QRect(0, 0, 1920, 1050) << QPoint(0, 50);
        QTest::newRow("off the right and bottom") << QRect({1500, 900}, main) << QRect(0, 0, 1920, 1050)
                                                  << QPoint(1086, 574);
        QTest::newRow("above a top panel") << QRect({40, 0}, main) << QRect(0, 32, 1920, 1018) << QPoint(40, 32);
        QTest::newRow("800x600, centred") << QRect({-17, 62}, main) << QRect(0, 0, 800, 600) << QPoint(0, 62);
        QTest::newRow("200 % on 1400x1000") << QRect({-134, 12}, QSize(1668, 952)) << QRect(0, 0, 700, 500)
                                            << QPoint(0, 0);
        QTest::newRow("taller than the screen") << QRect({50, 300}, main) << QRect(0, 0, 1024, 400) << QPoint(50, 0);
        QTest::newRow("screen left of the primary") << QRect({-2000, 100}, main) << QRect(-1280, 0, 1280, 1024)
                                                    << QPoint(-1280, 100);
        QTest::newRow("far away") << QRect({10000000, -10000000}, main) << QRect(0, 0, 1920, 1050)
                                  << QPoint(1086, 0);
    }
    void keptOnScreen()
    {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, expected);
        QCOMPARE(shell::keptOnScreen(frame, available), expected);
    }
};

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clearSettings();
        removeSettings();
    }
    void cleanup() { removeSettings(); }

    // Both settings in the one file under the program's name, none in the files of old.
    void oneFile()
    {
        QVERIFY2(settingsFile().endsWith(QLatin1String("/Numbrella/Numbrella.conf")), qPrintable(settingsFile()));
        {
            Program p;
            emit p.main()->findChild<QMenu*>(MainMenu::file)->aboutToShow();
            action(p.main(), MainMenu::showTips)->trigger();
        }
        const QSettings file(settingsFile(), QSettings::IniFormat);
        QCOMPARE(file.value("File/Show Tips at Startup").toString(), QString("0"));
        for (const char* key : {"MainLeft", "MainTop", "MainWidth", "MainHeight"})
            QVERIFY2(file.contains(QLatin1String("Settings/") + QLatin1String(key)), key);
        QVERIFY(!QFile::exists(oldFile("numbrella")));
        QVERIFY(!QFile::exists(oldFile("Numbrella")));
    }

    // The place the window had at exit is where it starts next time.
    void placementUsedAtNextStart()
    {
        QPoint placed;
        {
            Program p;
            placed = placeOffCentre(p.main());
            p.main()->move(placed);
            settle();
            if (p.main()->frameGeometry().topLeft() != placed)
                QSKIP("this platform does not move windows");
        }
        Program again;
        QCOMPARE(again.main()->frameGeometry().topLeft(), placed);
    }

    // Values an older version kept in its two files are carried over into the one file once;
    // the old files stay as they were.
    void carriedOver()
    {
        const QByteArray tips = "[File]\nShow Tips at Startup=0\n";
        Program probe;
        const QPoint placed = placeOffCentre(probe.main());
        probe.exit();
        removeSettings();
        const QByteArray placement = QStringLiteral("[Settings]\nMainLeft=%1\nMainTop=%2\nMainWidth=12510\n"
                                                    "MainHeight=7200\n")
                                         .arg(placed.x() * 15)
                                         .arg(placed.y() * 15)
                                         .toLatin1();
        writeFile(oldFile("numbrella"), tips);
        writeFile(oldFile("Numbrella"), placement);
        {
            Program p;
            QVERIFY(!tipShown(p));
            QCOMPARE(p.main()->frameGeometry().topLeft(), placed);
        }
        QCOMPARE(StoredSettings().value("File/Show Tips at Startup").toString(), QString("0"));
        QCOMPARE(readFile(oldFile("numbrella")), tips);
        QCOMPARE(readFile(oldFile("Numbrella")), placement);
        // Once only: what the program's file says now wins over the old files.
        StoredSettings().setValue("File/Show Tips at Startup", "1");
        Program later;
        QVERIFY(tipShown(later));
    }

    // Whatever the file holds, the program starts with its main window on screen, and ends; a
    // file it cannot make sense of in whole it leaves as it was.
    void badFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("leftAlone");
        auto place = [](const char* left, const char* top) {
            return QByteArray("[Settings]\nMainLeft=") + left + "\nMainTop=" + top
                + "\nMainWidth=12510\nMainHeight=6810\n";
        };
        QTest::newRow("not numbers") << place("left", "top") << true << false;
        QTest::newRow("empty") << place("", "") << true << false;
        QTest::newRow("one missing") << QByteArray("[Settings]\nMainLeft=300\n") << true << false;
        QTest::newRow("list") << place("1,215", "300") << true << false;
        QTest::newRow("not finite") << place("nan", "inf") << true << false;
        QTest::newRow("too big for a double") << place("1e400", "1e400") << true << false;
        QTest::newRow("negative") << place("-150000", "-90000") << false << false;
        QTest::newRow("huge") << place("99999999999999999999", "1e300") << false << false;
        QTest::newRow("off the right") << place("300000", "15") << false << false;
        static const char garbage[] = "\x00\xff[[[Settings\n=\n\x01MainLeft==3\n\n[";
        QTest::newRow("garbage") << QByteArray(garbage, sizeof garbage - 1) << true << true;
        QTest::newRow("binary") << QByteArray(4096, '\xfe') << true << true;
    }
    void badFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, centred);
        QFETCH(bool, leftAlone);
        writeFile(settingsFile(), bytes);
        Program p;
        QVERIFY(p.main()->isVisible());
        checkOnScreen(p.main());
        if (centred) {
            const QRect f = p.main()->frameGeometry();
            const QRect a = available();
            if (f.width() <= a.width())
                QVERIFY(std::abs(f.center().x() - a.center().x()) <= 1);
        }
        emit p.main()->findChild<QMenu*>(MainMenu::file)->aboutToShow();
        action(p.main(), MainMenu::showTips)->trigger();
        QPointer<QWidget> main = p.main();
        p.exit();
        QVERIFY(!main);
        if (leftAlone)
            QCOMPARE(readFile(settingsFile()), bytes);
    }

    // The program's INI text: its values replace theirs where they stand, go into their section
    // or a new one, and everything else stays as it was, byte for byte.
    void iniText_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        const std::vector<std::pair<QString, QString>> none;
        QTest::newRow("new file") << QByteArray()
                                  << QByteArray("[File]\nShow%20Tips%20at%20Startup=0\n\n[Settings]\nMainLeft=-150\n");
        QTest::newRow("replaced where it stands")
            << QByteArray("[Settings]\nMainTop=3\nMainLeft = 7\n\n[File]\nShow%20Tips%20at%20Startup=1\n[Other]\nKeep=this\n")
            << QByteArray("[Settings]\nMainTop=3\nMainLeft=-150\n\n[File]\nShow%20Tips%20at%20Startup=0\n[Other]\nKeep=this\n");
        QTest::newRow("added to its section")
            << QByteArray("[Settings]\nMainTop=3\n\n[Other]\nKeep=\"a, b\"\r\n")
            << QByteArray("[Settings]\nMainTop=3\nMainLeft=-150\n\n[Other]\nKeep=\"a, b\"\r\n\n[File]\nShow%20Tips%20at%20Startup=0\n");
    }
    void iniText()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QVERIFY(shell::understoodSettings(before));
        const QByteArray written = shell::withSettings(
            before, {{"File/Show Tips at Startup", "0"}, {"Settings/MainLeft", "-150"}});
        QCOMPARE(written, after);
        QVERIFY(shell::understoodSettings(written));
        QCOMPARE(shell::settingsValue(written, "Settings/MainLeft"), std::optional<QString>("-150"));
        // Qt reads what was written.
        writeFile(settingsFile(), written);
        QCOMPARE(StoredSettings().value("File/Show Tips at Startup").toString(), QString("0"));
        QCOMPARE(StoredSettings().value("Settings/MainLeft").toString(), QString("-150"));
    }

    // What Qt would drop or rewrite otherwise: never taken for a settings file.
    void notUnderstood_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("comment") << QByteArray("[File]\n; mine\nA=1\n");
        QTest::newRow("hash comment") << QByteArray("# mine\n[File]\nA=1\n");
        QTest::newRow("not UTF-8") << QByteArray("[User]\nname=caf\xe9\n");
        QTest::newRow("control byte") << QByteArray("[User]\nname=a\x01\n");
        QTest::newRow("prose") << QByteArray("[File]\nThis is not a setting\n");
        QTest::newRow("no key") << QByteArray("[File]\n=1\n");
        QTest::newRow("too large") << ("[Other]\n" + QByteArray(shell::ProgramSettings::largest, 'a') + "=1\n");
    }
    void notUnderstood()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!shell::understoodSettings(bytes));
    }

    // A file the program cannot read (here a folder in its place): it starts, ends, and leaves
    // it alone.
    void unreadableFile()
    {
        QVERIFY(QDir().mkpath(settingsFile()));
        {
            Program p;
            checkOnScreen(p.main());
            QVERIFY(tipShown(p));
            emit p.main()->findChild<QMenu*>(MainMenu::file)->aboutToShow();
            action(p.main(), MainMenu::showTips)->trigger();
        }
        QVERIFY(QFileInfo(settingsFile()).isDir());
        QVERIFY(QDir().rmdir(settingsFile()));
    }

    // A file the program can read but not write: its choices are used, and the file is as it
    // was after a session that changed them.
    void readOnlyFolder()
    {
        const QByteArray bytes = "[File]\nShow Tips at Startup=0\n\n[Other]\nKeep=this\n";
        writeFile(settingsFile(), bytes);
        {
            ReadOnlySettings readOnly;
            if (!readOnly.readOnly())
                QSKIP("the settings folder cannot be made read-only here");
            Program p;
            QVERIFY(!tipShown(p));
            checkOnScreen(p.main());
            emit p.main()->findChild<QMenu*>(MainMenu::file)->aboutToShow();
            QVERIFY(!action(p.main(), MainMenu::showTips)->isChecked());
            action(p.main(), MainMenu::showTips)->trigger();
            QPointer<QWidget> main = p.main();
            p.exit();
            QVERIFY(!main);
        }
        QCOMPARE(readFile(settingsFile()), bytes);
    }
};


// Whatever stands where the settings are (a FIFO, a folder, a link to a device or to a user's
// file, a lock in the way, a file the program cannot make sense of, a huge one), the program,
// started as a process of its own, shows its main window and ends within 2 s each, and leaves
// what was there as it was unless it was the program's own settings file.
class HostileSettingsTest : public QObject {
    Q_OBJECT

    // What stands at a path, as far as the program could change it: its kind, where a link
    // points and what stands there, a regular file's bytes. Only regular files are opened.
    static QByteArray snapshot(const QString& path, int depth = 0)
    {
        struct stat st {};
        const QByteArray native = QFile::encodeName(path);
        if (::lstat(native.constData(), &st) != 0)
            return "absent";
        if (S_ISLNK(st.st_mode)) {
            const QString target = QFileInfo(path).symLinkTarget();
            return "link to " + QFile::encodeName(target) + ": "
                + (depth < 4 ? snapshot(target, depth + 1) : QByteArray("..."));
        }
        if (S_ISDIR(st.st_mode))
            return "folder";
        if (S_ISFIFO(st.st_mode))
            return "fifo";
        if (S_ISCHR(st.st_mode))
            return "device " + QByteArray::number(quint64(st.st_rdev));
        if (!S_ISREG(st.st_mode))
            return "other";
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? "file " + f.readAll() : QByteArray("unreadable file");
    }

    static QByteArray hugeFile()
    {
        QByteArray bytes = "[Foreign]\n";
        bytes.reserve(12 << 20);
        for (int i = 0; i < 500000; ++i)
            bytes += "key" + QByteArray::number(i) + "=a value of some other program\n";
        return bytes;
    }

private slots:
    void startsAndEnds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("leftAlone"); // the settings file (or what it links to) is as it was
        QTest::addColumn<bool>("told");      // the standard error says once why it is left alone
        QTest::newRow("FIFO") << "fifo" << true << true;
        QTest::newRow("FIFOs as the old files") << "old fifos" << false << false;
        QTest::newRow("folder") << "folder" << true << true;
        QTest::newRow("link to a device") << "device link" << true << true;
        QTest::newRow("link to a user's text") << "text link" << true << true;
        QTest::newRow("link to a settings file") << "settings link" << false << false;
        QTest::newRow("lock as a folder") << "lock folder" << true << true;
        QTest::newRow("lock as a FIFO") << "lock fifo" << true << true;
        QTest::newRow("fresh lock file") << "fresh lock" << true << true;
        QTest::newRow("comments") << "comments" << true << true;
        QTest::newRow("invalid bytes") << "invalid bytes" << true << true;
        QTest::newRow("prose") << "prose" << true << true;
        QTest::newRow("random bytes") << "random" << true << true;
        QTest::newRow("huge") << "huge" << true << true;
        QTest::newRow("the program's own file") << "own" << false << false;
        QTest::newRow("HOME unset") << "no home" << true << false;
        QTest::newRow("HOME empty") << "empty home" << true << false;
    }
    void startsAndEnds()
    {
        QFETCH(QString, kind);
        QFETCH(bool, leftAlone);
        QFETCH(bool, told);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString config = dir.filePath("config");
        const QString file = config + "/Numbrella/Numbrella.conf";
        const QString lock = file + ".lock";
        const QString oldTips = config + "/numbrella.conf";
        const QString oldPlace = config + "/Numbrella.conf";
        QVERIFY(QDir().mkpath(config + "/Numbrella") && QDir().mkpath(dir.filePath("home")));
        const QByteArray own = "[File]\nShow%20Tips%20at%20Startup=1\n";
        auto fifo = [](const QString& path) { QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); };
        auto link = [](const QString& target, const QString& path) { QVERIFY(QFile::link(target, path)); };
        auto write = [](const QString& path, const QByteArray& bytes) { writeFile(path, bytes); };

        if (kind == "fifo") {
            fifo(file);
        } else if (kind == "old fifos") {
            fifo(oldTips);
            fifo(oldPlace);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(file));
        } else if (kind == "device link") {
            const QString node = dir.filePath("zero");
            if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, 5)) != 0)
                QSKIP("device nodes cannot be made here");
            link(node, file);
        } else if (kind == "text link") {
            write(dir.filePath("notes.txt"), "Things to buy:\nmilk\nbread\n");
            link(dir.filePath("notes.txt"), file);
        } else if (kind == "settings link") {
            write(dir.filePath("kept.conf"), own);
            link(dir.filePath("kept.conf"), file);
        } else if (kind == "lock folder") {
            write(file, own);
            QVERIFY(QDir().mkpath(lock));
        } else if (kind == "lock fifo") {
            write(file, own);
            fifo(lock);
        } else if (kind == "fresh lock") {
            write(file, own);
            write(lock, "not a lock of this program\n");
        } else if (kind == "comments") {
            write(file, "; written by hand\n[File]\n# tips off\nShow%20Tips%20at%20Startup=0\n");
        } else if (kind == "invalid bytes") {
            write(file, "[File]\nShow%20Tips%20at%20Startup=1\n[User]\nname=caf\xe9\n");
        } else if (kind == "prose") {
            write(file, "These are my settings. Please do not change them.\n");
        } else if (kind == "random") {
            QByteArray bytes(8192, '\0');
            QRandomGenerator random(26);
            for (char& b : bytes)
                b = char(random.bounded(256));
            write(file, bytes);
        } else if (kind == "huge") {
            write(file, hugeFile());
        } else if (kind == "own") {
            write(file, own);
        }
        const QStringList watched = {file, lock, oldTips, oldPlace};
        QList<QByteArray> before;
        for (const QString& path : watched)
            before << snapshot(path);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", config);
        env.insert("HOME", dir.filePath("home"));
        if (kind == "no home")
            env.remove("HOME");
        if (kind == "empty home")
            env.insert("HOME", QString());
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationDirPath() + "/settings_probe", QStringList());
        QVERIFY(probe.waitForStarted());
        const bool finished = probe.waitForFinished(20000);
        if (!finished) {
            probe.kill();
            probe.waitForFinished();
        }
        const QString out = QString::fromUtf8(probe.readAllStandardOutput());
        const QString err = QString::fromUtf8(probe.readAllStandardError());
        QVERIFY2(finished, qPrintable("the program hung: " + out + err));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, qPrintable(out + err));
        const QRegularExpression shown("shown (\\d+)"), ended("ended (\\d+)");
        const int shownMs = shown.match(out).captured(1).toInt();
        const int endedMs = ended.match(out).captured(1).toInt();
        QVERIFY2(shown.match(out).hasMatch() && shownMs <= 2000, qPrintable(out));
        QVERIFY2(ended.match(out).hasMatch() && endedMs <= 2000, qPrintable(out));

        QCOMPARE(err.count(QRegularExpression("^numbrella: ", QRegularExpression::MultilineOption)),
                 told ? 1 : 0);
        for (qsizetype i = 1; i < watched.size(); ++i) // the lock and the files of old
            QCOMPARE(snapshot(watched[i]), before[i]);
        if (leftAlone)
            QCOMPARE(snapshot(file), before[0]);
        else // the tips choice the probe turned off is stored
            QVERIFY2(snapshot(file).contains("Show%20Tips%20at%20Startup=0"), snapshot(file).constData());
        if (kind == "settings link")
            QVERIFY(QFileInfo(file).isSymLink());
        if (kind == "no home" || kind == "empty home")
            QVERIFY(QDir(config + "/Numbrella").isEmpty());
    }
};

NUMBRELLA_TEST(PlacementRuleTest)
NUMBRELLA_TEST(SettingsTest)
NUMBRELLA_TEST(HostileSettingsTest)

#include "settings_test.moc"
