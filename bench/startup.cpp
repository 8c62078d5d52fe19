// Start-up to the first shown main window with the ButtonBar and the Tip of the Day, side by side
// with a bare Qt main window whose central widget is an empty QMdiArea of the same size, and
// with that bare window showing text (six menus, two sub-windows with a label; see
// barewindow.h). Each iteration starts all three, in turns, so that a busy machine slows them
// alike; the counters give the median of each and the ratios of ours to the bare ones:
//   ours_ms, bare_ms, text_ms, ratio (ours / bare), ratio_text (ours / bare with text).
//
// BM_StartupProcess: a whole program start, from starting the process to its "shown" line
//   (dynamic loading, the application object, fonts, the window): bench_start_numbrella
//   against bench_start_bare and bench_start_bare_text.
// BM_StartupInProcess: the main window alone in a running application: shell::MainWindow::start() until the
//   window is exposed and the events its showing posted have run, against creating and showing
//   the bare windows the same way; every window is closed and its deletion settled outside the
//   timing.
#include "barewindow.h"
#include "guibench.h"
#include "shell/main_window.h"

#include <benchmark/benchmark.h>

#include <QProcess>

#include <array>
#include <chrono>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

enum Variant { Ours, Bare, BareText, VariantCount };

// Runs the three starts in a rotating order per iteration; the iteration's time is ours.
void sideBySide(benchmark::State& state, const std::function<double(Variant)>& start)
{
    std::array<std::vector<double>, VariantCount> times;
    int first = 0;
    for (auto _ : state) {
        std::array<double, VariantCount> t{};
        for (int k = 0; k < VariantCount; ++k) {
            const auto v = Variant((first + k) % VariantCount);
            t[v] = start(v);
        }
        first = (first + 1) % VariantCount;
        if (t[Ours] < 0 || t[Bare] < 0 || t[BareText] < 0) {
            state.SkipWithError("a main window was not shown");
            break;
        }
        for (int v = 0; v < VariantCount; ++v)
            times[v].push_back(t[v]);
        state.SetIterationTime(t[Ours] / 1000.0);
    }
    const double ours = guibench::median(times[Ours]);
    const double bare = guibench::median(times[Bare]);
    const double text = guibench::median(times[BareText]);
    state.counters["ours_ms"] = ours;
    state.counters["bare_ms"] = bare;
    state.counters["text_ms"] = text;
    state.counters["ratio"] = bare > 0 ? ours / bare : 0.0;
    state.counters["ratio_text"] = text > 0 ? ours / text : 0.0;
}

// Milliseconds from starting a program beside this one to its "shown" line; negative when it
// failed.
double startProgram(Variant v)
{
    static const char* const names[] = {"bench_start_numbrella", "bench_start_bare", "bench_start_bare_text"};
    QProcess p;
    p.setProgram(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(names[v]));
    p.setStandardErrorFile(QProcess::nullDevice());
    const auto t0 = Clock::now();
    p.start();
    double ms = -1.0;
    if (p.waitForStarted(10000)) {
        QByteArray out;
        while (!out.contains("shown\n") && p.waitForReadyRead(10000))
            out += p.readAllStandardOutput();
        if (out.contains("shown\n"))
            ms = msSince(t0);
    }
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? ms : -1.0;
}

void BM_StartupProcess(benchmark::State& state)
{
    guibench::application("bench_startup");
    sideBySide(state, startProgram);
}
BENCHMARK(BM_StartupProcess)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// Milliseconds to show a main window in this application; negative when it was not shown.
double showWindow(Variant v)
{
    const auto t0 = Clock::now();
    QWidget* w = v == Ours ? static_cast<QWidget*>(shell::MainWindow::start()) : barewindow::create(v == BareText);
    const bool shown = guibench::waitShown(w);
    const double ms = msSince(t0);
    w->close();
    guibench::settle();
    return shown ? ms : -1.0;
}

void BM_StartupInProcess(benchmark::State& state)
{
    guibench::application("bench_startup");
    // One of each before timing: the first window of a process loads the fonts and the style.
    for (int v = 0; v < VariantCount; ++v)
        showWindow(Variant(v));
    sideBySide(state, showWindow);
}
BENCHMARK(BM_StartupInProcess)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
