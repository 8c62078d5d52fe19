/*
 * Builds the air conditioner size window with translatable texts and computes its result through
 * the calculation member. The constructor registers both boxes and the size label as one group and
 * describes each box with a name, a unit and the figures 0 and 1000. find reads both boxes inside
 * withInputs, so a failure of airConditionerBtu is tied to those boxes. It then writes the size
 * grouped with no decimals.
 */
#include "energy/air_conditioner_window.h"

#include "core/air_conditioner.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "common/ui.h"

using namespace calc;

namespace energy {

AirConditionerWindow::AirConditionerWindow()
    : CalcWindow(3360, 2625)
{
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::frame(this, "Label3", ui::rect(120, 105, 3120, 915));
    widthBox = ui::input(this, "Text1", QString(), ui::rect(2025, 180, 1095, 345), boxFont);
    lengthBox = ui::input(this, "Text2", QString(), ui::rect(2025, 600, 1095, 345), boxFont);
    QLabel* widthCaption = ui::caption(this, "Label1", tr("Floor Width (ft)"),
                                       ui::rect(180, 180, 1740, 345), widthBox, captionFont, darkRed);
    QLabel* lengthCaption = ui::caption(this, "Label2", tr("Floor Length (ft)"),
                                        ui::rect(180, 600, 1740, 345), lengthBox, captionFont, darkRed);
    for (QLabel* l : {widthCaption, lengthCaption}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setWordWrap(false);
    }

    ui::frame(this, "Label6", ui::rect(120, 1125, 3120, 870));
    QLabel* heading = ui::label(this, "Label4", tr("Proper size air conditioner:"),
                                ui::rect(180, 1185, 3000, 285), captionFont, darkRed);
    heading->setAlignment(Qt::AlignCenter);
    sizeLabel = ui::output(this, "Label5", ui::rect(600, 1530, 2160, 360), captionFont, Qt::AlignCenter);
    ui::setForeground(sizeLabel, ui::bgr(ui::colour::navy));
    // The heading is not tied to the output, so the output carries its own accessible name.
    sizeLabel->setAccessibleName(tr("Proper size air conditioner"));
    ui::setBackground(sizeLabel, Qt::white);

    connect(ui::findButton(this, "Command1", ui::rect(120, 2115, 990, 375)), &QPushButton::clicked,
            this, &AirConditionerWindow::find);
    connect(ui::clearButton(this, "Command2", ui::rect(1185, 2115, 990, 375)), &QPushButton::clicked,
            this, &AirConditionerWindow::clear);
    ui::closeButton(this, "Command3", ui::rect(2250, 2115, 990, 375));

    calculation.addGroup({widthBox, lengthBox}, {sizeLabel});
    calculation.describe(widthBox, {tr("the floor width"), tr(" ft"), 0, 1000});
    calculation.describe(lengthBox, {tr("the floor length"), tr(" ft"), 0, 1000});
}

void AirConditionerWindow::find()
{
    calculation.compute([&] {
        // withInputs names both boxes, so a raise from airConditionerBtu is tied to them together.
        const double btu = calculation.withInputs({widthBox, lengthBox}, [&] {
            return airConditionerBtu(calculation.value(widthBox), calculation.value(lengthBox));
        });
        // Grouped as the user's locale groups, so that even the fixed sizes read as themselves.
        calculation.write(sizeLabel, tr("%1 b.t.u.").arg(calc::formatGrouped(btu, 0)));
    });
}

void AirConditionerWindow::clear()
{
    widthBox->clear();
    lengthBox->clear();
    sizeLabel->clear();
}

} // namespace energy
