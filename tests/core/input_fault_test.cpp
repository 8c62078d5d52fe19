#include "core/input_fault.h"
#include "outcome.h"
#include "support/testmain.h"

#include <cmath>

class InputFaultTest : public QObject {
    Q_OBJECT
private slots:
    void largest_share_data()
    {
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<double>("third");
        QTest::addColumn<int>("input");
        QTest::newRow("largest") << 1.0 << 5.0 << 3.0 << 1;
        QTest::newRow("by size, not sign") << 1.0 << 5.0 << -7.0 << 2;
        QTest::newRow("first of equal ones") << 4.0 << -4.0 << 4.0 << 0;
        QTest::newRow("not a number counts as largest") << 1E308 << std::nan("") << -1E308 << 1;
        QTest::newRow("infinity before not a number") << std::nan("") << HUGE_VAL << 1.0 << 0;
    }
    void largest_share()
    {
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(double, third);
        QFETCH(int, input);
        QCOMPARE(calc::largestInput({{0, first}, {1, second}, {2, third}}), input);
    }

    void a_step_failure_names_its_input_and_keeps_its_number()
    {
        QCOMPARE(coretest::outcome([] { calc::blameInput(3, [] { return calc::div(1, 0); }); }),
                 QString("input 3, error 11"));
        QCOMPARE(calc::blameInput(3, [] { return calc::add(1, 2); }), 3.0);
    }

    // A fault that an inner step named stands: the outer step does not take it over.
    void an_inner_fault_stands()
    {
        QCOMPARE(coretest::outcome([] {
                     calc::blameInput(0, [] { return calc::blameInput(2, [] { return calc::mul(1E308, 10); }); });
                 }),
                 QString("input 2, error 6"));
    }
};

NUMBRELLA_TEST(InputFaultTest)
#include "input_fault_test.moc"

using namespace calc;
