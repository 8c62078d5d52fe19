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
#include <QScreen>

#include <unistd.h>

using namespace testsupport;

namespace {

QString settingsFile()
{
    return shell::ProgramSettings().fileName();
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
        if (asOther_)
            (void)::seteuid(0);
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
        QCOMPARE(shell::ProgramSettings().value("File/Show Tips at Startup").toString(), QString("0"));
        QCOMPARE(readFile(oldFile("numbrella")), tips);
        QCOMPARE(readFile(oldFile("Numbrella")), placement);
        // Once only: what the program's file says now wins over the old files.
        shell::ProgramSettings().setValue("File/Show Tips at Startup", "1");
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
        QTest::newRow("binary") << QByteArray(4096, '\xfe') << true << false;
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

NUMBRELLA_TEST(PlacementRuleTest)
NUMBRELLA_TEST(SettingsTest)

#include "settings_test.moc"
