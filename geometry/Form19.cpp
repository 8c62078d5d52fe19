/*
 * Circumference calculator: a radius goes into a box, and 2π times that radius appears in a
 * selectable label beside a circle drawing with a radius line and caption. The constructor
 * registers the box and the label as one group with the measuring base. Find computes inside
 * compute and shows the result with showMeasure; Clear empties both widgets, and Close unloads the
 * form.
 */
#include "geometry/Form19.h"

#include "common/ui.h"
#include "geometry/drawing.h"

#include <QPushButton>

namespace geometry {

namespace {
// Every text on the form uses Arial 9.75, bold unless false is passed, as for the "radius" caption
// inside the drawing.
QFont formFont(bool bold = true) { return ui::font(QStringLiteral("Arial"), 9.75, bold); }
} // namespace

Form19::Form19()
    : MeasureWindow(QStringLiteral("Form19"), QStringLiteral("Circumference of a Circle"), 3720, 2460)
{
    setFont(formFont());
    setLoadPlacement(2400);

    QFrame* panel = ui::frame(this, "Label3", ui::rect(120, 240, 2175, 1335));
    ui::setBackground(panel, ui::bgr(0x00C0C0C0));

    Text1 = ui::input(this, "Text1", QString(), ui::rect(240, 360, 1095, 375), formFont());
    ui::caption(this, "Label1", QStringLiteral("Radius"), ui::rect(1440, 360, 800, 375), Text1,
                formFont(), ui::bgr(0x00000080))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label2 = ui::label(this, "Label2", QString(), ui::rect(240, 960, 1575, 375), formFont(),
                       ui::bgr(0x00800000));
    Label2->setAlignment(Qt::AlignCenter);
    // The result can be selected with the mouse so it can be copied, but it cannot be edited.
    Label2->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The radius box is the only input of the result label.
    addGroup({Text1}, {Label2});

    new Drawing(this, "Shape1", Drawing::Kind::Round, ui::rect(2400, 480, 1215, 975));
    ui::line(this, "Line1", 2520, 960, 3000, 960, Qt::black, 1);
    ui::label(this, "Label4", QStringLiteral("radius"), ui::rect(2640, 690, 720, 255), formFont(false))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* find = ui::findButton(this, "Command1", ui::rect(120, 1800, 1095, 375));
    auto* clear = ui::clearButton(this, "Command3", ui::rect(1320, 1800, 1095, 375));
    auto* close = ui::closeButton(this, "Command2", ui::rect(2520, 1800, 1095, 375));
    connect(find, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(close, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form19::Command1_Click()
{
    // 6.2832 is 2π rounded to four decimals, so a radius of 5 gives 31.416. Text1 is passed to
    // showMeasure as the input this result depends on.
    compute([this] { showMeasure(Label2, 6.2832 * value(Text1), 3, {Text1}); });
}

void Form19::Command3_Click()
{
    // Only the radius and the result are emptied; the drawing stays as it is.
    Text1->setText(QString());
    Label2->setText(QString());
}

void Form19::Command2_Click()
{
    unload();
}

} // namespace geometry
