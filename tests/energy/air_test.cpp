/*
 * Drives the air conditioner sizing window through the program's menu, as a user would: it types a
 * room's width and length, presses Find and reads the size label. The data-driven case fixes the
 * size bands and the rounding. A second case checks what happens when the area overflows, and that
 * Clear empties both boxes and the result. Settings are cleared before each case, so nothing typed
 * in one case carries over to the next.
 */
#include "support/harness.h"
#include "energy/forms.h"
#include "support/testmain.h"

#include <QPushButton>

using namespace testsupport;

class AirTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void size_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("shown");
        // The rows pin the bands. Anything below 300 square feet gives 6,000, negative areas
        // included (-10 by 40 is -400). 299.5 already gives 12,000, as does everything up to
        // 500.8. From 501 on, each square foot counts 24: 501 gives 12,024 and 600 gives 14,400.
        // 600.03 times 24 is 14,400.72, which is shown rounded as 14,401.
        QTest::newRow("both empty") << "" << "" << "6,000 b.t.u.";
        QTest::newRow("13 by 23 (299)") << "13" << "23" << "6,000 b.t.u.";
        QTest::newRow("negative area") << "-10" << "40" << "6,000 b.t.u.";
        QTest::newRow("299.5") << "1" << "299.5" << "12,000 b.t.u.";
        QTest::newRow("15 by 20 (300)") << "15" << "20" << "12,000 b.t.u.";
        QTest::newRow("20 by 25 (500)") << "20" << "25" << "12,000 b.t.u.";
        QTest::newRow("20 by 25.04 (500.8)") << "20" << "25.04" << "12,000 b.t.u.";
        QTest::newRow("501") << "1" << "501" << "12,024 b.t.u.";
        QTest::newRow("20 by 30 (600)") << "20" << "30" << "14,400 b.t.u.";
        QTest::newRow("40 by 50 (2000)") << "40" << "50" << "48,000 b.t.u.";
        QTest::newRow("rounded to whole b.t.u.") << "1" << "600.03" << "14,401 b.t.u.";
    }
    void size()
    {
        QFETCH(QString, width);
        QFETCH(QString, length);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.choose(AirConditioner::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(AirConditioner::form));
        type(get<QLineEdit>(w, AirConditioner::width), width);
        type(get<QLineEdit>(w, AirConditioner::length), length);
        click(get<QPushButton>(w, AirConditioner::find));
        QCOMPARE(text(get<QLabel>(w, AirConditioner::size)), shown);
    }

    void clearAndOverflow()
    {
        Program p;
        QWidget* w = p.choose(AirConditioner::menuItem);
        QVERIFY(w);
        type(get<QLineEdit>(w, AirConditioner::width), "20");
        type(get<QLineEdit>(w, AirConditioner::length), "30");
        click(get<QPushButton>(w, AirConditioner::find));
        QCOMPARE(text(get<QLabel>(w, AirConditioner::size)), QString("14,400 b.t.u."));
        // An area beyond the range of a number clears the result and marks the larger side.
        type(get<QLineEdit>(w, AirConditioner::width), "1E200");
        type(get<QLineEdit>(w, AirConditioner::length), "1E300");
        click(get<QPushButton>(w, AirConditioner::find));
        QCOMPARE(text(get<QLabel>(w, AirConditioner::size)), QString());
        QCOMPARE(get<QLineEdit>(w, AirConditioner::length)->toolTip(), QString("too big for this calculator"));
        QCOMPARE(get<QLineEdit>(w, AirConditioner::width)->toolTip(), QString());

        // Clear must also empty the result label, not only the two boxes.
        click(get<QPushButton>(w, AirConditioner::clear));
        for (const char* name : {AirConditioner::width, AirConditioner::length, AirConditioner::size})
            QCOMPARE(text(get<QWidget>(w, name)), QString());
    }
};

NUMBRELLA_TEST(AirTest)
#include "air_test.moc"
