// Evaluating typical expressions: 20 to 60 characters, two levels of parentheses, every level
// (powers, divisions, multiplications, sums) and signed group values.
#include "core/expression.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <vector>

using namespace calc;

namespace {

// The eight expressions the benchmark cycles through, built on the first call and shared by every
// later run of the benchmark.
const std::vector<QString>& expressions()
{
    static const std::vector<QString> e = {
        QStringLiteral("2 * (10 ^ 2) + 7 - (3.5 / (1.25 + 0.75))"),
        QStringLiteral("((12.5 + 7.25) * 3 - 4 ^ 2) / (8 - 2.5)"),
        QStringLiteral("100 ^ .5 + (2 * (3 - 7.5)) * (1 / 3)"),
        QStringLiteral("-(4.75 * (2 + 3.25)) + 18 / (6 - 1.5) ^ 2"),
        QStringLiteral("(1500 * (0.065 / 12)) / (1 - (1.0054) ^ -360)"),
        QStringLiteral("((3 + 4) * (5 - 9)) ^ 2 / 16 - 2.5"),
        QStringLiteral("(2.54 * (12 + 0.5)) * 3 - (100 / 7)"),
        QStringLiteral("((9 - 3) ^ 2 + (4 * 2) ^ 2) ^ .5"),
    };
    return e;
}

void BM_Evaluate(benchmark::State& state)
{
    const auto& e = expressions();
    size_t i = 0;
    // Each iteration evaluates the next expression in turn and wraps to the first after the
    // eighth, so the reported time is an average over all eight.
    for (auto _ : state) {
        QString r = calc::evaluate(e[i]);
        // Keeps the result so the evaluation cannot be optimized away.
        benchmark::DoNotOptimize(r);
        if (++i == e.size())
            i = 0;
    }
    // One item per iteration, so the reported rate counts expressions per second.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("expressions evaluated");
}
BENCHMARK(BM_Evaluate);

} // namespace

BENCHMARK_MAIN();
