/*
 * Builds a window of ten conversions among cups, pints, quarts and gallons. The constructor lays
 * out a framed entry box, its caption, an "Equivalent" heading, a borderless word-wrapped result
 * label, and Clear and Close buttons, then builds the options from the table and ties the entry to
 * the result. Choosing an option shows that row's converted value, and Clear empties both fields.
 */
#include "conversions/Liquid.h"

#include "common/ui.h"

namespace conversions {

namespace {
// Rows come in opposite pairs that share a whole factor, one multiplying and one dividing. For
// example, 3 quarts to gallons gives 3 / 4 = 0.75, and 2 gallons to pints gives 2 x 8 = 16.
constexpr Conversion table[] = {
    {"Option1", "Cup to Pint", over(2), Shortest},
    {"Option2", "Pint to Cup", times(2), Shortest},
    {"Option3", "Cup to Quart", over(4), Shortest},
    {"Option4", "Quart to Cup", times(4), Shortest},
    {"Option5", "Pint to Quart", over(2), Shortest},
    {"Option6", "Quart to Pint", times(2), Shortest},
    {"Option7", "Quart to Gallon", over(4), Shortest},
    {"Option8", "Gallon to Quart", times(4), Shortest},
    {"Option9", "Pint to Gallon", over(8), Shortest},
    {"Option10", "Gallon to Pint", times(8), Shortest},
};
} // namespace

Liquid::Liquid()
    : OptionWindow(QStringLiteral("Liquid"), QStringLiteral("Liquids"), 4230, 3840, table)
{
    const QFont caption = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont heading = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    ui::frame(this, "fraEntry", ui::rect(120, 240, 1830, 2100));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(300, 750, 1470, 375), bold);
    QLabel* l = ui::caption(this, "Label1", QStringLiteral("Enter Number"), ui::rect(180, 420, 1710, 285),
                            Text1, caption, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, "Label2", QStringLiteral("Equivalent"), ui::rect(180, 1350, 1710, 285), heading,
                  ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    // The label is 600 high and word-wrapped, so a long result can run onto a second line within
    // its 1710 width.
    Label3 = plainResult(this, "Label3", ui::rect(180, 1680, 1710, 600), bold, ui::bgr(ResultColour));
    Label3->setWordWrap(true);
    connect(ui::clearButton(this, "Command1", ui::rect(480, 2640, 1095, 375)), &QPushButton::clicked,
            this, &Liquid::Command1_Click);
    connect(ui::closeButton(this, "Command2", ui::rect(480, 3180, 1095, 375)), &QPushButton::clicked,
            this, &Liquid::unload);
    // The single count, 10, matches the ten rows of the table.
    buildOptions({QRect(2070, 0, 2160, 3840), 255, 330, 0, {10}, caption});
    // Ties the entry box to the result label.
    setEntry(Text1, {Label3});
}

void Liquid::Option_Click(const Conversion& row)
{
    Label3->setText(converted(row));
}

void Liquid::Command1_Click()
{
    clearFields({Text1, Label3});
}

} // namespace conversions
