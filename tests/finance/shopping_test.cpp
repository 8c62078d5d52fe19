// Sales tax, price mark-down and remodeling value.
#include "support/harness.h"
#include "finance/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

class SalesTaxTest : public QObject {
    Q_OBJECT
private slots:
    // QTest calls init before each test function and each data row, so every case starts after
    // clearSettings().
    void init() { clearSettings(); }

    void tax_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        // 19.99 x 6% = 1.1994, shown as $1.20, and the total 21.1894 as $21.19; in the empty row
        // both boxes count as 0, giving $0.00 twice.
        QTest::newRow("cents") << "19.99" << "6" << "$1.20" << "$21.19";
        // 1,500 x 7.5% = 112.5, and the total over a thousand gets its group separator.
        QTest::newRow("grouped") << "1500" << "7.5" << "$112.50" << "$1,612.50";
        QTest::newRow("empty") << "" << "" << "$0.00" << "$0.00";
        // The total adds the unrounded tax: 2.125 + 0.125 is $2.25, though the rounded amounts make $2.26.
        QTest::newRow("unrounded tax") << "2.125" << "5.88235294117647" << "$0.13" << "$2.25";
    }
    // Each row also presses Clear, so clearing is checked after every kind of result, the empty
    // one included.
    void tax()
    {
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(QString, tax);
        QFETCH(QString, total);
        Program p;
        QWidget* w = p.choose(SalesTax::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(SalesTax::form));
        type(get<QLineEdit>(w, SalesTax::price), price);
        type(get<QLineEdit>(w, SalesTax::rate), rate);
        click(get<QPushButton>(w, SalesTax::find));
        QCOMPARE(text(get<QLabel>(w, SalesTax::tax)), tax);
        QCOMPARE(text(get<QLabel>(w, SalesTax::total)), total);

        // Clear empties both boxes and both results, unlike the wage forms, whose Clear puts zeros
        // back.
        click(get<QPushButton>(w, SalesTax::clear));
        for (const char* name : {SalesTax::price, SalesTax::rate})
            QCOMPARE(text(get<QLineEdit>(w, name)), QString());
        for (const char* name : {SalesTax::tax, SalesTax::total})
            QCOMPARE(text(get<QLabel>(w, name)), QString());
    }
};

class MarkDownTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void finalCostCases_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("final");
        // 80 less 25% of 80 is $60.00; 150% takes off 120, so the final cost goes below zero to
        // $-40.00 with no mark; 12,500 less 10% is $11,250.00.
        QTest::newRow("quarter off") << "80" << "25" << "$60.00";
        QTest::newRow("more than all of it") << "80" << "150" << "$-40.00";
        QTest::newRow("grouped") << "12500" << "10" << "$11,250.00";
        QTest::newRow("empty") << "" << "" << "$0.00";
    }
    // Each row computes and then clears in one window, so Clear is checked after a negative and an
    // empty result too.
    void finalCostCases()
    {
        QFETCH(QString, price);
        QFETCH(QString, percent);
        QFETCH(QString, final);
        Program p;
        // Opened by form name rather than through the menu, which menuMakesNewWindows shows makes
        // a new window each time.
        QWidget* w = p.open(MarkDown::form);
        type(get<QLineEdit>(w, MarkDown::price), price);
        type(get<QLineEdit>(w, MarkDown::percent), percent);
        click(get<QPushButton>(w, MarkDown::find));
        QCOMPARE(text(get<QLabel>(w, MarkDown::finalCost)), final);
        click(get<QPushButton>(w, MarkDown::clear));
        QCOMPARE(text(get<QLineEdit>(w, MarkDown::price)), QString());
        QCOMPARE(text(get<QLineEdit>(w, MarkDown::percent)), QString());
        QCOMPARE(text(get<QLabel>(w, MarkDown::finalCost)), QString());
    }

    // The menu makes a further window each time, each with its own fields; the side bar has one.
    void menuMakesNewWindows()
    {
        Program p;
        QWidget* first = p.choose(MarkDown::menuItem);
        QWidget* second = p.choose(MarkDown::menuItem);
        QVERIFY(first && second && first != second);
        // childCaptions counts the open windows by title: two after two menu choices.
        QCOMPARE(p.childCaptions().count("Price Mark-Down"), 2);
        type(get<QLineEdit>(first, MarkDown::price), "80");
        type(get<QLineEdit>(first, MarkDown::percent), "25");
        click(get<QPushButton>(first, MarkDown::find));
        QCOMPARE(text(get<QLabel>(first, MarkDown::finalCost)), QString("$60.00"));
        // The second window kept its own empty result: the two share no fields.
        QCOMPARE(text(get<QLabel>(second, MarkDown::finalCost)), QString());
        click(get<QPushButton>(second, MarkDown::close));
        QCOMPARE(p.childCaptions().count("Price Mark-Down"), 1);

        QWidget* bar = p.open(SideBars::shopping);
        // The side bar label is matched by its full text, spaces included.
        click(sideBarLabel(bar, " Price Mark-Down   "));
        QWidget* shared = p.find(MarkDown::form);
        QVERIFY(shared);
        click(sideBarLabel(bar, " Price Mark-Down   "));
        QCOMPARE(p.find(MarkDown::form), shared);
        // The side bar's window is reused by the second click, so the count reaches only two: the
        // first menu window and the side bar's.
        QCOMPARE(p.childCaptions().count("Price Mark-Down"), 2);
    }
};

class RemodelTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void value_data()
    {
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("value");
        // The value is the present value plus the cost times a fraction for the project: 150,000 +
        // 20,000 x 0.87 = $167,400.00 for a major kitchen, then 0.941, 0.74, 0.71, 0.70 and 0.68;
        // empty boxes count as 0.
        QTest::newRow("major kitchen") << "150000"
                                       << "20000" << RemodelingValue::majorKitchen << "Major Kitchen"
                                       << "$167,400.00";
        QTest::newRow("minor kitchen") << "150000"
                                       << "20000" << RemodelingValue::minorKitchen << "Minor Kitchen"
                                       << "$168,820.00";
        QTest::newRow("bathroom") << "150000"
                                  << "20000" << RemodelingValue::bathroom << "Bathroom"
                                  << "$164,800.00";
        QTest::newRow("siding") << "150000"
                                << "20000" << RemodelingValue::replaceSiding << "Replace Siding"
                                << "$164,200.00";
        QTest::newRow("deck") << "150000"
                              << "20000" << RemodelingValue::deckAddition << "Deck Addition"
                              << "$164,000.00";
        QTest::newRow("windows") << "150000"
                                 << "20000" << RemodelingValue::replaceWindows << "Replace Windows"
                                 << "$163,600.00";
        QTest::newRow("empty boxes") << ""
                                     << "" << RemodelingValue::replaceSiding << "Replace Siding"
                                     << "$0.00";
    }
    void value()
    {
        QFETCH(QString, present);
        QFETCH(QString, cost);
        QFETCH(QString, option);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        Program p;
        // Opened through the menu item, so each row also checks that the item leads to this form.
        QWidget* w = p.choose(RemodelingValue::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(RemodelingValue::form));
        type(get<QLineEdit>(w, RemodelingValue::presentValue), present);
        type(get<QLineEdit>(w, RemodelingValue::cost), cost);
        auto* o = get<QRadioButton>(w, option);
        // Each row checks the button's caption too, so a project paired with the wrong option
        // object fails here.
        QCOMPARE(o->text(), caption);
        // No Find is pressed: choosing the project alone brings the value.
        click(o);
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), value);
    }

    // While a project is chosen the value follows the amounts as they are typed; with none
    // chosen (at load, after Clear) typing shows nothing.
    void resultFollowsAmountsWhileAProjectIsChosen()
    {
        Program p;
        QWidget* w = p.open(RemodelingValue::form);
        for (const char* project : RemodelingValue::projects) // nothing chosen at load
            QVERIFY(!get<QRadioButton>(w, project)->isChecked());
        type(get<QLineEdit>(w, RemodelingValue::presentValue), "150000");
        type(get<QLineEdit>(w, RemodelingValue::cost), "20000");
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString());
        click(get<QRadioButton>(w, RemodelingValue::majorKitchen));
        // Choosing a project computes at once from the amounts already typed.
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString("$167,400.00"));
        // Each edit recomputes while a project is chosen: 150,000 + 40,000 x 0.87 = $184,800.00.
        type(get<QLineEdit>(w, RemodelingValue::cost), "40000");
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString("$184,800.00"));
        QTest::keyClick(get<QLineEdit>(w, RemodelingValue::presentValue), Qt::Key_Backspace); // 15000
        // 15,000 + 34,800 = $49,800.00.
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString("$49,800.00"));
        click(get<QRadioButton>(w, RemodelingValue::minorKitchen));
        // Switching project recomputes with the new fraction: 15,000 + 40,000 x 0.941 =
        // $52,640.00.
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString("$52,640.00"));

        // Clear empties both boxes and the value and unchecks every project, which is the load
        // state again.
        click(get<QPushButton>(w, RemodelingValue::clear));
        QCOMPARE(text(get<QLineEdit>(w, RemodelingValue::presentValue)), QString());
        QCOMPARE(text(get<QLineEdit>(w, RemodelingValue::cost)), QString());
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString());
        for (const char* project : RemodelingValue::projects)
            QVERIFY(!get<QRadioButton>(w, project)->isChecked());
        type(get<QLineEdit>(w, RemodelingValue::presentValue), "150000");
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString());
        click(get<QRadioButton>(w, RemodelingValue::minorKitchen));
        QVERIFY(get<QRadioButton>(w, RemodelingValue::minorKitchen)->isChecked());
        // The cost box is still empty after Clear and counts as 0, so the value is the present
        // value alone: $150,000.00.
        QCOMPARE(text(get<QLabel>(w, RemodelingValue::value)), QString("$150,000.00"));
    }
};

NUMBRELLA_TEST(SalesTaxTest)
NUMBRELLA_TEST(MarkDownTest)
NUMBRELLA_TEST(RemodelTest)
#include "shopping_test.moc"
