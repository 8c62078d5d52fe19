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
#include "tests/conversions/forms.h"
#include "tests/energy/forms.h"
#include "tests/evaluator/forms.h"
#include "tests/finance/forms.h"
#include "tests/geometry/forms.h"
#include "tests/numbers/forms.h"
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

// Wall time since t0 on the steady clock, in microseconds.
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
    // Seconds and nanoseconds become microseconds: 2 s and 500,000 ns give 2,000,000 + 500 =
    // 2,000,500 us.
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// The main window is started once per process and reused by every benchmark. The QPointer turns
// null if that window is deleted, and the next call then starts a new one.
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

// Unloads the form's window only if it is open as a CalcWindow, and does nothing otherwise. The
// settle then runs the deferred deletes, so a following find() or open() no longer meets the old
// window.
void closeForm(const QString& form)
{
    if (auto* w = qobject_cast<ui::CalcWindow*>(program()->find(form)))
        w->unload();
    guibench::settle();
}

// Times opening until one pass of events has painted the window, then closing until settle has run
// its deletion. Each iteration is charged both parts together.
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
        // A window still found after the settle was not deleted. The benchmark stops here instead
        // of timing further opens of a window that already exists.
        if (main->find(form)) {
            state.SkipWithError("the window did not close");
            break;
        }
        opening.push_back(opened);
        closing.push_back(closed);
        // Manual time is in seconds: 800 us to open and 200 us to close give 0.001 s.
        state.SetIterationTime((opened + closed) / 1e6);
    }
    // Medians over all timed iterations. With no iteration, median returns 0.
    state.counters["open_us"] = guibench::median(opening);
    state.counters["close_us"] = guibench::median(closing);
}

// A Find: the form, the tab page it stands on (for the name), the texts typed into its inputs
// (an empty text empties a box the handler fills), the control clicked first to prepare the
// window (a Clear that resets a solver, the option a factor depends on), the control timed, and
// the window it is opened from when it writes into that one.
struct FindCase {
    // The object name handed to open(), find() and closeForm().
    const char* form;
    // Used only for the benchmark's name. An empty text adds no suffix.
    const char* page;
    // Pairs of a QLineEdit's object name and the text set into it, in this order, before every
    // click.
    std::vector<std::pair<const char*, const char*>> inputs;
    // A button clicked before the inputs are set, or nullptr for none.
    const char* prepare;
    // The button whose click is timed.
    const char* control;
    // When set, this window is opened before the form in every iteration and closed after the
    // benchmark.
    const char* openedFrom = nullptr; // the window the user opens this one from
};

const std::vector<FindCase>& findCases()
{
    // Forms with several pages (Area, Volume, FishWeight, Expansion) have one case per page, and
    // each becomes its own benchmark. The solvers list the boxes they fill with empty texts and
    // name their Clear as the preparing control.
    static const std::vector<FindCase> cases = {
        // equations
        {Equations::form,
         "",
         {{Equations::expression, "((12.5 + 7.25) * 3 - 4 ^ 2) / (8 - 2.5) + 100 ^ .5"}},
         nullptr,
         Equations::calculate},
        // fractions and number tools
        {DecimalToFraction::form,
         "",
         {{DecimalToFraction::decimal, "0.123456789012345"}},
         nullptr,
         DecimalToFraction::find},
        {FractionToDecimal::form,
         "",
         {{FractionToDecimal::numerator, "3"}, {FractionToDecimal::denominator, "8"}},
         nullptr,
         FractionToDecimal::find},
        {FractionArithmetic::form,
         "",
         {{FractionArithmetic::firstNumerator, "5"},
          {FractionArithmetic::firstDenominator, "12"},
          {FractionArithmetic::secondNumerator, "7"},
          {FractionArithmetic::secondDenominator, "18"}},
         nullptr,
         FractionArithmetic::add},
        {Binary::form, "", {{Binary::number, "200"}}, nullptr, Binary::find},
        {Prime::form, "", {{Prime::number, "32749"}}, nullptr, Prime::find},
        {Percentages::form,
         "",
         {{Percentages::part, ""}, {Percentages::percent, "15"}, {Percentages::whole, "200"}},
         nullptr,
         Percentages::find},
        // triangles and shapes
        {RightTriangle::form,
         "",
         {{RightTriangle::hypotenuse, ""},
          {RightTriangle::verticalLeg, "3"},
          {RightTriangle::horizontalLeg, "4"},
          {RightTriangle::topAngle, ""},
          {RightTriangle::lowerRightAngle, ""}},
         RightTriangle::clear,
         RightTriangle::find},
        {AcuteTriangle::form,
         "",
         {{AcuteTriangle::angleA, ""},
          {AcuteTriangle::angleB, ""},
          {AcuteTriangle::angleC, ""},
          {AcuteTriangle::sideB, "8"},
          {AcuteTriangle::sideA, "7"},
          {AcuteTriangle::sideC, "9"}},
         AcuteTriangle::clear,
         AcuteTriangle::find},
        {ObtuseTriangle::form,
         "",
         {{ObtuseTriangle::angleA, ""},
          {ObtuseTriangle::angleB, ""},
          {ObtuseTriangle::angleC, ""},
          {ObtuseTriangle::sideB, "7"},
          {ObtuseTriangle::sideA, "4"},
          {ObtuseTriangle::sideC, "4"}},
         ObtuseTriangle::clear,
         ObtuseTriangle::find},
        {Area::form,
         "Rectangle",
         {{Area::rectangleLength, "1234"}, {Area::rectangleWidth, "10"}},
         nullptr,
         Area::rectangleFind},
        {Area::form, "Triangle", {{Area::triangleHeight, "3"}, {Area::triangleBase, "5"}}, nullptr, Area::triangleFind},
        {Area::form, "Circle", {{Area::circleRadius, "2"}}, nullptr, Area::circleFind},
        {Area::form, "Cone", {{Area::coneRadius, "3"}, {Area::coneSlant, "5"}}, nullptr, Area::coneFind},
        {Area::form, "Sphere", {{Area::sphereRadius, "2"}}, nullptr, Area::sphereFind},
        {Area::form,
         "Cylinder",
         {{Area::cylinderRadius, "1"}, {Area::cylinderHeight, "2"}},
         nullptr,
         Area::cylinderFind},
        {Volume::form,
         "Cube",
         {{Volume::boxLength, "2"}, {Volume::boxHeight, "3"}, {Volume::boxWidth, "4"}},
         nullptr,
         Volume::boxFind},
        {Volume::form, "Cone", {{Volume::coneHeight, "3"}, {Volume::coneRadius, "2"}}, nullptr, Volume::coneFind},
        {Volume::form,
         "Pyramid",
         {{Volume::pyramidHeight, "3"}, {Volume::pyramidLength, "4"}, {Volume::pyramidWidth, "5"}},
         nullptr,
         Volume::pyramidFind},
        {Volume::form,
         "Cylinder",
         {{Volume::cylinderRadius, "1"}, {Volume::cylinderHeight, "1"}},
         nullptr,
         Volume::cylinderFind},
        {Volume::form, "Sphere", {{Volume::sphereRadius, "3"}}, nullptr, Volume::sphereFind},
        {Volume::form,
         "Hollow Cylinder",
         {{Volume::tubeHeight, "100"}, {Volume::tubeDiameter, "10"}, {Volume::tubeThickness, "1"}},
         nullptr,
         Volume::tubeFind},
        {Perimeter::form, "", {{Perimeter::length, "12"}, {Perimeter::width, "5.5"}}, nullptr, Perimeter::find},
        {Circumference::form, "", {{Circumference::radius, "10"}}, nullptr, Circumference::find},
        // household finance
        {HomeLoan::form,
         "",
         {{HomeLoan::paymentsPerYear, "12"},
          {HomeLoan::years, "30"},
          {HomeLoan::rate, "8.0"},
          {HomeLoan::principal, "100000"}},
         nullptr,
         HomeLoan::find},
        {AutoLoan::form,
         "",
         {{AutoLoan::paymentsPerYear, "12"},
          {AutoLoan::years, "5"},
          {AutoLoan::rate, "8.0"},
          {AutoLoan::price, "20000"},
          {AutoLoan::salesTax, "1200"},
          {AutoLoan::downPayment, "2000"},
          {AutoLoan::tradeIn, "3000"},
          {AutoLoan::rebates, "500"}},
         nullptr,
         AutoLoan::find},
        {WageStats::form,
         "",
         {{WageStats::gross, "1000"},
          {WageStats::federal, "150"},
          {WageStats::state, "50"},
          {WageStats::socialSecurity, "76.5"},
          {WageStats::insurance, "30"},
          {WageStats::other, "10"}},
         nullptr,
         WageStats::find},
        {HourlyPay::form,
         "",
         {{HourlyPay::grossWeeklyIncome, "800"},
          {HourlyPay::bonus, "2600"},
          {HourlyPay::employer401k, "40"},
          {HourlyPay::insurance, "60"},
          {HourlyPay::paidBreaks, "0.5"},
          {HourlyPay::hoursPerWeek, "40"},
          {HourlyPay::vacationHours, "80"},
          {HourlyPay::sluffOffHours, "2"}},
         nullptr,
         HourlyPay::find},
        {DebtIndicator::form,
         "",
         {{DebtIndicator::payments, "850"}, {DebtIndicator::income, "4200"}},
         nullptr,
         DebtIndicator::find},
        {SalesTax::form, "", {{SalesTax::price, "19.99"}, {SalesTax::rate, "7.25"}}, nullptr, SalesTax::find},
        {MarkDown::form, "", {{MarkDown::price, "80"}, {MarkDown::percent, "25"}}, nullptr, MarkDown::find},
        {RemodelingValue::form,
         "",
         {{RemodelingValue::presentValue, "150000"}, {RemodelingValue::cost, "20000"}},
         nullptr,
         RemodelingValue::deckAddition},
        {AutoCosts::form,
         "",
         {{AutoCosts::price, "25000"},
          {AutoCosts::tradeIn, "5000"},
          {AutoCosts::miles, "12000"},
          {AutoCosts::upkeep, "600"},
          {AutoCosts::years, "5"},
          {AutoCosts::fuelPrice, "3"},
          {AutoCosts::mpg, "25"}},
         nullptr,
         AutoCosts::find},
        {DownloadTime::form, "", {{DownloadTime::size, "650"}}, nullptr, DownloadTime::mbps100},
        // home energy
        {ElectricBill::form,
         "",
         {{ElectricBill::currentDigits[0], "1"},
          {ElectricBill::currentDigits[1], "2"},
          {ElectricBill::currentDigits[2], "3"},
          {ElectricBill::currentDigits[3], "4"},
          {ElectricBill::currentDigits[4], "5"},
          {ElectricBill::previousDigits[0], "1"},
          {ElectricBill::previousDigits[1], "1"},
          {ElectricBill::previousDigits[2], "9"},
          {ElectricBill::previousDigits[3], "8"},
          {ElectricBill::previousDigits[4], "7"},
          {ElectricBill::rate, "0.085"}},
         nullptr,
         ElectricBill::find},
        {ApplianceCost::form,
         "",
         {{ApplianceCost::price, "900"},
          {ApplianceCost::wattage, "1566"},
          {ApplianceCost::energyCharge, "0.1"},
          {ApplianceCost::hoursPerMonth, "200"}},
         nullptr,
         ApplianceCost::find},
        {WattageTable::form, "", {}, nullptr, WattageTable::appliances[18], ApplianceCost::form},
        {HeatSavings::form,
         "",
         {{HeatSavings::normalSetting, "70"},
          {HeatSavings::lowerSetting, "65"},
          {HeatSavings::outsideTemperature, "30"}},
         nullptr,
         HeatSavings::find},
        {HeatCost::form,
         "",
         {{HeatCost::electric, "0.1"},
          {HeatCost::oil, "1.5"},
          {HeatCost::propane, "2.1"},
          {HeatCost::naturalGas, "0.012"}},
         nullptr,
         HeatCost::find},
        {AtticInsulation::form, "", {}, AtticInsulation::existing[2], AtticInsulation::added[1]},
        {AirConditioner::form,
         "",
         {{AirConditioner::width, "20"}, {AirConditioner::length, "30"}},
         nullptr,
         AirConditioner::find},
        // conversions and materials
        {EnglishToMetric::form, "", {{EnglishToMetric::entry, "212"}}, nullptr, EnglishToMetric::fahrenheitToCelsius},
        {MetricToEnglish::form, "", {{MetricToEnglish::entry, "1000000"}}, nullptr, MetricToEnglish::gramsToPounds},
        {SquareMeasure::form, "", {{SquareMeasure::entry, "2.5"}}, nullptr, SquareMeasure::feetToInches},
        {CubicMeasure::form, "", {{CubicMeasure::entry, "231"}}, nullptr, CubicMeasure::inchesToGallons},
        {Liquids::form, "", {{Liquids::entry, "3"}}, nullptr, Liquids::pintToGallon},
        {ComputerUnits::form, "", {{ComputerUnits::entry, "3000000000"}}, nullptr, ComputerUnits::byteToMegabyte},
        {WeightByVolume::form, "", {{WeightByVolume::cubicFeet, "10"}}, nullptr, WeightByVolume::iron},
        {VolumeByWeight::form, "", {{VolumeByWeight::pounds, "100"}}, nullptr, VolumeByWeight::water},
        {FishWeight::form,
         "Bass",
         {{FishWeight::bassLength, "20"}, {FishWeight::bassGirth, "14"}},
         nullptr,
         FishWeight::bassFind},
        {FishWeight::form,
         "Trout",
         {{FishWeight::troutLength, "20"}, {FishWeight::troutGirth, "12"}},
         nullptr,
         FishWeight::troutFind},
        {FishWeight::form, "Sunfish", {{FishWeight::sunfishLength, "8"}}, nullptr, FishWeight::sunfishFind},
        {FishWeight::form, "Walleye", {{FishWeight::walleyeLength, "20"}}, nullptr, FishWeight::walleyeFind},
        {FishWeight::form, "Pike", {{FishWeight::pikeLength, "30"}}, nullptr, FishWeight::pikeFind},
        {Expansion::form,
         "Linear",
         {{Expansion::linearSize, "100"}, {Expansion::linearChange, "50"}},
         nullptr,
         Expansion::linearSteel},
        {Expansion::form,
         "Area",
         {{Expansion::areaSize, "10"}, {Expansion::areaChange, "100"}},
         nullptr,
         Expansion::areaAluminum},
        {Expansion::form,
         "Volume",
         {{Expansion::volumeSize, "1000"}, {Expansion::volumeChange, "100"}},
         nullptr,
         Expansion::volumeAluminum},
        {Expansion::form,
         "Liquids",
         {{Expansion::liquidVolume, "10"}, {Expansion::liquidChange, "20"}},
         nullptr,
         Expansion::liquidWater},
    };
    return cases;
}

// Forms that compute nothing: the hourly pay help page.
const std::set<QString>& formsWithoutFind()
{
    // A calculator named here gets no failing placeholder benchmark, even though it has no Find
    // case.
    static const std::set<QString> s = {QString(HourlyPayHelp::form)};
    return s;
}

// Shows the tab pages a control stands on, as a user would before clicking it.
void bringToFront(QWidget* control)
{
    // Walks up from the control. Whenever a widget's parent is a QStackedWidget inside a
    // QTabWidget, that widget is a tab page and is made current. This selects every level of
    // nested tabs, outermost last.
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
}

// What a widget of the work area shows: its text (labels and boxes) and whether it is shown.
struct Look {
    // Empty for widgets other than labels and line edits, so those compare by visibility alone.
    QString text;
    bool shown = false;
    // The defaulted comparison checks both the text and the visibility.
    bool operator==(const Look&) const = default;
};
// A widget as seen, keyed by its address; the guard tells whether it still exists. Sub-windows
// count for telling that a click changed something (a window opened, closed or came up) but are
// never put back.
struct Seen {
    // Turns null when the widget is deleted, so its stale address is never touched again.
    QPointer<QWidget> widget;
    Look look;
    // False only for sub-windows, which are compared but never put back.
    bool restore = true;
    // Set by changedBy() when visibility changed, so undo() calls setVisible only then.
    bool shownChanged = false;
};
using Looks = std::map<const QWidget*, Seen>;

// A snapshot of every sub-window of the work area and of all its descendant widgets, keyed by
// address.
Looks workAreaLooks()
{
    Looks looks;
    QMdiArea* area = program()->workArea();
    for (QMdiSubWindow* sub : area->subWindowList()) {
        // A sub-window's text is its title, and it counts as shown only if it is visible and
        // active. A click that only activates another window therefore still registers as a
        // change.
        looks[sub] = Seen{sub, Look{sub->windowTitle(), sub->isVisible() && sub == area->activeSubWindow()}, false};
        for (QWidget* w : sub->findChildren<QWidget*>()) {
            // isVisibleTo(sub) judges visibility relative to the sub-window, so only the widget's
            // own hidden state and that of its ancestors below the sub-window count.
            Look l{QString(), w->isVisibleTo(sub)};
            if (auto* label = qobject_cast<QLabel*>(w))
                l.text = label->text();
            else if (auto* box = qobject_cast<QLineEdit*>(w))
                l.text = box->text();
            // Every widget defaults to restore = true.
            looks[w] = Seen{w, l};
        }
    }
    return looks;
}

// The widgets a click changed, with their look before it.
Looks changedBy(const Looks& before, const Looks& after)
{
    // Only widgets present before the click are compared. Widgets the click created are absent
    // from before and are never undone.
    Looks changed;
    for (const auto& [key, seen] : before) {
        auto it = after.find(key);
        // A widget counts as changed only if it still exists, appears in the after snapshot, and
        // has a different look. A widget deleted by the click is skipped.
        if (seen.widget && it != after.end() && !(it->second.look == seen.look)) {
            changed[key] = seen;
            // A change of text alone leaves shownChanged false, so undo() keeps the widget's
            // current visibility.
            changed[key].shownChanged = it->second.look.shown != seen.look.shown;
        }
    }
    return changed;
}

// Puts back what the click changed, so that the next click writes and repaints it again.
void undo(const Looks& changed)
{
    // On the first iteration changed is empty, so nothing is put back.
    for (const auto& [key, seen] : changed) {
        QWidget* w = seen.widget.data();
        // Deleted widgets and sub-windows are skipped.
        if (!w || !seen.restore)
            continue;
        // Labels and line edits get their old text back. Any other widget can only have its
        // visibility restored.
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
    // Collects the new, non-empty texts of restorable widgets whose text the click changed. The
    // map is ordered by address, so the texts follow addresses, not the layout.
    QStringList texts;
    for (const auto& [key, seen] : changed) {
        auto it = after.find(key);
        if (seen.restore && it != after.end() && !it->second.look.text.isEmpty()
            && it->second.look.text != seen.look.text)
            texts << it->second.look.text.simplified();
    }
    QString s = texts.join(QStringLiteral(" | "));
    // Capped at 60 characters: a 75-character text keeps its first 57 and gains "...", which makes
    // 60.
    if (s.size() > 60)
        s = s.left(57) + QStringLiteral("...");
    return s.toStdString();
}

// Each iteration opens the window or windows, puts back what the first click changed, clicks the
// preparing control, types the inputs, and shows the control's tab. After a settle it times one
// click and one pass of events. Only the first click is compared before and after, and the change
// it found drives every later undo().
void find(benchmark::State& state, const FindCase& c)
{
    shell::MainWindow* main = program();
    const QString form = QLatin1String(c.form);
    // Closing first makes the first timed click meet a freshly opened window, which first_us
    // reports.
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
        // Undo runs after the window is opened and before the inputs are set, so the inputs
        // override any restored box text. A window opened anew has fresh widgets, and the old
        // pointers are then null and skipped.
        undo(changed);
        if (c.prepare) {
            auto* b = w->findChild<QAbstractButton*>(QLatin1String(c.prepare));
            if (!b) {
                state.SkipWithError("no control to prepare the window");
                break;
            }
            bringToFront(b);
            // The preparing click comes before the inputs, so a Clear it triggers cannot erase the
            // texts typed next.
            b->click();
        }
        bool missing = false;
        // Stops at the first input that is not found. This case is reported together with a
        // missing control.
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
        // Runs the events posted by setText and the tab switch, so they are not charged to the
        // click.
        guibench::settle();
        // The snapshot is taken only before the first click and outside the timing. Later
        // iterations reuse the changes it found.
        const Looks before = clicks.empty() ? workAreaLooks() : Looks();

        // Processor time and wall time bracket the same click and repaint.
        const double cpu0 = threadCpuUs();
        const auto t0 = Clock::now();
        control->click();
        // One pass of events runs the repaint that the handler's writes posted.
        QCoreApplication::processEvents();
        const double us = usSince(t0);
        cpu.push_back(threadCpuUs() - cpu0);

        // A first click that changed nothing in the work area stops the benchmark, since nothing
        // could then be undone or checked. The label is set only from this click.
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
        // Manual time in seconds: 250 us gives 0.00025.
        state.SetIterationTime(us / 1e6);
    }
    // Counters are written only if at least one click was timed, since max_element on an empty
    // vector has nothing to dereference.
    if (!clicks.empty()) {
        state.counters["first_us"] = clicks.front();
        state.counters["max_us"] = *std::max_element(clicks.begin(), clicks.end());
        state.counters["max_cpu_us"] = *std::max_element(cpu.begin(), cpu.end());
    }
    // Closes the form and its source window, so the next benchmark starts without them.
    closeForm(form);
    if (c.openedFrom)
        closeForm(QLatin1String(c.openedFrom));
}

// Registers three groups. The first is BM_OpenClose for each calculator of the catalogue. The
// second is BM_Find for each case. The third is a failing BM_Find for each calculator that has
// neither a case nor a place in formsWithoutFind().
void registerAll()
{
    std::set<QString> covered;
    for (const shell::Form& f : shell::forms()) {
        if (!shell::isCalculator(f))
            continue;
        const QString name = QLatin1String(f.name);
        // The lambda captures the name by value, because name ends with each loop pass.
        benchmark::RegisterBenchmark(("BM_OpenClose/" + name.toStdString()).c_str(),
                                     [form = name](benchmark::State& s) { openClose(s, form); })
            ->Iterations(40)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    for (const FindCase& c : findCases()) {
        std::string label = std::string("BM_Find/") + c.form;
        // Spaces in the page become underscores: page "Hollow Cylinder" gives BM_Find/ plus the
        // form plus /Hollow_Cylinder.
        if (*c.page)
            label += "/" + QString::fromLatin1(c.page).replace(u' ', u'_').toStdString();
        // Capturing c by reference relies on findCases() returning a static vector that lives
        // until the process ends.
        benchmark::RegisterBenchmark(label.c_str(), [&c](benchmark::State& s) { find(s, c); })
            ->Iterations(200)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        // Coverage is kept per form, so one case of any page counts the whole form as covered.
        covered.insert(QLatin1String(c.form));
    }
    // A window added to the catalogue without a Find case shows up as a failed benchmark.
    for (const shell::Form& f : shell::forms()) {
        const QString name = QLatin1String(f.name);
        if (shell::isCalculator(f) && !covered.count(name) && !formsWithoutFind().count(name))
            benchmark::RegisterBenchmark(("BM_Find/" + name.toStdString()).c_str(), [](benchmark::State& s) {
                // With one iteration and an immediate break, the run reports a single error.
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
    // The application exists before registration and before any benchmark runs. program() reaches
    // this same instance through the static in guibench::application.
    guibench::application("bench_windows");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Registration happens at run time because the names come from the catalogue and the case
    // table.
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
