#include "core/input_fault.h"
#include "outcome.h"
#include "support/testmain.h"

class InputFaultTest : public QObject {
    Q_OBJECT
private slots:
    void aStepFailureNamesItsInputAndKeepsItsNumber()
    {
        QCOMPARE(coretest::outcome([] { calc::blameInput(3, [] { return calc::div(1, 0); }); }),
                 QString("input 3, error 11"));
        QCOMPARE(calc::blameInput(3, [] { return calc::add(1, 2); }), 3.0);
    }

    // A fault that an inner step named stands: the outer step does not take it over.
    void anInnerFaultStands()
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
