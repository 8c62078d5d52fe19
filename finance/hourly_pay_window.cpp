/*
 * Builds the actual hourly pay calculator: eight input boxes in the order of calc::HourlyPayInput,
 * one result label, and Find, Help, Clear and Close buttons. Find reads all eight values and
 * passes them to actualHourlyPay. A failure there is blamed on every input box, and the rate is
 * written in dollars. The describe calls give four of the inputs their names in failure messages
 * and their allowed ranges. Help opens the help page through the workspace, and Clear puts the
 * zero presets back.
 */
#include "finance/hourly_pay_window.h"

#include "core/failure.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "common/workspace.h"
#include "finance/core_texts.h"
#include "finance/preset.h"
#include "finance/windows.h"

using namespace calc;

namespace finance {

HourlyPayWindow::HourlyPayWindow()
    : CalcWindow(6195, 4230)
{
    ui::setWindowColour(this, ui::bgr(ui::colour::lightGrey));
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    // The eight inputs in one column at the left.
    ui::frame(this, "Label10", ui::rect(120, 120, 4155, 3975));
    for (int i = 0; i < hourlyPayInputCount; ++i) {
        // Rows are 465 apart. The caption starts 60 higher than its box and is 435 high, so its
        // middle (top + 157.5) lines up with the middle of the 315-high box.
        const int top = 255 + i * 465;
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        const QByteArray cap = "Label" + QByteArray::number(i + 1);
        // Only the gross weekly income box gets the larger bold font.
        inputBoxes[i] = ui::input(this, box.constData(), preset(0), ui::rect(3060, top, 1095, 315),
                                  i == GrossWeeklyIncome ? ui::font(QStringLiteral("Arial"), 9.75, true) : ui::font());
        QLabel* l = ui::caption(this, cap.constData(), hourlyPayCaption(i),
                                ui::rect(180, top - 60, 2790, 435), inputBoxes[i], captionFont, darkRed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The result and the buttons at the right.
    ui::frame(this, "Label12", ui::rect(4395, 120, 1680, 3975));
    ui::label(this, "Label9", tr("Actual Pay per Hour"), ui::rect(4455, 285, 1560, 480),
              ui::font(QStringLiteral("Arial"), 9, true, false, true), darkRed)
        ->setAlignment(Qt::AlignCenter);
    payLabel = ui::output(this, "Label11", ui::rect(4515, 840, 1440, 375),
                          ui::font(QStringLiteral("Arial"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(payLabel, ui::bgr(ui::colour::darkBlue));
    // The result is a label, so it gets a spoken name of its own.
    payLabel->setAccessibleName(tr("Actual Pay per Hour"));

    const int left = 4687;
    connect(ui::findButton(this, "Command1", ui::rect(left, 1620, 1095, 375)), &QPushButton::clicked, this,
            &HourlyPayWindow::find);
    connect(ui::button(this, "Command3", tr(" Help"), ui::rect(left, 2160, 1095, 375), ui::Icon::Help),
            &QPushButton::clicked, this, &HourlyPayWindow::showHelp);
    connect(ui::clearButton(this, "Command4", ui::rect(left, 2700, 1095, 375)), &QPushButton::clicked, this,
            &HourlyPayWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(left, 3240, 1095, 375));

    // The boxes are listed in input order, matching inputBoxes and calc::HourlyPayInput.
    calculation.addGroup({inputBoxes[0], inputBoxes[1], inputBoxes[2], inputBoxes[3], inputBoxes[4],
                          inputBoxes[5], inputBoxes[6], inputBoxes[7]},
                         {payLabel});
    // Paid breaks per day range from 0 to 24 hours, the hours in a day.
    calculation.describe(inputBoxes[PaidBreaksPerDay],
                         {tr("the paid breaks per day"), tr(" hours"), 0, 24});
    // 168 is the hours in a week; the last text is the group's extra reason about hours.
    calculation.describe(inputBoxes[HoursPerWeek],
                         {tr("the hours per week"), {}, 0, 168,
                          tr("the hours per week must be more than the hours of breaks, vacation "
                             "and sluff-off")});
    // 8760 is 365 × 24, the hours in a year.
    calculation.describe(inputBoxes[VacationHoursPerYear],
                         {tr("the vacation hours per year"), {}, 0, 8760});
    calculation.describe(inputBoxes[IdleHoursPerWeek],
                         {tr("the sluff-off hours per week"), {}, 0, 168});
}

// No hours worked (as with the initial zeros) gives no rate: the hours box is marked.
void HourlyPayWindow::find()
{
    calculation.compute([&] {
        // Value-initialized to zeros before each box is read.
        std::array<double, hourlyPayInputCount> inputs{};
        for (int i = 0; i < hourlyPayInputCount; ++i)
            inputs[i] = calculation.value(inputBoxes[i]);
        // A failure inside actualHourlyPay is blamed on all eight boxes together.
        const double rate = calculation.withInputs(inputBoxes, [&] { return actualHourlyPay(inputs); });
        calculation.write(payLabel, formatDollars(rate));
    });
}

void HourlyPayWindow::showHelp()
{
    // Opens the help page only when a workspace exists; otherwise the button does nothing.
    if (ui::Workspace* ws = ui::Workspace::instance())
        ws->open(newHourlyPayHelpWindow);
}

void HourlyPayWindow::clear()
{
    // Each box goes back to the zero preset it had at load, not to empty.
    for (QLineEdit* e : inputBoxes)
        e->setText(preset(0));
    payLabel->clear();
}

} // namespace finance
