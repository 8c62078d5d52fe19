// Start-up to the first shown main window with the ButtonBar and the Tip of the Day, side by side
// with the bare Qt reference (barewindow.h: a QMainWindow with a menu bar and a QMdiArea holding
// one labelled sub-window). Each iteration starts both, in turns, so that a busy machine slows
// them alike; the counters give the median of each and their ratios:
//   ours_ms, bare_ms, ratio (ours / bare),
//   ours_ready_ms, bare_ready_ms (until the work queued by the first picture is done),
//   ours_rss_kb, bare_rss_kb, rss_ratio (resident memory when shown; process start only),
//   ours_min_ms, bare_min_ms, min_ratio (the quickest start of each: on a busy machine the
//   starts the other processes slowed least).
//
// BM_StartupProcess: a whole program start, from starting the process to its "shown" line
//   (dynamic loading, the application object, fonts, the window): bench_start_numbrella
//   against bench_start_bare.
// BM_StartupInProcess: the main window alone in a running application: shell::MainWindow::start()
//   until the window is exposed and the events its showing posted have run, against creating
//   and showing the bare window the same way; every window is closed and its deletion settled
//   outside the timing.
#include "barewindow.h"
#include "guibench.h"
#include "shell/main_window.h"

#include <benchmark/benchmark.h>

#include <QProcess>

#include <algorithm>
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

enum Variant { Ours, Bare, VariantCount };

// What one start measured: milliseconds to the shown window and to the end of the work queued
// by then, and resident memory when shown (0 where not measured). Negative times: it failed.
struct Start {
    double shownMs = -1.0;
    double readyMs = -1.0;
    double rssKb = 0.0;
};

// Runs the starts in a rotating order per iteration; the iteration's time is ours.
void sideBySide(benchmark::State& state, const std::function<Start(Variant)>& start)
{
    std::array<std::vector<double>, VariantCount> shown, ready, rss;
    int first = 0;
    for (auto _ : state) {
        std::array<Start, VariantCount> t{};
        for (int k = 0; k < VariantCount; ++k) {
            const auto v = Variant((first + k) % VariantCount);
            t[v] = start(v);
        }
        first = (first + 1) % VariantCount;
        if (t[Ours].shownMs < 0 || t[Bare].shownMs < 0) {
            state.SkipWithError("a main window was not shown");
            break;
        }
        for (int v = 0; v < VariantCount; ++v) {
            shown[v].push_back(t[v].shownMs);
            ready[v].push_back(t[v].readyMs);
            rss[v].push_back(t[v].rssKb);
        }
        state.SetIterationTime(t[Ours].shownMs / 1000.0);
    }
    auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    const double ours = guibench::median(shown[Ours]);
    const double bare = guibench::median(shown[Bare]);
    state.counters["ours_ms"] = ours;
    state.counters["bare_ms"] = bare;
    state.counters["ratio"] = ratio(ours, bare);
    if (!shown[Ours].empty() && !shown[Bare].empty()) {
        const double oursMin = *std::min_element(shown[Ours].begin(), shown[Ours].end());
        const double bareMin = *std::min_element(shown[Bare].begin(), shown[Bare].end());
        state.counters["ours_min_ms"] = oursMin;
        state.counters["bare_min_ms"] = bareMin;
        state.counters["min_ratio"] = ratio(oursMin, bareMin);
    }
    state.counters["ours_ready_ms"] = guibench::median(ready[Ours]);
    state.counters["bare_ready_ms"] = guibench::median(ready[Bare]);
    const double oursRss = guibench::median(rss[Ours]);
    const double bareRss = guibench::median(rss[Bare]);
    if (oursRss > 0 && bareRss > 0) {
        state.counters["ours_rss_kb"] = oursRss;
        state.counters["bare_rss_kb"] = bareRss;
        state.counters["rss_ratio"] = ratio(oursRss, bareRss);
    }
}

// A program started beside this one, until its "shown RSS" and "ready" lines.
Start startProgram(Variant v)
{
    static const char* const names[] = {"bench_start_numbrella", "bench_start_bare"};
    QProcess p;
    p.setProgram(QCoreApplication::applicationDirPath() + u'/' + QLatin1String(names[v]));
    p.setStandardErrorFile(QProcess::nullDevice());
    Start s;
    const auto t0 = Clock::now();
    p.start();
    if (p.waitForStarted(10000)) {
        QByteArray out;
        while (!out.contains("ready\n") && p.waitForReadyRead(10000)) {
            out += p.readAllStandardOutput();
            if (s.shownMs < 0 && out.contains('\n') && out.startsWith("shown ")) {
                s.shownMs = msSince(t0);
                s.rssKb = out.mid(6, out.indexOf('\n') - 6).toDouble();
            }
            if (out.contains("ready\n"))
                s.readyMs = msSince(t0);
        }
    }
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        s.shownMs = -1.0;
    return s;
}

void BM_StartupProcess(benchmark::State& state)
{
    guibench::application("bench_startup");
    sideBySide(state, startProgram);
}
BENCHMARK(BM_StartupProcess)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

// A main window shown in this application (time only).
Start showWindow(Variant v)
{
    const auto t0 = Clock::now();
    QWidget* w = v == Ours ? static_cast<QWidget*>(shell::MainWindow::start()) : barewindow::create();
    const bool shown = guibench::waitShown(w);
    Start s;
    s.shownMs = shown ? msSince(t0) : -1.0;
    guibench::settle();
    s.readyMs = shown ? msSince(t0) : -1.0;
    w->close();
    guibench::settle();
    return s;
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
