/*
 * Builds the Squared Conversions window on OptionWindow from an eight-row table of square-unit
 * factors under linear-unit captions, laid out like Cubic Conversions at slightly different
 * heights. Here Command1 is Clear and Command2 is Close. Clear runs Command1_Click, which empties
 * Text1 and Label3, and choosing an option writes converted(row) into Label3.
 */
#include "conversions/Form14.h"

#include "common/ui.h"

namespace conversions {

namespace {
// The captions name the linear units; the values are those of square units.
constexpr Conversion table[] = {
    {"Option1", "Feet to Inches", times(144), 3},
    {"Option2", "Inches to Feet", over(144), 3},
    {"Option3", "Yards to Feet", times(9), 3},
    {"Option4", "Feet to Yards", over(9), 3},
    {"Option5", "Millimeter to Centimeter", times(0.01), 3},
    {"Option6", "Centimeter to Millimeter", over(0.01), 3},
    {"Option7", "Decimeter to Meter", times(0.01), 3},
    {"Option8", "Meter to Decimeter", over(0.01), 3},
};
} // namespace

Form14::Form14()
    : OptionWindow(QStringLiteral("Form14"), QStringLiteral("Squared Conversions"), 5640, 2595, table)
{
    ui::frame(this, "fraEntry", ui::rect(120, 120, 3015, 1755));
    // In pixels this box is 16, 20, 81, 25: for example px(300) = (300 + 7) / 15 = 20.
    Text1 = ui::input(this, "Text1", QString(), ui::rect(240, 300, 1215, 375),
                      ui::font(QStringLiteral("Arial"), 9.75, true));
    ui::caption(this, "Label1", QStringLiteral("Enter Squared Measurement"), ui::rect(1560, 240, 1500, 495),
                Text1, ui::font(QStringLiteral("Arial"), 8.25, true), ui::bgr(CaptionColour));
    Label3 = ui::output(this, "Label3", ui::rect(240, 1020, 2775, 495),
                        ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(Label3, ui::bgr(ResultColour));
    connect(ui::clearButton(this, "Command1", ui::rect(360, 2040, 1095, 375)), &QPushButton::clicked,
            this, &Form14::Command1_Click);
    connect(ui::closeButton(this, "Command2", ui::rect(1800, 2040, 1095, 375)), &QPushButton::clicked,
            this, &Form14::unload);
    // 3255 + 2385 = 5640 reaches the window's right edge over its full height; {4, 2, 2} adds up
    // to 8, the table's rows.
    buildOptions({QRect(3255, 0, 2385, 2595), 150, 240, 90, {4, 2, 2},
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true)});
    setEntry(Text1, {Label3});
}

void Form14::Option_Click(const Conversion& row)
{
    Label3->setText(converted(row));
}

void Form14::Command1_Click()
{
    clearFields({Text1, Label3});
}

} // namespace conversions
