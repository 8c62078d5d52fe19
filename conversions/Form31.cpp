#include "conversions/Form31.h"

#include "common/ui.h"

namespace conversions {

namespace {
constexpr Conversion table[] = {
    {"Option1", "millimeters to inches", times(0.03937), Shortest},
    {"Option2", "centimeters to inches", times(0.3937), Shortest},
    {"Option3", "meters to feet", times(3.281), Shortest},
    {"Option4", "meters to yards", times(1.0936), Shortest},
    {"Option5", "kilometers to feet", times(3281), Shortest},
    {"Option6", "kilometers to miles", times(0.6214), Shortest},
    {"Option7", "milliliters to fluid ounces", times(0.0338), Shortest},
    {"Option8", "liters to pints", times(2.1134), Shortest},
    {"Option9", "liters to quarts", times(1.0567), Shortest},
    {"Option10", "liters to gallons", times(0.2642), Shortest},
    {"Option11", "grams to grains", times(15.43), Shortest},
    {"Option12", "grams to ounces", times(0.0353), Shortest},
    {"Option13", "grams to pounds", over(453.6), 4},
    {"Option14", "kilograms to pounds", times(2.2046), Shortest},
    {"Option15", "celsius to fahrenheit", formula([](double x) { return x * (9.0 / 5.0) + 32; }), 2},
};
} // namespace

Form31::Form31()
    : OptionWindow(QStringLiteral("Form31"), QStringLiteral("Metric to English Conversion"), 5175,
                   4665, table)
{
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont heading = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    ui::frame(this, "fraEntry", ui::rect(120, 180, 1935, 2580));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(270, 720, 1635, 375), bold);
    QLabel* l = ui::caption(this, "Label1", QStringLiteral("Enter Number"), ui::rect(180, 360, 1815, 285),
                            Text1, bold, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, "Label4", QStringLiteral("English Equivalent"), ui::rect(180, 1410, 1815, 285),
                  heading, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    Label2 = plainResult(this, "Label2", ui::rect(180, 1755, 1815, 855), bold, ui::bgr(ResultColour));
    Label2->setWordWrap(true);
    connect(ui::clearButton(this, "Command2", ui::rect(540, 3000, 1095, 375)), &QPushButton::clicked,
            this, &Form31::Command2_Click);
    connect(ui::closeButton(this, "Command1", ui::rect(540, 3540, 1095, 375)), &QPushButton::clicked,
            this, &Form31::unload);
    buildOptions({QRect(2175, 0, 3000, 4665), 165, 255, 105, {6, 4, 4, 1}, bold});
}

void Form31::Option_Click(const Conversion& row)
{
    Label2->setText(convert(row, Text1->text()));
}

void Form31::Command2_Click()
{
    clearFields({Text1, Label2});
}

} // namespace conversions
