/*
 * Builds a window of four tabbed pages, for linear, area and volume expansion of solids and for
 * volume expansion of liquids. Each page has a size box, a temperature-change box, a disabled
 * result box and a column of material options, all laid out from a row of tabs. Every option joins
 * one exclusive QButtonGroup shared by all pages. Clicking an option calls computeWith, which runs
 * Option_Click inside compute() for that page's group. Each page's group is also registered
 * through addOptionGroup with a callback that recomputes using the chosen option's index.
 * pageGroups_ holds the group ids in page order, and groupOf finds a page's slot by its position
 * in tabs.
 */
#include "conversions/Form7.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "conversions/look.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

namespace conversions {

namespace {
// Per degree Fahrenheit. The solids stand in the same order on the first three pages; an area
// grows by twice the linear coefficient and a volume by three times it. Iron and steel share one.
constexpr Coefficient linear[] = {
    {"Option1", "Aluminum", 0.00013},  {"Option2", "Brass", 0.0001},   {"Option3", "Concrete", 0.000055},
    {"Option4", "Copper", 0.000094},   {"Option5", "Glass", 0.000017}, {"Option6", "Iron", 0.000066},
    {"Option7", "Lead", 0.00017},      {"Option8", "Steel", 0.000066},
};
// Each area coefficient is written as twice the linear one: Aluminum 0.00013 becomes 0.00026.
constexpr Coefficient area[] = {
    {"Option9", "Aluminum", 0.00026},  {"Option10", "Brass", 0.0002},   {"Option11", "Concrete", 0.00011},
    {"Option12", "Copper", 0.000188},  {"Option13", "Glass", 0.000034}, {"Option14", "Iron", 0.000132},
    {"Option15", "Lead", 0.00034},     {"Option16", "Steel", 0.000132},
};
// Written as three times the linear value, so Aluminum gives 0.00039. Each row keeps the solid's
// place from the linear table.
constexpr Coefficient volume[] = {
    {"Option17", "Aluminum", 3 * 0.00013}, {"Option18", "Brass", 3 * 0.0001},
    {"Option19", "Concrete", 3 * 0.000055}, {"Option20", "Copper", 3 * 0.000094},
    {"Option21", "Glass", 3 * 0.000017},   {"Option22", "Iron", 3 * 0.000066},
    {"Option23", "Lead", 3 * 0.00017},     {"Option24", "Steel", 3 * 0.000066},
};
// Liquids have their own coefficients, not derived from a linear one. There are seven of them, so
// with three pages of eight solids the window has 31 options.
constexpr Coefficient liquids[] = {
    {"Option25", "Alcohol", 0.0061},  {"Option26", "Benzene", 0.0069},       {"Option27", "Glycerin", 0.0028},
    {"Option28", "Mercury", 0.001},   {"Option29", "Water", 0.0012},         {"Option30", "Sulfuric Acid", 0.0031},
    {"Option31", "Turpentine", 0.0054},
};

// groupOf counts a page's position in this array, so a page must always be passed as a reference
// to one of these rows. Lambdas capture those references, which stay valid because the array has
// static storage.
const ExpansionTab tabs[] = {
    {"Linear", "Text1", "Label15", "Length of Object", "Text2", "Label16", "Label17", "Text6", "Label18",
     "New Length", linear},
    {"Area", "Text8", "Label11", "Area of Object", "Text9", "Label12", "Label13", "Text10", "Label14",
     "New Area", area},
    {"Volume", "Text15", "Label7", "Volume of Object", "Text16", "Label8", "Label9", "Text17", "Label10",
     "New Volume", volume},
    {"Liquids", "Text22", "Label3", "Volume of Liquid", "Text23", "Label4", "Label5", "Text24", "Label6",
     "New Volume", liquids},
};
} // namespace

Form7::Form7()
    : calc::CalcWindow(QStringLiteral("Form7"), QStringLiteral("Expansion"), 5805, 4350)
{
    setBackground(Background::Grey);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont plain = ui::font(QStringLiteral("Arial"), 9.75);

    QLabel* title = ui::label(this, "Label1", QStringLiteral("Expansion of an Object Due to Temperature Change"),
                              ui::rect(120, 90, 5565, 300), bold, ui::bgr(0x00FFFFFF));
    title->setAlignment(Qt::AlignCenter);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(ui::rect(0, 480, 5805, 3315));
    SSTab1->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    SSTab1->tabBar()->setExpanding(true);
    SSTab1->setUsesScrollButtons(false);
    ui::useSystemColours(SSTab1);

    // One group across the pages: a material chosen on one page clears the choice on another.
    materials_ = new QButtonGroup(this);
    materials_->setExclusive(true);

    for (const ExpansionTab& tab : tabs) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(tab.tab));
        QLineEdit* size = ui::input(w, tab.sizeBox, QString(), ui::rect(180, 240, 1215, 375), bold);
        ui::caption(w, tab.sizeLabel, QLatin1String(tab.sizeCaption), ui::rect(1515, 285, 2115, 300), size, bold);
        QLineEdit* change = ui::input(w, tab.changeBox, QString(), ui::rect(180, 900, 1215, 375), bold);
        ui::caption(w, tab.changeLabel, QStringLiteral("Temperature Change"), ui::rect(1515, 900, 2115, 300),
                    change, bold);
        ui::label(w, tab.degreesLabel, QStringLiteral("degrees Fahrenheit"), ui::rect(1515, 1185, 2115, 300), plain);
        QLineEdit* result = ui::input(w, tab.resultBox, QString(), ui::rect(180, 1680, 1215, 375), bold);
        result->setEnabled(false);
        ui::caption(w, tab.resultLabel, QLatin1String(tab.resultCaption), ui::rect(1515, 1725, 2115, 300), result,
                    bold);
        // Options start at 150 and step by 345, so the eighth sits at 150 + 7 x 345 = 2565.
        int top = 150;
        QList<QAbstractButton*> options;
        for (const Coefficient& m : tab.materials) {
            QRadioButton* o = ui::option(w, m.option, QLatin1String(m.caption), ui::rect(3780, top, 1860, 300),
                                         ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
            materials_->addButton(o);
            // The captured tab and material refer to the static tables, so they outlive the
            // window's connections.
            connect(o, &QRadioButton::clicked, this, [this, &tab, &m] { computeWith(tab, m); });
            options.append(o);
            top += 345;
        }
        // A box of the page changed under the user's hands: the page's chosen material computes
        // again; with none of the page's chosen, its result goes.
        pageGroups_.push_back(addOptionGroup({size, change}, {result}, options,
                                             [this, &tab](int m) { computeWith(tab, tab.materials[std::size_t(m)]); }));
        SSTab1->addTab(w, QLatin1String(tab.tab));
    }
    SSTab1->setCurrentIndex(0);

    QPushButton* close = ui::button(this, "Command1", QStringLiteral("Close"), ui::rect(120, 3885, 1095, 375));
    ui::useSystemColours(close);
    ui::setBackground(close, ui::bgr(0x00C0C0C0));
    connect(close, &QPushButton::clicked, this, &Form7::unload);
}

// growth = coefficient x size x change, multiplied in that order; the change may be negative.
void Form7::Option_Click(const ExpansionTab& tab, const Coefficient& material)
{
    auto box = [this](const char* name) { return findChild<QLineEdit*>(QLatin1String(name)); };
    const QLineEdit* sizeBox = box(tab.sizeBox);
    const QLineEdit* changeBox = box(tab.changeBox);
    const double size = value(sizeBox);
    const double change = value(changeBox);
    // newSize = size + coefficient x size x change. Example: Aluminum on the linear page with size
    // 100 and change 50 gives 0.00013 x 100 = 0.013, x 50 = 0.65, and adds 100 for 100.650. A
    // change of -50 gives 99.350.
    const double newSize = blame(calc::largestShare({{sizeBox, size}, {changeBox, change}}), [&] {
        return calc::add(size, calc::mul(calc::mul(material.perDegree, size), change));
    });
    box(tab.resultBox)->setText(calc::format_grouped(newSize, 3));
}

int Form7::groupOf(const ExpansionTab& tab) const
{
    // The pointer difference gives the page's index, 0 to 3, into pageGroups_.
    return pageGroups_[std::size_t(&tab - tabs)];
}

void Form7::computeWith(const ExpansionTab& tab, const Coefficient& material)
{
    // Routes every computation through the page's group, whether it starts from an option click or
    // from an edit of the page's boxes.
    compute(groupOf(tab), [&] { Option_Click(tab, material); });
}

} // namespace conversions
