// Percentages: "part is percent % of whole" solved for each number, and the argument a failing
// division names.
#include "core/failure.h"
#include "core/input_fault.h"
#include "core/percentages.h"
#include "outcome.h"
#include "support/testmain.h"

#include <functional>

using Formula = std::function<double(double, double)>;
// Registering Formula lets a std::function be a QTest column type, for both addColumn and QFETCH.
Q_DECLARE_METATYPE(Formula)

namespace {
// Holding each calc function as a Formula lets rows carry whichever one they test in the same
// column.
const Formula percentOf = calc::percentOf;
const Formula partOf = calc::partOf;
const Formula wholeOf = calc::wholeOf;
} // namespace

class PercentagesTest : public QObject {
    Q_OBJECT
private slots:
    // The argument order differs between functions: percentOf(part, whole), partOf(whole, percent)
    // and wholeOf(part, percent). For example percentOf(25, 200) gives 12.5, and partOf(200, 12.5)
    // gives 25.
    void solve_data()
    {
        QTest::addColumn<Formula>("formula");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("result");
        QTest::newRow("percent of 25 in 200") << percentOf << 25.0 << 200.0 << 12.5;
        QTest::newRow("part: 12.5 % of 200") << partOf << 200.0 << 12.5 << 25.0;
        QTest::newRow("whole: 25 is 12.5 %") << wholeOf << 25.0 << 12.5 << 200.0;
        // The order of the steps shows in the last digit: 100 x (1 / 3), 3 / 100 x 33.3.
        QTest::newRow("percent, divided first") << percentOf << 1.0 << 3.0 << 33.333333333333329;
        QTest::newRow("part, divided first") << partOf << 3.0 << 33.3 << 0.99899999999999989;
        QTest::newRow("whole of 1 at 33.3 %") << wholeOf << 1.0 << 33.3 << 3.0030030030030033;
        QTest::newRow("negative percent") << wholeOf << 10.0 << -50.0 << -20.0;
        QTest::newRow("part of nothing") << partOf << 0.0 << 50.0 << 0.0;
    }
    void solve()
    {
        QFETCH(Formula, formula);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, result);
        QCOMPARE(formula(a, b), result);
    }

    // A division by 0 (0 / 0 included) and a quotient beyond a double name the divisor, the
    // second argument; a later step beyond a double names no argument.
    void failures_data()
    {
        // The expected outcome is rebuilt in the text form that coretest::outcome produces.
        QTest::addColumn<Formula>("formula");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("argument"); // -1: none named
        QTest::newRow("percent of a whole of 0") << percentOf << 1.0 << 0.0 << 11 << 1;
        // Here 0/0 is error 11, naming the divisor, whereas calc::div(0, 0) raises 6 in
        // FailureTest.
        QTest::newRow("percent of 0 in 0") << percentOf << 0.0 << 0.0 << 11 << 1;
        QTest::newRow("whole at 0 %") << wholeOf << 1.0 << 0.0 << 11 << 1;
        QTest::newRow("quotient beyond a double") << percentOf << 1e308 << 0.5 << 6 << 1;
        QTest::newRow("whole beyond a double") << wholeOf << 1e308 << 1e-5 << 6 << 1;
        // 1e307 / 0.1 still fits in a double; only the multiplication by 100 overflows, so no
        // argument is named.
        QTest::newRow("times 100 beyond a double") << percentOf << 1e307 << 0.1 << 6 << -1;
        // partOf fails beyond a double without naming an argument, so the outcome is a plain
        // "error 6".
        QTest::newRow("part beyond a double") << partOf << 1e308 << 1e10 << 6 << -1;
    }
    void failures()
    {
        QFETCH(Formula, formula);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(int, error);
        QFETCH(int, argument);
        // A negative argument means the failure must name no input, giving "error E" instead of
        // "input N, error E".
        const QString expected = argument < 0
            ? QStringLiteral("error %1").arg(error)
            : QStringLiteral("input %1, error %2").arg(argument).arg(error);
        QCOMPARE(coretest::outcome([&] { formula(a, b); }), expected);
    }
};

NUMBRELLA_TEST(PercentagesTest)
#include "percentages_test.moc"

using namespace calc;
