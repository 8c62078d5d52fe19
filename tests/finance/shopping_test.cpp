// Sales tax, price mark-down and remodeling value.
#include "support/harness.h"
#include "support/testmain.h"

#include <QPushButton>
#include <QRadioButton>

using namespace testsupport;

class SalesTaxTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void tax_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("total");
        QTest::newRow("cents") << "19.99" << "6" << "$1.20" << "$21.19";
        QTest::newRow("grouped") << "1500" << "7.5" << "$112.50" << "$1,612.50";
        QTest::newRow("empty") << "" << "" << "$0.00" << "$0.00";
        // The total adds the unrounded tax: 2.125 + 0.125 is $2.25, though the rounded amounts make $2.26.
        QTest::newRow("unrounded tax") << "2.125" << "5.88235294117647" << "$0.13" << "$2.25";
    }
    void tax()
    {
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(QString, tax);
        QFETCH(QString, total);
        Program p;
        QWidget* w = p.choose("mnuLotus");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("Form1"));
        type(get<QLineEdit>(w, "Text1"), price);
        type(get<QLineEdit>(w, "Text2"), rate);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label5")), tax);
        QCOMPARE(text(get<QLabel>(w, "Label6")), total);

        click(get<QPushButton>(w, "Command3"));
        for (const char* name : {"Text1", "Text2"})
            QCOMPARE(text(get<QLineEdit>(w, name)), QString());
        for (const char* name : {"Label5", "Label6"})
            QCOMPARE(text(get<QLabel>(w, name)), QString());
    }
};

class MarkDownTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void final_cost_data()
    {
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("final");
        QTest::newRow("quarter off") << "80" << "25" << "$60.00";
        QTest::newRow("more than all of it") << "80" << "150" << "$-40.00";
        QTest::newRow("grouped") << "12500" << "10" << "$11,250.00";
        QTest::newRow("empty") << "" << "" << "$0.00";
    }
    void final_cost()
    {
        QFETCH(QString, price);
        QFETCH(QString, percent);
        QFETCH(QString, final);
        Program p;
        QWidget* w = p.open("Form2");
        type(get<QLineEdit>(w, "Text1"), price);
        type(get<QLineEdit>(w, "Text2"), percent);
        click(get<QPushButton>(w, "Command1"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), final);
        click(get<QPushButton>(w, "Command3"));
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString());
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), QString());
        QCOMPARE(text(get<QLabel>(w, "Label3")), QString());
    }

    // The menu makes a further window each time, each with its own fields; the side bar has one.
    void menu_makes_new_windows()
    {
        Program p;
        QWidget* first = p.choose("mnuViewViewer");
        QWidget* second = p.choose("mnuViewViewer");
        QVERIFY(first && second && first != second);
        QCOMPARE(p.childCaptions().count("Price Mark-Down"), 2);
        type(get<QLineEdit>(first, "Text1"), "80");
        type(get<QLineEdit>(first, "Text2"), "25");
        click(get<QPushButton>(first, "Command1"));
        QCOMPARE(text(get<QLabel>(first, "Label3")), QString("$60.00"));
        QCOMPARE(text(get<QLabel>(second, "Label3")), QString());
        click(get<QPushButton>(second, "Command2"));
        QCOMPARE(p.childCaptions().count("Price Mark-Down"), 1);

        QWidget* bar = p.open("Shop");
        click(sideBarLabel(bar, " Price Mark-Down   "));
        QWidget* shared = p.find("Form2");
        QVERIFY(shared);
        click(sideBarLabel(bar, " Price Mark-Down   "));
        QCOMPARE(p.find("Form2"), shared);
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
        QTest::newRow("major kitchen") << "150000" << "20000" << "Option1" << "Major Kitchen" << "$167,400.00";
        QTest::newRow("minor kitchen") << "150000" << "20000" << "Option2" << "Minor Kitchen" << "$168,820.00";
        QTest::newRow("bathroom") << "150000" << "20000" << "Option3" << "Bathroom" << "$164,800.00";
        QTest::newRow("siding") << "150000" << "20000" << "Option4" << "Replace Siding" << "$164,200.00";
        QTest::newRow("deck") << "150000" << "20000" << "Option5" << "Deck Addition" << "$164,000.00";
        QTest::newRow("windows") << "150000" << "20000" << "Option6" << "Replace Windows" << "$163,600.00";
        QTest::newRow("empty boxes") << "" << "" << "Option4" << "Replace Siding" << "$0.00";
    }
    void value()
    {
        QFETCH(QString, present);
        QFETCH(QString, cost);
        QFETCH(QString, option);
        QFETCH(QString, caption);
        QFETCH(QString, value);
        Program p;
        QWidget* w = p.choose("mnuValue");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("Form3"));
        type(get<QLineEdit>(w, "Text1"), present);
        type(get<QLineEdit>(w, "Text2"), cost);
        auto* o = get<QRadioButton>(w, option);
        QCOMPARE(o->text(), caption);
        click(o);
        QCOMPARE(text(get<QLabel>(w, "Label1")), value);
    }

    // While a project is chosen the value follows the amounts as they are typed; with none
    // chosen (at load, after Clear) typing shows nothing.
    void result_follows_amounts_while_a_project_is_chosen()
    {
        Program p;
        QWidget* w = p.open("Form3");
        for (int i = 1; i <= 6; ++i) // nothing chosen at load
            QVERIFY(!get<QRadioButton>(w, QStringLiteral("Option%1").arg(i))->isChecked());
        type(get<QLineEdit>(w, "Text1"), "150000");
        type(get<QLineEdit>(w, "Text2"), "20000");
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString());
        click(get<QRadioButton>(w, "Option1"));
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString("$167,400.00"));
        type(get<QLineEdit>(w, "Text2"), "40000");
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString("$184,800.00"));
        QTest::keyClick(get<QLineEdit>(w, "Text1"), Qt::Key_Backspace); // 15000
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString("$49,800.00"));
        click(get<QRadioButton>(w, "Option2"));
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString("$52,640.00"));

        click(get<QPushButton>(w, "Command2"));
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), QString());
        QCOMPARE(text(get<QLineEdit>(w, "Text2")), QString());
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString());
        for (int i = 1; i <= 6; ++i)
            QVERIFY(!get<QRadioButton>(w, QStringLiteral("Option%1").arg(i))->isChecked());
        type(get<QLineEdit>(w, "Text1"), "150000");
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString());
        click(get<QRadioButton>(w, "Option2"));
        QVERIFY(get<QRadioButton>(w, "Option2")->isChecked());
        QCOMPARE(text(get<QLabel>(w, "Label1")), QString("$150,000.00"));
    }
};

NUMBRELLA_TEST(SalesTaxTest)
NUMBRELLA_TEST(MarkDownTest)
NUMBRELLA_TEST(RemodelTest)
#include "shopping_test.moc"
