/*
 * Checks that clicking an entry on a side bar opens its calculator as a visible form with the
 * expected window title. Each data row names the bar to open, the entry's label text, the form's
 * objectName and the caption. The test opens the bar through Program, clicks the label found by
 * its text, then looks the form up by objectName. Five entries come from the energy bar and
 * Appliance Cost from the home bar.
 */
#include "support/harness.h"
#include "energy/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QPushButton>

using namespace testsupport;

class EnergySideBarTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each row of each test function, so every row starts with cleared
    // settings.
    void init() { clearSettings(); }

    void entryOpensTheCalculator_data()
    {
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Heat Costs") << SideBars::energy << "Heat Costs" << HeatCost::form << "Heat Cost";
        QTest::newRow("Electric Bill") << SideBars::energy << "Electric Bill" << ElectricBill::form
                                       << "Calculate Electric Bill";
        QTest::newRow("Heat Savings") << SideBars::energy << "Heat Savings" << HeatSavings::form
                                      << "Energy Savings - Heat";
        QTest::newRow("Attic Insulation")
            << SideBars::energy << "Attic Insulation" << AtticInsulation::form << "Attic Insulation";
        QTest::newRow("Air Conditioner") << SideBars::energy << "Air Conditioner" << AirConditioner::form
                                         << "Air Conditioner Size";
        QTest::newRow("Appliance Cost") << SideBars::home << "Appliance Cost" << ApplianceCost::form
                                        << "What an Appliance Will Cost You";
    }
    void entryOpensTheCalculator()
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
