// The prime test and the fraction library. The prime verdict must come within microseconds for
// every 64-bit number, the largest prime below 2^63 included: on its own, through the window's
// Find handler, and as the whole click on the shown window until it has repainted.
#include "guibench.h"
#include "core/fractions.h"
#include "core/prime.h"
#include "numbers/prime_window.h"
#include "tests/numbers/forms.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <cstdint>

using namespace calc;

namespace {

QApplication* application()
{
    return &guibench::application("bench_numbers");
}

// 32,749 and 40,009 (small primes), 2^61 - 1, the strong pseudoprime to the first nine prime
// bases 3,825,123,056,546,413,051 (every base is tried), the largest prime below 2^63, and
// 2^63 - 1 (a factor 7 ends it at once).
void BM_PrimeVerdict(benchmark::State& state)
{
    const std::int64_t n = state.range(0);
    bool prime = false;
    for (auto _ : state) {
        std::int64_t v = n;
        benchmark::DoNotOptimize(v);
        prime = calc::isPrime(v);
        benchmark::DoNotOptimize(prime);
    }
    state.SetLabel(prime ? "prime" : "not prime");
}
BENCHMARK(BM_PrimeVerdict)
    ->Arg(32749)
    ->Arg(40009)
    ->Arg(2305843009213693951LL)
    ->Arg(3825123056546413051LL)
    ->Arg(9223372036854775783LL)
    ->Arg(9223372036854775807LL)
    ->Unit(benchmark::kNanosecond);

// The Find handler: read the entry's digits, round, test, write the verdict.
void BM_PrimeFindClick(benchmark::State& state)
{
    application();
    numbers::PrimeWindow window;
    auto* entry = window.findChild<QLineEdit*>(Prime::number);
    auto* verdict = window.findChild<QLabel*>(Prime::verdict);
    entry->setText(QString::number(state.range(0)));
    for (auto _ : state) {
        verdict->clear();
        window.find();
        benchmark::DoNotOptimize(verdict->text().size());
    }
    state.SetLabel(verdict->text().toStdString());
}
BENCHMARK(BM_PrimeFindClick)
    ->Arg(32749)
    ->Arg(9223372036854775783LL)
    ->Unit(benchmark::kMicrosecond);

// The whole click on the shown window: the button's click, the handler, and the repaint of what
// it wrote. Before each click (untimed) the verdict is emptied, so each click writes it anew.
void BM_PrimeFindShown(benchmark::State& state)
{
    application();
    numbers::PrimeWindow window;
    window.show();
    guibench::waitShown(&window);
    auto* entry = window.findChild<QLineEdit*>(Prime::number);
    auto* verdict = window.findChild<QLabel*>(Prime::verdict);
    auto* find = window.findChild<QAbstractButton*>(Prime::find);
    entry->setText(QString::number(state.range(0)));
    for (auto _ : state) {
        verdict->clear();
        guibench::settle();
        const auto t0 = std::chrono::steady_clock::now();
        find->click();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.SetLabel(verdict->text().toStdString());
}
BENCHMARK(BM_PrimeFindShown)
    ->Arg(32749)
    ->Arg(9223372036854775783LL)
    ->Iterations(500)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_DecimalToFraction(benchmark::State& state)
{
    application();
    const double value = state.range(0) <= 3 ? 0.75 : 3.14159;
    const auto decimals = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::decimalToFraction(value, decimals));
}
BENCHMARK(BM_DecimalToFraction)->Arg(2)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
