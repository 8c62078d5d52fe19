/*
 * Builds a window of five tabbed pages, one per kind of fish, each laid out from a row of the
 * pages table: a length box, an optional girth box, a disabled result box, a caption box beside
 * each, and a Compute button. The constructor registers each page's boxes as one group and wires
 * its button to run Compute_Click for that page inside compute() with that group. Compute_Click
 * finds the page's boxes by object name, squares the length, multiplies by the girth or by the
 * length again, divides by the page's divisor and writes the weight with two decimals. The window
 * opens on the Walleye page.
 */
#include "conversions/Form26.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "conversions/look.h"
#include "conversions/rowtabs.h"

namespace conversions {

namespace {
// In the order of the tabs.
constexpr FishPage pages[] = {
    {"Sunfish", "Text13", nullptr, "Text14", {"Text15", nullptr, "Text16"}, "Command3", 1200},
    {"Pike", "Text21", nullptr, "Text22", {"Text23", nullptr, "Text24"}, "Command5", 3500},
    {"Walleye", "Text17", nullptr, "Text18", {"Text19", nullptr, "Text20"}, "Command4", 2700},
    {"Trout", "Text7", "Text8", "Text9", {"Text10", "Text11", "Text12"}, "Command2", 800},
    {"Bass", "Text1", "Text2", "Text3", {"Text4", "Text5", "Text6"}, "Command1", 1200},
};
// Index of the Walleye row in pages (Sunfish 0, Pike 1, Walleye 2); the constructor opens on this
// page, so reordering pages means changing this too.
constexpr int walleye = 2;
} // namespace

Form26::Form26()
    : calc::CalcWindow(QStringLiteral("Form26"), QStringLiteral("Fish Weight by Length"), 5220, 3015)
{
    setBorder(Border::ToolWithClose);
    setBackground(Background::Grey);

    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    SSTab1 = new RowTabWidget(3, this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setGeometry(ui::rect(0, 120, 5205, 2895));
    SSTab1->setFont(ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    ui::useSystemColours(SSTab1);

    // pages has static storage, so the reference to a row captured by the button's lambda stays
    // valid as long as the window lives.
    for (const FishPage& page : pages) {
        auto* w = new QWidget;
        w->setObjectName(QLatin1String(page.tab));
        int top = 180;
        // Each call places a box at the left and its caption box at the right on the same row,
        // then moves down 480. For Bass the rows land at 180, 660 and 1140; for Walleye, with no
        // girth, the result rises to 660.
        auto row = [&](const char* box, const char* captionName, const char* caption) {
            QLineEdit* e = ui::input(w, box, QString(), ui::rect(240, top, 1215, 375), bold);
            captionBox(w, captionName, QLatin1String(caption), ui::rect(1575, top, 1800, 375), bold, e);
            top += 480;
            return e;
        };
        QLineEdit* length = row(page.length, page.captions[0], "Length(inches)");
        // A null girth name makes no row and leaves the girth out of the group.
        QLineEdit* girth = page.girth ? row(page.girth, page.captions[1], "Girth(inches)") : nullptr;
        QLineEdit* result = row(page.result, page.captions[2], "Pounds");
        result->setEnabled(false);
        QPalette p = result->palette();
        // The result is disabled but keeps a white background; only the Walleye page below also
        // sets black disabled text and sets the bold Arial font again.
        p.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
        if (qstrcmp(page.tab, "Walleye") == 0) {
            p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
            result->setFont(ui::font(QStringLiteral("Arial"), 9.75, true));
        }
        result->setPalette(p);
        // Each page's result belongs to its own boxes.
        const int group = addGroup({length}, {result});
        // The girth box joins the same group as a further input, so that group covers all of the
        // page's entry boxes.
        if (girth)
            addInputs(group, {girth});
        QPushButton* button = ui::button(w, page.button, QStringLiteral("Compute"),
                                         ui::rect(3720, 180, 1095, 375), ui::Icon::None, true);
        connect(button, &QPushButton::clicked, this, [this, &page, group] {
            compute(group, [&] { Compute_Click(page); });
        });
        SSTab1->addTab(w, QLatin1String(page.tab));
    }
    SSTab1->setCurrentIndex(walleye);

    QPushButton* close = ui::button(this, "Command6", QStringLiteral("Close"), ui::rect(3840, 2505, 1095, 375));
    ui::useSystemColours(close);
    close->raise();
    connect(close, &QPushButton::clicked, this, &Form26::unload);
}

// Products left to right, divided last.
void Form26::Compute_Click(const FishPage& page)
{
    // Lookup is by object name over the whole window, so the box names in pages must differ across
    // all five pages, as they do.
    auto box = [this](const char* name) { return findChild<QLineEdit*>(QLatin1String(name)); };
    const QLineEdit* lengthBox = box(page.length);
    // With no girth the length box stands in for the third factor, so the weight becomes length
    // cubed over the divisor.
    const QLineEdit* otherBox = page.girth ? box(page.girth) : lengthBox;
    const double length = value(lengthBox);
    const double other = value(otherBox);
    const double square = blame(lengthBox, [&] { return calc::mul(length, length); });
    // Example: Trout, length 20 and girth 12, gives 20 x 20 = 400, 400 x 12 = 4800, 4800 / 800 =
    // 6.00. Walleye, length 20, gives 400 x 20 = 8000, 8000 / 2700 = 2.96. A failure here is
    // blamed on whichever box calc::largestShare picks from the two boxes and their values.
    const double product = blame(calc::largestShare({{lengthBox, length}, {otherBox, other}}), [&] { return calc::mul(square, other); });
    box(page.result)->setText(calc::format_grouped(calc::div(product, page.divisor), 2));
}

} // namespace conversions
