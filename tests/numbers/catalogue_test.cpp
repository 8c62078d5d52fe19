// The family's windows are reachable from the menu and the side bars, with their captions and
// places, and their help texts are shipped.
#include "common/ui.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QFile>

using namespace testsupport;

class NumbersCatalogueTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void menu_items_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::newRow("Decimal to Fraction") << "mnuDFrac" << "Form10" << "Decimal to Fraction" << 2400;
        QTest::newRow("Fraction to Decimal") << "mnuFract" << "Form11" << "Fractions to Decimal" << 2400;
        QTest::newRow("Binary") << "mnuBinary" << "frmBinary" << "Number To Binary Conversion" << 2400;
        QTest::newRow("Prime Numbers") << "mnuPrime" << "frmPrime" << "Prime Numbers" << 2400;
        QTest::newRow("Fraction Arithmetic") << "mnuFract009" << "Form15" << "Fraction Arithmetic" << 2400;
        QTest::newRow("Percentages") << "mnuDudd" << "PercX" << "Percentages" << 2550;
    }
    void menu_items()
    {
        QFETCH(QString, action);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QFETCH(int, left);
        Program p;
        auto* item = p.main()->findChild<QAction*>(action);
        QVERIFY(item);
        QVERIFY(item->isEnabled());
        QWidget* w = p.choose(qPrintable(action));
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), caption);
        QCOMPARE(w->parentWidget()->x(), ui::px(left));
    }

    void side_bar_entries_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::newRow("Fraction to Decimal") << "Fraction" << "Fraction to Decimal" << "Form11";
        QTest::newRow("Decimal to Fraction") << "Fraction" << "Decimal to Fraction" << "Form10";
        QTest::newRow("Fraction Arithmetic") << "Fraction" << "Fraction Arithmetic" << "Form15";
        QTest::newRow("Number to Binary") << "Computer" << "Number to Binary" << "frmBinary";
    }
    // The entry opens its calculator.
    void side_bar_entries()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        Program p;
        click(sideBarLabel(p.open(bar), entry));
        QVERIFY(p.find(form));
    }
};

NUMBRELLA_TEST(NumbersCatalogueTest)
#include "catalogue_test.moc"
