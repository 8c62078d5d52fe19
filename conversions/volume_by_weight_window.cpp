/*
 * Converts pounds of a material into cubic feet and cubic inches. The table comes from
 * volumeConversions(), and the column shows its options as one group. The convert override writes
 * the cubic feet through the base convertedEntry, then reads the shown text back and derives the
 * cubic inches from it. Both results therefore stand on the same shown figure.
 */
#include "conversions/volume_by_weight_window.h"

#include "common/ui.h"
#include "conversions/material_options.h"
#include "core/failure.h"
#include "core/number_text.h"
#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
// Built at compile time; the option column below makes one group of materialCount options from it.
constexpr auto table = volumeConversions();
} // namespace

VolumeByWeightWindow::VolumeByWeightWindow()
    : OptionWindow(5385, 2985, table)
{
    const QFont caption = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont heading = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true);
    ui::frame(this, "fraEntry", ui::rect(120, 180, 3330, 1935));
    poundsBox = ui::input(this, "Text1", QString(), ui::rect(1800, 405, 1530, 375),
                          ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* l = ui::caption(this, "Label1", tr("Enter Weight in Pounds"),
                            ui::rect(240, 345, 1470, 495), poundsBox, caption, ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cubicFeetLabel = ui::output(this, "Label4", ui::rect(1800, 1035, 1530, 375), caption, Qt::AlignCenter);
    ui::setForeground(cubicFeetLabel, ui::bgr(ui::colour::darkBlue));
    l = ui::label(this, "Label2", tr("Cubic Feet"), ui::rect(240, 1080, 1470, 285), heading,
                  ui::bgr(ui::colour::darkRed));
    // The accessible name is the translated heading text.
    cubicFeetLabel->setAccessibleName(l->text());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cubicInchesLabel = ui::output(this, "Label5", ui::rect(1800, 1560, 1530, 375), caption, Qt::AlignCenter);
    ui::setForeground(cubicInchesLabel, ui::bgr(ui::colour::darkBlue));
    l = ui::label(this, "Label3", tr("Cubic Inches"), ui::rect(240, 1605, 1470, 285), heading,
                  ui::bgr(ui::colour::darkRed));
    cubicInchesLabel->setAccessibleName(l->text());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(ui::clearButton(this, "Command2", ui::rect(480, 2370, 1095, 375)), &QPushButton::clicked,
            this, &OptionWindow::clear);
    ui::closeButton(this, "Command1", ui::rect(1920, 2370, 1095, 375));
    // The gap is 0, since there is only one group.
    buildOptions({QRect(3570, 0, 1815, 2985), 180, 240, 0, {int(materialCount)}, caption});
    // Cubic feet comes first, as the first result is the one the base writes.
    setEntry(poundsBox, {cubicFeetLabel, cubicInchesLabel});
}

// The cubic inches come from the cubic feet as shown (four decimals), not from the exact quotient.
void VolumeByWeightWindow::convert(const Conversion& row)
{
    // If the feet show 0.0001, the inches are derived from 0.0001, not from the unrounded
    // quotient.
    calculation.write(cubicFeetLabel, convertedEntry(row));
    const double shownFeet = calc::parseStrict(cubicFeetLabel->text());
    // withInputs charges a failure of the inches step to the pounds entry.
    calculation.write(cubicInchesLabel, calc::formatShortest(calculation.withInputs({poundsBox}, [&] {
                          return calc::cubicFeetToCubicInches(shownFeet);
                      })));
}

} // namespace conversions
