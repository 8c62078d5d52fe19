/*
 * Builds a window that converts pounds of a material into cubic feet and cubic inches, with its
 * materials and factors taken from volumeTable(). The constructor lays out a framed entry box with
 * its caption, two result labels with captions, and Clear and Close buttons, then builds the
 * options and ties the entry to both labels. Choosing a material writes the converted cubic feet
 * first, then derives the cubic inches from that shown text.
 */
#include "conversions/Form9.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "conversions/materials.h"

namespace conversions {

namespace {
constexpr auto table = volumeTable();
} // namespace

Form9::Form9()
    : OptionWindow(QStringLiteral("Form9"), QStringLiteral("Find Volume of an Object by Weight"), 5385,
                   2985, table)
{
    const QFont caption = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont heading = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true);
    ui::frame(this, "fraEntry", ui::rect(120, 180, 3330, 1935));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(1800, 405, 1530, 375),
                      ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* l = ui::caption(this, "Label1", QStringLiteral("Enter Weight in Pounds"),
                            ui::rect(240, 345, 1470, 495), Text1, caption, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label4 = ui::output(this, "Label4", ui::rect(1800, 1035, 1530, 375), caption, Qt::AlignCenter);
    ui::setForeground(Label4, ui::bgr(ResultColour));
    l = ui::label(this, "Label2", QStringLiteral("Cubic Feet"), ui::rect(240, 1080, 1470, 285), heading,
                  ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label5 = ui::output(this, "Label5", ui::rect(1800, 1560, 1530, 375), caption, Qt::AlignCenter);
    ui::setForeground(Label5, ui::bgr(ResultColour));
    l = ui::label(this, "Label3", QStringLiteral("Cubic Inches"), ui::rect(240, 1605, 1470, 285), heading,
                  ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(ui::clearButton(this, "Command2", ui::rect(480, 2370, 1095, 375)), &QPushButton::clicked,
            this, &Form9::Command2_Click);
    connect(ui::closeButton(this, "Command1", ui::rect(1920, 2370, 1095, 375)), &QPushButton::clicked,
            this, &Form9::unload);
    // The single count, materialCount, puts every material option into one run at the right.
    buildOptions({QRect(3570, 0, 1815, 2985), 180, 240, 0, {int(materialCount)}, caption});
    // Both result labels are tied to the one entry box.
    setEntry(Text1, {Label4, Label5});
}

// The cubic inches come from the cubic feet as shown (four decimals), not from the exact quotient.
void Form9::Option_Click(const Conversion& row)
{
    Label4->setText(converted(row));
    // Parses the label's own text back into a number, so any rounding in the shown feet carries
    // into the inches.
    const double shownFeet = calc::parse_strict(Label4->text());
    // 1728 is 12 x 12 x 12, the cubic inches in a cubic foot. Example: feet shown as 0.1235 give
    // 1728 x 0.1235 = 213.408. A failing multiplication is blamed on the entry box.
    Label5->setText(calc::format_shortest(blame(Text1, [&] { return calc::mul(1728, shownFeet); })));
}

void Form9::Command2_Click()
{
    // Clears the entry and both results together.
    clearFields({Text1, Label4, Label5});
}

} // namespace conversions
