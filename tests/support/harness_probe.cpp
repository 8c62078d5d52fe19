// Run by harness_test, not on its own: test classes whose lookups fail, to show that a failed
// lookup stops its test function with a message and that the program goes on with the next one.
#include "support/harness.h"
#include "support/testmain.h"

using namespace testsupport;

class StoppingProbe : public QObject {
    Q_OBJECT
private slots:
    void cleanupTestCase() { qInfo("probe: cleanupTestCase ran"); }
    void before() { QVERIFY(true); }
    void missingControl_data()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("first") << 1;
        QTest::newRow("second") << 2;
    }
    void missingControl()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("window"));
        get<QLabel>(&window, QStringLiteral("noSuchLabel"))->setText(QStringLiteral("x"));
        qInfo("probe: went on after a failed lookup");
    }
    void missingSideBarEntry()
    {
        QWidget bar;
        sideBarLabel(&bar, QStringLiteral("No Such Entry"))->clear();
        qInfo("probe: went on after a failed side-bar lookup");
    }
    void after() { QVERIFY(true); }
};

// A class whose last test function stops: the class ends there, the next class runs.
class LastStopsProbe : public QObject {
    Q_OBJECT
private slots:
    void first() { QVERIFY(true); }
    void last() { get<QWidget>(nullptr, QStringLiteral("anything")); }
};

class NextClassProbe : public QObject {
    Q_OBJECT
private slots:
    void runs() { QVERIFY(true); }
};

NUMBRELLA_TEST(StoppingProbe)
NUMBRELLA_TEST(LastStopsProbe)
NUMBRELLA_TEST(NextClassProbe)
#include "harness_probe.moc"
