// The main window's work area as the user meets it: no scroll bar when nothing lies outside,
// windows that come back to the front or stand apart, and a menu bar whose arrow keys pass
// over the empty spacers.
#include "support/harness.h"
#include "support/testmain.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

using namespace testsupport;

namespace {
QMdiSubWindow* hostOf(QWidget* w)
{
    return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr;
}
QWidget* frontForm(Program& p)
{
    QMdiSubWindow* s = p.main()->workArea()->activeSubWindow();
    const auto stack = p.main()->workArea()->subWindowList(QMdiArea::StackingOrder);
    // The active window, and the one on top of the stack, are the same.
    return s && !stack.isEmpty() && stack.last() == s ? s->widget() : nullptr;
}
} // namespace

class WorkAreaTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // At start the work area holds the whole ButtonBar and the Tip: no scroll bar; nor when a
    // category's side bar opens, whose labels all fit. A window moved partly outside brings
    // the scroll bar.
    void scrollBars()
    {
        Program p;
        QMdiArea* area = p.main()->workArea();
        const QRect room = area->viewport()->rect();
        QVERIFY(room.contains(hostOf(p.find("frmBar"))->geometry()));
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        for (const char* bar : {"home", "Shop", "Engin", "Computer", "Mass"}) {
            QWidget* w = p.open(bar);
            QVERIFY2(room.contains(hostOf(w)->geometry()), bar);
            QVERIFY2(room.contains(w->childrenRect()), bar);
            QVERIFY2(!area->verticalScrollBar()->isVisible(), bar);
        }
        QMdiSubWindow* tip = hostOf(p.find("frmTip"));
        tip->move(room.width() - tip->width() / 2, tip->y());
        settle();
        QVERIFY(area->horizontalScrollBar()->isVisible());
    }

    // A calculator opened from a side bar's entry gives the front back to that side bar when it
    // closes, also after other windows came and went.
    void closingGivesFrontBackToItsSideBar()
    {
        Program p;
        click(sideBarLabel(p.find("frmBar"), "     Energy"));
        QWidget* energy = p.find("Engin");
        QVERIFY(energy);
        click(sideBarLabel(energy, "Heat Costs"));
        QWidget* heatCost = p.find("HeatCost");
        QVERIFY(heatCost);
        QCOMPARE(frontForm(p), heatCost);
        p.choose("mnuHelpAbout");
        hostOf(p.find("frmAbout"))->close();
        settle();
        p.main()->workArea()->setActiveSubWindow(hostOf(heatCost));
        hostOf(heatCost)->close();
        settle();
        QCOMPARE(frontForm(p), energy);
        // A side bar closed in the meantime is not brought back.
        click(sideBarLabel(energy, "Electric Bill"));
        QWidget* meter = p.find("Meter");
        QVERIFY(meter);
        hostOf(energy)->close();
        settle();
        hostOf(meter)->close();
        settle();
        QVERIFY(!p.find("Engin"));
        QVERIFY(p.main()->isVisible());
    }

    // Windows opened one after another at the same load place stand a cascade step apart,
    // inside the work area.
    void successiveWindowsStandApart()
    {
        Program p;
        QList<QMdiSubWindow*> hosts;
        for (int i = 0; i < 4; ++i)
            hosts << hostOf(p.choose("mnuViewViewer"));
        hosts << hostOf(p.choose("mnuAmour")) << hostOf(p.choose("mnuAloan"));
        // No two at the same place.
        const QRect room = p.main()->workArea()->viewport()->rect();
        for (int i = 0; i < hosts.size(); ++i) {
            QVERIFY(hosts[i]);
            QVERIFY2(room.contains(hosts[i]->pos()), qPrintable(QString::number(i)));
            for (int j = 0; j < i; ++j) {
                const QPoint d = hosts[i]->pos() - hosts[j]->pos();
                QVERIFY2(std::abs(d.x()) >= 4 || std::abs(d.y()) >= 4,
                         qPrintable(QString("%1 and %2").arg(j).arg(i)));
            }
        }
    }
};

// Left and Right along the menu bar, with a menu open or not, go from menu to menu and to
// "Exit", never to an empty spacer, and come round at the ends.
class MenuBarKeysTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void arrowing_data()
    {
        QTest::addColumn<bool>("menuOpen");
        QTest::addColumn<int>("key");
        QTest::newRow("menu open, Right") << true << int(Qt::Key_Right);
        QTest::newRow("menu open, Left") << true << int(Qt::Key_Left);
        QTest::newRow("menu closed, Right") << false << int(Qt::Key_Right);
        QTest::newRow("menu closed, Left") << false << int(Qt::Key_Left);
    }
    void arrowing()
    {
        QFETCH(bool, menuOpen);
        QFETCH(int, key);
        Program p;
        QMenuBar* bar = p.main()->menuBar();
        p.main()->activateWindow();
        QMenu* file = p.main()->findChild<QMenu*>("mnuFile");
        bar->setActiveAction(file->menuAction());
        QTRY_VERIFY(file->isVisible());
        if (!menuOpen) {
            QTest::keyClick(file, Qt::Key_Escape);
            QTRY_VERIFY(!file->isVisible());
            QCOMPARE(bar->activeAction(), file->menuAction());
        }
        QStringList visited;
        for (int i = 0; i < 12; ++i) {
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target ? target : bar, Qt::Key(key));
            QAction* now = bar->activeAction();
            QVERIFY2(now, qPrintable(visited.join(' ')));
            visited << now->objectName();
        }
        const QStringList right = {"mnuView", "mnuGeom", "mnuA1Trig", "mnuWeights", "mnuconv",
                                   "mnuOne", "mnuWindow", "mnuHelp", "mnuExit", "mnuFile",
                                   "mnuView", "mnuGeom"};
        const QStringList left = {"mnuExit", "mnuHelp", "mnuWindow", "mnuOne", "mnuconv",
                                  "mnuWeights", "mnuA1Trig", "mnuGeom", "mnuView", "mnuFile",
                                  "mnuExit", "mnuHelp"};
        QCOMPARE(visited, key == Qt::Key_Right ? right : left);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::keyClick(bar, Qt::Key_Escape);
    }
};

NUMBRELLA_TEST(WorkAreaTest)
NUMBRELLA_TEST(MenuBarKeysTest)

#include "screens_test.moc"
