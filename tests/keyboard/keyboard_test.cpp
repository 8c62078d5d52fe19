// Every window used from the keyboard alone and by a screen reader: Tab visits each control once
// (inputs before the button that computes from them), reaches every result, and every input and
// result has a name; Return presses a focused button, a result copies with Ctrl+C.
#include "common/ui.h"
#include "shell/catalogue.h"
#include "support/harness.h"
#include "finance/forms.h"
#include "geometry/forms.h"
#include "shell/forms.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>

using namespace testsupport;

namespace {

QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString names(const QList<QWidget*>& list)
{
    QStringList out;
    for (const QWidget* w : list)
        out << nameOf(w);
    return out.join(QStringLiteral(", "));
}

bool isClickable(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const ui::ClickLabel*>(w);
}

bool isInput(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return !e->isReadOnly();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return !p->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return !t->isReadOnly();
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// A result: what the window declares as one, or (in a calculator) a label whose text the user
// may select.
bool isResult(const QWidget* w, bool calculator)
{
    if (w->property(ui::ResultProperty).toBool())
        return true;
    if (!calculator)
        return false;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->textInteractionFlags() & Qt::TextSelectableByMouse;
    return false;
}

// What a screen reader calls a control.
QString accessibleName(QWidget* w)
{
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

// A control the user sees: shown, and inside the window (not kept out of sight beyond it).
bool shown(const QWidget* w, const QWidget* window)
{
    return w->isVisibleTo(window)
        && window->rect().intersects(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
}

bool tabFocusable(const QWidget* w, const QWidget* window)
{
    return shown(w, window) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy();
}

// The controls Tab visits from the first of the window, in order, until it comes back to that
// first control; each control as often as Tab reached it. Controls outside the window (Tab may
// pass through the work area) are left out.
QList<QWidget*> tabWalk(QWidget* window)
{
    QWidget* first = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && tabFocusable(w, window)) {
            first = w;
            break;
        }
    if (!first)
        return {};
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> seen{first};
    for (int i = 0; i < 300; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (!at)
            break;
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
        if (at == first)
            break;
        if (at && window->isAncestorOf(at))
            seen << at;
    }
    return seen;
}

// The options that Tab treats as one stop (arrows move among them): the auto-exclusive
// options of one parent.
QList<QList<QWidget*>> optionGroups(const QList<QWidget*>& clickables)
{
    QList<QList<QWidget*>> groups;
    for (QWidget* w : clickables) {
        auto* o = qobject_cast<QRadioButton*>(w);
        if (!o || !o->autoExclusive())
            continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const QList<QWidget*>& g) {
            return g.first()->parentWidget() == o->parentWidget();
        });
        if (it == groups.end())
            groups.append({o});
        else
            it->append(o);
    }
    return groups;
}

// The options of a group that the arrow keys reach from this one.
QList<QWidget*> arrowWalk(QWidget* from, const QList<QWidget*>& group)
{
    QList<QWidget*> reached{from};
    for (qsizetype i = 0; i < reached.size(); ++i)
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            reached[i]->setFocus(Qt::TabFocusReason);
            QTest::keyClick(reached[i], key);
            QWidget* at = QApplication::focusWidget();
            if (group.contains(at) && !reached.contains(at))
                reached << at;
        }
    return reached;
}

// The page a control stands on: its nearest tab page, or the window.
QWidget* pageOf(QWidget* w, QWidget* window)
{
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            return p;
    return window;
}

// What is wrong, from the keyboard, with the window as it shows now (one tab page of a tabbed
// window); empty when nothing is.
QStringList keyboardFaults(QWidget* window, bool calculator)
{
    QList<QWidget*> clickables, inputs, results, focusable;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!shown(w, window))
            continue;
        if (isClickable(w) && w->isEnabled())
            clickables << w;
        if (isResult(w, calculator))
            results << w;
        else if (isInput(w) && w->isEnabled())
            inputs << w;
        if (tabFocusable(w, window))
            focusable << w;
    }
    QStringList faults;
    auto fault = [&](const QString& what, const QList<QWidget*>& list) {
        if (!list.isEmpty())
            faults << QStringLiteral("%1: %2").arg(what, names(list));
    };

    // An option of a group may leave Tab to the group's chosen one; it still takes the focus.
    const QList<QList<QWidget*>> groups = optionGroups(clickables);
    auto grouped = [&](QWidget* w) {
        return std::any_of(groups.begin(), groups.end(), [w](const auto& g) { return g.contains(w); });
    };
    QList<QWidget*> unfocusable;
    for (QWidget* w : clickables)
        if (!(w->focusPolicy() & (grouped(w) ? Qt::ClickFocus : Qt::TabFocus)))
            unfocusable << w;
    fault(QStringLiteral("clickable but not focusable"), unfocusable);

    // A result box reads like text: not typed into, not greyed out.
    QList<QWidget*> editable, disabled;
    for (QWidget* w : results) {
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly())
            editable << w;
        if (!w->isEnabled())
            disabled << w;
    }
    fault(QStringLiteral("result the user can type into"), editable);
    fault(QStringLiteral("result disabled"), disabled);

    QList<QWidget*> unnamed;
    for (QWidget* w : inputs + results)
        if (accessibleName(w).isEmpty())
            unnamed << w;
    fault(QStringLiteral("no accessible name"), unnamed);

    const QList<QWidget*> walk = tabWalk(window);
    QList<QWidget*> twice, missed, unreached;
    for (qsizetype i = 0; i < walk.size(); ++i)
        if (walk.indexOf(walk[i]) != i && !twice.contains(walk[i]))
            twice << walk[i];
    fault(QStringLiteral("visited twice by Tab"), twice);
    for (QWidget* w : focusable)
        if (!walk.contains(w) && !grouped(w))
            missed << w;
    fault(QStringLiteral("focusable but passed over by Tab"), missed);
    // Tab stops at one option of each group, the arrows reach the others from it.
    for (const QList<QWidget*>& g : groups) {
        auto stop = std::find_if(g.begin(), g.end(), [&](QWidget* o) { return walk.contains(o); });
        if (stop == g.end()) {
            fault(QStringLiteral("options passed over by Tab"), g);
            continue;
        }
        const QList<QWidget*> reached = arrowWalk(*stop, g);
        QList<QWidget*> apart;
        for (QWidget* o : g)
            if (!reached.contains(o))
                apart << o;
        fault(QStringLiteral("options the arrow keys do not reach from %1").arg(nameOf(*stop)), apart);
    }
    for (QWidget* w : results)
        if (!walk.contains(w))
            unreached << w;
    fault(QStringLiteral("result not reached by Tab"), unreached);

    // Tab comes to a computing button after the inputs of its page.
    for (QWidget* w : clickables) {
        if (!w->property(ui::ComputesProperty).toBool() || !walk.contains(w))
            continue;
        QList<QWidget*> after;
        for (QWidget* input : inputs)
            if (pageOf(input, window) == pageOf(w, window) && walk.indexOf(input) > walk.indexOf(w))
                after << input;
        fault(QStringLiteral("inputs after their computing button %1").arg(nameOf(w)), after);
    }
    return faults;
}

// Tabs from the focused control until the control of this name has the focus.
void tabTo(QWidget* window, const QString& name)
{
    for (int i = 0; i < 100; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (at && at->objectName() == name && window->isAncestorOf(at))
            return;
        pressKey(Qt::Key_Tab);
    }
    stopTest(QStringLiteral("Tab never reached %1").arg(name));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // Every form of the catalogue, each tab page of a tabbed one.
    void everyWindow_data()
    {
        QTest::addColumn<QString>("form");
        for (const shell::Form& f : shell::forms())
            QTest::newRow(f.name) << QString::fromLatin1(f.name);
    }
    void everyWindow()
    {
        QFETCH(QString, form);
        Program p;
        QWidget* w = p.openActive(form);
        const bool calculator = shell::isCalculator(*shell::formNamed(form));
        QStringList faults;
        const QList<QTabWidget*> tabs = w->findChildren<QTabWidget*>();
        if (tabs.isEmpty()) {
            faults = keyboardFaults(w, calculator);
        } else {
            for (QTabWidget* t : tabs)
                for (int i = 0; i < t->count(); ++i) {
                    t->setCurrentIndex(i);
                    settle();
                    for (const QString& f : keyboardFaults(w, calculator))
                        faults << QStringLiteral("%1 page \"%2\": %3").arg(nameOf(t), t->tabText(i), f);
                }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Return or Enter on a focused button presses it.
    void keysPressFocusedButtons_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");  // a result that the press fills, or empties
        QTest::addColumn<bool>("fills");
        QTest::newRow("Find by Return") << SalesTax::form
                                        << QStringList{typed(SalesTax::price, "100"), typed(SalesTax::rate, "5")}
                                        << SalesTax::find << int(Qt::Key_Return) << SalesTax::total << true;
        QTest::newRow("Find by keypad Enter")
            << SalesTax::form << QStringList{typed(SalesTax::price, "100"), typed(SalesTax::rate, "5")}
            << SalesTax::find << int(Qt::Key_Enter) << SalesTax::total << true;
        QTest::newRow("Clear by Return") << HomeLoan::form
                                         << QStringList{typed(HomeLoan::years, "30"),
                                                        typed(HomeLoan::principal, "100000")}
                                         << HomeLoan::clear << int(Qt::Key_Return) << HomeLoan::payment << false;
    }
    void keysPressFocusedButtons()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, result);
        QFETCH(bool, fills);
        Program p;
        QWidget* w = p.openActive(form);
        fill(w, fields);
        auto* shown = get<QWidget>(w, result);
        if (!fills) {
            click(get<QAbstractButton>(w, QString(HomeLoan::find)));
            QVERIFY(!text(shown).isEmpty());
        }
        tabTo(w, button);
        pressKey(Qt::Key(key));
        QCOMPARE(text(shown).isEmpty(), !fills);
    }

    // Return on a focused Close closes its window.
    void returnOnClose()
    {
        Program p;
        QWidget* w = p.openActive(QString(SalesTax::form));
        tabTo(w, QString(SalesTax::close));
        pressKey(Qt::Key_Return);
        QVERIFY(!p.find(QString(SalesTax::form)));
    }

    // Return on the Tip of the Day's Next Tip shows the next tip; it does not close the window as
    // Return elsewhere in it does.
    void returnOnNextTip()
    {
        Program p;
        QWidget* tip = p.openActive(QString(TipOfTheDay::form));
        const QString first = text(get<QLabel>(tip, QString(TipOfTheDay::tip)));
        tabTo(tip, QString(TipOfTheDay::nextTip));
        // The next tip is drawn at random and may be the same one again: a few presses show
        // another (twenty draws of one tip in thirty in a row would be a one-in-10^29 chance).
        bool changed = false;
        for (int i = 0; i < 20 && !changed; ++i) {
            pressKey(Qt::Key_Return);
            QVERIFY(p.find(QString(TipOfTheDay::form)));
            changed = text(get<QLabel>(tip, QString(TipOfTheDay::tip))) != first;
        }
        QVERIFY(changed);
    }

    // Return, Enter and Space on a side-bar entry open its calculator.
    void keysOpenSideBarEntry_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysOpenSideBarEntry()
    {
        QFETCH(int, key);
        Program p;
        QWidget* bar = p.openActive(QString(SideBars::shopping));
        QLabel* entry = sideBarLabel(bar, QStringLiteral(" Sales Tax   "));
        entry->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), entry);
        QVERIFY(!p.find(QString(SalesTax::form)));
        pressKey(Qt::Key(key));
        QVERIFY(p.find(QString(SalesTax::form)));
    }

    // A screen reader sees a clickable label as a button it can press.
    void clickLabelIsAButton()
    {
        Program p;
        QWidget* bar = p.openActive(QString(SideBars::shopping));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(
            sideBarLabel(bar, QStringLiteral(" Sales Tax   ")));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Sales Tax"));
        QVERIFY(a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        settle();
        QVERIFY(p.find(QString(SalesTax::form)));
    }

    // A result reached by Tab is selected whole: Ctrl+C copies it. A screen reader names it by
    // its caption and reads the number as its value.
    void resultCopiedByKeyboard_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sales tax") << SalesTax::form
                                   << QStringList{typed(SalesTax::price, "100"), typed(SalesTax::rate, "5")}
                                   << SalesTax::find << SalesTax::total << "Total Cost";
        QTest::newRow("home loan") << HomeLoan::form
                                   << QStringList{typed(HomeLoan::years, "30"), typed(HomeLoan::principal, "100000")}
                                   << HomeLoan::find << HomeLoan::payment << "Monthly Payment";
        QTest::newRow("area, a box") << Area::form << QStringList{typed(Area::circleRadius, "2")} << Area::circleFind
                                     << Area::circleArea << "Circle area";
    }
    void resultCopiedByKeyboard()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, find);
        QFETCH(QString, result);
        QFETCH(QString, caption);
        Program p;
        QWidget* w = p.openActive(form);
        fill(w, fields);
        click(get<QAbstractButton>(w, find));
        auto* shown = get<QWidget>(w, result);
        const QString value = text(shown);
        QVERIFY(!value.isEmpty());
        QGuiApplication::clipboard()->clear();
        tabTo(w, result);
        pressKey(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), value);

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(shown);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), caption);
        QCOMPARE(a->text(QAccessible::Value), value);
        QVERIFY(a->state().readOnly);
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY(t);
        QCOMPARE(t->text(0, t->characterCount()), value);
        QCOMPARE(t->selectionCount(), 1); // selected whole by Tab
    }
};

NUMBRELLA_TEST(KeyboardTest)
#include "keyboard_test.moc"
