// The appearance: File > Appearance switches the windows already open between light and dark and
// is kept for the next start; Follow the Desktop goes with the desktop's palette.
#include "common/ui.h"
#include "finance/forms.h"
#include "shell/forms.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QWindow>

Q_DECLARE_METATYPE(ui::Appearance)

using namespace testsupport;

namespace {

const char* const Items[] = {"mnuAppearanceLight", "mnuAppearanceDark", "mnuAppearanceFollow"};

QAction* item(QWidget* main, const char* name)
{
    return main->findChild<QAction*>(QLatin1String(name));
}

// The appearance submenu as it opens: which of its items is checked.
QString checkedItem(QWidget* main)
{
    auto* menu = main->findChild<QMenu*>(QStringLiteral("mnuAppearance"));
    if (!menu)
        return QStringLiteral("no menu");
    emit menu->aboutToShow();
    QString checked;
    for (const char* name : Items)
        if (QAction* a = item(main, name); a && a->isChecked())
            checked += QLatin1String(name);
    return checked;
}

// What an open calculator shows: the gradient at its right edge, and the colour of a caption's
// letters.
struct Look {
    QColor gradient;
    QColor caption;
};
Look lookOf(QWidget* form)
{
    const QImage picture = form->grab().toImage();
    QLabel* caption = nullptr;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy() && l->buddy()->objectName() == QLatin1String(HomeLoan::years))
            caption = l;
    return {picture.pixelColor(picture.width() - 3, picture.height() / 2),
            caption ? caption->palette().color(caption->foregroundRole()) : QColor()};
}

bool dark(const QColor& c)
{
    return c.lightness() < 128;
}

void writeSettings(const QByteArray& bytes)
{
    const QString path = shell::settingsPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QPalette darkDesktopPalette()
{
    QPalette p(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
    p.setColor(QPalette::WindowText, Qt::white);
    return p;
}

} // namespace

class AppearanceTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clearSettings();
        QFile::remove(shell::settingsPath());
    }
    void cleanup()
    {
        ui::setAppearance(ui::Appearance::Light);
        QApplication::setPalette(QApplication::style()->standardPalette());
        ui::setAppearance(ui::Appearance::Follow);
        QFile::remove(shell::settingsPath());
    }

    // The menu switches the open window there and back, its colours as they were before, and
    // the choice is there at the next start.
    void menuSwitchesOpenWindowsAndPersists()
    {
        Look light, darkLook;
        {
            Program p;
            QCOMPARE(checkedItem(p.main()), QString("mnuAppearanceFollow"));
            QWidget* w = p.open(QString(HomeLoan::form));
            QVERIFY(w);
            light = lookOf(w);
            QVERIFY(!dark(light.gradient));
            QVERIFY(dark(light.caption));

            item(p.main(), "mnuAppearanceDark")->trigger();
            settle();
            darkLook = lookOf(w);
            QVERIFY2(dark(darkLook.gradient), qPrintable(darkLook.gradient.name()));
            QVERIFY2(!dark(darkLook.caption), qPrintable(darkLook.caption.name()));
            QVERIFY(dark(QApplication::palette().color(QPalette::Window)));
            QVERIFY(dark(p.main()->findChild<QMdiArea*>()->background().color()));
            QCOMPARE(checkedItem(p.main()), QString("mnuAppearanceDark"));

            item(p.main(), "mnuAppearanceLight")->trigger();
            settle();
            const Look back = lookOf(w);
            QCOMPARE(back.caption, light.caption);
            QCOMPARE(back.gradient, light.gradient);
            item(p.main(), "mnuAppearanceDark")->trigger();
            settle();
        }
        QCOMPARE(QSettings(shell::settingsPath(), QSettings::IniFormat).value("File/Appearance").toString(),
                 QString("Dark"));

        ui::setAppearance(ui::Appearance::Light); // as a new program would start
        Program again;
        QVERIFY(ui::darkAppearance());
        QCOMPARE(checkedItem(again.main()), QString("mnuAppearanceDark"));
        QWidget* w = again.open(QString(HomeLoan::form));
        QVERIFY(w);
        const Look opened = lookOf(w);
        QCOMPARE(opened.caption, darkLook.caption);
        QCOMPARE(opened.gradient, darkLook.gradient);
    }

    // The stored text read at start: anything but Light or Dark follows the desktop.
    void storedChoice_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<ui::Appearance>("expected");
        QTest::newRow("dark") << QByteArray("[File]\nAppearance=Dark\n") << ui::Appearance::Dark;
        QTest::newRow("light, small letters") << QByteArray("[File]\nAppearance=light\n") << ui::Appearance::Light;
        QTest::newRow("follow") << QByteArray("[File]\nAppearance=Follow\n") << ui::Appearance::Follow;
        QTest::newRow("unknown") << QByteArray("[File]\nAppearance=Purple\n") << ui::Appearance::Follow;
        QTest::newRow("none") << QByteArray() << ui::Appearance::Follow;
    }
    void storedChoice()
    {
        QFETCH(QByteArray, file);
        QFETCH(ui::Appearance, expected);
        writeSettings(file);
        Program p;
        QCOMPARE(ui::appearance(), expected);
        QCOMPARE(ui::darkAppearance(), expected == ui::Appearance::Dark);
    }

    // The desktop's palette turning dark (or light) while the program runs: Follow goes with it,
    // an explicit choice stays, and the application's palette is the appearance's.
    void followsTheDesktop_data()
    {
        QTest::addColumn<ui::Appearance>("chosen");
        QTest::addColumn<bool>("darkDesktop");
        QTest::addColumn<bool>("expected");
        QTest::newRow("follow, dark desktop") << ui::Appearance::Follow << true << true;
        QTest::newRow("follow, light desktop") << ui::Appearance::Follow << false << false;
        QTest::newRow("light on a dark desktop") << ui::Appearance::Light << true << false;
        QTest::newRow("dark on a light desktop") << ui::Appearance::Dark << false << true;
    }
    void followsTheDesktop()
    {
        QFETCH(ui::Appearance, chosen);
        QFETCH(bool, darkDesktop);
        QFETCH(bool, expected);
        Program p;
        QWidget* w = p.open(QString(HomeLoan::form));
        QVERIFY(w);
        ui::setAppearance(chosen);
        settle();
        QApplication::setPalette(darkDesktop ? darkDesktopPalette() : QApplication::style()->standardPalette());
        settle();
        QCOMPARE(ui::darkAppearance(), expected);
        QCOMPARE(dark(QApplication::palette().color(QPalette::Window)), expected);
        QCOMPARE(dark(lookOf(w).gradient), expected);
        QCOMPARE(dark(lookOf(w).caption), !expected);

        // And back again.
        QApplication::setPalette(darkDesktop ? QApplication::style()->standardPalette() : darkDesktopPalette());
        settle();
        const bool now = chosen == ui::Appearance::Follow ? !darkDesktop : expected;
        QCOMPARE(ui::darkAppearance(), now);
        QCOMPARE(dark(lookOf(w).gradient), now);
    }

    // A change of the desktop's theme while the program's own dark palette hides the desktop's:
    // Follow reads the desktop's palette anew (here the style's light one) and goes light.
    void themeChangeReadsTheDesktopAnew()
    {
        Program p;
        QApplication::setPalette(darkDesktopPalette());
        settle();
        QVERIFY(ui::darkAppearance());
        QWindow* window = p.main()->windowHandle();
        QVERIFY(window);
        QEvent themeChange(QEvent::ThemeChange);
        QCoreApplication::sendEvent(window, &themeChange);
        settle();
        QVERIFY(!ui::darkAppearance());
        QVERIFY(!dark(QApplication::palette().color(QPalette::Window)));
    }
};

NUMBRELLA_TEST(AppearanceTest)

#include "appearance_test.moc"
