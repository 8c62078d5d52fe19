/*
 * Tests the appliance running-cost window and the wattage list it opens. Each case opens the
 * calculator from the menu, fills its four boxes, and presses Find, Clear or Close. Clicking the
 * Table label opens the list as a separate window, and choosing a radio button there writes a
 * wattage back into the calculator and closes the list. The cases also check where the windows
 * sit, which of them can be closed from the title bar, and that the list survives the calculator
 * and can reopen it.
 */
#include "support/harness.h"
#include "energy/forms.h"
#include "support/testmain.h"

#include <QPushButton>

#include "common/ui.h"

#include <QRadioButton>

using namespace testsupport;

namespace {

// Opens the calculator from the menu. It returns null when no window opens or when some other form
// opens, so the caller's QVERIFY fails at once instead of a later lookup failing.
QWidget* openAppliance(Program& p)
{
    QWidget* w = p.choose(ApplianceCost::menuItem);
    if (w && w->objectName() != QLatin1String(ApplianceCost::form))
        return nullptr;
    return w;
}

// Clicks "Table" and returns the wattage list.
QWidget* openTable(Program& p, QWidget* appliance)
{
    // The Table control is a label, so clicking it is what opens the list. The list is then looked
    // up by its name rather than taken from the click.
    click(get<QLabel>(appliance, ApplianceCost::table));
    return p.find(QString(WattageTable::form));
}

} // namespace

class ApplianceTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void find_data()
    {
        QTest::addColumn<QString>("price");
        // The column is named by WattageTable::form, whose value is "watts", and QFETCH in find
        // reads the column by that name, so the constant and the fetched name must stay equal.
        QTest::addColumn<QString>(WattageTable::form);
        QTest::addColumn<QString>("charge");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("cost");
        // Every row agrees with price / 180 + watts × hours / 1000 × charge. Here 900/180 = 5 and
        // 1566×200/1000×0.1 = 31.32, giving $36.32. The price-only row is 90/180 = $0.50, and a
        // non-numeric price drops the 5, leaving $31.32. The grouped row checks the thousands
        // separator.
        QTest::newRow("air conditioner") << "900" << "1566" << "0.1" << "200" << "$36.32";
        QTest::newRow("refrigerator") << "1200" << "326" << "0.12" << "720" << "$34.83";
        QTest::newRow("all empty") << "" << "" << "" << "" << "$0.00";
        QTest::newRow("price only") << "90" << "" << "" << "" << "$0.50";
        QTest::newRow("grouped") << "" << "12200" << "0.15" << "720" << "$1,317.60";
        QTest::newRow("non-numeric reads as 0") << "n/a" << "1566" << "0.1" << "200" << "$31.32";
    }
    void find()
    {
        QFETCH(QString, price);
        QFETCH(QString, watts);
        QFETCH(QString, charge);
        QFETCH(QString, hours);
        QFETCH(QString, cost);
        Program p;
        QWidget* w = openAppliance(p);
        QVERIFY(w);
        type(get<QLineEdit>(w, ApplianceCost::price), price);
        type(get<QLineEdit>(w, ApplianceCost::wattage), watts);
        type(get<QLineEdit>(w, ApplianceCost::energyCharge), charge);
        type(get<QLineEdit>(w, ApplianceCost::hoursPerMonth), hours);
        click(get<QPushButton>(w, ApplianceCost::find));
        QCOMPARE(text(get<QLabel>(w, ApplianceCost::cost)), cost);
    }

    void clearEmptiesTheBoxesAndTheResult()
    {
        Program p;
        QWidget* w = openAppliance(p);
        QVERIFY(w);
        for (const char* name :
             {ApplianceCost::price, ApplianceCost::wattage, ApplianceCost::energyCharge, ApplianceCost::hoursPerMonth})
            type(get<QLineEdit>(w, name), "5");
        click(get<QPushButton>(w, ApplianceCost::find));
        click(get<QPushButton>(w, ApplianceCost::clear));
        for (const char* name : {ApplianceCost::price, ApplianceCost::wattage, ApplianceCost::energyCharge,
                                 ApplianceCost::hoursPerMonth, ApplianceCost::cost})
            QCOMPARE(text(get<QWidget>(w, name)), QString());
    }

    void tableChoice_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("caption");
        // Same column naming as in find_data: fetching watts depends on this constant's value.
        QTest::addColumn<QString>(WattageTable::form);
        QTest::addColumn<bool>("leftColumn");
        QTest::addColumn<int>("row");
        // The order follows the list on screen: the first ten options fill the left column top to
        // bottom, the next ten fill the right column, and rows count from 1.
        const struct {
            const char *option, *caption, *watts;
            bool left;
            int row;
        } rows[] = {
            {WattageTable::appliances[0], "Air Conditioner", "1566", true, 1},
            {WattageTable::appliances[1], "Broiler", "1436", true, 2},
            {WattageTable::appliances[2], "Blender", "350", true, 3},
            {WattageTable::appliances[3], "Electric Dryer", "4856", true, 4},
            {WattageTable::appliances[4], "Coffee Pot", "894", true, 5},
            {WattageTable::appliances[5], "Dish Washer", "1200", true, 6},
            {WattageTable::appliances[6], "Drill", "250", true, 7},
            {WattageTable::appliances[7], "Fan", "400", true, 8},
            {WattageTable::appliances[8], "Garbage disposal", "445", true, 9},
            {WattageTable::appliances[9], "Range", "12200", true, 10},
            {WattageTable::appliances[10], "Iron", "1088", false, 1},
            {WattageTable::appliances[11], "Refrigerator", "326", false, 2},
            {WattageTable::appliances[12], "Refrigerator-frostless", "615", false, 3},
            {WattageTable::appliances[13], "Skill Saw", "1000", false, 4},
            {WattageTable::appliances[14], "Television", "335", false, 5},
            {WattageTable::appliances[15], "Toaster", "1146", false, 6},
            {WattageTable::appliances[16], "Vacuum Cleaner", "630", false, 7},
            {WattageTable::appliances[17], "Washing Machine", "512", false, 8},
            {WattageTable::appliances[18], "Water Heater", "4474", false, 9},
            {WattageTable::appliances[19], "Water Pump", "460", false, 10},
        };
        for (const auto& r : rows)
            QTest::newRow(r.caption) << r.option << r.caption << r.watts << r.left << r.row;
    }
    // Each appliance stands in its column and row, and choosing it writes its wattage over
    // what was typed and closes the list. It computes nothing, and the cost shown, which
    // belonged to the wattage typed before, goes.
    void tableChoice()
    {
        QFETCH(QString, option);
        QFETCH(QString, caption);
        QFETCH(QString, watts);
        QFETCH(bool, leftColumn);
        QFETCH(int, row);
        Program p;
        QWidget* w = openAppliance(p);
        QVERIFY(w);
        // A price of 180 with no charge or hours yields exactly $1.00 whatever the wattage, so the
        // same figure is expected again after the wattage is replaced.
        type(get<QLineEdit>(w, ApplianceCost::price), "180");
        type(get<QLineEdit>(w, ApplianceCost::wattage), "999");
        click(get<QPushButton>(w, ApplianceCost::find));
        QCOMPARE(text(get<QLabel>(w, ApplianceCost::cost)), QString("$1.00"));

        QWidget* list = openTable(p, w);
        QVERIFY(list);
        auto* o = get<QRadioButton>(list, option);
        QCOMPARE(o->text(), caption);
        QVERIFY(!o->isChecked());
        // Column and row: the left column lies left of the right one, rows go down by one step.
        auto* first = get<QRadioButton>(list, leftColumn ? WattageTable::appliances[0] : WattageTable::appliances[10]);
        auto* other = get<QRadioButton>(list, leftColumn ? WattageTable::appliances[10] : WattageTable::appliances[0]);
        QCOMPARE(o->x(), first->x());
        QVERIFY(leftColumn ? o->x() < other->x() : o->x() > other->x());
        // Row 1 must share the first option's y; any later row must lie strictly below it.
        QVERIFY(o->y() > first->y() || row == 1);
        QCOMPARE(o->y() == first->y(), row == 1);

        click(o);
        QCOMPARE(text(get<QLineEdit>(w, ApplianceCost::wattage)), watts);
        QCOMPARE(text(get<QLineEdit>(w, ApplianceCost::price)), QString("180"));
        QCOMPARE(text(get<QLabel>(w, ApplianceCost::cost)), QString());
        QVERIFY(!p.find(QString(WattageTable::form)));
        click(get<QPushButton>(w, ApplianceCost::find));
        QCOMPARE(text(get<QLabel>(w, ApplianceCost::cost)), QString("$1.00"));
    }

    void theListOpensWithNoApplianceChosen()
    {
        Program p;
        QWidget* w = openAppliance(p);
        QVERIFY(w);
        QWidget* list = openTable(p, w);
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QString("Wattage for Common Appliances"));
        // Position and window flags are checked on each form's parent widget rather than on the
        // form itself.
        QCOMPARE(list->parentWidget()->pos(), QPoint(ui::px(2600), ui::px(300)));
        // The list can be closed from its title bar; the calculator cannot.
        QVERIFY(list->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w->parentWidget()->windowFlags() & Qt::WindowCloseButtonHint));

        // Collects the objectNames of every checked option, so the test can require that exactly
        // one is checked.
        auto checkedOptions = [&] {
            QStringList out;
            for (QRadioButton* o : list->findChildren<QRadioButton*>())
                if (o->isChecked())
                    out << o->objectName();
            return out;
        };
        // The option checked on opening is the extra option mine, not any appliance. It is placed
        // outside the list's rectangle, so the user never sees it and no appliance appears chosen.
        QCOMPARE(checkedOptions(), QStringList{WattageTable::mine});
        QVERIFY(!list->rect().intersects(get<QRadioButton>(list, WattageTable::mine)->geometry()));

        // Choosing Fan closes the list; reopening must show mine checked again rather than
        // remembering Fan.
        click(get<QRadioButton>(list, WattageTable::appliances[7]));
        list = openTable(p, w);
        QVERIFY(list);
        QCOMPARE(checkedOptions(), QStringList{WattageTable::mine});
    }

    // The list outlives the calculator: a choice opens it again, empty but for the wattage.
    void rangeReopensAClosedCalculator()
    {
        Program p;
        QWidget* w = openAppliance(p);
        QVERIFY(w);
        type(get<QLineEdit>(w, ApplianceCost::price), "500");
        QVERIFY(openTable(p, w));
        // Closing the calculator must leave the list open and findable.
        click(get<QPushButton>(w, ApplianceCost::close));
        QVERIFY(!p.find(QString(ApplianceCost::form)));
        QWidget* list = p.find(QString(WattageTable::form));
        QVERIFY(list);

        // Choosing Range (index 9, "12200") brings back a fresh calculator. The price 500 typed
        // before is gone, only the wattage is filled, the list closes, and the new window sits at
        // x = px(2400).
        click(get<QRadioButton>(list, WattageTable::appliances[9]));
        QWidget* again = p.find(QString(ApplianceCost::form));
        QVERIFY(again);
        QCOMPARE(text(get<QLineEdit>(again, ApplianceCost::wattage)), QString("12200"));
        for (const char* name :
             {ApplianceCost::price, ApplianceCost::energyCharge, ApplianceCost::hoursPerMonth, ApplianceCost::cost})
            QCOMPARE(text(get<QWidget>(again, name)), QString());
        QVERIFY(!p.find(QString(WattageTable::form)));
        QCOMPARE(again->parentWidget()->pos().x(), ui::px(2400));
    }
};

NUMBRELLA_TEST(ApplianceTest)
#include "appliance_test.moc"
