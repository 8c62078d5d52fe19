/*
 * Checks the home-energy formulas of core against worked figures: heating savings and heating cost
 * per fuel, an electric bill read from five meter dials, an appliance's monthly cost, an air
 * conditioner size for a floor area, and an attic insulation factor. Each case is a data-driven
 * QTest row fed to one formula. Doubles are compared either with qFuzzyCompare over an offset or
 * after rounding to whole cents. The BeyondANumber tests push one step of a formula past the
 * double range and expect coretest::outcome to report error 6.
 */
#include "core/air_conditioner.h"
#include "core/appliance_cost.h"
#include "core/attic_insulation.h"
#include "core/electric_bill.h"
#include "core/heat_cost.h"
#include "core/heat_savings.h"
#include "core/input_fault.h"
#include "outcome.h"
#include "support/testmain.h"

#include <array>
#include <cfloat>
#include <cmath>

using namespace calc;
using coretest::outcome;

class EnergyFormulasTest : public QObject {
    Q_OBJECT
private slots:
    void heatSaving_data()
    {
        QTest::addColumn<double>("normal");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("outside");
        QTest::addColumn<double>("percent");
        QTest::newRow("mild winter") << 70.0 << 65.0 << 30.0 << 14.5;
        QTest::newRow("below zero outside") << 68.0 << 60.0 << -10.0 << 8.7;
        // A lower setting above the normal one gives a negative saving, -7 here. The next row
        // still shows a saving of 8 when nothing is lowered.
        QTest::newRow("lower above normal") << 65.0 << 70.0 << 0.0 << -7.0;
        QTest::newRow("nothing lowered, freezing") << 65.0 << 65.0 << 32.0 << 8.0;
    }
    void heatSaving()
    {
        QFETCH(double, normal);
        QFETCH(double, lower);
        QFETCH(double, outside);
        QFETCH(double, percent);
        // qFuzzyCompare is relative and cannot pass near zero. Adding 1000 to both sides makes it
        // a tolerance of about a billionth on the percentage, which also covers the negative row.
        QVERIFY(qFuzzyCompare(heatSavingPercent(normal, lower, outside) + 1000, percent + 1000));
    }

    void heatCostPerFuel_data()
    {
        QTest::addColumn<int>("fuel");
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("cost");
        // Each row pairs one price with its cost. For oil, 1.5 → 1.32 is 0.88 times the price, the
        // same factor heatCostOverflows checks at 1.6E308.
        QTest::newRow("electric at 0.1") << int(Fuel::Electric) << 0.1 << 2.637;
        QTest::newRow("oil at 1.5") << int(Fuel::Oil) << 1.5 << 1.32;
        QTest::newRow("propane at 2.1") << int(Fuel::Propane) << 2.1 << 2.793;
        QTest::newRow("natural gas at 0.012") << int(Fuel::NaturalGas) << 0.012 << 1.4208;
        QTest::newRow("free") << int(Fuel::Oil) << 0.0 << 0.0;
    }
    void heatCostPerFuel()
    {
        QFETCH(int, fuel);
        QFETCH(double, price);
        QFETCH(double, cost);
        // The +1 offset lets the free row, whose cost is 0, pass the relative qFuzzyCompare.
        QVERIFY(qFuzzyCompare(heatCost(Fuel(fuel), price) + 1, cost + 1));
    }

    void heatCostOverflows()
    {
        // The same huge price overflows for natural gas, whose cost exceeds its price (0.012 →
        // 1.4208). It fits for oil, whose 0.88 factor shrinks it.
        QVERIFY_THROWS_EXCEPTION(calc::CalcError, heatCost(Fuel::NaturalGas, 1.6E308));
        QCOMPARE(heatCost(Fuel::Oil, 1.6E308), 1.6E308 * 0.88);
    }

    void electricBillCases_data()
    {
        using Dials = std::array<double, 5>;
        QTest::addColumn<Dials>("current");
        QTest::addColumn<Dials>("previous");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("cost");
        // The dials weigh 10000, 1000, 100, 10 and 1: 12345 - 11987 = 358 units, and 358 × 0.085 =
        // 30.43.
        QTest::newRow("worked example") << Dials{1, 2, 3, 4, 5} << Dials{1, 1, 9, 8, 7} << 0.085 << 30.43;
        QTest::newRow("previous above current") << Dials{1, 2, 3, 4, 5} << Dials{1, 2, 3, 6, 1} << 0.1 << -1.6;
        // There is no wraparound past 99999: 12 - 99990 = -99978, and times 0.1 that gives
        // -9997.8.
        QTest::newRow("meter passed 99999") << Dials{0, 0, 0, 1, 2} << Dials{9, 9, 9, 9, 0} << 0.1 << -9997.8;
        // A dial is not limited to one digit: 12 on the thousands dial reads as 12000.
        QTest::newRow("a dial holds more than a digit") << Dials{0, 12, 0, 0, 0} << Dials{} << 1.0 << 12000.0;
        QTest::newRow("decimal on a dial") << Dials{0, 0, 2.5, 0, 0} << Dials{} << 1.0 << 250.0;
        QTest::newRow("nothing read") << Dials{} << Dials{} << 0.0 << 0.0;
    }
    void electricBillCases()
    {
        using Dials = std::array<double, 5>;
        QFETCH(Dials, current);
        QFETCH(Dials, previous);
        QFETCH(double, rate);
        QFETCH(double, cost);
        // Rounding both sides to whole cents compares the bill to the cent without relying on
        // binary exactness.
        QCOMPARE(qRound64(electricBill(current, previous, rate) * 100), qRound64(cost * 100));
    }

    // Every step of the bill too big for a number raises error 6; the window marks the box.
    void electricBillBeyondANumber_data()
    {
        using Dials = std::array<double, 5>;
        QTest::addColumn<Dials>("current");
        QTest::addColumn<Dials>("previous");
        QTest::addColumn<double>("rate");
        const Dials worked{1, 2, 3, 4, 5}, before{1, 1, 9, 8, 7};
        QTest::newRow("rate") << worked << before << 1E307;
        QTest::newRow("ten-thousands dial times its place") << Dials{1E308, 2, 3, 4, 5} << before << 0.1;
        QTest::newRow("units dial times the rate") << Dials{1, 2, 3, 4, 1E308} << before << 10.0;
        // Each weighted dial fits (1E308 and 1.7E308), but their sum passes the largest double.
        // The error is raised even though the rate is 0.
        QTest::newRow("reading sum") << Dials{1E304, 1.7E305, 0, 0, 0} << before << 0.0;
        // 1.5E308 minus -1.5E308 is 3E308: the readings fit, the usage does not.
        QTest::newRow("usage") << Dials{0, 0, 0, 0, 1.5E308} << Dials{0, 0, 0, 0, -1.5E308} << 1.0;
        QTest::newRow("previous dial") << worked << Dials{0, 0, 0, 1E308, 0} << 1.0;
    }
    void electricBillBeyondANumber()
    {
        using Dials = std::array<double, 5>;
        QFETCH(Dials, current);
        QFETCH(Dials, previous);
        QFETCH(double, rate);
        QCOMPARE(outcome([&] { electricBill(current, previous, rate); }), QString("error 6"));
    }

    void applianceCost_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("cost");
        // The rows fit the price spread over 180 months plus watts × hours / 1000 × rate. Here
        // 900/180 = 5 and 1566 × 200 / 1000 × 0.1 = 31.32, which give 36.32.
        QTest::newRow("air conditioner") << 900.0 << 1566.0 << 0.1 << 200.0 << 36.32;
        QTest::newRow("refrigerator") << 1200.0 << 326.0 << 0.12 << 720.0 << 34.83;
        QTest::newRow("price alone, over 180 months") << 90.0 << 0.0 << 0.0 << 0.0 << 0.5;
        QTest::newRow("running alone") << 0.0 << 12200.0 << 0.15 << 720.0 << 1317.6;
    }
    void applianceCost()
    {
        QFETCH(double, price);
        QFETCH(double, watts);
        QFETCH(double, rate);
        QFETCH(double, hours);
        QFETCH(double, cost);
        // The refrigerator's 6.6667 + 28.1664 = 34.8331 rounds to 34.83 here.
        QCOMPARE(qRound64(applianceMonthlyCost(price, watts, rate, hours) * 100), qRound64(cost * 100));
    }

    void applianceCostBeyondANumber_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("watts");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("hours");
        QTest::newRow("energy charge") << 900.0 << 1566.0 << 1E306 << 200.0;
        QTest::newRow("wattage times hours") << 900.0 << 1E308 << 0.1 << 10000.0;
        QTest::newRow("hours times wattage") << 900.0 << 2000.0 << 0.1 << 1E308;
        QTest::newRow("hours run up the energy charge") << 900.0 << 1000.0 << 10.0 << 1E308;
        QTest::newRow("price beside the energy") << DBL_MAX << 1.79E308 << 1.0 << 1000.0;
        // HUGE_VAL is infinity, so an infinite price is refused with error 6 too, not passed on as
        // an infinite cost.
        QTest::newRow("price beyond a number") << HUGE_VAL << 1000.0 << 0.1 << 100.0;
    }
    void applianceCostBeyondANumber()
    {
        QFETCH(double, price);
        QFETCH(double, watts);
        QFETCH(double, rate);
        QFETCH(double, hours);
        QCOMPARE(outcome([&] { applianceMonthlyCost(price, watts, rate, hours); }), QString("error 6"));
    }

    void airConditioner_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("btu");
        // The size follows the area width × length. It is 6000 up to 299 and for a negative area,
        // 12000 from 299.5 through 500.8, then 24 per square unit, so 501 gives 12024 and 2000
        // gives 48000.
        QTest::newRow("299") << 13.0 << 23.0 << 6000.0;
        QTest::newRow("negative area") << -10.0 << 40.0 << 6000.0;
        QTest::newRow("299.5 gets the middle size") << 1.0 << 299.5 << 12000.0;
        QTest::newRow("300") << 15.0 << 20.0 << 12000.0;
        QTest::newRow("500") << 20.0 << 25.0 << 12000.0;
        QTest::newRow("500.8 keeps the middle size") << 20.0 << 25.04 << 12000.0;
        QTest::newRow("501") << 1.0 << 501.0 << 12024.0;
        QTest::newRow("2000") << 40.0 << 50.0 << 48000.0;
    }
    void airConditioner()
    {
        QFETCH(double, width);
        QFETCH(double, length);
        QFETCH(double, btu);
        QCOMPARE(airConditionerBtu(width, length), btu);
    }

    void airConditionerBeyondANumber()
    {
        QCOMPARE(outcome([] { airConditionerBtu(1E200, 1E300); }), QString("error 6"));
        // 1E300 × 1E8 = 1E308 is still a finite area, so this case fails at the size step.
        QCOMPARE(outcome([] { airConditionerBtu(1E300, 1E8); }), QString("error 6"));
        QCOMPARE(outcome([] { airConditionerBtu(1E160, 1E160); }), QString("error 6"));
        // The area fits a number, the size for it does not.
        QCOMPARE(outcome([] { airConditionerBtu(1E307, 10); }), QString("error 6"));
    }

    void atticFactor_data()
    {
        QTest::addColumn<int>("existing");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("factor");
        // The factor comes back as text, and order matters: R13 + R19 gives 2.4, but R19 + R13
        // gives 1.7.
        QTest::newRow("none + R11") << int(Insulation::None) << int(Insulation::R11) << "3";
        QTest::newRow("none + R22") << int(Insulation::None) << int(Insulation::R22) << "7";
        QTest::newRow("R11 + R13") << int(Insulation::R11) << int(Insulation::R13) << "2.2";
        QTest::newRow("R13 + R19") << int(Insulation::R13) << int(Insulation::R19) << "2.4";
        QTest::newRow("R19 + R13") << int(Insulation::R19) << int(Insulation::R13) << "1.7";
        QTest::newRow("R22 + R22") << int(Insulation::R22) << int(Insulation::R22) << "2";
        // Adding nothing yields the empty text rather than a factor.
        QTest::newRow("nothing added") << int(Insulation::R13) << int(Insulation::None) << "";
    }
    void atticFactor()
    {
        QFETCH(int, existing);
        QFETCH(int, added);
        QFETCH(QString, factor);
        QCOMPARE(atticInsulationFactor(Insulation(existing), Insulation(added)), factor);
    }
};

NUMBRELLA_TEST(EnergyFormulasTest)
#include "energy_formulas_test.moc"

