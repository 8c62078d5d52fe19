/*
 * Holds the catalogue's tables as static data and answers lookups over them. topMenus and
 * categories return fixed arrays, and calculators() lists the calculator rows in menu order.
 * forms() copies those rows once into a larger vector, then appends the schedule window, the
 * shell's own forms and one side-bar row per category, and hands out that same vector for the rest
 * of the run. Because the vector never changes after it is built, the pointers that formNamed,
 * formMadeBy and sideBarEntries return stay valid. isCalculator can tell a calculator by its
 * address alone, since calculators fill the front of the vector. Texts stay in English, marked for
 * translation under the "Catalogue" context and translated only when read through catalogueText.
 */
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

#include <QCoreApplication>

#include <algorithm>
#include <iterator>
#include <utility>

namespace shell {

// Null and empty texts both give an empty QString without asking the translator. Any other text is
// looked up in the "Catalogue" context, the one every QT_TRANSLATE_NOOP in this file marks, and Qt
// returns the English text itself when no translation exists.
QString catalogueText(const char* text)
{
    return text && *text ? QCoreApplication::translate("Catalogue", text) : QString();
}

// The menu bar's entries from left to right. QT_TRANSLATE_NOOP only marks a caption for extraction
// and leaves the English literal in place, so a reader that wants the user's language must pass
// the caption through catalogueText.
std::span<const TopMenu> topMenus()
{
    // A function-local static, so the span returned below points at storage that lives for the
    // whole run and takes its length from the array.
    static const TopMenu t[] = {
        {"mnuFile", QT_TRANSLATE_NOOP("Catalogue", "File")},
        {"mnuTwo", ""},
        {"mnuThree", ""},
        {"mnuView", QT_TRANSLATE_NOOP("Catalogue", "Home")},
        {"mnuGeom", QT_TRANSLATE_NOOP("Catalogue", "Geometry")},
        {"mnuA1Trig", QT_TRANSLATE_NOOP("Catalogue", "Trigonometry")},
        {"mnuWeights", QT_TRANSLATE_NOOP("Catalogue", "Mass")},
        {"mnuconv", QT_TRANSLATE_NOOP("Catalogue", "Conversions")},
        {"mnuOne", QT_TRANSLATE_NOOP("Catalogue", "Misc")},
        {"mnuWindow", QT_TRANSLATE_NOOP("Catalogue", "Window")},
        {"mnuFour", ""},
        {"mnuHelp", QT_TRANSLATE_NOOP("Catalogue", "Help")},
        {"mnud", ""},   {"mnuk", ""},   {"mnuaa", ""},  {"mnubb", ""},   {"mnucc", ""},
        {"mnudd", ""},  {"mnuee", ""},  {"mnufff", ""}, {"mnull", ""},   {"mnummm", ""},
        {"mnunn", ""},  {"mnuitu", ""}, {"mnuvzas", ""},
        {"mnuExit", QT_TRANSLATE_NOOP("Catalogue", "Exit")},
    };
    return t;
}

namespace {
// Ten rows in side-bar order. A row's index is also the template argument of its side-bar factory
// below, so a row's factory always matches its place in this array. The button-bar tip and the
// side-bar tip are separate texts, and the Shop, Geometry and Fraction rows give them differently.
// Every row but Computer gives the same width and height in twips. The table is constexpr at
// namespace scope, so the pointers into it that side bars keep stay valid.
constexpr Category categoryTable[] = {
    {"home", QT_TRANSLATE_NOOP("Catalogue", "Home"), QT_TRANSLATE_NOOP("Catalogue", "     Home"),
     QT_TRANSLATE_NOOP("Catalogue", "Household & Personal"),
     QT_TRANSLATE_NOOP("Catalogue", "Household & Personal"), 2175, 8715},
    {"Shop", QT_TRANSLATE_NOOP("Catalogue", "Shopping"), QT_TRANSLATE_NOOP("Catalogue", "     Shopping"),
     QT_TRANSLATE_NOOP("Catalogue", "Sales, Tax & Interest"),
     QT_TRANSLATE_NOOP("Catalogue", "Sales, Tax, & Interest"), 2175, 8715},
    {"Engin", QT_TRANSLATE_NOOP("Catalogue", "Energy"), QT_TRANSLATE_NOOP("Catalogue", "     Energy"),
     QT_TRANSLATE_NOOP("Catalogue", "Energy Savings"),
     QT_TRANSLATE_NOOP("Catalogue", "Energy Savings"), 2175, 8715},
    {"Meas", QT_TRANSLATE_NOOP("Catalogue", "Measurement"), QT_TRANSLATE_NOOP("Catalogue", "     Measurement"),
     QT_TRANSLATE_NOOP("Catalogue", "Conversions"),
     QT_TRANSLATE_NOOP("Catalogue", "Conversions"), 2175, 8715},
    {"English", QT_TRANSLATE_NOOP("Catalogue", "EnglishMetric"), QT_TRANSLATE_NOOP("Catalogue", "     English/Metric"),
     QT_TRANSLATE_NOOP("Catalogue", "Conversions"),
     QT_TRANSLATE_NOOP("Catalogue", "Conversions"), 2175, 8715},
    {"Computer", QT_TRANSLATE_NOOP("Catalogue", "Computer"), QT_TRANSLATE_NOOP("Catalogue", "     Computer"),
     QT_TRANSLATE_NOOP("Catalogue", "Conversions"),
     QT_TRANSLATE_NOOP("Catalogue", "Conversions"), 2130, 8385},
    {"Geometry", QT_TRANSLATE_NOOP("Catalogue", "Geometry"), QT_TRANSLATE_NOOP("Catalogue", "     Geometry"),
     QT_TRANSLATE_NOOP("Catalogue", "Finding Geometric Measurments"),
     QT_TRANSLATE_NOOP("Catalogue", "Finding Geometric Measurements"), 2175, 8715},
    {"TrigFunc", QT_TRANSLATE_NOOP("Catalogue", "Trigonometry"), QT_TRANSLATE_NOOP("Catalogue", "     Trigonometry"),
     QT_TRANSLATE_NOOP("Catalogue", "Angles & Triangles"),
     QT_TRANSLATE_NOOP("Catalogue", "Angles & Triangles"), 2175, 8715},
    {"Fraction", QT_TRANSLATE_NOOP("Catalogue", "Fractions"), QT_TRANSLATE_NOOP("Catalogue", "     Fractions"),
     QT_TRANSLATE_NOOP("Catalogue", "Functions & Converting"),
     QT_TRANSLATE_NOOP("Catalogue", "Functions & Conversions"), 2175, 8715},
    {"Mass", QT_TRANSLATE_NOOP("Catalogue", "Mass"), QT_TRANSLATE_NOOP("Catalogue", "     Mass"),
     QT_TRANSLATE_NOOP("Catalogue", "Finding Mass & Volume"),
     QT_TRANSLATE_NOOP("Catalogue", "Finding Mass & Volume"), 2175, 8715},
};
} // namespace

// The span's length follows the array, so adding a row here needs no other change to extend
// categories() or the side-bar forms built in forms().
std::span<const Category> categories()
{
    return categoryTable;
}

namespace {

// The factory of the side bar of the category in this place.
template <std::size_t Index>
QWidget* newCategorySideBar()
{
    // Each index instantiates a separate function with its own address. formMadeBy can therefore
    // tell the side bars apart by their factories, and each factory hands SideBar a pointer into
    // categoryTable.
    return new SideBar(&categoryTable[Index]);
}

// The pack expansion makes one Form per index: for index 3 it yields {"Meas", "Measurement",
// newCategorySideBar<3>}. Menu item and side-bar entry keep their defaults, so these rows get
// neither.
template <std::size_t... Index>
std::vector<Form> categorySideBars(std::index_sequence<Index...>)
{
    return {Form{categoryTable[Index].bar, categoryTable[Index].windowCaption,
                 newCategorySideBar<Index>}...};
}

// The calculators, in menu order; those that other windows open last.
const std::vector<Form>& calculators()
{
    // Each row gives the objectName, window caption, factory, menu item {top menu, item name,
    // caption, new window each time} and side-bar entry {bar, caption, help file, title, place}.
    // Only Price Mark-Down sets new window each time. Equations, Prime Numbers, Expansion and
    // Percentages have no side-bar entry, and the last two rows have neither menu item nor
    // side-bar entry. Their rows still lie in this vector, so isCalculator counts all of them.
    // Blanks inside side-bar captions such as " Home Loan   " belong to the text and to its
    // translation key.
    static const std::vector<Form> t = {
        {"heat", QT_TRANSLATE_NOOP("Catalogue", "Energy Savings - Heat"), energy::newHeatSavingsWindow,
         {"mnuView", "mnuHeat", QT_TRANSLATE_NOOP("Catalogue", "Heat Savings")},
         {"Engin", QT_TRANSLATE_NOOP("Catalogue", "Heat Savings"), "\\THErmo.ajs", QT_TRANSLATE_NOOP("Catalogue", "Heat Savings"), 3}},
        {"attic", QT_TRANSLATE_NOOP("Catalogue", "Attic Insulation"), energy::newAtticInsulationWindow,
         {"mnuView", "mnuAttic", QT_TRANSLATE_NOOP("Catalogue", "Attic Insulation")},
         {"Engin", QT_TRANSLATE_NOOP("Catalogue", "Attic Insulation"), "\\atticTS.ajs", QT_TRANSLATE_NOOP("Catalogue", "Attic Insulation"), 4}},
        {"HeatCost", QT_TRANSLATE_NOOP("Catalogue", "Heat Cost"), energy::newHeatCostWindow,
         {"mnuView", "mnuCost", QT_TRANSLATE_NOOP("Catalogue", "Heat Costs")},
         {"Engin", QT_TRANSLATE_NOOP("Catalogue", "Heat Costs"), "\\heatCC.ajs", QT_TRANSLATE_NOOP("Catalogue", "Heat Cost"), 1}},
        {"Meter", QT_TRANSLATE_NOOP("Catalogue", "Calculate Electric Bill"), energy::newElectricBillWindow,
         {"mnuView", "mnuMeter", QT_TRANSLATE_NOOP("Catalogue", "Electric Bill")},
         {"Engin", QT_TRANSLATE_NOOP("Catalogue", "Electric Bill"), "\\eLecMR.ajs", QT_TRANSLATE_NOOP("Catalogue", "Electric Bill"), 2}},
        {"Amour", QT_TRANSLATE_NOOP("Catalogue", "Home Loan"), finance::newHomeLoanWindow,
         {"mnuView", "mnuAmour", QT_TRANSLATE_NOOP("Catalogue", "Home Loan")},
         {"Shop", QT_TRANSLATE_NOOP("Catalogue", " Home Loan   "), "\\HomeLoanY.ajs", QT_TRANSLATE_NOOP("Catalogue", "Home Loan"), 3}},
        {"Aloan", QT_TRANSLATE_NOOP("Catalogue", "Auto Loan"), finance::newAutoLoanWindow,
         {"mnuView", "mnuAloan", QT_TRANSLATE_NOOP("Catalogue", "Auto Loan")},
         {"Shop", QT_TRANSLATE_NOOP("Catalogue", " Auto Loan   "), "\\AutoLoanY.ajs", QT_TRANSLATE_NOOP("Catalogue", "Auto Loan"), 4}},
        {"air", QT_TRANSLATE_NOOP("Catalogue", "Air Conditioner Size"), energy::newAirConditionerWindow,
         {"mnuView", "mnuAir", QT_TRANSLATE_NOOP("Catalogue", "Air Conditioner")},
         {"Engin", QT_TRANSLATE_NOOP("Catalogue", "Air Conditioner"), "\\AIR.ajs", QT_TRANSLATE_NOOP("Catalogue", "Air Conditioner"), 5}},
        {"Form17", QT_TRANSLATE_NOOP("Catalogue", "Actual Hourly Pay"), finance::newHourlyPayWindow,
         {"mnuView", "mnuSluff", QT_TRANSLATE_NOOP("Catalogue", "Actual Pay Rate")},
         {"home", QT_TRANSLATE_NOOP("Catalogue", "Actual Pay Rate"), "\\hour.ajs", QT_TRANSLATE_NOOP("Catalogue", "Actual Pay Rate"), 3}},
        {"Form1", QT_TRANSLATE_NOOP("Catalogue", "Sales Tax"), finance::newSalesTaxWindow,
         {"mnuView", "mnuLotus", QT_TRANSLATE_NOOP("Catalogue", "Sales Tax")},
         {"Shop", QT_TRANSLATE_NOOP("Catalogue", " Sales Tax   "), "\\tax.ajs", QT_TRANSLATE_NOOP("Catalogue", "Sales Tax"), 1}},
        {"Form5", QT_TRANSLATE_NOOP("Catalogue", "Cost of Driving Your Car"), finance::newAutoCostsWindow,
         {"mnuView", "mnuAuto", QT_TRANSLATE_NOOP("Catalogue", "Auto Costs")},
         {"home", QT_TRANSLATE_NOOP("Catalogue", "Auto Costs"), "\\AutoCosts.ajs", QT_TRANSLATE_NOOP("Catalogue", "Auto Costs"), 1}},
        {"Form2", QT_TRANSLATE_NOOP("Catalogue", "Price Mark-Down"), finance::newMarkDownWindow,
         {"mnuView", "mnuViewViewer", QT_TRANSLATE_NOOP("Catalogue", "Price Mark-Down"), true},
         {"Shop", QT_TRANSLATE_NOOP("Catalogue", " Price Mark-Down   "), "\\downPrice.ajs", QT_TRANSLATE_NOOP("Catalogue", "Price Mark-Down"), 2}},
        {"danger", QT_TRANSLATE_NOOP("Catalogue", "Debt Indicator"), finance::newDebtIndicatorWindow,
         {"mnuView", "mnuDebt", QT_TRANSLATE_NOOP("Catalogue", "Debt Indicator")},
         {"Shop", QT_TRANSLATE_NOOP("Catalogue", " Debt Indicator   "), "\\debtAJS.ajs", QT_TRANSLATE_NOOP("Catalogue", "Debt Indicator"), 5}},
        {"Form3", QT_TRANSLATE_NOOP("Catalogue", "Adding to the Value of your Home"), finance::newRemodelingValueWindow,
         {"mnuView", "mnuValue", QT_TRANSLATE_NOOP("Catalogue", "Remodeling Value")},
         {"home", QT_TRANSLATE_NOOP("Catalogue", "Home Value"), "\\remodel.ajs", QT_TRANSLATE_NOOP("Catalogue", "Home Value"), 5}},
        {"Form12", QT_TRANSLATE_NOOP("Catalogue", "What an Appliance Will Cost You"), energy::newApplianceCostWindow,
         {"mnuView", "mnuAppl", QT_TRANSLATE_NOOP("Catalogue", "Appliance Cost")},
         {"home", QT_TRANSLATE_NOOP("Catalogue", "Appliance Cost"), "\\appliance.ajs", QT_TRANSLATE_NOOP("Catalogue", "Appliance Cost"), 2}},
        {"DLtime", QT_TRANSLATE_NOOP("Catalogue", "Download Times"), finance::newDownloadTimeWindow,
         {"mnuView", "mnuDownTime", QT_TRANSLATE_NOOP("Catalogue", "Download Time")},
         {"Computer", QT_TRANSLATE_NOOP("Catalogue", "Download Time"), "\\download.ajs", QT_TRANSLATE_NOOP("Catalogue", "Download Time"), 3}},
        {"Form6", QT_TRANSLATE_NOOP("Catalogue", "Area"), geometry::newAreaWindow,
         {"mnuGeom", "mnuArea", QT_TRANSLATE_NOOP("Catalogue", "Area")},
         {"Geometry", QT_TRANSLATE_NOOP("Catalogue", "Area"), "\\GEOarea.ajs", QT_TRANSLATE_NOOP("Catalogue", "Area"), 1}},
        {"Form8", QT_TRANSLATE_NOOP("Catalogue", "Volume"), geometry::newVolumeWindow,
         {"mnuGeom", "mnuVol", QT_TRANSLATE_NOOP("Catalogue", "Volume")},
         {"Geometry", QT_TRANSLATE_NOOP("Catalogue", "Volume"), "\\GEOvol.ajs", QT_TRANSLATE_NOOP("Catalogue", "Volume"), 2}},
        {"Form20", QT_TRANSLATE_NOOP("Catalogue", "Perimeter"), geometry::newPerimeterWindow,
         {"mnuGeom", "mnuPerim", QT_TRANSLATE_NOOP("Catalogue", "Perimeter")},
         {"Geometry", QT_TRANSLATE_NOOP("Catalogue", "Perimeter"), "\\GEOper.ajs", QT_TRANSLATE_NOOP("Catalogue", "Perimeter"), 3}},
        {"Form19", QT_TRANSLATE_NOOP("Catalogue", "Circumference of a Circle"), geometry::newCircumferenceWindow,
         {"mnuGeom", "mnuCircum", QT_TRANSLATE_NOOP("Catalogue", "Circumference")},
         {"Geometry", QT_TRANSLATE_NOOP("Catalogue", "Circumference"), "\\GEOcir.ajs", QT_TRANSLATE_NOOP("Catalogue", "Circumference"), 4}},
        {"Trig", QT_TRANSLATE_NOOP("Catalogue", "The Right Triangle"), geometry::newRightTriangleWindow,
         {"mnuA1Trig", "mnuTrig", QT_TRANSLATE_NOOP("Catalogue", "Right Triangle")},
         {"TrigFunc", QT_TRANSLATE_NOOP("Catalogue", "The Right Triangle"), "\\Right.ajs", QT_TRANSLATE_NOOP("Catalogue", "Right Triangle"), 1}},
        {"angle", QT_TRANSLATE_NOOP("Catalogue", "Acute Triangles"), geometry::newAcuteTriangleWindow,
         {"mnuA1Trig", "mnuAngle", QT_TRANSLATE_NOOP("Catalogue", "Acute Triangle")},
         {"TrigFunc", QT_TRANSLATE_NOOP("Catalogue", "Acute Triangle"), "\\Acute.ajs", QT_TRANSLATE_NOOP("Catalogue", "Acute Triangle"), 2}},
        {"Oangle", QT_TRANSLATE_NOOP("Catalogue", "Obtuse Triangles"), geometry::newObtuseTriangleWindow,
         {"mnuA1Trig", "mnuOangle", QT_TRANSLATE_NOOP("Catalogue", "Obtuse Triangle")},
         {"TrigFunc", QT_TRANSLATE_NOOP("Catalogue", "Obtuse Triangle"), "\\Obtuse.ajs", QT_TRANSLATE_NOOP("Catalogue", "Obtuse Triangle"), 3}},
        {"Form9", QT_TRANSLATE_NOOP("Catalogue", "Find Volume of an Object by Weight"), conversions::newVolumeByWeightWindow,
         {"mnuWeights", "mnuVbyW", QT_TRANSLATE_NOOP("Catalogue", "Volume by Weight")},
         {"Mass", QT_TRANSLATE_NOOP("Catalogue", "Volume by Weight"), "\\Mvolume.ajs", QT_TRANSLATE_NOOP("Catalogue", "Volume by Weight"), 2}},
        {"Form28", QT_TRANSLATE_NOOP("Catalogue", "Find Weight of an Object by Volume"), conversions::newWeightByVolumeWindow,
         {"mnuWeights", "mnuSteel", QT_TRANSLATE_NOOP("Catalogue", "Weight by Volume")},
         {"Mass", QT_TRANSLATE_NOOP("Catalogue", "Weight by Volume"), "\\Mweight.ajs", QT_TRANSLATE_NOOP("Catalogue", "Weight by Volume"), 1}},
        {"Form26", QT_TRANSLATE_NOOP("Catalogue", "Fish Weight by Length"), conversions::newFishWeightWindow,
         {"mnuWeights", "mnuFish", QT_TRANSLATE_NOOP("Catalogue", "Fish Weight")},
         {"Mass", QT_TRANSLATE_NOOP("Catalogue", "Fish Weight"), "\\fish21.ajs", QT_TRANSLATE_NOOP("Catalogue", "Fish Weight"), 3}},
        {"Form30", QT_TRANSLATE_NOOP("Catalogue", "English to Metric Conversion"), conversions::newEnglishToMetricWindow,
         {"mnuconv", "mnuEngMet", QT_TRANSLATE_NOOP("Catalogue", "English to Metric")},
         {"English", QT_TRANSLATE_NOOP("Catalogue", "English to Metric"), "\\englishM.ajs", QT_TRANSLATE_NOOP("Catalogue", "English to Metric"), 1}},
        {"Form31", QT_TRANSLATE_NOOP("Catalogue", "Metric to English Conversion"), conversions::newMetricToEnglishWindow,
         {"mnuconv", "mnuMetEng", QT_TRANSLATE_NOOP("Catalogue", "Metric to English")},
         {"English", QT_TRANSLATE_NOOP("Catalogue", "Metric to English"), "\\metricE.ajs", QT_TRANSLATE_NOOP("Catalogue", "Metric to English"), 2}},
        {"Form14", QT_TRANSLATE_NOOP("Catalogue", "Squared Conversions"), conversions::newSquareMeasureWindow,
         {"mnuconv", "mnuSquare", QT_TRANSLATE_NOOP("Catalogue", "Square Measurement")},
         {"Meas", QT_TRANSLATE_NOOP("Catalogue", "Squared Measurement  "), "\\sq2unit.ajs", QT_TRANSLATE_NOOP("Catalogue", "Squared Measurement"), 1}},
        {"Form13", QT_TRANSLATE_NOOP("Catalogue", "Cubic Conversions"), conversions::newCubicMeasureWindow,
         {"mnuconv", "mnuCubic", QT_TRANSLATE_NOOP("Catalogue", "Cubic Measurement")},
         {"Meas", QT_TRANSLATE_NOOP("Catalogue", "Cubic Measurement"), "\\cu3bk.ajs", QT_TRANSLATE_NOOP("Catalogue", "Cubic Measurement"), 2}},
        {"Form10", QT_TRANSLATE_NOOP("Catalogue", "Decimal to Fraction"), numbers::newDecimalToFractionWindow,
         {"mnuconv", "mnuDFrac", QT_TRANSLATE_NOOP("Catalogue", "Decimal to Fraction")},
         {"Fraction", QT_TRANSLATE_NOOP("Catalogue", "Decimal to Fraction"), "\\Decf.ajs", QT_TRANSLATE_NOOP("Catalogue", "Decimal to Fraction"), 2}},
        {"Form11", QT_TRANSLATE_NOOP("Catalogue", "Fractions to Decimal"), numbers::newFractionToDecimalWindow,
         {"mnuconv", "mnuFract", QT_TRANSLATE_NOOP("Catalogue", "Fraction to Decimal")},
         {"Fraction", QT_TRANSLATE_NOOP("Catalogue", "Fraction to Decimal"), "\\fracDec.ajs", QT_TRANSLATE_NOOP("Catalogue", "Fraction to Decimal"), 1}},
        {"Liquid", QT_TRANSLATE_NOOP("Catalogue", "Liquids"), conversions::newLiquidsWindow,
         {"mnuconv", "mnuJoanna", QT_TRANSLATE_NOOP("Catalogue", "Liquids")},
         {"Meas", QT_TRANSLATE_NOOP("Catalogue", "Liquids"), "\\LQ300.ajs", QT_TRANSLATE_NOOP("Catalogue", "Liquids"), 3}},
        {"frmBinary", QT_TRANSLATE_NOOP("Catalogue", "Number To Binary Conversion"), numbers::newBinaryWindow,
         {"mnuconv", "mnuBinary", QT_TRANSLATE_NOOP("Catalogue", "Binary")},
         {"Computer", QT_TRANSLATE_NOOP("Catalogue", "Number to Binary"), "\\Binary.ajs", QT_TRANSLATE_NOOP("Catalogue", "Number to Binary"), 2}},
        {"CompFrm", QT_TRANSLATE_NOOP("Catalogue", "Computer Conversions"), conversions::newComputerUnitsWindow,
         {"mnuconv", "mnuComputer", QT_TRANSLATE_NOOP("Catalogue", "Computer")},
         {"Computer", QT_TRANSLATE_NOOP("Catalogue", "Conversions"), "\\computer.ajs", QT_TRANSLATE_NOOP("Catalogue", "Computer Conversions"), 1}},
        {"Pay", QT_TRANSLATE_NOOP("Catalogue", "Wage Statistics"), finance::newWageStatsWindow,
         {"mnuOne", "mnuWage", QT_TRANSLATE_NOOP("Catalogue", "Wage Stats")},
         {"home", QT_TRANSLATE_NOOP("Catalogue", "Wage Statistics"), "\\pay.ajs", QT_TRANSLATE_NOOP("Catalogue", "Wage Statistics"), 4}},
        {"frmEvalTest", QT_TRANSLATE_NOOP("Catalogue", "Equations                   by Orvandel"), evaluator::newEquationsWindow,
         {"mnuOne", "mnuEquat", QT_TRANSLATE_NOOP("Catalogue", "Equations")}},
        {"frmPrime", QT_TRANSLATE_NOOP("Catalogue", "Prime Numbers"), numbers::newPrimeWindow,
         {"mnuOne", "mnuPrime", QT_TRANSLATE_NOOP("Catalogue", "Prime Numbers")}},
        {"Form15", QT_TRANSLATE_NOOP("Catalogue", "Fraction Arithmetic"), numbers::newFractionArithmeticWindow,
         {"mnuOne", "mnuFract009", QT_TRANSLATE_NOOP("Catalogue", "Fraction Arithmetic")},
         {"Fraction", QT_TRANSLATE_NOOP("Catalogue", "Fraction Arithmetic"), "\\Arith.ajs", QT_TRANSLATE_NOOP("Catalogue", "Fraction Arithmetic"), 3}},
        {"Form7", QT_TRANSLATE_NOOP("Catalogue", "Expansion"), conversions::newExpansionWindow,
         {"mnuOne", "MnuExpand", QT_TRANSLATE_NOOP("Catalogue", "Expansion")}},
        {"PercX", QT_TRANSLATE_NOOP("Catalogue", "Percentages"), numbers::newPercentagesWindow,
         {"mnuOne", "mnuDudd", QT_TRANSLATE_NOOP("Catalogue", "Percentages")}},
        // Calculators that other windows open.
        {"Form18", QT_TRANSLATE_NOOP("Catalogue", "Hourly Pay Help"), finance::newHourlyPayHelpWindow},
        {"watts", QT_TRANSLATE_NOOP("Catalogue", "Wattage for Common Appliances"), energy::newWattageTableWindow},
    };
    // The same static vector on every call; forms() copies it once, and isCalculator uses only its
    // size.
    return t;
}

} // namespace

std::span<const Form> forms()
{
    // The lambda runs once, on the first call. C++ makes that initialisation happen only once even
    // if several threads call at the same time. The rows go in this order: calculators, the
    // schedule, five shell forms, then ten side bars.
    static const std::vector<Form> all = [] {
        // The copy must come first. isCalculator treats exactly the first calculators().size()
        // rows as calculators: with 42 calculator rows, indices 0 to 41 are calculators and the
        // schedule at index 42 is not.
        std::vector<Form> t = calculators();
        // Windows that calculators open and that compute nothing themselves.
        t.push_back({"frmSchedule", QT_TRANSLATE_NOOP("Catalogue", "Amortization Schedule"), finance::newScheduleWindow});
        // The shell's own forms, and the side bars.
        const Form shellForms[] = {
            {"frmBar", QT_TRANSLATE_NOOP("Catalogue", "ButtonBar"), newButtonBar},
            {"Khome", QT_TRANSLATE_NOOP("Catalogue", "Knowledge Base"), newKnowledgeBaseWindow},
            {"frmTip", QT_TRANSLATE_NOOP("Catalogue", "Tip of the Day"), newTipOfTheDayWindow},
            {"frmAbout", "Numbrella", newAboutWindow},
            {"frmHistory", QT_TRANSLATE_NOOP("Catalogue", "History"), newHistoryWindow},
        };
        // The About row's caption is a plain literal with no translation mark, so catalogueText
        // finds no translation for it and shows it as written.
        t.insert(t.end(), std::begin(shellForms), std::end(shellForms));
        // The index sequence runs from 0 to std::size(categoryTable) minus 1, so every category
        // row gets its side-bar form here without being listed by hand.
        const std::vector<Form> bars =
            categorySideBars(std::make_index_sequence<std::size(categoryTable)>());
        t.insert(t.end(), bars.begin(), bars.end());
        return t;
    }();
    return all;
}

// A linear search that compares the QString with each Latin-1 objectName. The first match wins, so
// a later row with a duplicate name can never be found. Every row has a non-empty name, so an
// empty query returns nullptr.
const Form* formNamed(const QString& name)
{
    for (const Form& f : forms())
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

const Form* formMadeBy(ui::WindowFactory make)
{
    // A null factory returns nullptr at once, without walking the rows.
    if (!make)
        return nullptr;
    // The rows are compared by the factory's identity. The first row made by this factory wins;
    // each side bar has a factory of its own, so the rows never share one.
    for (const Form& f : forms())
        if (f.make == make)
            return &f;
    return nullptr;
}

// A pure address test: only a reference into the vector that forms() returns can be a calculator.
// A copy of a row elsewhere gives false even when its contents match.
bool isCalculator(const Form& form)
{
    const std::span<const Form> all = forms();
    // Calling forms() first makes sure the vector is built before its data() is taken. The
    // half-open range covers the copied calculator rows and nothing after them.
    return &form >= all.data() && &form < all.data() + calculators().size();
}

// Collects the rows whose side-bar entry names this bar, skipping rows with no bar. A null or
// unknown bar gives an empty vector.
std::vector<const Form*> sideBarEntries(const char* bar)
{
    std::vector<const Form*> out;
    for (const Form& f : forms())
        if (f.sideBar.bar && qstrcmp(f.sideBar.bar, bar) == 0)
            out.push_back(&f);
    // The bar's order comes from place, not from row order. The Engin rows come in order with
    // places 3, 4, 1, 2, 5, so the bar shows Heat Costs, Electric Bill, Heat Savings, Attic
    // Insulation, Air Conditioner. std::sort is not stable, so two rows with the same place have
    // no fixed order.
    std::sort(out.begin(), out.end(),
              [](const Form* a, const Form* b) { return a->sideBar.place < b->sideBar.place; });
    return out;
}

} // namespace shell
