#include "support/harness.h"
#include "support/testmain.h"

#include <QPushButton>

using namespace testsupport;

class EnergySideBarTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void entry_opens_the_calculator_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Heat Costs") << "Engin" << "Heat Costs" << "HeatCost" << "Heat Cost";
        QTest::newRow("Electric Bill") << "Engin" << "Electric Bill" << "Meter" << "Calculate Electric Bill";
        QTest::newRow("Heat Savings") << "Engin" << "Heat Savings" << "heat" << "Energy Savings - Heat";
        QTest::newRow("Attic Insulation") << "Engin" << "Attic Insulation" << "attic" << "Attic Insulation";
        QTest::newRow("Air Conditioner") << "Engin" << "Air Conditioner" << "air" << "Air Conditioner Size";
        QTest::newRow("Appliance Cost") << "home" << "Appliance Cost" << "Form12" << "What an Appliance Will Cost You";
    }
    void entry_opens_the_calculator()
    {
        QFETCH(QString, bar);
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        Program p;
        QWidget* side = p.open(bar);
        QVERIFY(side);
        click(sideBarLabel(side, entry));
        QWidget* w = p.find(form);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), caption);
        QVERIFY(w->isVisible());
    }
};

NUMBRELLA_TEST(EnergySideBarTest)
#include "sidebar_test.moc"
