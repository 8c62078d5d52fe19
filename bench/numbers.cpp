// The prime test and the fraction library: the prime verdict for the largest 16-bit numbers
// must come at once, on its own and through the window's Find handler.
#include "numbers/clsMath.h"
#include "numbers/frmPrime.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <memory>

namespace {

QApplication* application()
{
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_numbers";
        static char* argv[] = {name, nullptr};
        auto a = std::make_unique<QApplication>(argc, argv);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return a;
    }();
    return app.get();
}

void BM_PrimeVerdict(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        std::int32_t v = n;
        benchmark::DoNotOptimize(v);
        benchmark::DoNotOptimize(numbers::isPrime(v));
    }
}
BENCHMARK(BM_PrimeVerdict)->Arg(32749)->Arg(32767)->Unit(benchmark::kNanosecond);

// The whole Find click: read the entry, round it, test it, write the verdict.
void BM_PrimeFindClick(benchmark::State& state)
{
    application();
    numbers::frmPrime window;
    auto* entry = window.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* verdict = window.findChild<QLabel*>(QStringLiteral("Label2"));
    entry->setText(QString::number(state.range(0)));
    for (auto _ : state) {
        verdict->clear();
        window.Command1_Click();
        benchmark::DoNotOptimize(verdict->text().size());
    }
    state.SetLabel(verdict->text().toStdString());
}
BENCHMARK(BM_PrimeFindClick)->Arg(32749)->Arg(32767)->Unit(benchmark::kMicrosecond);

void BM_Num2Frac(benchmark::State& state)
{
    application();
    const double value = state.range(0) == 0 ? 0.75 : 3.14159;
    const auto block = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(numbers::clsMath().Num2Frac(value, block));
}
BENCHMARK(BM_Num2Frac)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
