#include "common/hosted_window.h"
#include "common/ui.h"
#include "shell/help_text.h"
#include "shell/help_window.h"
#include "shell/knowledge_base_window.h"
#include "shell/settings.h"
#include "shell/tip_of_the_day_window.h"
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
#include <QTimer>

using namespace testsupport;
using shell::HelpWindow;

namespace {
QString tipsValue()
{
    return shell::ProgramSettings().value("File/Show Tips at Startup").toString();
}
void setTips(const QString& v)
{
    shell::ProgramSettings().setValue("File/Show Tips at Startup", v);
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
// The calculator items of the menus, in menu order.
struct MenuItem {
    const char* menu;
    const char* name;
    const char* caption;
    const char* form;
    const char* windowCaption;
};
const MenuItem menuItems[] = {
    {"mnuView", "mnuHeat", "Heat Savings", "heat", "Energy Savings - Heat"},
    {"mnuView", "mnuAttic", "Attic Insulation", "attic", "Attic Insulation"},
    {"mnuView", "mnuCost", "Heat Costs", "HeatCost", "Heat Cost"},
    {"mnuView", "mnuMeter", "Electric Bill", "Meter", "Calculate Electric Bill"},
    {"mnuView", "mnuAmour", "Home Loan", "Amour", "Home Loan"},
    {"mnuView", "mnuAloan", "Auto Loan", "Aloan", "Auto Loan"},
    {"mnuView", "mnuAir", "Air Conditioner", "air", "Air Conditioner Size"},
    {"mnuView", "mnuSluff", "Actual Pay Rate", "Form17", "Actual Hourly Pay"},
    {"mnuView", "mnuLotus", "Sales Tax", "Form1", "Sales Tax"},
    {"mnuView", "mnuAuto", "Auto Costs", "Form5", "Cost of Driving Your Car"},
    {"mnuView", "mnuViewViewer", "Price Mark-Down", "Form2", "Price Mark-Down"},
    {"mnuView", "mnuDebt", "Debt Indicator", "danger", "Debt Indicator"},
    {"mnuView", "mnuValue", "Remodeling Value", "Form3", "Adding to the Value of your Home"},
    {"mnuView", "mnuAppl", "Appliance Cost", "Form12", "What an Appliance Will Cost You"},
    {"mnuView", "mnuDownTime", "Download Time", "DLtime", "Download Times"},
    {"mnuGeom", "mnuArea", "Area", "Form6", "Area"},
    {"mnuGeom", "mnuVol", "Volume", "Form8", "Volume"},
    {"mnuGeom", "mnuPerim", "Perimeter", "Form20", "Perimeter"},
    {"mnuGeom", "mnuCircum", "Circumference", "Form19", "Circumference of a Circle"},
    {"mnuA1Trig", "mnuTrig", "Right Triangle", "Trig", "The Right Triangle"},
    {"mnuA1Trig", "mnuAngle", "Acute Triangle", "angle", "Acute Triangles"},
    {"mnuA1Trig", "mnuOangle", "Obtuse Triangle", "Oangle", "Obtuse Triangles"},
    {"mnuWeights", "mnuVbyW", "Volume by Weight", "Form9", "Find Volume of an Object by Weight"},
    {"mnuWeights", "mnuSteel", "Weight by Volume", "Form28", "Find Weight of an Object by Volume"},
    {"mnuWeights", "mnuFish", "Fish Weight", "Form26", "Fish Weight by Length"},
    {"mnuconv", "mnuEngMet", "English to Metric", "Form30", "English to Metric Conversion"},
    {"mnuconv", "mnuMetEng", "Metric to English", "Form31", "Metric to English Conversion"},
    {"mnuconv", "mnuSquare", "Square Measurement", "Form14", "Squared Conversions"},
    {"mnuconv", "mnuCubic", "Cubic Measurement", "Form13", "Cubic Conversions"},
    {"mnuconv", "mnuDFrac", "Decimal to Fraction", "Form10", "Decimal to Fraction"},
    {"mnuconv", "mnuFract", "Fraction to Decimal", "Form11", "Fractions to Decimal"},
    {"mnuconv", "mnuJoanna", "Liquids", "Liquid", "Liquids"},
    {"mnuconv", "mnuBinary", "Binary", "frmBinary", "Number To Binary Conversion"},
    {"mnuconv", "mnuComputer", "Computer", "CompFrm", "Computer Conversions"},
    {"mnuOne", "mnuWage", "Wage Stats", "Pay", "Wage Statistics"},
    {"mnuOne", "mnuEquat", "Equations", "frmEvalTest", "Equations                   by Orvandel"},
    {"mnuOne", "mnuPrime", "Prime Numbers", "frmPrime", "Prime Numbers"},
    {"mnuOne", "mnuFract009", "Fraction Arithmetic", "Form15", "Fraction Arithmetic"},
    {"mnuOne", "MnuExpand", "Expansion", "Form7", "Expansion"},
    {"mnuOne", "mnuDudd", "Percentages", "PercX", "Percentages"},
};

// The side-bar entries, in their order on each bar, with the help text each shows in Knowledge
// mode, its title there, and a figure of the worked example the text gives.
struct SideBarEntry {
    const char* bar;
    const char* caption;
    const char* form;
    const char* helpFile;
    const char* title;
    const char* example;
};
const SideBarEntry sideBarEntries[] = {
    {"home", "Auto Costs", "Form5", "AutoCosts.ajs", "Auto Costs", "$30,200.00"},
    {"home", "Appliance Cost", "Form12", "appliance.ajs", "Appliance Cost", "326 watts"},
    {"home", "Actual Pay Rate", "Form17", "hour.ajs", "Actual Pay Rate", "$27.97"},
    {"home", "Wage Statistics", "Pay", "pay.ajs", "Wage Statistics", "31.650%"},
    {"home", "Home Value", "Form3", "remodel.ajs", "Home Value", "$167,400.00"},
    {"Shop", " Sales Tax   ", "Form1", "tax.ajs", "Sales Tax", "$21.19"},
    {"Shop", " Price Mark-Down   ", "Form2", "downPrice.ajs", "Price Mark-Down", "$60.00"},
    {"Shop", " Home Loan   ", "Amour", "HomeLoanY.ajs", "Home Loan", "$733.76"},
    {"Shop", " Auto Loan   ", "Aloan", "AutoLoanY.ajs", "Auto Loan", "$318.34"},
    {"Shop", " Debt Indicator   ", "danger", "debtAJS.ajs", "Debt Indicator", "Moderate"},
    {"Engin", "Heat Costs", "HeatCost", "heatCC.ajs", "Heat Cost", "$2.64"},
    {"Engin", "Electric Bill", "Meter", "eLecMR.ajs", "Electric Bill", "$30.43"},
    {"Engin", "Heat Savings", "heat", "THErmo.ajs", "Heat Savings", "14.5%"},
    {"Engin", "Attic Insulation", "attic", "atticTS.ajs", "Attic Insulation", "5.8 times"},
    {"Engin", "Air Conditioner", "air", "AIR.ajs", "Air Conditioner", "12,000 b.t.u."},
    {"Meas", "Squared Measurement  ", "Form14", "sq2unit.ajs", "Squared Measurement", "360.000"},
    {"Meas", "Cubic Measurement", "Form13", "cu3bk.ajs", "Cubic Measurement", "0.999931"},
    {"Meas", "Liquids", "Liquid", "LQ300.ajs", "Liquids", "0.375"},
    {"English", "English to Metric", "Form30", "englishM.ajs", "English to Metric", "6.6241"},
    {"English", "Metric to English", "Form31", "metricE.ajs", "Metric to English", "2,204.5855"},
    {"Computer", "Conversions", "CompFrm", "computer.ajs", "Computer Conversions", "2,861.023"},
    {"Computer", "Number to Binary", "frmBinary", "Binary.ajs", "Number to Binary", "01100100"},
    {"Computer", "Download Time", "DLtime", "download.ajs", "Download Time", "88 minutes 53 seconds"},
    {"Geometry", "Area", "Form6", "GEOarea.ajs", "Area", "12.566"},
    {"Geometry", "Volume", "Form8", "GEOvol.ajs", "Volume", "113.098"},
    {"Geometry", "Perimeter", "Form20", "GEOper.ajs", "Perimeter", "35.000"},
    {"Geometry", "Circumference", "Form19", "GEOcir.ajs", "Circumference", "62.832"},
    {"TrigFunc", "The Right Triangle", "Trig", "Right.ajs", "Right Triangle", "36.87"},
    {"TrigFunc", "Acute Triangle", "angle", "Acute.ajs", "Acute Triangle", "73.4"},
    {"TrigFunc", "Obtuse Triangle", "Oangle", "Obtuse.ajs", "Obtuse Triangle", "115.84"},
    {"Fraction", "Fraction to Decimal", "Form11", "fracDec.ajs", "Fraction to Decimal", "3.142857"},
    {"Fraction", "Decimal to Fraction", "Form10", "Decf.ajs", "Decimal to Fraction", "0.0625 gives 1/16"},
    {"Fraction", "Fraction Arithmetic", "Form15", "Arith.ajs", "Fraction Arithmetic", "7/12"},
    {"Mass", "Weight by Volume", "Form28", "Mweight.ajs", "Weight by Volume", "124.800"},
    {"Mass", "Volume by Weight", "Form9", "Mvolume.ajs", "Volume by Weight", "2769.2928"},
    {"Mass", "Fish Weight", "Form26", "fish21.ajs", "Fish Weight", "4.67"},
};

// The ten category labels of every side bar, in order.
QStringList categoryLabels()
{
    return {"     Home",     "     Shopping", "     Energy",       "     Measurement",
            "     English/Metric", "     Computer", "     Geometry", "     Trigonometry",
            "     Fractions", "     Mass"};
}

QWidget* topForm(Program& p)
{
    const auto subs = p.main()->workArea()->subWindowList(QMdiArea::StackingOrder);
    return subs.isEmpty() ? nullptr : subs.last()->widget();
}
HelpWindow* helpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible())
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
        // Start-up builds no other window, shown or hidden: the rest are built on first use.
        QCOMPARE(p.main()->workArea()->subWindowList().size(), 2);
        QCOMPARE(p.main()->findChildren<ui::HostedWindow*>().size(), 2);
        for (QWidget* w : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<HelpWindow*>(w), "the Help window is built when asked for");
        QCOMPARE(tipsValue(), QString("1"));
        // The main window offers no buttons and no sizing border.
        const Qt::WindowFlags f = p.main()->windowFlags();
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QCOMPARE(p.main()->minimumSize(), p.main()->maximumSize());
        // The design width; at least the design height, and as tall as holding the whole
        // ButtonBar in the work area takes.
        QCOMPARE(p.main()->width(), ui::size(12510, 6810).width());
        QVERIFY(p.main()->height() >= ui::size(12510, 6810).height());
        // Centred on the screen at the first start, along each way it fits in; else from the
        // screen's edge.
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect frame = p.main()->frameGeometry();
        if (frame.width() <= avail.width())
            QVERIFY(std::abs(frame.center().x() - avail.center().x()) <= 1);
        else
            QCOMPARE(frame.left(), avail.left());
        if (frame.height() <= avail.height())
            QVERIFY(std::abs(frame.center().y() - avail.center().y()) <= 1);
        else
            QCOMPARE(frame.top(), avail.top());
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
        QCOMPARE(names, QStringList({"mnuFile", "mnuTwo", "mnuThree", "mnuView", "mnuGeom",
                                     "mnuA1Trig", "mnuWeights", "mnuconv", "mnuOne", "mnuWindow",
                                     "mnuFour", "mnuHelp", "mnud", "mnuk", "mnuaa", "mnubb",
                                     "mnucc", "mnudd", "mnuee", "mnufff", "mnull", "mnummm",
                                     "mnunn", "mnuitu", "mnuvzas", "mnuExit"}));
        QCOMPARE(captions.mid(3, 7), QStringList({"Home", "Geometry", "Trigonometry", "Mass",
                                                  "Conversions", "Misc", "Window"}));
        QCOMPARE(captions.at(11), QString("Help"));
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

    // Every calculator item is there, enabled, and opens its window with its caption.
    void calculatorItems_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("windowCaption");
        for (const MenuItem& m : menuItems)
            QTest::newRow(m.name) << m.menu << m.name << m.caption << m.form << m.windowCaption;
    }
    void calculatorItems()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, windowCaption);
        Program p;
        QAction* a = action(p.main(), qPrintable(item));
        QVERIFY(a);
        QVERIFY(p.main()->findChild<QMenu*>(menu)->actions().contains(a));
        QCOMPARE(a->text(), caption);
        QVERIFY(a->isEnabled());
        QWidget* w = p.choose(qPrintable(item));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), windowCaption);
        QCOMPARE(w->parentWidget()->windowTitle(), windowCaption);
    }

    // Each menu lists its items in the table's order, and nothing else.
    void menuOrder()
    {
        Program p;
        QMap<QString, QStringList> expected;
        for (const MenuItem& m : menuItems)
            expected[m.menu] << m.name;
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QStringList listed;
            for (QAction* a : p.main()->findChild<QMenu*>(it.key())->actions())
                listed << a->objectName();
            QCOMPARE(listed, it.value());
        }
    }

    void oneWindowPerForm()
    {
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
        shell::ProgramSettings s;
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
        QVERIFY(!shell::ProgramSettings().contains("Settings/MainLeft"));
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
        QPointer<HelpWindow> help;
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

    // The auto costs' help dialog is a window of its own like the Help window: Exit leaves it
    // open, and closing it, the last window, ends the program (the event loop returns 0).
    void yearsOwnedHelpOutlivesMainWindow()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) // windows an earlier case left open
            if (w->isVisible())
                w->close();
        settle();
        Program p;
        QWidget* costs = p.open("Form5");
        QVERIFY(costs);
        click(get<QLabel>(costs, "Label11"));
        QPointer<QWidget> dialog;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Dialog") && w->isVisible())
                dialog = w;
        QVERIFY(dialog);
        QVERIFY(!dialog->parentWidget());

        QSignalSpy ended(qApp, &QGuiApplication::lastWindowClosed);
        bool mainGone = false;
        bool dialogStayed = false;
        QList<int> endedAfter; // how often the program had ended after Exit, then after OK
        QTimer::singleShot(0, qApp, [&] {
            p.exit();
            mainGone = !p.main();
            dialogStayed = dialog && dialog->isVisible();
            endedAfter << int(ended.count());
            if (dialog)
                click(get<QPushButton>(dialog, "OKButton"));
            QCoreApplication::processEvents();
            endedAfter << int(ended.count());
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(mainGone);
        QVERIFY(dialogStayed);
        QCOMPARE(endedAfter, (QList<int>{0, 1}));
        QVERIFY(!dialog);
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

    // Four windows in the work area (ButtonBar, Tip of the Day, a side bar, About), each
    // command puts them in their places.
    void arrangeCommands()
    {
        Program p;
        p.open("Mass");
        p.open("frmAbout");
        QMdiArea* area = p.main()->workArea();
        auto windows = [&] { return area->subWindowList(QMdiArea::StackingOrder); };
        QCOMPARE(windows().size(), 4);

        QMdiSubWindow* buttonBar = qobject_cast<QMdiSubWindow*>(p.find("frmBar")->parentWidget());
        QMdiSubWindow* mass = qobject_cast<QMdiSubWindow*>(p.find("Mass")->parentWidget());
        QMdiSubWindow* tip = qobject_cast<QMdiSubWindow*>(p.find("frmTip")->parentWidget());
        QMdiSubWindow* about = qobject_cast<QMdiSubWindow*>(p.find("frmAbout")->parentWidget());
        const QRect room = area->viewport()->rect();
        // Inside the work area along each way it fits in, else from its edge.
        auto inside = [&](QMdiSubWindow* s) {
            const QRect g = s->geometry();
            const bool across = g.width() > room.width() ? g.left() == 0
                                                         : g.left() >= 0 && g.right() <= room.right();
            const bool down = g.height() > room.height() ? g.top() == 0
                                                         : g.top() >= 0 && g.bottom() <= room.bottom();
            return across && down;
        };

        // Cascade: the side bars stay at the top left, uncovered; the other windows step down
        // and right from beside them, the one in front last.
        action(p.main(), "mnuWindowCascade")->trigger();
        settle();
        QCOMPARE(buttonBar->pos(), QPoint(0, 0));
        QCOMPARE(mass->pos(), QPoint(0, 0));
        QCOMPARE(tip->pos(), QPoint(buttonBar->width(), 0));
        const QPoint step = about->pos() - tip->pos();
        QVERIFY2(step.x() > 0 && step.y() > 0, qPrintable(QString("%1,%2").arg(step.x()).arg(step.y())));
        QVERIFY(windows().indexOf(about) > windows().indexOf(tip));
        QVERIFY(inside(tip) && inside(about));

        // Tile Horizontal: a grid, one window in each of its cells, starting at the corner,
        // every window inside the work area (a side bar as tall as it from its top).
        action(p.main(), "mnuWindowTileHorizontal")->trigger();
        settle();
        QSet<QPair<int, int>> cells;
        for (QMdiSubWindow* s : windows()) {
            QVERIFY2(inside(s), qPrintable(s->widget()->objectName()));
            if (s != mass)
                cells << qMakePair(s->x(), s->y());
        }
        QCOMPARE(cells.size(), 3);
        QVERIFY(cells.contains(qMakePair(0, 0)));

        // Tile Vertical: side by side at the top, each an equal share of the width apart, moved
        // back inside the work area where the share would leave it partly outside.
        action(p.main(), "mnuWindowTileVertical")->trigger();
        settle();
        const QList<QMdiSubWindow*> w = windows();
        const int share = room.width() / 4;
        for (int i = 0; i < w.size(); ++i) {
            QCOMPARE(w[i]->pos(), QPoint(std::min(i * share, room.width() - w[i]->width()), 0));
            QVERIFY2(inside(w[i]), qPrintable(w[i]->widget()->objectName()));
        }

        // Arrange Icons: the minimized windows in a row along the bottom, from the left, in
        // the order they were opened; the others stay where they are.
        QMdiSubWindow* tipHost = qobject_cast<QMdiSubWindow*>(p.find("frmTip")->parentWidget());
        QMdiSubWindow* aboutHost = qobject_cast<QMdiSubWindow*>(p.find("frmAbout")->parentWidget());
        QMdiSubWindow* barHost = qobject_cast<QMdiSubWindow*>(p.find("Mass")->parentWidget());
        QVERIFY(tipHost && aboutHost && barHost);
        aboutHost->showMinimized();
        tipHost->showMinimized();
        settle();
        aboutHost->move(300, 40);
        tipHost->move(100, 200);
        const QPoint barAt = barHost->pos();
        action(p.main(), "mnuWindowArrangeIcons")->trigger();
        settle();
        const int bottom = area->viewport()->height();
        QCOMPARE(tipHost->pos(), QPoint(0, bottom - tipHost->height()));
        QCOMPARE(aboutHost->pos(), QPoint(tipHost->width(), bottom - aboutHost->height()));
        QCOMPARE(barHost->pos(), barAt);
        QCOMPARE(p.childCaptions().size(), 4);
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
        QCOMPARE(captions, categoryLabels() << "Close All");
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

    // Each side bar: its caption, and its entries below its own heading in their order, all
    // enabled.
    void barEntries_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("caption");
        QTest::newRow("home") << "home" << "Home";
        QTest::newRow("Shop") << "Shop" << "Shopping";
        QTest::newRow("Engin") << "Engin" << "Energy";
        QTest::newRow("Meas") << "Meas" << "Measurement";
        QTest::newRow("English") << "English" << "EnglishMetric";
        QTest::newRow("Computer") << "Computer" << "Computer";
        QTest::newRow("Geometry") << "Geometry" << "Geometry";
        QTest::newRow("TrigFunc") << "TrigFunc" << "Trigonometry";
        QTest::newRow("Fraction") << "Fraction" << "Fractions";
        QTest::newRow("Mass") << "Mass" << "Mass";
    }
    void barEntries()
    {
        QFETCH(QString, bar);
        QFETCH(QString, caption);
        QStringList expected;
        for (const SideBarEntry& e : sideBarEntries)
            if (bar == QLatin1String(e.bar))
                expected << e.caption;
        Program p;
        QWidget* w = p.open(bar);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QStringList entries;
        for (QLabel* l : w->findChildren<QLabel*>()) {
            if (categoryLabels().contains(l->text()) || l->text() == QLatin1String("Close All"))
                continue;
            entries << l->text();
            QVERIFY2(l->isEnabled(), qPrintable(l->text()));
        }
        QCOMPARE(entries, expected);
    }

    void knowledgeEntryShowsHelp()
    {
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

// Every side-bar entry opens its calculator; in Knowledge mode it shows its help text instead: a
// plain text beside the program that starts with the entry's name and works an example.
class SideBarEntryTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void entry_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("example");
        for (const SideBarEntry& e : sideBarEntries)
            QTest::newRow(e.helpFile) << e.bar << e.caption << e.form << e.helpFile << e.title
                                      << e.example;
    }
    void entry()
    {
        QFETCH(QString, bar);
        QFETCH(QString, caption);
        QFETCH(QString, form);
        QFETCH(QString, helpFile);
        QFETCH(QString, title);
        QFETCH(QString, example);
        Program p;
        click(sideBarLabel(p.open(bar), caption));
        QVERIFY(p.find(form));
        QVERIFY(p.find(form)->isVisible());
        p.main()->closeAll();
        settle();

        action(p.main(), "mnuKhome")->trigger();
        settle();
        click(sideBarLabel(p.open(bar), caption));
        QVERIFY(!p.find(form));
        QWidget* kb = p.find("Khome");
        QVERIFY(kb);
        QCOMPARE(text(get<QLabel>(kb, "Label1")), title);
        const QString shown = text(get<QPlainTextEdit>(kb, "Text1"));

        QFile f(QCoreApplication::applicationDirPath() + u'/' + helpFile);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        const QByteArray bytes = f.readAll();
        QCOMPARE(shown, QString::fromLatin1(bytes).replace("\r\n", "\n"));
        for (char c : bytes)
            QVERIFY2(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F), "plain ASCII text");
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n")); // CR LF line breaks only
        const qsizetype lines = bytes.count("\r\n");
        QVERIFY2(lines >= 10 && lines <= 40, qPrintable(QString::number(lines)));
        const QString firstLine = shown.section(u'\n', 0, 0).trimmed();
        QVERIFY2(firstLine.compare(title, Qt::CaseInsensitive) == 0
                     || firstLine.compare(caption.trimmed(), Qt::CaseInsensitive) == 0,
                 qPrintable(firstLine));
        QVERIFY(shown.contains(QLatin1String("example"), Qt::CaseInsensitive));
        QVERIFY2(shown.contains(example), qPrintable(example));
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
        auto* kb = qobject_cast<shell::KnowledgeBaseWindow*>(p.find("Khome"));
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
        HelpWindow* h = helpWindow();
        QVERIFY(h);
        QCOMPARE(h->windowTitle(), QString("Numbrella Help"));
        QVERIFY(!h->parentWidget());
        auto* features = get<QLabel>(h, "Label12");
        auto* page = get<QPlainTextEdit>(h, "Text1");
        QVERIFY(features->isVisible() && !page->isVisible());
        QCOMPARE(features->text(), shell::HelpWindow::featuresText());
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
        auto* tip = qobject_cast<shell::TipOfTheDayWindow*>(p.find("frmTip"));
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
        shell::TipOfTheDayWindow tip;
        QVERIFY(tip.loadTips(f.fileName()));
        QCOMPARE(tip.tips(), tips);
        auto* label = get<QLabel>(&tip, "lblTipText");
        if (tips.size() == 1) {
            QCOMPARE(label->text(), tips.first());
            tip.showRandomTip();
            QCOMPARE(label->text(), tips.first());
        }
        if (tips.isEmpty())
            QCOMPARE(label->text(), QString());
    }

    void missingFile()
    {
        shell::TipOfTheDayWindow tip;
        QVERIFY(!tip.loadTips(QString()));
        QVERIFY(!tip.loadTips("/no/such/TIPOFDAY.TXT"));
        QCOMPARE(shell::TipOfTheDayWindow::missingFileMessage(),
                 QString("That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
                         "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same "
                         "directory as the application. "));
        auto* label = get<QLabel>(&tip, "lblTipText");
        label->setText(shell::TipOfTheDayWindow::missingFileMessage());
        tip.showRandomTip(); // no tips: nothing changes
        QCOMPARE(label->text(), shell::TipOfTheDayWindow::missingFileMessage());
    }
};

NUMBRELLA_TEST(MainWindowTest)
NUMBRELLA_TEST(SideBarTest)
NUMBRELLA_TEST(SideBarEntryTest)
NUMBRELLA_TEST(KnowledgeAndHelpTest)
NUMBRELLA_TEST(TipTest)
#include "shell_test.moc"
