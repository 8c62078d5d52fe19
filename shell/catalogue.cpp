#include "shell/catalogue.h"

#include "conversions/forms.h"
#include "energy/forms.h"
#include "evaluator/forms.h"
#include "finance/forms.h"
#include "geometry/forms.h"
#include "numbers/forms.h"

namespace shell {

const std::vector<TopMenu>& topMenus()
{
    static const std::vector<TopMenu> t = {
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

const std::vector<MenuItem>& menuItems()
{
    static const std::vector<MenuItem> t = {
        {"mnuView", "mnuHeat", "Heat Savings", "heat", "Energy Savings - Heat"},
        {"mnuView", "mnuAttic", "Attic Insulation", "attic", "Attic Insulation"},
        {"mnuView", "mnuCost", "Heat Costs", "HeatCost", "Heat Cost"},
        {"mnuView", "mnuMeter", "Electric Bill", "Meter", "Calculate Electric Bill"},
        {"mnuView", "mnuAmour", "Home Loan", "Amour", "Home Loan"},
        {"mnuView", "mnuAloan", "Auto Loan", "Aloan", "Auto Loan"},
        {"mnuView", "mnuAir", "Air Conditioner", "air", "Air Conditioner Size"},
        {"mnuView", "mnuSluff", "Actual Pay Rate", "Form17", "Actual Hourly Pay"},
        {"mnuView", "mnuLotus", "Sales Tax", "Form1", "Sales Tax"},
        {"mnuView", "mnuAuto", "Auto Costs", "Form5", "Cost of Driving Your Car"},
        {"mnuView", "mnuViewViewer", "Price Mark-Down", "Form2", "Price Mark-Down"},
        {"mnuView", "mnuDebt", "Debt Indicator", "danger", "Debt Indicator"},
        {"mnuView", "mnuValue", "Remodeling Value", "Form3", "Adding to the Value of your Home"},
        {"mnuView", "mnuAppl", "Appliance Cost", "Form12", "What an Appliance Will Cost You"},
        {"mnuView", "mnuDownTime", "Download Time", "DLtime", "Download Times"},
        {"mnuGeom", "mnuArea", "Area", "Form6", "Area"},
        {"mnuGeom", "mnuVol", "Volume", "Form8", "Volume"},
        {"mnuGeom", "mnuPerim", "Perimeter", "Form20", "Perimeter"},
        {"mnuGeom", "mnuCircum", "Circumference", "Form19", "Circumference of a Circle"},
        {"mnuA1Trig", "mnuTrig", "Right Triangle", "Trig", "The Right Triangle"},
        {"mnuA1Trig", "mnuAngle", "Acute Triangle", "angle", "Acute Triangles"},
        {"mnuA1Trig", "mnuOangle", "Obtuse Triangle", "Oangle", "Obtuse Triangles"},
        {"mnuWeights", "mnuVbyW", "Volume by Weight", "Form9", "Find Volume of an Object by Weight"},
        {"mnuWeights", "mnuSteel", "Weight by Volume", "Form28", "Find Weight of an Object by Volume"},
        {"mnuWeights", "mnuFish", "Fish Weight", "Form26", "Fish Weight by Length"},
        {"mnuconv", "mnuEngMet", "English to Metric", "Form30", "English to Metric Conversion"},
        {"mnuconv", "mnuMetEng", "Metric to English", "Form31", "Metric to English Conversion"},
        {"mnuconv", "mnuSquare", "Square Measurement", "Form14", "Squared Conversions"},
        {"mnuconv", "mnuCubic", "Cubic Measurement", "Form13", "Cubic Conversions"},
        {"mnuconv", "mnuDFrac", "Decimal to Fraction", "Form10", "Decimal to Fraction"},
        {"mnuconv", "mnuFract", "Fraction to Decimal", "Form11", "Fractions to Decimal"},
        {"mnuconv", "mnuJoanna", "Liquids", "Liquid", "Liquids"},
        {"mnuconv", "mnuBinary", "Binary", "frmBinary", "Number To Binary Conversion"},
        {"mnuconv", "mnuComputer", "Computer", "CompFrm", "Computer Conversions"},
        {"mnuOne", "mnuWage", "Wage Stats", "Pay", "Wage Statistics"},
        {"mnuOne", "mnuEquat", "Equations", "frmEvalTest",
         "Equations                   by Orvandel"},
        {"mnuOne", "mnuPrime", "Prime Numbers", "frmPrime", "Prime Numbers"},
        {"mnuOne", "mnuFract009", "Fraction Arithmetic", "Form15", "Fraction Arithmetic"},
        {"mnuOne", "MnuExpand", "Expansion", "Form7", "Expansion"},
        {"mnuOne", "mnuDudd", "Percentages", "PercX", "Percentages"},
    };
    return t;
}

const std::vector<Category>& categories()
{
    static const std::vector<Category> t = {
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
    return t;
}

const std::vector<SideEntry>& sideEntries()
{
    static const std::vector<SideEntry> t = {
        {"home", "Auto Costs", "Form5", "\\AutoCosts.ajs", "Auto Costs"},
        {"home", "Appliance Cost", "Form12", "\\appliance.ajs", "Appliance Cost"},
        {"home", "Actual Pay Rate", "Form17", "\\hour.ajs", "Actual Pay Rate"},
        {"home", "Wage Statistics", "Pay", "\\pay.ajs", "Wage Statistics"},
        {"home", "Home Value", "Form3", "\\remodel.ajs", "Home Value"},
        {"Shop", " Sales Tax   ", "Form1", "\\tax.ajs", "Sales Tax"},
        {"Shop", " Price Mark-Down   ", "Form2", "\\downPrice.ajs", "Price Mark-Down"},
        {"Shop", " Home Loan   ", "Amour", "\\HomeLoanY.ajs", "Home Loan"},
        {"Shop", " Auto Loan   ", "Aloan", "\\AutoLoanY.ajs", "Auto Loan"},
        {"Shop", " Debt Indicator   ", "danger", "\\debtAJS.ajs", "Debt Indicator"},
        {"Engin", "Heat Costs", "HeatCost", "\\heatCC.ajs", "Heat Cost"},
        {"Engin", "Electric Bill", "Meter", "\\eLecMR.ajs", "Electric Bill"},
        {"Engin", "Heat Savings", "heat", "\\THErmo.ajs", "Heat Savings"},
        {"Engin", "Attic Insulation", "attic", "\\atticTS.ajs", "Attic Insulation"},
        {"Engin", "Air Conditioner", "air", "\\AIR.ajs", "Air Conditioner"},
        {"Meas", "Squared Measurement  ", "Form14", "\\sq2unit.ajs", "Squared Measurement"},
        {"Meas", "Cubic Measurement", "Form13", "\\cu3bk.ajs", "Cubic Measurement"},
        {"Meas", "Liquids", "Liquid", "\\LQ300.ajs", "Liquids"},
        {"English", "English to Metric", "Form30", "\\englishM.ajs", "English to Metric"},
        {"English", "Metric to English", "Form31", "\\metricE.ajs", "Metric to English"},
        {"Computer", "Conversions", "CompFrm", "\\computer.ajs", "Computer Conversions"},
        {"Computer", "Number to Binary", "frmBinary", "\\Binary.ajs", "Number to Binary"},
        {"Computer", "Download Time", "DLtime", "\\download.ajs", "Download Time"},
        {"Geometry", "Area", "Form6", "\\GEOarea.ajs", "Area"},
        {"Geometry", "Volume", "Form8", "\\GEOvol.ajs", "Volume"},
        {"Geometry", "Perimeter", "Form20", "\\GEOper.ajs", "Perimeter"},
        {"Geometry", "Circumference", "Form19", "\\GEOcir.ajs", "Circumference"},
        {"TrigFunc", "The Right Triangle", "Trig", "\\Right.ajs", "Right Triangle"},
        {"TrigFunc", "Acute Triangle", "angle", "\\Acute.ajs", "Acute Triangle"},
        {"TrigFunc", "Obtuse Triangle", "Oangle", "\\Obtuse.ajs", "Obtuse Triangle"},
        {"Fraction", "Fraction to Decimal", "Form11", "\\fracDec.ajs", "Fraction to Decimal"},
        {"Fraction", "Decimal to Fraction", "Form10", "\\Decf.ajs", "Decimal to Fraction"},
        {"Fraction", "Fraction Arithmetic", "Form15", "\\Arith.ajs", "Fraction Arithmetic"},
        {"Mass", "Weight by Volume", "Form28", "\\Mweight.ajs", "Weight by Volume"},
        {"Mass", "Volume by Weight", "Form9", "\\Mvolume.ajs", "Volume by Weight"},
        {"Mass", "Fish Weight", "Form26", "\\fish21.ajs", "Fish Weight"},
    };
    return t;
}

const calc::FormMap& calculatorFactories()
{
    static const calc::FormMap all = [] {
        calc::FormMap m;
        for (const calc::FormMap& family :
             {evaluator::forms(), numbers::forms(), geometry::forms(), finance::forms(),
              energy::forms(), conversions::forms()})
            m.insert(family.begin(), family.end());
        return m;
    }();
    return all;
}

bool hasFactory(const QString& form)
{
    return calculatorFactories().count(form) != 0;
}

} // namespace shell
