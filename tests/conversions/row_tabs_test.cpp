// The tab controls whose tabs stand in rows (Fish Weight, Area, Volume): how they are drawn,
// reached and switched by keyboard, and seen by a screen reader.
#include "support/harness.h"
#include "finance/forms.h"
#include "conversions/forms.h"
#include "geometry/forms.h"
#include "support/forms.h"
#include "support/testmain.h"

#include "common/row_tab_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStackedWidget>

using namespace testsupport;

namespace {

// The three windows, with their tab control's captions and Close.
void windowColumns()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("closeButton");
    QTest::newRow("fish weight") << FishWeight::form << QStringList{"Sunfish", "Pike", "Walleye", "Trout", "Bass"}
                                 << FishWeight::close;
    QTest::newRow("area") << Area::form << QStringList{"Rectangle", "Triangle", "Circle", "Cone", "Sphere", "Cylinder"}
                          << Area::close;
    QTest::newRow("volume") << Volume::form
                            << QStringList{"Cube", "Cone", "Pyramid", "Cylinder", "Sphere", "Hollow Cylinder"}
                            << Volume::close;
}

// The first input of the page shown.
QLineEdit* firstInput(ui::RowTabWidget* tabs)
{
    for (QLineEdit* e : tabs->currentWidget()->findChildren<QLineEdit*>())
        if (!e->isReadOnly() && e->isVisible())
            return e;
    stopTest(QStringLiteral("no input on the page %1").arg(tabs->tabText(tabs->currentIndex())));
    return nullptr;
}

} // namespace

class RowTabsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // Each tab's face stays within its header, whichever tab is chosen and at either scale:
    // the tab control's own drawing (the pages left out) is one even colour inside the pages'
    // frame. A style draws a chosen tab's face well below the rectangle it is given.
    void facesStayInTheirHeaders_data() { windowColumns(); }
    void facesStayInTheirHeaders()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, captions);
        Program p;
        QWidget* w = p.open(form);
        auto* tabs = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
        QCOMPARE(tabs->count(), int(captions.size()));
        QWidget* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(stack);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            for (const qreal scale : {1.0, 2.0}) {
                QImage picture(tabs->size() * scale, QImage::Format_RGB32);
                picture.setDevicePixelRatio(scale);
                picture.fill(Qt::magenta);
                tabs->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground);
                // The pages' place, less a pixel of the frame's shading all round.
                const QRect pages = stack->geometry().adjusted(1, 1, -1, -1);
                const QRect inside(pages.topLeft() * scale, pages.bottomRight() * scale);
                const QRgb even = picture.pixel(inside.center());
                int off = 0;
                for (int y = inside.top(); y <= inside.bottom(); ++y)
                    for (int x = inside.left(); x <= inside.right(); ++x)
                        off += picture.pixel(x, y) != even;
                QVERIFY2(off == 0, qPrintable(QStringLiteral("%1 chosen, at %2: %3 pixels off")
                                                  .arg(captions[i]).arg(scale).arg(off)));
            }
            // The headers stand above the pages.
            QVERIFY(tabs->tabRect(i).bottom() < stack->geometry().top());
        }
    }

    // Close stands inside the pages' frame, clear of its edges, and on no control of any page.
    void closeStandsClearOfThePages_data() { windowColumns(); }
    void closeStandsClearOfThePages()
    {
        QFETCH(QString, form);
        QFETCH(QString, closeButton);
        Program p;
        QWidget* w = p.open(form);
        auto* tabs = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
        auto* close = get<QPushButton>(w, closeButton);
        QWidget* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(stack);
        const QRect closeRect(close->mapTo(w, QPoint(0, 0)), close->size());
        const QRect pages(stack->mapTo(w, QPoint(0, 0)), stack->size());
        QVERIFY2(pages.adjusted(4, 4, -4, -4).contains(closeRect), "Close touches the pages' frame");
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            for (QWidget* c : tabs->widget(i)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
                QVERIFY2(!r.intersects(closeRect),
                         qPrintable(QStringLiteral("Close covers %1 on %2").arg(c->objectName(), tabs->tabText(i))));
            }
        }
        QVERIFY(close->isVisible());
        QVERIFY(close->icon().isNull()); // a plain caption on every tabbed window
    }

    // Tab reaches the headers; Left and Right choose the tab beside, stopping at the ends, Home
    // and End the first and last; Ctrl+Tab and Ctrl+Shift+Tab choose the next and previous tab
    // from a box on the page, round from the last to the first.
    void keyboardReachesAndSwitchesTabs_data() { windowColumns(); }
    void keyboardReachesAndSwitchesTabs()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, captions);
        Program p;
        QWidget* w = p.openActive(form);
        auto* tabs = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
        const int last = tabs->count() - 1;
        const int first = tabs->currentIndex();

        firstInput(tabs)->setFocus(Qt::TabFocusReason);
        const QImage unfocused = tabs->grab(tabs->tabRect(first)).toImage();
        for (int i = 0; i < 40 && QApplication::focusWidget() != tabs; ++i)
            pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tabs);
        QCOMPARE(tabs->currentIndex(), first); // reaching the headers chooses nothing
        QVERIFY2(tabs->grab(tabs->tabRect(first)).toImage() != unfocused, "no focus shows on the tab");

        pressKey(Qt::Key_Home);
        QCOMPARE(tabs->currentIndex(), 0);
        pressKey(Qt::Key_Left);
        QCOMPARE(tabs->currentIndex(), 0);
        pressKey(Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(tabs->widget(1)->isVisible());
        pressKey(Qt::Key_End);
        QCOMPARE(tabs->currentIndex(), last);
        pressKey(Qt::Key_Right);
        QCOMPARE(tabs->currentIndex(), last);
        pressKey(Qt::Key_Left);
        QCOMPARE(tabs->currentIndex(), last - 1);
        QCOMPARE(QApplication::focusWidget(), tabs); // the headers keep the focus

        // From a box on the page.
        tabs->setCurrentIndex(last);
        firstInput(tabs)->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), captions.first());
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), 1);
        firstInput(tabs)->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(w->isAncestorOf(QApplication::focusWidget()));
    }

    // The page keys belong to the row tab control they are pressed on, and to it alone: from a box
    // of another window Ctrl+Tab brings the work area's next window to the front. Opening a
    // tabbed window leaves the application's other event filters where they stand: the page keys
    // are one filter, put in front of the work area once.
    void pageKeysStandInFrontOfTheWorkAreaOnly()
    {
        struct TabWatch : QObject {
            int seen = 0;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab
                    && (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier))
                    ++seen;
                return false;
            }
        } watch;
        Program p;
        QWidget* salesTax = p.openActive(SalesTax::form);
        p.openActive(QStringLiteral("Form6"));
        qApp->installEventFilter(&watch);
        QWidget* volume = p.openActive(QStringLiteral("Form8"));
        auto* tabs = get<ui::RowTabWidget>(volume, "SSTab1");
        const int first = tabs->currentIndex();
        firstInput(tabs)->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(tabs->currentIndex(), (first + 1) % tabs->count());
        QCOMPARE(watch.seen, 1);
        qApp->removeEventFilter(&watch);

        QMdiArea* area = p.main()->workArea();
        QMdiSubWindow* salesTaxWindow = nullptr;
        for (QMdiSubWindow* s : area->subWindowList())
            if (s->widget() == salesTax)
                salesTaxWindow = s;
        QVERIFY(salesTaxWindow);
        area->setActiveSubWindow(salesTaxWindow);
        get<QLineEdit>(salesTax, SalesTax::price)->setFocus(Qt::TabFocusReason);
        const int page = tabs->currentIndex();
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(area->activeSubWindow() != salesTaxWindow);
        QCOMPARE(tabs->currentIndex(), page);
    }

    // A screen reader sees a list of page tabs named by their captions, the one shown selected
    // (and focused with the headers), each pressed to show its page.
    void screenReaderSeesPageTabs_data() { windowColumns(); }
    void screenReaderSeesPageTabs()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, captions);
        Program p;
        QWidget* w = p.openActive(form);
        auto* tabs = get<ui::RowTabWidget>(w, TabbedWindow::tabs);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(tabs);
        QVERIFY(list);
        QCOMPARE(list->role(), QAccessible::PageTabList);
        QVERIFY(list->childCount() >= int(captions.size()));
        for (int i = 0; i < captions.size(); ++i) {
            QAccessibleInterface* tab = list->child(i);
            QVERIFY(tab);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), captions[i]);
            QCOMPARE(tab->parent(), list);
            QCOMPARE(list->indexOfChild(tab), i);
            QCOMPARE(bool(tab->state().selected), i == tabs->currentIndex());
            QCOMPARE(tab->rect(), QRect(tabs->mapToGlobal(tabs->tabRect(i).topLeft()), tabs->tabRect(i).size()));
            QCOMPARE(list->childAt(tab->rect().center().x(), tab->rect().center().y()), tab);
        }
        // The pages are there too, after the tabs.
        QAccessibleInterface* pages = list->child(int(captions.size()));
        QVERIFY(pages);
        QCOMPARE(list->indexOfChild(pages), int(captions.size()));

        QAccessibleInterface* second = list->child(1);
        QVERIFY(second->actionInterface());
        second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(second->state().selected);
        QVERIFY(!list->child(0)->state().selected);

        tabs->setFocus(Qt::TabFocusReason);
        settle();
        QVERIFY(tabs->hasFocus());
        QCOMPARE(list->focusChild(), second);
        QVERIFY(second->state().focused);
    }
};

// A result box of the tabbed windows is read, selected and copied from the keyboard.
class TabbedResultsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void resultsAreCopied_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        QTest::newRow("fish weight") << FishWeight::form << typed(FishWeight::walleyeLength, "20")
                                     << FishWeight::walleyeFind << FishWeight::walleyeWeight << "2.96";
        QTest::newRow("area") << Area::form << typed(Area::circleRadius, "2") << Area::circleFind << Area::circleArea
                              << "12.566";
        QTest::newRow("volume") << Volume::form << typed(Volume::tubeHeight, "100") << Volume::tubeFind
                                << Volume::tubeVolume << "0.00";
    }
    void resultsAreCopied()
    {
        QFETCH(QString, form);
        QFETCH(QString, input);
        QFETCH(QString, button);
        QFETCH(QString, result);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.openActive(form);
        fill(w, {input});
        click(get<QPushButton>(w, button));
        auto* box = get<QLineEdit>(w, result);
        QCOMPARE(box->text(), shown);
        QVERIFY(box->isEnabled());
        QVERIFY(box->isReadOnly());
        QVERIFY(box->focusPolicy() & Qt::TabFocus);
        QApplication::clipboard()->clear();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), shown);
        QTest::keyClick(box, Qt::Key_5);
        QCOMPARE(box->text(), shown);
        // Read in the normal text colour.
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text),
                 QApplication::palette().color(QPalette::Active, QPalette::Text));
    }
};

NUMBRELLA_TEST(RowTabsTest)
NUMBRELLA_TEST(TabbedResultsTest)
#include "row_tabs_test.moc"
