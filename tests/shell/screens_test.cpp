// The main window's work area as the user meets it: no scroll bar when nothing lies outside,
// windows that come back to the front or stand apart, and a menu bar whose arrow keys pass
// over the empty spacers.
#include "support/harness.h"
#include "energy/forms.h"
#include "finance/forms.h"
#include "shell/forms.h"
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
        QVERIFY(room.contains(hostOf(p.find(ButtonBar::form))->geometry()));
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        for (const char* bar :
             {SideBars::home, SideBars::shopping, SideBars::energy, SideBars::computer, SideBars::mass}) {
            QWidget* w = p.open(bar);
            QVERIFY2(room.contains(hostOf(w)->geometry()), bar);
            QVERIFY2(room.contains(w->childrenRect()), bar);
            QVERIFY2(!area->verticalScrollBar()->isVisible(), bar);
        }
        QMdiSubWindow* tip = hostOf(p.find(TipOfTheDay::form));
        tip->move(room.width() - tip->width() / 2, tip->y());
        settle();
        QVERIFY(area->horizontalScrollBar()->isVisible());
    }

    // A calculator opened from a side bar's entry gives the front back to that side bar when it
    // closes, also after other windows came and went.
    void closingGivesFrontBackToItsSideBar()
    {
        Program p;
        click(sideBarLabel(p.find(ButtonBar::form), "     Energy"));
        QWidget* energy = p.find(SideBars::energy);
        QVERIFY(energy);
        click(sideBarLabel(energy, "Heat Costs"));
        QWidget* heatCost = p.find(HeatCost::form);
        QVERIFY(heatCost);
        QCOMPARE(frontForm(p), heatCost);
        p.choose(MainMenu::about);
        hostOf(p.find(About::form))->close();
        settle();
        p.main()->workArea()->setActiveSubWindow(hostOf(heatCost));
        hostOf(heatCost)->close();
        settle();
        QCOMPARE(frontForm(p), energy);
        // A side bar closed in the meantime is not brought back.
        click(sideBarLabel(energy, "Electric Bill"));
        QWidget* meter = p.find(ElectricBill::form);
        QVERIFY(meter);
        hostOf(energy)->close();
        settle();
        hostOf(meter)->close();
        settle();
        QVERIFY(!p.find(SideBars::energy));
        QVERIFY(p.main()->isVisible());
    }

    // Windows opened one after another at the same load place stand a cascade step apart,
    // inside the work area.
    void successiveWindowsStandApart()
    {
        Program p;
        QList<QMdiSubWindow*> hosts;
        for (int i = 0; i < 4; ++i)
            hosts << hostOf(p.choose(MarkDown::menuItem));
        hosts << hostOf(p.choose(HomeLoan::menuItem)) << hostOf(p.choose(AutoLoan::menuItem));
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
        QMenu* file = p.main()->findChild<QMenu*>(MainMenu::file);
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
        const QStringList right = {MainMenu::home,   MainMenu::geometry,    MainMenu::trigonometry,
                                   MainMenu::mass,   MainMenu::conversions, MainMenu::misc,
                                   MainMenu::window, MainMenu::help,        MainMenu::exit,
                                   MainMenu::file,   MainMenu::home,        MainMenu::geometry};
        const QStringList left = {MainMenu::exit,        MainMenu::help, MainMenu::window,       MainMenu::misc,
                                  MainMenu::conversions, MainMenu::mass, MainMenu::trigonometry, MainMenu::geometry,
                                  MainMenu::home,        MainMenu::file, MainMenu::exit,         MainMenu::help};
        QCOMPARE(visited, key == Qt::Key_Right ? right : left);
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QTest::keyClick(bar, Qt::Key_Escape);
    }
};

NUMBRELLA_TEST(WorkAreaTest)
NUMBRELLA_TEST(MenuBarKeysTest)

#include "screens_test.moc"
