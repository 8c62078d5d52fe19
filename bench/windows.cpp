// Every calculator window of the catalogue, in the running program (main window, ButtonBar):
//
// BM_OpenClose/<form>: opening the window the way the menu and the side bars do, until it is
//   painted, and closing it (" Close") until it is deleted.
// BM_Find/<form>[/<page>]: one click of the window's computing button or option, with sensible
//   values typed in, until the window has repainted what the handler wrote. Before every click,
//   outside the timing, the inputs are set again and what the previous click wrote (texts, shown
//   or hidden controls) is put back, so that each click does and repaints the whole work.
//   Counters: first_us is the first click in a freshly opened window, max_us the slowest click,
//   max_cpu_us the most processor time a click used.
#include "common/calc_window.h"
#include "guibench.h"
#include "shell/catalogue.h"
#include "shell/main_window.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double usSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// The processor time this thread has used, in microseconds: on a shared machine a click's wall
// time can include time slices given to other processes, its processor time cannot.
double threadCpuUs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

shell::MainWindow* program()
{
    static QPointer<shell::MainWindow> main;
    if (!main) {
        guibench::application("bench_windows");
        main = shell::MainWindow::start();
        guibench::waitShown(main);
        main->closeAll(); // the Tip of the Day goes, the ButtonBar stays
        guibench::settle();
    }
    return main;
}

void closeForm(const QString& form)
{
    if (auto* w = qobject_cast<ui::CalcWindow*>(program()->find(form)))
        w->unload();
    guibench::settle();
}

void openClose(benchmark::State& state, const QString& form)
{
    shell::MainWindow* main = program();
    std::vector<double> opening, closing;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto* w = qobject_cast<ui::CalcWindow*>(main->open(form));
        if (!w) {
            state.SkipWithError("the window did not open");
            break;
        }
        QCoreApplication::processEvents();
        const double opened = usSince(t0);
        const auto t1 = Clock::now();
        w->unload();
        guibench::settle();
        const double closed = usSince(t1);
        if (main->find(form)) {
            state.SkipWithError("the window did not close");
            break;
        }
        opening.push_back(opened);
        closing.push_back(closed);
        state.SetIterationTime((opened + closed) / 1e6);
    }
    state.counters["open_us"] = guibench::median(opening);
    state.counters["close_us"] = guibench::median(closing);
}

// A Find: the form, the tab page it stands on (for the name), the texts typed into its inputs
// (an empty text empties a box the handler fills), the control clicked first to prepare the
// window (a Clear that resets a solver, the option a factor depends on), the control timed, and
// the window it is opened from when it writes into that one.
struct FindCase {
    const char* form;
    const char* page;
    std::vector<std::pair<const char*, const char*>> inputs;
    const char* prepare;
    const char* control;
    const char* openedFrom = nullptr; // the window the user opens this one from
};

const std::vector<FindCase>& findCases()
{
    static const std::vector<FindCase> cases = {
        // equations
        {"frmEvalTest", "", {{"Text1", "((12.5 + 7.25) * 3 - 4 ^ 2) / (8 - 2.5) + 100 ^ .5"}}, nullptr, "cmdExec"},
        // fractions and number tools
        {"Form10", "", {{"Text1", "0.123456789012345"}}, nullptr, "Command1"},
        {"Form11", "", {{"Text1", "3"}, {"Text2", "8"}}, nullptr, "Command2"},
        {"Form15", "", {{"Text1", "5"}, {"Text2", "12"}, {"Text3", "7"}, {"Text4", "18"}}, nullptr, "Option1"},
        {"frmBinary", "", {{"Text1", "200"}}, nullptr, "Command1"},
        {"frmPrime", "", {{"Text1", "32749"}}, nullptr, "Command1"},
        {"PercX", "", {{"Text1", ""}, {"Text3", "15"}, {"Text2", "200"}}, nullptr, "Command2"},
        // triangles and shapes
        {"Trig", "", {{"Text1", ""}, {"Text2", "3"}, {"Text3", "4"}, {"Text4", ""}, {"Text5", ""}}, "Command2", "Command1"},
        {"angle", "", {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", "8"}, {"Text5", "7"}, {"Text6", "9"}},
         "Command2", "Command1"},
        {"Oangle", "", {{"Text1", ""}, {"Text2", ""}, {"Text3", ""}, {"Text4", "7"}, {"Text5", "4"}, {"Text6", "4"}},
         "Command2", "Command1"},
        {"Form6", "Rectangle", {{"Text1", "1234"}, {"Text2", "10"}}, nullptr, "Command1"},
        {"Form6", "Triangle", {{"Text4", "3"}, {"Text5", "5"}}, nullptr, "Command2"},
        {"Form6", "Circle", {{"Text19", "2"}}, nullptr, "Command5"},
        {"Form6", "Cone", {{"Text23", "3"}, {"Text21", "5"}}, nullptr, "Command6"},
        {"Form6", "Sphere", {{"Text11", "2"}}, nullptr, "Command3"},
        {"Form6", "Cylinder", {{"Text14", "1"}, {"Text15", "2"}}, nullptr, "Command4"},
        {"Form8", "Cube", {{"Text21", "2"}, {"Text22", "3"}, {"Text23", "4"}}, nullptr, "Command5"},
        {"Form8", "Cone", {{"Text16", "3"}, {"Text17", "2"}}, nullptr, "Command4"},
        {"Form8", "Pyramid", {{"Text9", "3"}, {"Text10", "4"}, {"Text11", "5"}}, nullptr, "Command3"},
        {"Form8", "Cylinder", {{"Text1", "1"}, {"Text2", "1"}}, nullptr, "Command1"},
        {"Form8", "Sphere", {{"Text6", "3"}}, nullptr, "Command2"},
        {"Form8", "Hollow Cylinder", {{"Text28", "100"}, {"Text29", "10"}, {"Text30", "1"}}, nullptr, "Command7"},
        {"Form20", "", {{"Text1", "12"}, {"Text2", "5.5"}}, nullptr, "Command1"},
        {"Form19", "", {{"Text1", "10"}}, nullptr, "Command1"},
        // household finance
        {"Amour", "", {{"txtMonth", "12"}, {"txtYear", "30"}, {"txtInterest", "8.0"}, {"txtPrinciple", "100000"}},
         nullptr, "cmdCalculate"},
        {"Aloan", "",
         {{"txtMonth", "12"}, {"txtYear", "5"}, {"txtInterest", "8.0"}, {"txtPrinciple", "20000"},
          {"Text1", "1200"}, {"Text2", "2000"}, {"Text3", "3000"}, {"Text4", "500"}},
         nullptr, "cmdCalculate"},
        {"Pay", "",
         {{"Text1", "1000"}, {"Text2", "150"}, {"Text3", "50"}, {"Text4", "76.5"}, {"Text5", "30"}, {"Text6", "10"}},
         nullptr, "Calc1"},
        {"Form17", "",
         {{"Text1", "800"}, {"Text2", "2600"}, {"Text3", "40"}, {"Text4", "60"}, {"Text5", "0.5"}, {"Text6", "40"},
          {"Text7", "80"}, {"Text8", "2"}},
         nullptr, "Command1"},
        {"danger", "", {{"Text1", "850"}, {"Text2", "4200"}}, nullptr, "Command1"},
        {"Form1", "", {{"Text1", "19.99"}, {"Text2", "7.25"}}, nullptr, "Command1"},
        {"Form2", "", {{"Text1", "80"}, {"Text2", "25"}}, nullptr, "Command1"},
        {"Form3", "", {{"Text1", "150000"}, {"Text2", "20000"}}, nullptr, "Option5"},
        {"Form5", "",
         {{"Text1", "25000"}, {"Text2", "5000"}, {"Text3", "12000"}, {"Text4", "600"}, {"Text5", "5"}, {"Text6", "3"},
          {"Text7", "25"}},
         nullptr, "Command1"},
        {"DLtime", "", {{"Text1", "650"}}, nullptr, "Option3"},
        // home energy
        {"Meter", "",
         {{"Text1", "1"}, {"Text2", "2"}, {"Text3", "3"}, {"Text4", "4"}, {"Text5", "5"}, {"Text6", "1"}, {"Text7", "1"},
          {"Text8", "9"}, {"Text9", "8"}, {"Text10", "7"}, {"Text11", "0.085"}},
         nullptr, "Command1"},
        {"Form12", "", {{"Text1", "900"}, {"Text2", "1566"}, {"Text3", "0.1"}, {"Text4", "200"}}, nullptr, "Command1"},
        {"watts", "", {}, nullptr, "Option18", "Form12"},
        {"heat", "", {{"Text1", "70"}, {"Text2", "65"}, {"Text3", "30"}}, nullptr, "Command1"},
        {"HeatCost", "", {{"Text1", "0.1"}, {"Text2", "1.5"}, {"Text3", "2.1"}, {"Text4", "0.012"}}, nullptr, "Command1"},
        {"attic", "", {}, "Option3", "Command2"},
        {"air", "", {{"Text1", "20"}, {"Text2", "30"}}, nullptr, "Command1"},
        // conversions and materials
        {"Form30", "", {{"Text1", "212"}}, nullptr, "Option15"},
        {"Form31", "", {{"Text1", "1000000"}}, nullptr, "Option13"},
        {"Form14", "", {{"Text1", "2.5"}}, nullptr, "Option1"},
        {"Form13", "", {{"Text1", "231"}}, nullptr, "Option9"},
        {"Liquid", "", {{"Text1", "3"}}, nullptr, "Option9"},
        {"CompFrm", "", {{"Text1", "3000000000"}}, nullptr, "Option14"},
        {"Form28", "", {{"Text1", "10"}}, nullptr, "Option6"},
        {"Form9", "", {{"Text1", "100"}}, nullptr, "Option5"},
        {"Form26", "Bass", {{"Text1", "20"}, {"Text2", "14"}}, nullptr, "Command1"},
        {"Form26", "Trout", {{"Text7", "20"}, {"Text8", "12"}}, nullptr, "Command2"},
        {"Form26", "Sunfish", {{"Text13", "8"}}, nullptr, "Command3"},
        {"Form26", "Walleye", {{"Text17", "20"}}, nullptr, "Command4"},
        {"Form26", "Pike", {{"Text21", "30"}}, nullptr, "Command5"},
        {"Form7", "Linear", {{"Text1", "100"}, {"Text2", "50"}}, nullptr, "Option8"},
        {"Form7", "Area", {{"Text8", "10"}, {"Text9", "100"}}, nullptr, "Option9"},
        {"Form7", "Volume", {{"Text15", "1000"}, {"Text16", "100"}}, nullptr, "Option17"},
        {"Form7", "Liquids", {{"Text22", "10"}, {"Text23", "20"}}, nullptr, "Option29"},
    };
    return cases;
}

// Forms that compute nothing: the hourly pay help page.
const std::set<QString>& formsWithoutFind()
{
    static const std::set<QString> s = {QStringLiteral("Form18")};
    return s;
}

// Shows the tab pages a control stands on, as a user would before clicking it.
void bringToFront(QWidget* control)
{
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
}

// What a widget of the work area shows: its text (labels and boxes) and whether it is shown.
struct Look {
    QString text;
    bool shown = false;
    bool operator==(const Look&) const = default;
};
// A widget as seen, keyed by its address; the guard tells whether it still exists. Sub-windows
// count for telling that a click changed something (a window opened, closed or came up) but are
// never put back.
struct Seen {
    QPointer<QWidget> widget;
    Look look;
    bool restore = true;
    bool shownChanged = false;
};
using Looks = std::map<const QWidget*, Seen>;

Looks workAreaLooks()
{
    Looks looks;
    QMdiArea* area = program()->workArea();
    for (QMdiSubWindow* sub : area->subWindowList()) {
        looks[sub] = Seen{sub, Look{sub->windowTitle(), sub->isVisible() && sub == area->activeSubWindow()}, false};
        for (QWidget* w : sub->findChildren<QWidget*>()) {
            Look l{QString(), w->isVisibleTo(sub)};
            if (auto* label = qobject_cast<QLabel*>(w))
                l.text = label->text();
            else if (auto* box = qobject_cast<QLineEdit*>(w))
                l.text = box->text();
            looks[w] = Seen{w, l};
        }
    }
    return looks;
}

// The widgets a click changed, with their look before it.
Looks changedBy(const Looks& before, const Looks& after)
{
    Looks changed;
    for (const auto& [key, seen] : before) {
        auto it = after.find(key);
        if (seen.widget && it != after.end() && !(it->second.look == seen.look)) {
            changed[key] = seen;
            changed[key].shownChanged = it->second.look.shown != seen.look.shown;
        }
    }
    return changed;
}

// Puts back what the click changed, so that the next click writes and repaints it again.
void undo(const Looks& changed)
{
    for (const auto& [key, seen] : changed) {
        QWidget* w = seen.widget.data();
        if (!w || !seen.restore)
            continue;
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(seen.look.text);
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            box->setText(seen.look.text);
        if (seen.shownChanged)
            w->setVisible(seen.look.shown);
    }
}

// The texts the click wrote, for the benchmark's label: what the handler computed.
std::string written(const Looks& changed, const Looks& after)
{
    QStringList texts;
    for (const auto& [key, seen] : changed) {
        auto it = after.find(key);
        if (seen.restore && it != after.end() && !it->second.look.text.isEmpty()
            && it->second.look.text != seen.look.text)
            texts << it->second.look.text.simplified();
    }
    QString s = texts.join(QStringLiteral(" | "));
    if (s.size() > 60)
        s = s.left(57) + QStringLiteral("...");
    return s.toStdString();
}

void find(benchmark::State& state, const FindCase& c)
{
    shell::MainWindow* main = program();
    const QString form = QLatin1String(c.form);
    closeForm(form); // the first click meets a freshly opened window
    std::vector<double> clicks, cpu;
    Looks changed;
    for (auto _ : state) {
        if (c.openedFrom)
            main->open(QLatin1String(c.openedFrom));
        QWidget* w = main->open(form);
        if (!w) {
            state.SkipWithError("the window did not open");
            break;
        }
        undo(changed);
        if (c.prepare) {
            auto* b = w->findChild<QAbstractButton*>(QLatin1String(c.prepare));
            if (!b) {
                state.SkipWithError("no control to prepare the window");
                break;
            }
            bringToFront(b);
            b->click();
        }
        bool missing = false;
        for (const auto& [name, text] : c.inputs) {
            auto* e = w->findChild<QLineEdit*>(QLatin1String(name));
            if (!e) {
                missing = true;
                break;
            }
            e->setText(QString::fromUtf8(text));
        }
        auto* control = w->findChild<QAbstractButton*>(QLatin1String(c.control));
        if (missing || !control) {
            state.SkipWithError("an input or the computing control is missing");
            break;
        }
        bringToFront(control);
        guibench::settle();
        const Looks before = clicks.empty() ? workAreaLooks() : Looks();

        const double cpu0 = threadCpuUs();
        const auto t0 = Clock::now();
        control->click();
        QCoreApplication::processEvents();
        const double us = usSince(t0);
        cpu.push_back(threadCpuUs() - cpu0);

        if (clicks.empty()) {
            const Looks after = workAreaLooks();
            changed = changedBy(before, after);
            if (changed.empty()) {
                state.SkipWithError("the click changed nothing in the window");
                break;
            }
            state.SetLabel(written(changed, after));
        }
        clicks.push_back(us);
        state.SetIterationTime(us / 1e6);
    }
    if (!clicks.empty()) {
        state.counters["first_us"] = clicks.front();
        state.counters["max_us"] = *std::max_element(clicks.begin(), clicks.end());
        state.counters["max_cpu_us"] = *std::max_element(cpu.begin(), cpu.end());
    }
    closeForm(form);
    if (c.openedFrom)
        closeForm(QLatin1String(c.openedFrom));
}

void registerAll()
{
    std::set<QString> covered;
    for (const shell::Form& f : shell::forms()) {
        if (!shell::isCalculator(f))
            continue;
        const QString name = QLatin1String(f.name);
        benchmark::RegisterBenchmark(("BM_OpenClose/" + name.toStdString()).c_str(),
                                     [form = name](benchmark::State& s) { openClose(s, form); })
            ->Iterations(40)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const FindCase& c : findCases()) {
        std::string label = std::string("BM_Find/") + c.form;
        if (*c.page)
            label += "/" + QString::fromLatin1(c.page).replace(u' ', u'_').toStdString();
        benchmark::RegisterBenchmark(label.c_str(), [&c](benchmark::State& s) { find(s, c); })
            ->Iterations(200)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        covered.insert(QLatin1String(c.form));
    }
    // A window added to the catalogue without a Find case shows up as a failed benchmark.
    for (const shell::Form& f : shell::forms()) {
        const QString name = QLatin1String(f.name);
        if (shell::isCalculator(f) && !covered.count(name) && !formsWithoutFind().count(name))
            benchmark::RegisterBenchmark(("BM_Find/" + name.toStdString()).c_str(), [](benchmark::State& s) {
                for (auto _ : s) {
                    s.SkipWithError("no Find case for this window in bench/windows.cpp");
                    break;
                }
            })->Iterations(1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    guibench::application("bench_windows");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
