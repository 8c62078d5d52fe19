/*
 * Builds the Cubic Conversions window on OptionWindow from a ten-row table whose captions name
 * linear units while the factors are those of cubic ones. A framed entry area holds the input box,
 * its caption and a centred output label in the result colour. Clear and Close sit below it, and
 * the options fill the right strip. Choosing an option puts converted(row) in Label2, and Clear
 * empties Text1 and Label2.
 */
#include "conversions/Form13.h"

#include "common/ui.h"

namespace conversions {

namespace {
// The captions name the linear units; the values are those of cubic units. A cubic foot
// holds 7.48 gallons.
constexpr Conversion table[] = {
    {"Option1", "Feet to Inches", times(1728), 3},
    {"Option2", "Inches to Feet", over(1728), 3},
    {"Option3", "Yards to Feet", times(27), 3},
    {"Option4", "Feet to Yards", over(27), 3},
    {"Option5", "Millimeter to Centimeter", times(0.001), 3},
    {"Option6", "Centimeter to Millimeter", over(0.001), 3},
    {"Option7", "Decimeter to Meter", times(0.001), 3},
    {"Option8", "Meter to Decimeter", over(0.001), 3},
    {"Option9", "Inches to Gallons", formula([](double x) { return (x / 1728) * 7.48; }), 6},
    {"Option10", "Feet to Gallons", times(7.48), 3},
};
} // namespace

Form13::Form13()
    : OptionWindow(QStringLiteral("Form13"), QStringLiteral("Cubic Conversions"), 5715, 3240, table)
{
    ui::frame(this, "fraEntry", ui::rect(120, 240, 3015, 1935));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(240, 480, 1215, 375),
                      ui::font(QStringLiteral("Arial"), 9.75, true));
    ui::caption(this, "Label1", QStringLiteral("Enter Cubic Measurement"), ui::rect(1560, 420, 1500, 495),
                Text1, ui::font(QStringLiteral("Arial"), 8.25, true), ui::bgr(CaptionColour));
    Label2 = ui::output(this, "Label2", ui::rect(240, 1260, 2775, 495),
                        ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(Label2, ui::bgr(ResultColour));
    connect(ui::clearButton(this, "Command2", ui::rect(360, 2520, 1095, 375)), &QPushButton::clicked,
            this, &Form13::Command2_Click);
    connect(ui::closeButton(this, "Command1", ui::rect(1800, 2520, 1095, 375)), &QPushButton::clicked,
            this, &Form13::unload);
    // 3255 + 2460 = 5715, the window width given to the base, so the strip runs to the right edge;
    // {4, 2, 2, 2} adds up to 10, the table's rows.
    buildOptions({QRect(3255, 0, 2460, 3240), 180, 255, 105, {4, 2, 2, 2},
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true)});
    setEntry(Text1, {Label2});
}

// For the Inches to Gallons row, 3456 in the box gives 3456 / 1728 * 7.48 = 14.96, shown to that
// row's six decimals.
void Form13::Option_Click(const Conversion& row)
{
    Label2->setText(converted(row));
}

void Form13::Command2_Click()
{
    clearFields({Text1, Label2});
}

} // namespace conversions
