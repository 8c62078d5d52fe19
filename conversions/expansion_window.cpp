/*
 * Builds the window that finds an object's new length, area or volume, or a liquid's new volume,
 * after a change of temperature. Four constant page descriptions, each with its own materials
 * table, become one tab apiece, and their Page records are kept in pages_ in tab order. Each page
 * registers an option group with the shared calculation object, so choosing a material, or editing
 * a box while one is chosen, runs findNewSize through calculation.compute. findNewSize reads the
 * size and change, applies expansion::newSize with the material's per-degree value, and writes the
 * result with three decimals.
 */
#include "conversions/expansion_window.h"

#include "common/row_tab_widget.h"
#include "common/ui.h"
#include "core/expansion.h"
#include "core/failure.h"
#include "core/number_text.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>

using namespace calc;

namespace conversions {

namespace {
using namespace expansion;

// The solids stand in the same order on the first three pages.
constexpr MaterialChoice linear[] = {
    {"Option1", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Aluminum"), aluminum.length},
    {"Option2", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Brass"), brass.length},
    {"Option3", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Concrete"), concrete.length},
    {"Option4", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Copper"), copper.length},
    {"Option5", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Glass"), glass.length},
    {"Option6", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Iron"), iron.length},
    {"Option7", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Lead"), lead.length},
    {"Option8", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Steel"), steel.length},
};
// Option names continue the count from the linear page, Option9 to Option16, so every option in
// the window, up to Option31 on the liquids page, has its own objectName.
constexpr MaterialChoice area[] = {
    {"Option9", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Aluminum"), aluminum.area},
    {"Option10", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Brass"), brass.area},
    {"Option11", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Concrete"), concrete.area},
    {"Option12", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Copper"), copper.area},
    {"Option13", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Glass"), glass.area},
    {"Option14", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Iron"), iron.area},
    {"Option15", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Lead"), lead.area},
    {"Option16", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Steel"), steel.area},
};
constexpr MaterialChoice volume[] = {
    {"Option17", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Aluminum"), aluminum.volume},
    {"Option18", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Brass"), brass.volume},
    {"Option19", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Concrete"), concrete.volume},
    {"Option20", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Copper"), copper.volume},
    {"Option21", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Glass"), glass.volume},
    {"Option22", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Iron"), iron.volume},
    {"Option23", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Lead"), lead.volume},
    {"Option24", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Steel"), steel.volume},
};
// Each liquid gives its per-degree value directly, with no separate length, area and volume
// values, and this page has seven materials rather than eight.
constexpr MaterialChoice liquids[] = {
    {"Option25", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Alcohol"), alcohol},
    {"Option26", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Benzene"), benzene},
    {"Option27", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Glycerin"), glycerin},
    {"Option28", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Mercury"), mercury},
    {"Option29", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Water"), water},
    {"Option30", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Sulfuric Acid"), sulfuricAcid},
    {"Option31", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Turpentine"), turpentine},
};

// A page's name is the objectName of its page and, translated, its tab's caption.
constexpr ExpansionPage expansionPages[] = {
    {QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Linear"),
     "Text1", "Label15", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Length of Object"),
     "Text2", "Label16", "Label17",
     "Text6", "Label18", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "New Length"),
     linear},
    {QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Area"),
     "Text8", "Label11", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Area of Object"),
     "Text9", "Label12", "Label13",
     "Text10", "Label14", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "New Area"),
     area},
    {QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Volume"),
     "Text15", "Label7", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Volume of Object"),
     "Text16", "Label8", "Label9",
     "Text17", "Label10", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "New Volume"),
     volume},
    {QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Liquids"),
     "Text22", "Label3", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "Volume of Liquid"),
     "Text23", "Label4", "Label5",
     "Text24", "Label6", QT_TRANSLATE_NOOP("conversions::ExpansionWindow", "New Volume"),
     liquids},
};
} // namespace

ExpansionWindow::ExpansionWindow()
    : ui::CalcWindow(5805, 4350)
{
    setBackground(Background::Grey);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont plain = ui::font(QStringLiteral("Arial"), 9.75);

    QLabel* title = ui::label(this, "Label1", tr("Expansion of an Object Due to Temperature Change"),
                              ui::rect(120, 90, 5565, 300), bold, ui::bgr(ui::colour::white));
    title->setAlignment(Qt::AlignCenter);

    // The tab widget belongs to the window through its parent; the pages added below are
    // reparented to it by addTab.
    tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->setGeometry(ui::rect(0, 480, 5805, 3315));
    tabs->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Expanding tabs with no scroll buttons spread the four captions over the whole bar.
    tabs->tabBar()->setExpanding(true);
    tabs->setUsesScrollButtons(false);
    ui::useSystemColours(tabs);

    // Handlers find their page as pages_[index] when they run, not through a stored pointer, so
    // growth of the vector cannot leave them dangling; the reserve only saves reallocations.
    pages_.reserve(std::size(expansionPages));
    for (const ExpansionPage& layout : expansionPages) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(layout.tab));
        // The group starts at -1 and is set by addOptionGroup before the page is stored; handlers
        // read it from pages_ only when they fire, which is after the push_back.
        Page page{&layout, nullptr, nullptr, nullptr, -1};
        page.sizeBox = ui::input(w, layout.sizeBox, QString(), ui::rect(180, 240, 1215, 375), bold);
        ui::caption(w, layout.sizeLabel, tr(layout.sizeCaption), ui::rect(1515, 285, 2115, 300),
                    page.sizeBox, bold);
        page.changeBox = ui::input(w, layout.changeBox, QString(), ui::rect(180, 900, 1215, 375), bold);
        ui::caption(w, layout.changeLabel, tr("Temperature Change"), ui::rect(1515, 900, 2115, 300),
                    page.changeBox, bold);
        ui::label(w, layout.degreesLabel, tr("degrees Fahrenheit"), ui::rect(1515, 1185, 2115, 300), plain);
        page.newSizeBox = ui::result(w, layout.resultBox, ui::rect(180, 1680, 1215, 375), bold);
        ui::caption(w, layout.resultLabel, tr(layout.resultCaption), ui::rect(1515, 1725, 2115, 300),
                    page.newSizeBox, bold);
        // This is the page's position once the push_back at the end of this pass stores it: 0 for
        // Linear, 3 for Liquids.
        const std::size_t index = pages_.size();
        // Options stack downward in steps of 345 from 150, so the eighth material sits at 150 + 7
        // × 345 = 2565.
        int top = 150;
        QList<QAbstractButton*> options;
        for (const MaterialChoice& m : layout.materials) {
            QRadioButton* o = ui::option(w, m.option, tr(m.caption), ui::rect(3780, top, 1860, 300),
                                         ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
            // The options of a page are one group for the keyboard (one Tab stop, the arrows
            // move within the page); a material chosen on one page clears the choice on another.
            ui::onChosen(o, this, [this, index, &m, o] {
                // Every radio button in the window whose parent is another page is unchecked, so
                // only one material across the four pages stays chosen. This page's result is then
                // computed with m, which refers into a constant table and so stays valid.
                QList<QRadioButton*> elsewhere;
                for (QRadioButton* other : findChildren<QRadioButton*>())
                    if (other->parentWidget() != o->parentWidget())
                        elsewhere.append(other);
                ui::uncheckAll(std::span<QRadioButton* const>(elsewhere.data(), size_t(elsewhere.size())));
                calculation.compute(pages_[index].group, [&] { findNewSize(pages_[index], m); });
            });
            options.append(o);
            top += 345;
        }
        // A box of the page changed under the user's hands: the page's chosen material computes
        // again; with none of the page's chosen, its result goes.
        page.group = calculation.addOptionGroup({page.sizeBox, page.changeBox}, {page.newSizeBox}, options,
                                                [this, index](int m) {
                                                    // m is the position of the chosen option in options,
                                                    // which were appended in the order of
                                                    // layout.materials, so materials[m] is the material
                                                    // that option stands for.
                                                    const Page& p = pages_[index];
                                                    calculation.compute(p.group, [&] {
                                                        findNewSize(p, p.layout->materials[std::size_t(m)]);
                                                    });
                                                });
        pages_.push_back(page);
        // The tab caption is the translated page name, while the page's objectName stays English.
        tabs->addTab(w, tr(layout.tab));
    }
    // The Linear page is shown first.
    tabs->setCurrentIndex(0);

    ui::tabbedCloseButton(this, "Command1", ui::rect(120, 3885, 1095, 375));
}

// Both inputs are read before the formula runs, and withInputs names the two boxes the formula
// rests on. The result is written with digit grouping and three decimals.
void ExpansionWindow::findNewSize(const Page& page, const MaterialChoice& material)
{
    const double size = calculation.value(page.sizeBox);
    const double change = calculation.value(page.changeBox);
    const double newSize = calculation.withInputs({page.sizeBox, page.changeBox}, [&] {
        return expansion::newSize(material.perDegree, size, change);
    });
    calculation.write(page.newSizeBox, calc::formatGrouped(newSize, 3));
}

} // namespace conversions
