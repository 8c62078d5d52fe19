// Showing the shipped texts, in the running program (main window, ButtonBar), with the texts read
// from a folder of their own that holds the shipped texts and, in place of one help text, a text
// of a given shape:
//
// BM_HelpTopic/<shape>: the Help window's file topic ("Using Numbrella"), from the click until
//   the page is painted; before each click, outside the timing, the Features page is shown.
// BM_KnowledgeBase/<shape>: a side-bar entry in Knowledge mode ("Auto Costs"): the file read
//   and put into the Knowledge Base, until the box is painted; before each, outside the timing,
//   the box shows a one-line text.
//
// Shapes: the shipped text; 1 MiB of one unbroken line; 1 MiB of words on one line; 200,000
// short lines. Each of them should open within 100 ms.
#include "guibench.h"
#include "shell/help_text.h"
#include "shell/help_window.h"
#include "shell/knowledge_base_window.h"
#include "shell/main_window.h"
#include "tests/shell/forms.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QPointer>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

struct Shape {
    const char* name;
    QByteArray bytes; // empty: the shipped text
};

std::vector<Shape> shapes()
{
    return {
        {"shipped", {}},
        {"unbroken_line_1MiB", QByteArray(1 << 20, 'x')},
        {"words_line_1MiB", QByteArray("word ").repeated((1 << 20) / 5)},
        {"lines_200000", QByteArray("abc\r\n").repeated(200000)},
    };
}

// A copy of the shipped texts, with the two files the benchmarks open given the shape's bytes.
class TextFolder {
public:
    explicit TextFolder(const Shape& shape)
    {
        const QDir program(QCoreApplication::applicationDirPath());
        for (const QString& n : program.entryList({"*.ajs", "*.srt", "TIPOFDAY.TXT"}, QDir::Files))
            QFile::copy(program.filePath(n), dir_.filePath(n));
        if (!shape.bytes.isEmpty()) {
            for (const char* name : {"using.srt", "AutoCosts.ajs"}) {
                QFile f(dir_.filePath(QLatin1String(name)));
                f.remove();
                if (f.open(QIODevice::WriteOnly))
                    f.write(shape.bytes);
            }
        }
        shell::setTextFolders({dir_.path()});
    }
    ~TextFolder() { shell::setTextFolders({}); }

private:
    QTemporaryDir dir_;
};

shell::MainWindow* program()
{
    static QPointer<shell::MainWindow> main;
    if (!main) {
        main = shell::MainWindow::start();
        guibench::waitShown(main);
        main->closeAll();
        guibench::settle();
    }
    return main;
}

void helpTopic(benchmark::State& state, const Shape& shape)
{
    TextFolder folder(shape);
    shell::HelpWindow* help = program()->showHelp();
    auto* page = help ? help->findChild<QPlainTextEdit*>() : nullptr;
    if (!page) {
        state.SkipWithError("no Help window");
        return;
    }
    guibench::waitShown(help);
    std::vector<double> times;
    for (auto _ : state) {
        help->showFeatures();
        guibench::settle();
        const auto t0 = Clock::now();
        help->showFileTopic(QStringLiteral("\\using.srt"));
        page->repaint();
        QCoreApplication::processEvents();
        const double ms = msSince(t0);
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["median_ms"] = guibench::median(times);
}

void knowledgeBase(benchmark::State& state, const Shape& shape)
{
    TextFolder folder(shape);
    shell::MainWindow* main = program();
    if (!main->knowledgeMode()) {
        if (QAction* knowledge = main->findChild<QAction*>(MainMenu::knowledgeBase))
            knowledge->trigger();
        guibench::settle();
    }
    auto* kb = qobject_cast<shell::KnowledgeBaseWindow*>(main->find(QStringLiteral("Khome")));
    auto* box = kb ? kb->findChild<QPlainTextEdit*>() : nullptr;
    if (!box) {
        state.SkipWithError("no Knowledge Base");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        kb->showTopic(QStringLiteral("A short text."), QString());
        guibench::settle();
        const auto t0 = Clock::now();
        // What the side-bar entry does: read the file, show it with the entry's title.
        kb->showTopic(shell::readHelpText(QStringLiteral("\\AutoCosts.ajs")),
                      QStringLiteral("Auto Costs"));
        box->repaint();
        QCoreApplication::processEvents();
        const double ms = msSince(t0);
        times.push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["median_ms"] = guibench::median(times);
}

} // namespace

int main(int argc, char** argv)
{
    guibench::application("bench_texts");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    static const std::vector<Shape> all = shapes();
    for (const Shape& s : all) {
        benchmark::RegisterBenchmark((std::string("BM_HelpTopic/") + s.name).c_str(),
                                     [&s](benchmark::State& st) { helpTopic(st, s); })
            ->Iterations(20)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("BM_KnowledgeBase/") + s.name).c_str(),
                                     [&s](benchmark::State& st) { knowledgeBase(st, s); })
            ->Iterations(20)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
