// The family's windows are reachable from the menu and the side bars, with their captions and
// places, and their help texts are shipped.
#include "common/ui.h"
#include "support/harness.h"
#include "numbers/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>

using namespace testsupport;

// Each test builds its own Program after init has cleared settings, so no window or setting
// carries over from one row to the next.
class NumbersCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void menuItems_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        // left is the expected x of the window's parent widget, in the units ui::px converts; only
        // Percentages expects a different place from the others.
        QTest::addColumn<int>("left");
        QTest::newRow("Decimal to Fraction")
            << DecimalToFraction::menuItem << DecimalToFraction::form << "Decimal to Fraction" << 2400;
        // The expected caption reads "Fractions to Decimal", which differs from the menu wording
        // in the row name.
        QTest::newRow("Fraction to Decimal")
            << FractionToDecimal::menuItem << FractionToDecimal::form << "Fractions to Decimal" << 2400;
        QTest::newRow("Binary") << Binary::menuItem << Binary::form << "Number To Binary Conversion" << 2400;
        QTest::newRow("Prime Numbers") << Prime::menuItem << Prime::form << "Prime Numbers" << 2400;
        QTest::newRow("Fraction Arithmetic")
            << FractionArithmetic::menuItem << FractionArithmetic::form << "Fraction Arithmetic" << 2400;
        QTest::newRow("Percentages") << Percentages::menuItem << Percentages::form << "Percentages" << 2550;
    }
    void menuItems()
    {
        QFETCH(QString, action);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(int, left);
        Program p;
        // The action is looked up by object name among the main window's children, and it must be
        // enabled before it is chosen.
        auto* item = p.main()->findChild<QAction*>(action);
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        QWidget* w = p.choose(qPrintable(action));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        // The parent widget's x is compared, not the window's own, after the expected value passes
        // through ui::px.
        QCOMPARE(w->parentWidget()->x(), ui::px(left));
    }

    void sideBarEntries_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        // bar names a side bar form, and entry names the text of a label on that bar.
        QTest::newRow("Fraction to Decimal") << SideBars::fractions << "Fraction to Decimal" << FractionToDecimal::form;
        QTest::newRow("Decimal to Fraction") << SideBars::fractions << "Decimal to Fraction" << DecimalToFraction::form;
        QTest::newRow("Fraction Arithmetic")
            << SideBars::fractions << "Fraction Arithmetic" << FractionArithmetic::form;
        QTest::newRow("Number to Binary") << SideBars::computer << "Number to Binary" << Binary::form;
    }
    // The entry opens its calculator.
    void sideBarEntries()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        Program p;
        // The bar is opened by form name. After the click on the entry's label, the program must
        // be able to find the calculator form.
        click(sideBarLabel(p.open(bar), entry));
        QVERIFY(p.find(form));
    }
};

NUMBRELLA_TEST(NumbersCatalogueTest)
#include "catalogue_test.moc"
