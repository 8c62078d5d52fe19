#include "common/ui.h"
#include "shell/Khome.h"
#include "shell/catalogue.h"
#include "shell/frmHelp.h"
#include "shell/frmTip.h"
#include "shell/helptext.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QApplication>
#include <QScreen>
#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>

using namespace testsupport;
using shell::frmHelp;

namespace {
QString tipsValue()
{
    return QSettings(QStringLiteral("numbrella")).value("File/Show Tips at Startup").toString();
}
void setTips(const QString& v)
{
    QSettings(QStringLiteral("numbrella")).setValue("File/Show Tips at Startup", v);
}
QAction* action(QWidget* main, const char* name)
{
    return main->findChild<QAction*>(QLatin1String(name));
}
bool visibleForm(Program& p, const QString& form)
{
    QWidget* w = p.find(form);
    return w && w->parentWidget() && w->parentWidget()->isVisible();
}
QWidget* topForm(Program& p)
{
    const auto subs = p.main()->workArea()->subWindowList(QMdiArea::StackingOrder);
    return subs.isEmpty() ? nullptr : subs.last()->widget();
}
frmHelp* helpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<frmHelp*>(w); h && h->isVisible())
            return h;
    return nullptr;
}
} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void firstStart()
    {
        Program p;
        QCOMPARE(p.main()->windowTitle(),
                 "Numbrella   version 3.2" + QString(51, ' ') + "by Orvandel    ");
        QCOMPARE(p.childCaptions(), QStringList({"ButtonBar", "Tip of the Day"}));
        QCOMPARE(tipsValue(), QString("1"));
        // The main window offers no buttons and no sizing border.
        const Qt::WindowFlags f = p.main()->windowFlags();
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QCOMPARE(p.main()->minimumSize(), p.main()->maximumSize());
        QCOMPARE(p.main()->size(), ui::size(12510, 6810));
        // Centred on the screen, whatever placement an earlier run stored.
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY((p.main()->geometry().center() - centre).manhattanLength() <= 2);
        auto* file = p.main()->findChild<QMenu*>("mnuFile");
        emit file->aboutToShow();
        QVERIFY(action(p.main(), "mnuTip")->isChecked());
    }

    void menuBarOrder()
    {
        Program p;
        QStringList names, captions;
        for (QAction* a : p.main()->menuBar()->actions()) {
            names << a->objectName();
            captions << a->text();
        }
        QStringList expected;
        for (const auto& t : shell::topMenus())
            expected << QLatin1String(t.name);
        QCOMPARE(names, expected);
        QCOMPARE(captions.first(), QString("File"));
        QCOMPARE(captions.last(), QString("Exit"));
        QCOMPARE(captions.count(QString()), 16);
        // A spacer does nothing.
        const QStringList before = p.childCaptions();
        action(p.main(), "mnuTwo")->trigger();
        action(p.main(), "mnuvzas")->trigger();
        settle();
        QVERIFY(p.main()->isVisible());
        QCOMPARE(p.childCaptions(), before);

        QStringList window;
        for (QAction* a : p.main()->findChild<QMenu*>("mnuWindow")->actions())
            if (!a->isSeparator())
                window << a->text();
        QCOMPARE(window, QStringList({"&Cascade", "Tile &Horizontal", "Tile &Vertical",
                                      "Close All", "&Arrange Icons"}));
        QCOMPARE(action(p.main(), "mnuHelpAbout")->text(), QString("&About "));
        QVERIFY(action(p.main(), "mnuKhome")->isCheckable());
        QVERIFY(!action(p.main(), "mnuKhome")->isChecked());
    }

    // Every calculator item is there; it is enabled exactly when its window is built, and then
    // opens that window with the table's caption.
    void calculatorItems()
    {
        Program p;
        for (const auto& it : shell::menuItems()) {
            QAction* a = action(p.main(), it.name);
            QVERIFY2(a, it.name);
            QCOMPARE(a->text(), QString::fromUtf8(it.caption));
            QCOMPARE(a->isEnabled(), shell::hasFactory(QLatin1String(it.form)));
            if (!a->isEnabled())
                continue;
            QWidget* w = p.choose(it.name);
            QVERIFY2(w, it.name);
            QCOMPARE(w->objectName(), QLatin1String(it.form));
            QCOMPARE(w->windowTitle(), QString::fromUtf8(it.windowCaption));
            p.main()->closeAll();
            settle();
        }
    }

    void oneWindowPerForm()
    {
        if (!shell::hasFactory("heat") || !shell::hasFactory("Form2"))
            QSKIP("the windows are not built yet");
        Program p;
        QWidget* a = p.choose("mnuHeat");
        p.choose("mnuAmour");
        QWidget* b = p.choose("mnuHeat");
        QCOMPARE(a, b);
        QCOMPARE(topForm(p), a);
        QCOMPARE(p.childCaptions().count("Energy Savings - Heat"), 1);
        QWidget* m1 = p.choose("mnuViewViewer");
        QWidget* m2 = p.choose("mnuViewViewer");
        QVERIFY(m1 != m2);
        QCOMPARE(p.childCaptions().count("Price Mark-Down"), 2);
    }

    void tipsSetting_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("on") << "1" << true << "1";
        QTest::newRow("off") << "0" << false << "0";
        QTest::newRow("menu's on") << "-1" << true << "1";
        QTest::newRow("not a number") << "yes" << true << "1";
    }
    void tipsSetting()
    {
        QFETCH(QString, stored);
        QFETCH(bool, shown);
        QFETCH(QString, after);
        setTips(stored);
        Program p;
        QCOMPARE(visibleForm(p, "frmTip"), shown);
        QVERIFY(visibleForm(p, "frmBar"));
        QCOMPARE(tipsValue(), after);
        auto* file = p.main()->findChild<QMenu*>("mnuFile");
        emit file->aboutToShow();
        QCOMPARE(action(p.main(), "mnuTip")->isChecked(), after != "0");
    }

    void tipsMenuItemStores()
    {
        Program p;
        QAction* tip = action(p.main(), "mnuTip");
        emit p.main()->findChild<QMenu*>("mnuFile")->aboutToShow();
        tip->trigger();
        QCOMPARE(tipsValue(), QString("0"));
        tip->trigger();
        QCOMPARE(tipsValue(), QString("-1"));
        tip->trigger();
        p.exit();
        Program again;
        QVERIFY(!visibleForm(again, "frmTip"));
        QVERIFY(visibleForm(again, "frmBar"));
    }

    void placementWritten_data()
    {
        QTest::addColumn<int>("how"); // 0 File Exit, 1 menu-bar Exit, 2 window manager close
        QTest::newRow("File Exit") << 0;
        QTest::newRow("Exit") << 1;
        QTest::newRow("close request") << 2;
    }
    void placementWritten()
    {
        QFETCH(int, how);
        Program p;
        QPointer<QWidget> main = p.main();
        const QRect placed = p.main()->frameGeometry();
        if (how == 0)
            action(p.main(), "mnuFileExit")->trigger();
        else if (how == 1)
            action(p.main(), "mnuExit")->trigger();
        else
            p.main()->close();
        settle();
        QVERIFY(!main);
        QSettings s(QStringLiteral("Numbrella"));
        s.beginGroup("Settings");
        QCOMPARE(s.childKeys().size(), 4);
        QCOMPARE(s.value("MainLeft").toString().toInt(), placed.left() * 15);
        QCOMPARE(s.value("MainWidth").toString().toInt(), placed.width() * 15);
        QCOMPARE(s.value("MainHeight").toString().toInt(), placed.height() * 15);
        QVERIFY(s.contains("MainLeft") && s.contains("MainTop") && s.contains("MainHeight"));
    }

    void nothingStoredWhenMinimized()
    {
        Program p;
        p.main()->showMinimized();
        settle();
        if (!p.main()->isMinimized())
            QSKIP("this platform does not minimize windows");
        p.exit();
        QVERIFY(!QSettings(QStringLiteral("Numbrella")).contains("Settings/MainLeft"));
    }

    void closeAllKeepsHelp()
    {
        Program p;
        p.open("Shop");
        p.open("Engin");
        p.open("frmAbout");
        action(p.main(), "mnuKhome")->trigger();
        settle();
        QVERIFY(visibleForm(p, "Khome"));
        action(p.main(), "mnuHelpMe")->trigger();
        settle();
        QVERIFY(helpWindow());
        action(p.main(), "mnuAll")->trigger();
        settle();
        QCOMPARE(p.childCaptions(), QStringList({"ButtonBar"}));
        QVERIFY(!action(p.main(), "mnuKhome")->isChecked());
        QVERIFY(helpWindow());
    }

    void helpOutlivesMainWindow()
    {
        QPointer<frmHelp> help;
        {
            Program p;
            action(p.main(), "mnuHelpMe")->trigger();
            settle();
            help = helpWindow();
            QVERIFY(help);
            p.exit();
            QVERIFY(!p.main());
            QVERIFY(help && help->isVisible());
        }
    }

    void windowList()
    {
        Program p;
        p.open("Mass");
        QMenu* menu = p.main()->findChild<QMenu*>("mnuWindow");
        emit menu->aboutToShow();
        QStringList listed;
        for (QAction* a : menu->actions())
            if (a->objectName().startsWith("mnuWindowList"))
                listed << a->text().section(' ', 1);
        QCOMPARE(listed, QStringList({"ButtonBar", "Tip of the Day", "Mass"}));
        // Choosing an entry brings its window to the front.
        for (QAction* a : menu->actions())
            if (a->text().endsWith("ButtonBar"))
                a->trigger();
        settle();
        QCOMPARE(topForm(p)->windowTitle(), QString("ButtonBar"));
    }

    void arrangeCommands()
    {
        Program p;
        p.open("Mass");
        p.open("frmAbout");
        for (const char* name : {"mnuWindowCascade", "mnuWindowTileHorizontal",
                                 "mnuWindowTileVertical", "mnuWindowArrangeIcons"}) {
            action(p.main(), name)->trigger();
            settle();
            QCOMPARE(p.childCaptions().size(), 4);
        }
    }

    void aboutBox()
    {
        Program p;
        QWidget* about = p.choose("mnuHelpAbout");
        QVERIFY(about);
        QCOMPARE(about->objectName(), QString("frmAbout"));
        QCOMPARE(about->windowTitle(), QString("Numbrella"));
        QCOMPARE(about->parentWidget()->pos(), QPoint(ui::px(2000), ui::px(400)));
        QVERIFY(about->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);
    }
};

class SideBarTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void buttonBarHoldsTheCategories()
    {
        Program p;
        QWidget* bar = p.find("frmBar");
        QVERIFY(bar);
        QStringList captions;
        for (QLabel* l : bar->findChildren<QLabel*>())
            captions << l->text();
        QStringList expected;
        for (const auto& c : shell::categories())
            expected << QLatin1String(c.label);
        expected << "Close All";
        QCOMPARE(captions, expected);
        QCOMPARE(sideBarLabel(bar, "     Geometry")->toolTip(), QString("Finding Geometric Measurments"));
        QCOMPARE(sideBarLabel(bar, "Close All")->toolTip(), QString("Close All Windows"));
        QCOMPARE(bar->parentWidget()->pos(), QPoint(0, 0));
    }

    void categoryBarOrder()
    {
        Program p;
        QWidget* shop = p.open("Shop");
        QStringList captions;
        for (QLabel* l : shop->findChildren<QLabel*>())
            captions << l->text();
        QCOMPARE(captions,
                 QStringList({"     Home", "     Shopping", " Sales Tax   ", " Price Mark-Down   ",
                              " Home Loan   ", " Auto Loan   ", " Debt Indicator   ", "     Energy",
                              "     Measurement", "     English/Metric", "     Computer",
                              "     Geometry", "     Trigonometry", "     Fractions", "     Mass",
                              "Close All"}));
        QCOMPARE(sideBarLabel(shop, "     Geometry")->toolTip(), QString("Finding Geometric Measurements"));
        QCOMPARE(sideBarLabel(shop, "     Shopping")->toolTip(), QString());
        QCOMPARE(shop->windowTitle(), QString("Shopping"));
    }

    void switchingCategories()
    {
        Program p;
        click(sideBarLabel(p.find("frmBar"), "     Shopping"));
        QCOMPARE(topForm(p)->objectName(), QString("Shop"));
        click(sideBarLabel(p.find("Shop"), "     Energy"));
        QCOMPARE(topForm(p)->objectName(), QString("Engin"));
        QWidget* shop = p.find("Shop");
        click(sideBarLabel(p.find("Engin"), "     Shopping"));
        QCOMPARE(topForm(p), shop);
        QCOMPARE(p.childCaptions().count("Shopping"), 1);
    }

    void closeAllLabel()
    {
        Program p;
        p.open("Meas");
        click(sideBarLabel(p.find("Meas"), "Close All"));
        QCOMPARE(p.childCaptions(), QStringList({"ButtonBar"}));
    }

    void entriesFollowTheCatalogue()
    {
        Program p;
        for (const auto& c : shell::categories()) {
            QWidget* bar = p.open(QLatin1String(c.bar));
            for (const auto& e : shell::sideEntries()) {
                if (QLatin1String(e.bar) != QLatin1String(c.bar))
                    continue;
                QLabel* l = sideBarLabel(bar, QString::fromUtf8(e.caption));
                QVERIFY(l);
                QCOMPARE(l->isEnabled(), shell::hasFactory(QLatin1String(e.form)));
            }
        }
    }

    void knowledgeEntryShowsHelp()
    {
        if (!shell::hasFactory("HeatCost"))
            QSKIP("the Heat Cost window is not built yet");
        Program p;
        action(p.main(), "mnuKhome")->trigger();
        settle();
        QWidget* engin = p.open("Engin");
        click(sideBarLabel(engin, "Heat Costs"));
        QVERIFY(!p.find("HeatCost"));
        QWidget* kb = p.find("Khome");
        QCOMPARE(text(get<QLabel>(kb, "Label1")), QString("Heat Cost"));
        QCOMPARE(text(get<QPlainTextEdit>(kb, "Text1")),
                 get<QPlainTextEdit>(kb, "Text1")->document()->toPlainText());
        QVERIFY(!text(get<QPlainTextEdit>(kb, "Text1")).isEmpty());
        // The menu still opens calculators in Knowledge mode.
        QVERIFY(p.choose("mnuCost"));
        QVERIFY(p.find("HeatCost"));
        // "Exit Knowledge Base" ends Knowledge mode; the entry opens the calculator again.
        click(get<QLabel>(kb, "Label3"));
        QVERIFY(!action(p.main(), "mnuKhome")->isChecked());
        p.main()->closeAll();
        settle();
        click(sideBarLabel(p.open("Engin"), "Heat Costs"));
        QVERIFY(p.find("HeatCost"));
    }
};

// In Knowledge mode every side-bar entry shows a help text that names its calculator, and opens
// no calculator.
class KnowledgeEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void everyEntryExplainsItsCalculator()
    {
        Program p;
        action(p.main(), "mnuKhome")->trigger();
        settle();
        for (const auto& e : shell::sideEntries()) {
            const QString form = QLatin1String(e.form);
            QWidget* bar = p.open(QLatin1String(e.bar));
            click(sideBarLabel(bar, QString::fromUtf8(e.caption)));
            QVERIFY2(!p.find(form), e.form);
            QWidget* kb = p.find("Khome");
            QVERIFY(kb);
            QCOMPARE(text(get<QLabel>(kb, "Label1")), QString::fromUtf8(e.title));
            const QString help = text(get<QPlainTextEdit>(kb, "Text1"));
            QStringList names{QString::fromUtf8(e.title), QString::fromUtf8(e.caption).trimmed()};
            for (const auto& m : shell::menuItems())
                if (form == QLatin1String(m.form))
                    names << QString::fromUtf8(m.caption) << QString::fromUtf8(m.windowCaption);
            const bool named = std::any_of(names.begin(), names.end(), [&](const QString& n) {
                return help.contains(n, Qt::CaseInsensitive);
            });
            QVERIFY2(named, e.helpFile);
        }
    }
};

class KnowledgeAndHelpTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void knowledgeOnOffOn()
    {
        Program p;
        QAction* k = action(p.main(), "mnuKhome");
        k->trigger();
        settle();
        auto* kb = qobject_cast<shell::Khome*>(p.find("Khome"));
        QVERIFY(kb);
        QCOMPARE(kb->parentWidget()->pos(), QPoint(ui::px(2400), ui::px(700)));
        QCOMPARE(text(get<QPlainTextEdit>(kb, "Text1")),
                 shell::readHelpText("\\welcome.ajs").replace("\r\n", "\n"));
        QVERIFY(!text(get<QPlainTextEdit>(kb, "Text1")).isEmpty());
        QCOMPARE(text(get<QLabel>(kb, "Label1")), QString());
        kb->showTopic("Some topic text", "Heat Cost");
        k->trigger();
        settle();
        QVERIFY(!visibleForm(p, "Khome"));
        k->trigger();
        settle();
        QVERIFY(visibleForm(p, "Khome"));
        QCOMPARE(p.find("Khome"), kb);
        QCOMPARE(text(get<QLabel>(kb, "Label1")), QString("Heat Cost"));
        QCOMPARE(text(get<QPlainTextEdit>(kb, "Text1")), QString("Some topic text"));
    }

    void helpTopics()
    {
        Program p;
        action(p.main(), "mnuHelpMe")->trigger();
        settle();
        frmHelp* h = helpWindow();
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), QString("Numbrella Help"));
        QVERIFY(!h->parentWidget());
        auto* features = get<QLabel>(h, "Label12");
        auto* page = get<QPlainTextEdit>(h, "Text1");
        QVERIFY(features->isVisible() && !page->isVisible());
        QCOMPARE(features->text(), shell::frmHelp::featuresText());
        click(get<QLabel>(h, "Label5"));
        QVERIFY(!features->isVisible() && page->isVisible());
        const QString using_ = text(page);
        QVERIFY(!using_.isEmpty());
        click(get<QLabel>(h, "Label4"));
        QVERIFY(features->isVisible() && !page->isVisible());
        QCOMPARE(text(page), using_);
        // Every file topic has its text.
        for (const char* topic : {"Label5", "Label6", "Label8", "Label22", "Label7", "Label21", "Label19"}) {
            click(get<QLabel>(h, topic));
            QVERIFY2(!text(page).trimmed().isEmpty(), topic);
        }
        h->showFileTopic("\\no-such-topic.srt");
        QCOMPARE(text(page), QString());
        QCOMPARE(text(get<QLabel>(h, "Label1")), QString("Welcome"));
        // Opening it again brings the same window forward with its page.
        action(p.main(), "mnuHelpMe")->trigger();
        settle();
        QCOMPARE(helpWindow(), h);
        QVERIFY(page->isVisible());
        click(get<QLabel>(h, "Label9"));
        QVERIFY(!helpWindow());
    }

    void helpTextReading()
    {
        QCOMPARE(shell::readHelpText("\\no-such-file.ajs"), QString());
        // A file that exists but cannot be read reads as empty.
        QTemporaryDir dir(QCoreApplication::applicationDirPath() + "/unreadable-XXXXXX");
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("topic.ajs"));
        const QString rel = "\\" + QFileInfo(dir.path()).fileName() + "/topic.ajs";
        QCOMPARE(shell::readHelpText(rel), QString());
        // Bytes are read as they are, each one character.
        QFile f(dir.filePath("latin.ajs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("caf\xe9\r\nline two");
        f.close();
        QCOMPARE(shell::readHelpText("\\" + QFileInfo(dir.path()).fileName() + "/latin.ajs"),
                 QString::fromLatin1("caf\xe9\r\nline two"));
    }
};

class TipTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void shipsTips()
    {
        Program p;
        auto* tip = qobject_cast<shell::frmTip*>(p.find("frmTip"));
        QVERIFY(tip);
        QCOMPARE(tip->parentWidget()->pos(), QPoint(ui::px(2700), ui::px(300)));
        QVERIFY(tip->tips().size() >= 25);
        QVERIFY(tip->tips().contains(text(get<QLabel>(tip, "lblTipText"))));
        QVERIFY(!get<QCheckBox>(tip, "chkLoadTipsAtStartup")->isVisible());
        click(get<QPushButton>(tip, "cmdNextTip"));
        QVERIFY(tip->tips().contains(text(get<QLabel>(tip, "lblTipText"))));
        QTest::keyClick(tip, Qt::Key_Escape);
        settle();
        QVERIFY(!p.find("frmTip"));
    }

    void tipsFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("tips");
        QTest::newRow("one line") << QByteArray("Only tip\r\n") << QStringList({"Only tip"});
        QTest::newRow("no last line end") << QByteArray("One\r\nTwo") << QStringList({"One", "Two"});
        QTest::newRow("empty line is a tip") << QByteArray("One\r\n\r\nThree\r\n")
                                             << QStringList({"One", "", "Three"});
        QTest::newRow("CR alone") << QByteArray("One\rTwo\r") << QStringList({"One", "Two"});
        QTest::newRow("empty file") << QByteArray() << QStringList();
    }
    void tipsFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, tips);
        QTemporaryDir dir;
        QFile f(dir.filePath("TIPOFDAY.TXT"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        shell::frmTip tip;
        QVERIFY(tip.LoadTips(f.fileName()));
        QCOMPARE(tip.tips(), tips);
        auto* label = get<QLabel>(&tip, "lblTipText");
        if (tips.size() == 1) {
            QCOMPARE(label->text(), tips.first());
            tip.ShowRandomTip();
            QCOMPARE(label->text(), tips.first());
        }
        if (tips.isEmpty())
            QCOMPARE(label->text(), QString());
    }

    void missingFile()
    {
        shell::frmTip tip;
        QVERIFY(!tip.LoadTips(QString()));
        QVERIFY(!tip.LoadTips("/no/such/TIPOFDAY.TXT"));
        QCOMPARE(shell::frmTip::missingFileMessage(),
                 QString("That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
                         "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same "
                         "directory as the application. "));
        auto* label = get<QLabel>(&tip, "lblTipText");
        label->setText(shell::frmTip::missingFileMessage());
        tip.ShowRandomTip(); // no tips: nothing changes
        QCOMPARE(label->text(), shell::frmTip::missingFileMessage());
    }
};

NUMBRELLA_TEST(MainWindowTest)
NUMBRELLA_TEST(SideBarTest)
NUMBRELLA_TEST(KnowledgeEntriesTest)
NUMBRELLA_TEST(KnowledgeAndHelpTest)
NUMBRELLA_TEST(TipTest)
#include "shell_test.moc"
