#include "shell/catalogue.h"

#include "shell/about_window.h"
#include "shell/history_window.h"
#include "shell/knowledge_base_window.h"
#include "shell/side_bar.h"
#include "shell/tip_of_the_day_window.h"

#include "conversions/windows.h"
#include "energy/windows.h"
#include "evaluator/windows.h"
#include "finance/windows.h"
#include "geometry/windows.h"
#include "numbers/windows.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace shell {

std::span<const TopMenu> topMenus()
{
    static const TopMenu t[] = {
        {"mnuFile", "File"},       {"mnuTwo", ""},         {"mnuThree", ""},
        {"mnuView", "Home"},       {"mnuGeom", "Geometry"}, {"mnuA1Trig", "Trigonometry"},
        {"mnuWeights", "Mass"},    {"mnuconv", "Conversions"}, {"mnuOne", "Misc"},
        {"mnuWindow", "Window"},   {"mnuFour", ""},        {"mnuHelp", "Help"},
        {"mnud", ""},   {"mnuk", ""},   {"mnuaa", ""},  {"mnubb", ""},   {"mnucc", ""},
        {"mnudd", ""},  {"mnuee", ""},  {"mnufff", ""}, {"mnull", ""},   {"mnummm", ""},
        {"mnunn", ""},  {"mnuitu", ""}, {"mnuvzas", ""},
        {"mnuExit", "Exit"},
    };
    return t;
}

namespace {
constexpr Category categoryTable[] = {
    {"home", "Home", "     Home", "Household & Personal", "Household & Personal", 2175, 8715},
    {"Shop", "Shopping", "     Shopping", "Sales, Tax & Interest", "Sales, Tax, & Interest", 2175, 8715},
    {"Engin", "Energy", "     Energy", "Energy Savings", "Energy Savings", 2175, 8715},
    {"Meas", "Measurement", "     Measurement", "Conversions", "Conversions", 2175, 8715},
    {"English", "EnglishMetric", "     English/Metric", "Conversions", "Conversions", 2175, 8715},
    {"Computer", "Computer", "     Computer", "Conversions", "Conversions", 2130, 8385},
    {"Geometry", "Geometry", "     Geometry", "Finding Geometric Measurments",
     "Finding Geometric Measurements", 2175, 8715},
    {"TrigFunc", "Trigonometry", "     Trigonometry", "Angles & Triangles", "Angles & Triangles", 2175, 8715},
    {"Fraction", "Fractions", "     Fractions", "Functions & Converting", "Functions & Conversions", 2175, 8715},
    {"Mass", "Mass", "     Mass", "Finding Mass & Volume", "Finding Mass & Volume", 2175, 8715},
};
} // namespace

std::span<const Category> categories()
{
    return categoryTable;
}

namespace {

// The factory of the side bar of the category in this place.
template <std::size_t Index>
QWidget* newCategorySideBar()
{
    return new SideBar(&categoryTable[Index]);
}

template <std::size_t... Index>
std::vector<Form> categorySideBars(std::index_sequence<Index...>)
{
    return {Form{categoryTable[Index].bar, categoryTable[Index].windowCaption,
                 newCategorySideBar<Index>}...};
}

// The calculators, in menu order; those that other windows open last.
const std::vector<Form>& calculators()
{
    static const std::vector<Form> t = {
        {"heat", "Energy Savings - Heat", energy::newHeatSavingsWindow,
         {"mnuView", "mnuHeat", "Heat Savings"},
         {"Engin", "Heat Savings", "\\THErmo.ajs", "Heat Savings", 3}},
        {"attic", "Attic Insulation", energy::newAtticInsulationWindow,
         {"mnuView", "mnuAttic", "Attic Insulation"},
         {"Engin", "Attic Insulation", "\\atticTS.ajs", "Attic Insulation", 4}},
        {"HeatCost", "Heat Cost", energy::newHeatCostWindow,
         {"mnuView", "mnuCost", "Heat Costs"},
         {"Engin", "Heat Costs", "\\heatCC.ajs", "Heat Cost", 1}},
        {"Meter", "Calculate Electric Bill", energy::newElectricBillWindow,
         {"mnuView", "mnuMeter", "Electric Bill"},
         {"Engin", "Electric Bill", "\\eLecMR.ajs", "Electric Bill", 2}},
        {"Amour", "Home Loan", finance::newHomeLoanWindow,
         {"mnuView", "mnuAmour", "Home Loan"},
         {"Shop", " Home Loan   ", "\\HomeLoanY.ajs", "Home Loan", 3}},
        {"Aloan", "Auto Loan", finance::newAutoLoanWindow,
         {"mnuView", "mnuAloan", "Auto Loan"},
         {"Shop", " Auto Loan   ", "\\AutoLoanY.ajs", "Auto Loan", 4}},
        {"air", "Air Conditioner Size", energy::newAirConditionerWindow,
         {"mnuView", "mnuAir", "Air Conditioner"},
         {"Engin", "Air Conditioner", "\\AIR.ajs", "Air Conditioner", 5}},
        {"Form17", "Actual Hourly Pay", finance::newHourlyPayWindow,
         {"mnuView", "mnuSluff", "Actual Pay Rate"},
         {"home", "Actual Pay Rate", "\\hour.ajs", "Actual Pay Rate", 3}},
        {"Form1", "Sales Tax", finance::newSalesTaxWindow,
         {"mnuView", "mnuLotus", "Sales Tax"},
         {"Shop", " Sales Tax   ", "\\tax.ajs", "Sales Tax", 1}},
        {"Form5", "Cost of Driving Your Car", finance::newAutoCostsWindow,
         {"mnuView", "mnuAuto", "Auto Costs"},
         {"home", "Auto Costs", "\\AutoCosts.ajs", "Auto Costs", 1}},
        {"Form2", "Price Mark-Down", finance::newMarkDownWindow,
         {"mnuView", "mnuViewViewer", "Price Mark-Down", true},
         {"Shop", " Price Mark-Down   ", "\\downPrice.ajs", "Price Mark-Down", 2}},
        {"danger", "Debt Indicator", finance::newDebtIndicatorWindow,
         {"mnuView", "mnuDebt", "Debt Indicator"},
         {"Shop", " Debt Indicator   ", "\\debtAJS.ajs", "Debt Indicator", 5}},
        {"Form3", "Adding to the Value of your Home", finance::newRemodelingValueWindow,
         {"mnuView", "mnuValue", "Remodeling Value"},
         {"home", "Home Value", "\\remodel.ajs", "Home Value", 5}},
        {"Form12", "What an Appliance Will Cost You", energy::newApplianceCostWindow,
         {"mnuView", "mnuAppl", "Appliance Cost"},
         {"home", "Appliance Cost", "\\appliance.ajs", "Appliance Cost", 2}},
        {"DLtime", "Download Times", finance::newDownloadTimeWindow,
         {"mnuView", "mnuDownTime", "Download Time"},
         {"Computer", "Download Time", "\\download.ajs", "Download Time", 3}},
        {"Form6", "Area", geometry::newAreaWindow,
         {"mnuGeom", "mnuArea", "Area"},
         {"Geometry", "Area", "\\GEOarea.ajs", "Area", 1}},
        {"Form8", "Volume", geometry::newVolumeWindow,
         {"mnuGeom", "mnuVol", "Volume"},
         {"Geometry", "Volume", "\\GEOvol.ajs", "Volume", 2}},
        {"Form20", "Perimeter", geometry::newPerimeterWindow,
         {"mnuGeom", "mnuPerim", "Perimeter"},
         {"Geometry", "Perimeter", "\\GEOper.ajs", "Perimeter", 3}},
        {"Form19", "Circumference of a Circle", geometry::newCircumferenceWindow,
         {"mnuGeom", "mnuCircum", "Circumference"},
         {"Geometry", "Circumference", "\\GEOcir.ajs", "Circumference", 4}},
        {"Trig", "The Right Triangle", geometry::newRightTriangleWindow,
         {"mnuA1Trig", "mnuTrig", "Right Triangle"},
         {"TrigFunc", "The Right Triangle", "\\Right.ajs", "Right Triangle", 1}},
        {"angle", "Acute Triangles", geometry::newAcuteTriangleWindow,
         {"mnuA1Trig", "mnuAngle", "Acute Triangle"},
         {"TrigFunc", "Acute Triangle", "\\Acute.ajs", "Acute Triangle", 2}},
        {"Oangle", "Obtuse Triangles", geometry::newObtuseTriangleWindow,
         {"mnuA1Trig", "mnuOangle", "Obtuse Triangle"},
         {"TrigFunc", "Obtuse Triangle", "\\Obtuse.ajs", "Obtuse Triangle", 3}},
        {"Form9", "Find Volume of an Object by Weight", conversions::newVolumeByWeightWindow,
         {"mnuWeights", "mnuVbyW", "Volume by Weight"},
         {"Mass", "Volume by Weight", "\\Mvolume.ajs", "Volume by Weight", 2}},
        {"Form28", "Find Weight of an Object by Volume", conversions::newWeightByVolumeWindow,
         {"mnuWeights", "mnuSteel", "Weight by Volume"},
         {"Mass", "Weight by Volume", "\\Mweight.ajs", "Weight by Volume", 1}},
        {"Form26", "Fish Weight by Length", conversions::newFishWeightWindow,
         {"mnuWeights", "mnuFish", "Fish Weight"},
         {"Mass", "Fish Weight", "\\fish21.ajs", "Fish Weight", 3}},
        {"Form30", "English to Metric Conversion", conversions::newEnglishToMetricWindow,
         {"mnuconv", "mnuEngMet", "English to Metric"},
         {"English", "English to Metric", "\\englishM.ajs", "English to Metric", 1}},
        {"Form31", "Metric to English Conversion", conversions::newMetricToEnglishWindow,
         {"mnuconv", "mnuMetEng", "Metric to English"},
         {"English", "Metric to English", "\\metricE.ajs", "Metric to English", 2}},
        {"Form14", "Squared Conversions", conversions::newSquareMeasureWindow,
         {"mnuconv", "mnuSquare", "Square Measurement"},
         {"Meas", "Squared Measurement  ", "\\sq2unit.ajs", "Squared Measurement", 1}},
        {"Form13", "Cubic Conversions", conversions::newCubicMeasureWindow,
         {"mnuconv", "mnuCubic", "Cubic Measurement"},
         {"Meas", "Cubic Measurement", "\\cu3bk.ajs", "Cubic Measurement", 2}},
        {"Form10", "Decimal to Fraction", numbers::newDecimalToFractionWindow,
         {"mnuconv", "mnuDFrac", "Decimal to Fraction"},
         {"Fraction", "Decimal to Fraction", "\\Decf.ajs", "Decimal to Fraction", 2}},
        {"Form11", "Fractions to Decimal", numbers::newFractionToDecimalWindow,
         {"mnuconv", "mnuFract", "Fraction to Decimal"},
         {"Fraction", "Fraction to Decimal", "\\fracDec.ajs", "Fraction to Decimal", 1}},
        {"Liquid", "Liquids", conversions::newLiquidsWindow,
         {"mnuconv", "mnuJoanna", "Liquids"},
         {"Meas", "Liquids", "\\LQ300.ajs", "Liquids", 3}},
        {"frmBinary", "Number To Binary Conversion", numbers::newBinaryWindow,
         {"mnuconv", "mnuBinary", "Binary"},
         {"Computer", "Number to Binary", "\\Binary.ajs", "Number to Binary", 2}},
        {"CompFrm", "Computer Conversions", conversions::newComputerUnitsWindow,
         {"mnuconv", "mnuComputer", "Computer"},
         {"Computer", "Conversions", "\\computer.ajs", "Computer Conversions", 1}},
        {"Pay", "Wage Statistics", finance::newWageStatsWindow,
         {"mnuOne", "mnuWage", "Wage Stats"},
         {"home", "Wage Statistics", "\\pay.ajs", "Wage Statistics", 4}},
        {"frmEvalTest", "Equations                   by Orvandel", evaluator::newEquationsWindow,
         {"mnuOne", "mnuEquat", "Equations"}},
        {"frmPrime", "Prime Numbers", numbers::newPrimeWindow,
         {"mnuOne", "mnuPrime", "Prime Numbers"}},
        {"Form15", "Fraction Arithmetic", numbers::newFractionArithmeticWindow,
         {"mnuOne", "mnuFract009", "Fraction Arithmetic"},
         {"Fraction", "Fraction Arithmetic", "\\Arith.ajs", "Fraction Arithmetic", 3}},
        {"Form7", "Expansion", conversions::newExpansionWindow,
         {"mnuOne", "MnuExpand", "Expansion"}},
        {"PercX", "Percentages", numbers::newPercentagesWindow,
         {"mnuOne", "mnuDudd", "Percentages"}},
        // Calculators that other windows open.
        {"Form18", "Hourly Pay Help", finance::newHourlyPayHelpWindow},
        {"watts", "Wattage for Common Appliances", energy::newWattageTableWindow},
    };
    return t;
}

} // namespace

std::span<const Form> forms()
{
    static const std::vector<Form> all = [] {
        std::vector<Form> t = calculators();
        // Windows that calculators open and that compute nothing themselves.
        t.push_back({"frmSchedule", "Amortization Schedule", finance::newScheduleWindow});
        // The shell's own forms, and the side bars.
        const Form shellForms[] = {
            {"frmBar", "ButtonBar", newButtonBar},
            {"Khome", "Knowledge Base", newKnowledgeBaseWindow},
            {"frmTip", "Tip of the Day", newTipOfTheDayWindow},
            {"frmAbout", "Numbrella", newAboutWindow},
            {"frmHistory", "History", newHistoryWindow},
        };
        t.insert(t.end(), std::begin(shellForms), std::end(shellForms));
        const std::vector<Form> bars =
            categorySideBars(std::make_index_sequence<std::size(categoryTable)>());
        t.insert(t.end(), bars.begin(), bars.end());
        return t;
    }();
    return all;
}

const Form* formNamed(const QString& name)
{
    for (const Form& f : forms())
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

const Form* formMadeBy(ui::WindowFactory make)
{
    if (!make)
        return nullptr;
    for (const Form& f : forms())
        if (f.make == make)
            return &f;
    return nullptr;
}

bool isCalculator(const Form& form)
{
    const std::span<const Form> all = forms();
    return &form >= all.data() && &form < all.data() + calculators().size();
}

std::vector<const Form*> sideBarEntries(const char* bar)
{
    std::vector<const Form*> out;
    for (const Form& f : forms())
        if (f.sideBar.bar && qstrcmp(f.sideBar.bar, bar) == 0)
            out.push_back(&f);
    std::sort(out.begin(), out.end(),
              [](const Form* a, const Form* b) { return a->sideBar.place < b->sideBar.place; });
    return out;
}

} // namespace shell
