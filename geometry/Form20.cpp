/*
 * Builds a window that takes a rectangle's length and width and shows its perimeter in a label.
 * The constructor lays out a grey panel, the two input boxes with captions, the result label, a
 * drawing and three buttons, and ties the inputs and the label into one group. Find hands compute
 * a lambda with the perimeter formula, Clear empties all three fields, and Close unloads the
 * window.
 */
#include "geometry/Form20.h"

#include "common/ui.h"
#include "geometry/drawing.h"

#include <QPushButton>

namespace geometry {

namespace {
// One font serves every caption and box; only the two drawing labels pass false for a plain
// weight.
QFont formFont(bool bold = true) { return ui::font(QStringLiteral("Arial"), 9.75, bold); }
} // namespace

Form20::Form20() : MeasureWindow(QStringLiteral("Form20"), QStringLiteral("Perimeter"), 3960, 3150)
{
    setFont(formFont());
    setLoadPlacement(2400);

    QFrame* panel = ui::frame(this, "Label4", ui::rect(120, 240, 2655, 1575));
    ui::setBackground(panel, ui::bgr(0x00C0C0C0));

    Text1 = ui::input(this, "Text1", QString(), ui::rect(240, 360, 1095, 375), formFont());
    ui::caption(this, "Label1", QStringLiteral("Length"), ui::rect(1440, 360, 1215, 375), Text1,
                formFont(), ui::bgr(0x00000080))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Text2 = ui::input(this, "Text2", QString(), ui::rect(240, 840, 1095, 375), formFont());
    ui::caption(this, "Label2", QStringLiteral("Width"), ui::rect(1440, 840, 1215, 375), Text2,
                formFont(), ui::bgr(0x00000080))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3 = ui::label(this, "Label3", QString(), ui::rect(240, 1320, 1575, 375), formFont(),
                       ui::bgr(0x00800000));
    Label3->setAlignment(Qt::AlignCenter);
    // The perimeter can be selected and copied with the mouse but not typed into.
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Length and width are the group's inputs and Label3 its result.
    addGroup({Text1, Text2}, {Label3});

    new Drawing(this, "Shape1", Drawing::Kind::Outline, ui::rect(960, 2040, 1695, 735));
    ui::label(this, "Label5", QStringLiteral("length"), ui::rect(1500, 2790, 800, 285), formFont(false))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::label(this, "Label6", QStringLiteral("width"), ui::rect(2745, 2280, 800, 285), formFont(false))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* find = ui::findButton(this, "Command1", ui::rect(2880, 240, 975, 375));
    auto* clear = ui::clearButton(this, "Command3", ui::rect(2880, 720, 975, 375));
    auto* close = ui::closeButton(this, "Command2", ui::rect(2880, 1200, 975, 375));
    connect(find, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(clear, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(close, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void Form20::Command1_Click()
{
    // The perimeter is twice the sum of length and width: length 3 and width 2 give 2 * (3 + 2) =
    // 10.
    compute([this] { showMeasure(Label3, 2 * (value(Text1) + value(Text2)), 3, {Text1, Text2}); });
}

void Form20::Command3_Click()
{
    // Clearing sets each of the three fields to an empty text, not to zero.
    Text1->setText(QString());
    Text2->setText(QString());
    Label3->setText(QString());
}

void Form20::Command2_Click()
{
    unload();
}

} // namespace geometry
