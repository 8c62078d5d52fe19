// The History window over a full history (10,000 entries of loans, conversions and solvers), in
// the running program. Each must stay under 100 ms:
//
// BM_HistoryOpen/read: the first opening of a session, the file read in the background after
//   the start as the program reads it: building the window until it is painted; then closing
//   it, outside the timing.
// BM_HistoryOpen/cold: the same where the window opens before the background read (in the first
//   seconds of a session): the file is read and parsed as it opens. Not bound by the 100 ms.
// BM_HistoryFilter: one change of the filter text (a word, a number, a word that matches nothing,
//   back to none) until the list has repainted.
// BM_HistorySave: writing the full history's file, as the program does at exit (a pause after the
//   last change it writes in another thread, and the window does not wait for it).
// Counters: median_ms and max_ms of the timed steps.
#include "core/history_store.h"
#include "guibench.h"
#include "shell/history.h"
#include "shell/main_window.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

shell::MainWindow* program()
{
    static QPointer<shell::MainWindow> main;
    if (!main) {
        guibench::application("bench_history");
        main = shell::MainWindow::start();
        guibench::waitShown(main);
        main->closeAll();
        guibench::settle();
    }
    return main;
}

// A full history of calculations as they are kept: a few inputs and results each.
QList<calc::Record> fullHistory()
{
    QList<calc::Record> out;
    const QDateTime start = QDateTime::currentDateTime().addDays(-400);
    for (int i = 0; i < calc::HistoryStore::capacity; ++i) {
        calc::Record r;
        r.time = start.addSecs(i * 600);
        const QString n = QLocale().toString(1000 + i * 37);
        switch (i % 3) {
        case 0:
            r.form = QStringLiteral("Amour");
            r.caption = QStringLiteral("Home Loan");
            r.inputs = {{"txtPrinciple", "Principle", n}, {"txtInterest", "Interest", "6.5"},
                        {"txtYear", "Number of Years", "30"}, {"txtMonth", "Payments per Year", "12"}};
            r.results = {{"lblNumPay2", "Number of Payments", "360"},
                         {"lblMonthlyPay", "Monthly Payment", "$" + n + ".17"},
                         {"lblTotalInterest", "Total Interest", "$318,861.20"},
                         {"lblTotalDue", "Total Due", "$568,861.20"}};
            break;
        case 1:
            r.form = QStringLiteral("Form9");
            r.caption = QStringLiteral("English to Metric Conversion");
            r.inputs = {{"Option3", "", "Miles"}, {"Text1", "Miles", n}};
            r.results = {{"Text2", "Kilometers", n + ".609"}};
            break;
        default:
            r.form = QStringLiteral("Trig");
            r.caption = QStringLiteral("The Right Triangle");
            r.inputs = {{"Text2", "Vertical Leg", "3"}, {"Text3", "Horizontal Leg", n}};
            r.results = {{"Text1", "Hypotenuse", n + ".0045"}, {"Text4", "Top Angle", "36.87"},
                         {"Text5", "Lower Right Angle", "53.13"}};
            break;
        }
        out << r;
    }
    return out;
}

void writeFullHistory()
{
    QDir().mkpath(QFileInfo(shell::historyPath()).absolutePath());
    QFile f(shell::historyPath());
    if (f.open(QIODevice::WriteOnly))
        f.write(calc::historyJson(fullHistory()));
}

void report(benchmark::State& state, const std::vector<double>& ms)
{
    state.counters["median_ms"] = guibench::median(ms);
    state.counters["max_ms"] = ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
}

void openHistory(benchmark::State& state, bool cold)
{
    shell::MainWindow* main = program();
    writeFullHistory();
    std::vector<double> ms;
    for (auto _ : state) {
        delete &shell::history(); // the next use reads the file, as in a new session
        if (!cold) {
            shell::history().preload();
            while (!shell::history().isLoaded())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        const auto t0 = Clock::now();
        QWidget* w = main->open(QStringLiteral("frmHistory"));
        if (!w) {
            state.SkipWithError("the History window did not open");
            break;
        }
        QCoreApplication::processEvents(); // it is painted
        const double took = msSince(t0);
        if (shell::history().entries().size() != calc::HistoryStore::capacity) {
            state.SkipWithError("the history was not read whole");
            break;
        }
        ms.push_back(took);
        state.SetIterationTime(took / 1e3);
        main->closeAll();
        guibench::settle();
    }
    report(state, ms);
}

void filterHistory(benchmark::State& state)
{
    shell::MainWindow* main = program();
    writeFullHistory();
    delete &shell::history();
    QWidget* w = main->open(QStringLiteral("frmHistory"));
    auto* filter = w ? w->findChild<QLineEdit*>(QStringLiteral("txtFilter")) : nullptr;
    guibench::settle();
    if (!filter) {
        state.SkipWithError("the History window did not open");
        return;
    }
    const QStringList texts = {QStringLiteral("loan"), QStringLiteral("1,037"), QStringLiteral("no such word"),
                               QString()};
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        filter->setText(texts[k++ % texts.size()]);
        QCoreApplication::processEvents(); // the list repaints
        const double took = msSince(t0);
        ms.push_back(took);
        state.SetIterationTime(took / 1e3);
    }
    main->closeAll();
    guibench::settle();
    report(state, ms);
}

void saveHistory(benchmark::State& state)
{
    program();
    writeFullHistory();
    delete &shell::history();
    calc::HistoryStore& store = shell::history();
    store.load();
    std::vector<double> ms;
    int k = 0;
    for (auto _ : state) {
        calc::Record r = store.entries().last();
        r.inputs.first().shown = QString::number(k++); // a new entry each time
        store.add(r);
        const auto t0 = Clock::now();
        if (!store.save()) {
            state.SkipWithError("the history could not be written");
            break;
        }
        const double took = msSince(t0);
        ms.push_back(took);
        state.SetIterationTime(took / 1e3);
    }
    report(state, ms);
}

} // namespace

int main(int argc, char** argv)
{
    guibench::application("bench_history");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RegisterBenchmark("BM_HistoryOpen/read", [](benchmark::State& s) { openHistory(s, false); })
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HistoryOpen/cold", [](benchmark::State& s) { openHistory(s, true); })
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HistoryFilter", filterHistory)
        ->Iterations(40)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_HistorySave", saveHistory)
        ->Iterations(10)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
