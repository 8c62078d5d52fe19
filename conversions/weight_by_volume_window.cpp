/*
 * Builds the window that turns cubic feet of a material into pounds on an OptionWindow given the
 * weight conversion table. A frame holds the cubic-feet entry box with its caption and a centred,
 * dark-blue pounds output labelled "Pounds". A Clear button runs OptionWindow::clear, a Close
 * button is added, and a panel of material options fills the right side. The last step hands the
 * entry box and its output to the base window.
 */
#include "conversions/weight_by_volume_window.h"

#include "common/ui.h"
#include "conversions/material_options.h"

using namespace calc;

namespace conversions {

namespace {
// Evaluated at compile time, since weightConversions() is constexpr; the base window is built from
// it.
constexpr auto table = weightConversions();
} // namespace

WeightByVolumeWindow::WeightByVolumeWindow()
    : OptionWindow(5265, 2895, table)
{
    const QFont caption = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    ui::frame(this, "fraEntry", ui::rect(120, 240, 3210, 1755));
    // The box is made before its caption because the caption call takes the box as an argument.
    QLineEdit* cubicFeetBox = ui::input(this, "Text1", QString(), ui::rect(1920, 480, 1290, 375),
                                        ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* l = ui::caption(this, "Label2", tr("Enter Volume (in cubic feet)"),
                            ui::rect(240, 420, 1590, 495), cubicFeetBox, caption, ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel* poundsLabel = ui::output(this, "Label3", ui::rect(1920, 1260, 1290, 375), caption, Qt::AlignCenter);
    ui::setForeground(poundsLabel, ui::bgr(ui::colour::darkBlue));
    l = ui::label(this, "Label1", tr("Pounds"), ui::rect(240, 1305, 1590, 285),
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), ui::bgr(ui::colour::darkRed));
    // The result label takes the visible "Pounds" caption as its accessible name.
    poundsLabel->setAccessibleName(l->text());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(ui::clearButton(this, "Command2", ui::rect(480, 2250, 1095, 375)), &QPushButton::clicked,
            this, &OptionWindow::clear);
    ui::closeButton(this, "Command1", ui::rect(1920, 2250, 1095, 375));
    // The options panel fills the window's right side: 3450 + 1815 = 5265 and a height of 2895,
    // the sizes given to OptionWindow, clear of the frame, which ends at 120 + 3210 = 3330.
    buildOptions({QRect(3450, 0, 1815, 2895), 165, 240, 0, {int(materialCount)}, caption});
    setEntry(cubicFeetBox, {poundsLabel});
}

} // namespace conversions
