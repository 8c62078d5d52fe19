/*
 * Drives the heat-savings and heat-cost forms through a Program opened from its menu: each test
 * types into named line edits, clicks Find or Clear, and compares label texts. Data-driven slots
 * pair a _data table with a test that QFETCHes the same columns in the same order. init clears
 * stored settings before every test, so no value from an earlier test leaks into a fresh Program.
 * Entries are read as their leading number and empty boxes count as zero; results come back as a
 * percentage or a grouped dollar amount.
 */
#include "support/harness.h"
#include "energy/forms.h"
#include "support/testmain.h"

#include <QPushButton>

using namespace testsupport;

class HeatTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void saving_data()
    {
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("lower");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("shown");
        QTest::newRow("mild winter") << "70" << "65" << "30" << "14.5%";
        QTest::newRow("below zero outside") << "68" << "60" << "-10" << "8.7%";
        QTest::newRow("equal settings, 0 outside") << "65" << "65" << "0" << "0.0%";
        // Mirror of the 0-outside case in the last row: 70 over 65 gives 7.0%, and swapping them
        // here gives -7.0%, so the sign follows which setting is higher.
        QTest::newRow("lower above normal") << "65" << "70" << "0" << "-7.0%";
        QTest::newRow("all empty") << "" << "" << "" << "0.0%";
        // "70F" and "65 deg" read as 70 and 65, "warm" as 0, giving the same 7.0% as plain 70, 65
        // and 0 would.
        QTest::newRow("texts read as their leading number") << "70F" << "65 deg" << "warm" << "7.0%";
    }
    void saving()
    {
        QFETCH(QString, normal);
        QFETCH(QString, lower);
        QFETCH(QString, outside);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose(HeatSavings::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(HeatSavings::form));
        type(get<QLineEdit>(w, HeatSavings::normalSetting), normal);
        type(get<QLineEdit>(w, HeatSavings::lowerSetting), lower);
        type(get<QLineEdit>(w, HeatSavings::outsideTemperature), outside);
        click(get<QPushButton>(w, HeatSavings::find));
        QCOMPARE(text(get<QLabel>(w, HeatSavings::saving)), shown);
        // The sentence is split over three labels; joined with single spaces they must read "You
        // will use 14.5% less energy." for the first row.
        QCOMPARE(text(get<QLabel>(w, HeatSavings::before)) + " " + text(get<QLabel>(w, HeatSavings::saving)) + " " +
                     text(get<QLabel>(w, HeatSavings::after)),
                 QString("You will use %1 less energy.").arg(shown));
    }

    void heatClearEmpties()
    {
        Program p;
        QWidget* w = p.choose(HeatSavings::menuItem);
        QVERIFY(w);
        for (const char* name :
             {HeatSavings::normalSetting, HeatSavings::lowerSetting, HeatSavings::outsideTemperature})
            type(get<QLineEdit>(w, name), "50");
        // Find first, so the saving label holds text that Clear must then take away.
        click(get<QPushButton>(w, HeatSavings::find));
        QCOMPARE(text(get<QLabel>(w, HeatSavings::saving)), QString("12.5%"));
        click(get<QPushButton>(w, HeatSavings::clear));
        // Clear empties the three input boxes and the saving label alike; get<QWidget> lets one
        // loop read both kinds.
        for (const char* name : {HeatSavings::normalSetting, HeatSavings::lowerSetting, HeatSavings::outsideTemperature,
                                 HeatSavings::saving})
            QCOMPARE(text(get<QWidget>(w, name)), QString());
    }

    void fuelCosts_data()
    {
        QTest::addColumn<QStringList>("prices");
        QTest::addColumn<QStringList>("costs");
        // Each cost scales with its own price: electric 1 gives $26.37 (see the overflow test), so
        // 0.1 gives 2.637, shown as $2.64, and 100 gives $2,637.00.
        QTest::newRow("typical prices") << QStringList{"0.1", "1.5", "2.1", "0.012"}
                                        << QStringList{"$2.64", "$1.32", "$2.79", "$1.42"};
        // No prices are typed, so the loop below types nothing and the boxes keep their starting
        // "0".
        QTest::newRow("initial zeros") << QStringList() << QStringList{"$0.00", "$0.00", "$0.00", "$0.00"};
        QTest::newRow("empty boxes") << QStringList{"", "", "", ""}
                                     << QStringList{"$0.00", "$0.00", "$0.00", "$0.00"};
        QTest::newRow("grouped") << QStringList{"100", "0", "1000", "10"}
                                 << QStringList{"$2,637.00", "$0.00", "$1,330.00", "$1,184.00"};
    }
    void fuelCosts()
    {
        QFETCH(QStringList, prices);
        QFETCH(QStringList, costs);
        Program p;
        QWidget* w = p.choose(HeatCost::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(HeatCost::form));
        for (int i = 0; i < prices.size(); ++i)
            type(get<QLineEdit>(w, HeatCost::prices[i]), prices[i]);
        click(get<QPushButton>(w, HeatCost::find));
        // Four costs are always checked, even when the row types fewer than four prices.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(text(get<QLabel>(w, HeatCost::costs[i])), costs[i]);
    }

    void heatCostClearRestoresZeroPrices()
    {
        Program p;
        QWidget* w = p.choose(HeatCost::menuItem);
        QVERIFY(w);
        // Every price box starts at "0"; with all four set to 3, natural gas costs 3 × 118.40 =
        // $355.20, as the grouped row's 10 → $1,184.00 implies.
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(text(get<QLineEdit>(w, HeatCost::prices[i - 1])), QString("0"));
            type(get<QLineEdit>(w, HeatCost::prices[i - 1]), "3");
        }
        click(get<QPushButton>(w, HeatCost::find));
        QCOMPARE(text(get<QLabel>(w, HeatCost::naturalGasCost)), QString("$355.20"));
        click(get<QPushButton>(w, HeatCost::clear));
        // Clear puts each price back to "0", not empty, while the cost labels end empty rather
        // than "$0.00".
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(text(get<QLineEdit>(w, HeatCost::prices[i - 1])), QString("0"));
            QCOMPARE(text(get<QLabel>(w, HeatCost::costs[i - 1])), QString());
        }
    }

    // A price beyond the range of a number stops Find at that fuel: the rows before it are
    // written, that row and the rows after it are empty, and its price box says why. Find
    // again shows the same.
    void overflowingPriceStopsAtItsRow()
    {
        Program p;
        QWidget* w = p.choose(HeatCost::menuItem);
        QVERIFY(w);
        // Find on the starting zero prices, so the form has computed once before the failing runs.
        click(get<QPushButton>(w, HeatCost::find));
        type(get<QLineEdit>(w, HeatCost::electric), "1");
        type(get<QLineEdit>(w, HeatCost::oil), "1");
        // 1.5E308 still fits a double, but times the propane rate (1000 → $1,330.00) it passes the
        // largest double.
        type(get<QLineEdit>(w, HeatCost::propane), "1.5E308");
        type(get<QLineEdit>(w, HeatCost::naturalGas), "1");
        for (int run = 0; run < 2; ++run) {
            click(get<QPushButton>(w, HeatCost::find));
            QCOMPARE(text(get<QLabel>(w, HeatCost::electricCost)), QString("$26.37"));
            QCOMPARE(text(get<QLabel>(w, HeatCost::oilCost)), QString("$0.88"));
            QCOMPARE(text(get<QLabel>(w, HeatCost::propaneCost)), QString());
            QCOMPARE(text(get<QLabel>(w, HeatCost::naturalGasCost)), QString());
            QCOMPARE(get<QLineEdit>(w, HeatCost::propane)->toolTip(), QString("too big for this calculator"));
            // Only the propane box carries the tooltip; the fuels around it have none.
            for (const char* name : {HeatCost::electric, HeatCost::oil, HeatCost::naturalGas})
                QCOMPARE(get<QLineEdit>(w, name)->toolTip(), QString());
        }
    }
};

NUMBRELLA_TEST(HeatTest)
#include "heat_test.moc"
