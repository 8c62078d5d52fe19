// The cost of driving a car and its years-owned help dialog.
#include "support/harness.h"
#include "finance/forms.h"
#include "support/testmain.h"
#include "entry.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPushButton>

using namespace testsupport;

namespace {
// Collects the three result labels as one list, so each test compares every result in a single
// QCOMPARE; empty labels give empty strings.
QStringList results(QWidget* w)
{
    return {text(get<QLabel>(w, AutoCosts::costPerMile)), text(get<QLabel>(w, AutoCosts::fuelCost)),
            text(get<QLabel>(w, AutoCosts::actualCost))};
}

// Finds the years-owned help by scanning the visible top-level widgets for the objectName
// "Dialog". It returns the first match, or null when none is shown or the match is not a QDialog.
QDialog* helpDialog()
{
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == QLatin1String("Dialog") && t->isVisible())
            return qobject_cast<QDialog*>(t);
    return nullptr;
}
} // namespace

// The cost tests enter all seven boxes through fillBoxes in the order of AutoCosts::boxes, then
// read the result labels or the fault of each box.
class AutoCostTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void costs_data()
    {
        // The boxes in the order of AutoCosts::boxes: price, trade-in, miles, maintenance, years, fuel, mpg.
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("expected"); // per mile, fuel, actual
        // Price less trade-in is 25000 - 5000 = 20000, plus 600 x 5 = 3000 upkeep. Fuel is 12000 /
        // 25 = 480 gallons x 3 x 5 years = 7200. The total 30200 over 60000 miles is 0.503, shown
        // as $0.50.
        QTest::newRow("typical") << QStringList{"25000", "5000", "12000", "600", "5", "3", "25"}
                                 << QStringList{"$0.50", "$7,200.00", "$30,200.00"};
        // 23,000 over 45,000 miles is 0.5111...: the actual cost comes from the unrounded rate.
        QTest::newRow("unrounded rate") << QStringList{"25000", "2000", "15000", "0", "3", "0", "30"}
                                        << QStringList{"$0.51", "$0.00", "$23,000.00"};
        // A trade-in above the price is not clamped: 5000 - 11000 = -6000 offsets the 3000 upkeep
        // and the 7200 fuel, giving 4200, or 0.07 a mile over 60000 miles.
        QTest::newRow("trade-in above price") << QStringList{"5000", "11000", "12000", "600", "5", "3", "25"}
                                              << QStringList{"$0.07", "$7,200.00", "$4,200.00"};
    }
    void costs()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, expected);
        Program p;
        QWidget* w = p.choose(AutoCosts::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(AutoCosts::form));
        fillBoxes(w, AutoCosts::boxes, boxes);
        click(get<QPushButton>(w, AutoCosts::find));
        QCOMPARE(results(w), expected);
    }

    // A zero divisor ends Find before any result is written: none of the earlier ones stays,
    // and the box holding the divisor is marked.
    void zeroDivisorMarksItsBox_data()
    {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("reason");
        const QString mpg = QStringLiteral("the miles per gallon must be more than 0");
        // With several divisors missing, only the mpg box is marked; the loop in the test requires
        // every other box to carry no fault.
        QTest::newRow("all empty") << QStringList{"", "", "", "", "", "", ""} << AutoCosts::mpg << mpg;
        QTest::newRow("no mpg") << QStringList{"25000", "5000", "12000", "600", "5", "3", "0"} << AutoCosts::mpg << mpg;
        QTest::newRow("no mpg, no fuel") << QStringList{"25000", "5000", "12000", "600", "5", "", ""} << AutoCosts::mpg
                                         << mpg;
        QTest::newRow("no miles") << QStringList{"25000", "5000", "", "600", "5", "3", "25"} << AutoCosts::miles
                                  << "the miles per year must be more than 0";
        QTest::newRow("no years") << QStringList{"25000", "5000", "12000", "600", "0", "3", "25"} << AutoCosts::years
                                  << "the number of years owned must be more than 0";
    }
    void zeroDivisorMarksItsBox()
    {
        QFETCH(QStringList, boxes);
        QFETCH(QString, box);
        QFETCH(QString, reason);
        Program p;
        QWidget* w = p.open(AutoCosts::form);
        // A first, valid Find fills the results, so empty results after the second Find show that
        // the failed Find cleared them.
        fillBoxes(w, AutoCosts::boxes, {"25000", "5000", "12000", "600", "5", "3", "25"});
        click(get<QPushButton>(w, AutoCosts::find));
        fillBoxes(w, AutoCosts::boxes, boxes);
        click(get<QPushButton>(w, AutoCosts::find));
        QCOMPARE(results(w), (QStringList{"", "", ""}));
        for (const char* name : AutoCosts::boxes)
            QCOMPARE(fault(w, name), name == box ? reason : QString());
    }

    void clearEmptiesEverything()
    {
        Program p;
        QWidget* w = p.open(AutoCosts::form);
        fillBoxes(w, AutoCosts::boxes, {"25000", "5000", "12000", "600", "5", "3", "25"});
        click(get<QPushButton>(w, AutoCosts::find));
        click(get<QPushButton>(w, AutoCosts::clear));
        for (const char* name : AutoCosts::boxes)
            QCOMPARE(text(get<QLineEdit>(w, name)), QString());
        QCOMPARE(results(w), (QStringList{"", "", ""}));
    }

    void yearsHelpIsOneTopLevelDialog()
    {
        Program p;
        QWidget* w = p.open(AutoCosts::form);
        // The work area's sub-windows are counted before the click, so the test can show that the
        // help dialog does not add one.
        const int children = p.main()->workArea()->subWindowList().size();
        click(get<QLabel>(w, AutoCosts::yearsHelp));
        QDialog* d = helpDialog();
        QVERIFY(d);
        QVERIFY(d->isWindow());
        QVERIFY(!d->isModal());
        QCOMPARE(d->windowTitle(), QString("Years Owned Help"));
        QCOMPARE(p.main()->workArea()->subWindowList().size(), children); // not in the work area
        QVERIFY(d->findChild<QLabel*>()->text() == QString("Enter the number of years you expect to own this vehicle."));

        click(get<QLabel>(w, AutoCosts::yearsHelp)); // again: the same dialog
        QCOMPARE(helpDialog(), d);
        // The QPointer turns null once the dialog is deleted. This lets the test see both that
        // closing the calculator leaves the dialog alive and that OK destroys it rather than only
        // hiding it.
        QPointer<QDialog> guard(d);
        click(get<QPushButton>(w, AutoCosts::close)); // closing the calculator leaves the dialog
        QVERIFY(!p.find(AutoCosts::form));
        QVERIFY(guard && guard->isVisible());

        click(get<QPushButton>(d, "OKButton"));
        QVERIFY(!helpDialog());
        QVERIFY(!guard);
    }
};

NUMBRELLA_TEST(AutoCostTest)
#include "auto_costs_test.moc"
