#include "core/input_fault.h"
#include "outcome.h"
#include "support/testmain.h"

class InputFaultTest : public QObject {
    Q_OBJECT
private slots:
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
