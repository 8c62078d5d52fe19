/*
 * Builds the fish-weight window with one tab per fish from fishPages. Each page has a length box,
 * a girth box where the fish's rule measures girth, and a read-only pounds box, each with a
 * caption box beside it, plus its own Compute button. Each page registers its own calculation
 * group of these boxes. Its button runs weigh through calculation.compute, which reads the boxes,
 * applies fishWeight with the fish's rule and writes the weight with two decimals. pages_ follows
 * tab order, and handlers reach a page by index.
 */
#include "conversions/fish_weight_window.h"

#include "common/row_tab_widget.h"
#include "common/ui.h"
#include "conversions/controls.h"
#include "core/failure.h"
#include "core/number_text.h"

#include <cmath>

using namespace calc;

namespace conversions {

namespace {
// In the order of the tabs. A fish's name is the objectName of its page and, translated, its
// tab's caption.
constexpr FishPage fishPages[] = {
    {QT_TRANSLATE_NOOP("conversions::FishWeightWindow", "Sunfish"),
     sunfish, "Text13", nullptr, "Text14", {"Text15", nullptr, "Text16"}, "Command3"},
    {QT_TRANSLATE_NOOP("conversions::FishWeightWindow", "Pike"),
     pike, "Text21", nullptr, "Text22", {"Text23", nullptr, "Text24"}, "Command5"},
    {QT_TRANSLATE_NOOP("conversions::FishWeightWindow", "Walleye"),
     walleye, "Text17", nullptr, "Text18", {"Text19", nullptr, "Text20"}, "Command4"},
    {QT_TRANSLATE_NOOP("conversions::FishWeightWindow", "Trout"),
     trout, "Text7", "Text8", "Text9", {"Text10", "Text11", "Text12"}, "Command2"},
    {QT_TRANSLATE_NOOP("conversions::FishWeightWindow", "Bass"),
     bass, "Text1", "Text2", "Text3", {"Text4", "Text5", "Text6"}, "Command1"},
};
// This must match Walleye's place in fishPages, third and so index 2; reordering the table means
// changing this too.
constexpr int walleyePage = 2; // shown first
} // namespace

FishWeightWindow::FishWeightWindow()
    : ui::CalcWindow(5220, 3015)
{
    setBorder(Border::ToolWithClose);
    setBackground(Background::Grey);

    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    tabs = new ui::RowTabWidget(3, this);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    tabs->setGeometry(ui::rect(0, 120, 5205, 2895));
    tabs->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    ui::useSystemColours(tabs);

    pages_.reserve(std::size(fishPages));
    for (const FishPage& fish : fishPages) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(fish.tab));
        int top = 180;
        // Each row puts an input at the left and its caption box to the right at the same height,
        // then moves down 480. Rows stand at 180, 660 and 1140, or at 180 and 660 without girth.
        auto row = [&](const char* box, const char* captionName, const char* caption) {
            QLineEdit* e = ui::input(w, box, QString(), ui::rect(240, top, 1215, 375), bold);
            captionBox(w, captionName, tr(caption), ui::rect(1575, top, 1800, 375), bold, e);
            top += 480;
            return e;
        };
        Page page{&fish, nullptr, nullptr, nullptr};
        page.lengthBox = row(fish.length, fish.captions[0], QT_TR_NOOP("Length(inches)"));
        // Entries with nullptr girth names depend on their rule not measuring girth, since only
        // then is this row skipped.
        if (fish.rule.measuresGirth)
            page.girthBox = row(fish.girth, fish.captions[1], QT_TR_NOOP("Girth(inches)"));
        page.poundsBox = row(fish.result, fish.captions[2], QT_TR_NOOP("Pounds"));
        // The weight is read and copied, never typed: read-only, in the normal text colour.
        page.poundsBox->setReadOnly(true);
        // Each page's result belongs to its own boxes.
        const int group = calculation.addGroup({page.lengthBox}, {page.poundsBox});
        // The girth box joins the group's inputs only on pages that have one.
        if (page.girthBox)
            calculation.addInputs(group, {page.girthBox});
        QPushButton* button = ui::button(w, fish.button, tr("Compute"),
                                         ui::rect(3720, 180, 1095, 375), ui::Icon::None, true);
        const std::size_t index = pages_.size();
        // The handler captures index and group by value and looks the page up when clicked, so
        // growth of pages_ cannot leave it dangling.
        connect(button, &QPushButton::clicked, this,
                [this, index, group] { calculation.compute(group, [&] { weigh(pages_[index]); }); });
        pages_.push_back(page);
        tabs->addTab(w, tr(fish.tab));
    }
    tabs->setCurrentIndex(walleyePage);

    ui::tabbedCloseButton(this, "Command6", ui::rect(3840, 2505, 1095, 375));
}

void FishWeightWindow::weigh(const Page& page)
{
    const double length = calculation.value(page.lengthBox);
    // Without a girth box the length box stands in, both as the girth passed to fishWeight and as
    // the second input named to withInputs.
    const QLineEdit* girthBox = page.girthBox ? page.girthBox : page.lengthBox;
    const double girth = calculation.value(girthBox);
    const double pounds = calculation.withInputs({page.lengthBox, girthBox},
                                                 [&] { return fishWeight(page.fish->rule, length, girth); });
    calculation.write(page.poundsBox, calc::formatGrouped(pounds, 2));
}

} // namespace conversions
