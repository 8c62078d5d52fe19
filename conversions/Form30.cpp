#include "conversions/Form30.h"

#include "common/ui.h"

namespace conversions {

namespace {
constexpr Conversion table[] = {
    {"Option1", "inches to millimeters", times(25.4), Shortest},
    {"Option2", "inches to centimeters", times(2.54), Shortest},
    {"Option3", "feet to meters", times(0.3048), Shortest},
    {"Option4", "yards to meters", times(0.9144), Shortest},
    {"Option5", "miles to meters", times(1609), Shortest},
    {"Option6", "miles to kilometers", times(1.609), Shortest},
    {"Option7", "fluid ounces to milliliters", times(29.573), Shortest},
    {"Option8", "pints to liters", times(0.4732), Shortest},
    {"Option9", "quarts to liters", times(0.9463), Shortest},
    {"Option10", "gallons to liters", times(3.7853), Shortest},
    {"Option11", "grains to grams", times(0.0648), Shortest},
    {"Option12", "ounces to grams", times(28.35), Shortest},
    {"Option13", "pounds to grams", times(453.6), Shortest},
    {"Option14", "pounds to kilograms", times(0.4536), Shortest},
    {"Option15", "fahrenheit to celsius", formula([](double x) { return (x - 32) * (5.0 / 9.0); }), 2},
};
} // namespace

Form30::Form30()
    : OptionWindow(QStringLiteral("Form30"), QStringLiteral("English to Metric Conversion"), 5205,
                   4650, table)
{
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont heading = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    ui::frame(this, "fraEntry", ui::rect(120, 180, 1935, 2580));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(270, 720, 1635, 375), bold);
    QLabel* l = ui::caption(this, "Label1", QStringLiteral("Enter Number"), ui::rect(180, 360, 1815, 285),
                            Text1, bold, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, "Label2", QStringLiteral("Metric Equivalent"), ui::rect(180, 1410, 1815, 285),
                  heading, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    Label3 = plainResult(this, "Label3", ui::rect(180, 1755, 1815, 855), bold, ui::bgr(ResultColour));
    Label3->setWordWrap(true);
    connect(ui::clearButton(this, "Command2", ui::rect(540, 3000, 1095, 375)), &QPushButton::clicked,
            this, &Form30::Command2_Click);
    connect(ui::closeButton(this, "Command1", ui::rect(540, 3540, 1095, 375)), &QPushButton::clicked,
            this, &Form30::unload);
    buildOptions({QRect(2175, 0, 3030, 4650), 165, 255, 105, {6, 4, 4, 1}, bold});
}

void Form30::Option_Click(const Conversion& row)
{
    Label3->setText(convert(row, Text1->text()));
}

void Form30::Command2_Click()
{
    clearFields({Text1, Label3});
}

} // namespace conversions
