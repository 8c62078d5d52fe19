/*
 * Builds a window that shows how much less heating energy a lower thermostat setting uses. It has
 * three temperature boxes, a result label and find, clear and close buttons. The constructor
 * registers the three boxes as one group with the result label in the window's calculation, so
 * that find can read them as inputs. find reads the three values inside calculation.compute,
 * passes them to heatSavingPercent and writes the percentage. clear empties the boxes and the
 * label directly, outside the calculation.
 */
#include "energy/heat_savings_window.h"

#include "core/heat_savings.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "common/ui.h"

using namespace calc;

namespace energy {

HeatSavingsWindow::HeatSavingsWindow()
    : CalcWindow(4860, 2985)
{
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QColor navy = ui::bgr(ui::colour::navy);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::frame(this, "Label8", ui::rect(120, 120, 4620, 1455));
    struct Row {
        const char* box;
        const char* label;
        const char* caption;
        const char* unit;
    };
    static const Row rows[3] = {
        {"Text1", "Label1", QT_TR_NOOP("Normal thermostat setting"), "Label5"},
        {"Text2", "Label2", QT_TR_NOOP("Lower thermostat setting"), "Label6"},
        {"Text3", "Label3", QT_TR_NOOP("Average outside temp."), "Label4"},
    };
    QLineEdit* boxes[3];
    for (int i = 0; i < 3; ++i) {
        // The rows are 435 apart: row 0 at 225, row 1 at 660 and row 2 at 1095. Each row is 375
        // high, so 60 is left between rows.
        const int top = 225 + i * 435;
        boxes[i] = ui::input(this, rows[i].box, QString(), ui::rect(2700, top, 1095, 375), boxFont);
        // The caption is right-aligned in the left column and ends at 2580, just left of its box
        // at 2700. It is handed the box it names.
        QLabel* c = ui::caption(this, rows[i].label, tr(rows[i].caption),
                                ui::rect(240, top, 2340, 375), boxes[i], captionFont, darkRed);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->setWordWrap(false);
        // The unit label starts at 3915, to the right of the box, which ends at 2700 + 1095 =
        // 3795.
        QLabel* u = ui::label(this, rows[i].unit, tr("deg. F"),
                              ui::rect(3915, top, 735, 375), captionFont, darkRed);
        u->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The loop fills boxes in the order of rows, so index 0 is the normal setting, 1 the lower
    // setting and 2 the outside temperature. Reordering rows would change these three members.
    normalBox = boxes[0];
    lowerBox = boxes[1];
    outsideBox = boxes[2];

    ui::frame(this, "Label11", ui::rect(120, 1695, 4620, 585));
    // The result reads as one sentence built from three labels, "You will use", the saving and
    // "less energy.", laid out left to right at the same top of 1800.
    QLabel* before = ui::label(this, "Label9", tr("You will use"),
                               ui::rect(240, 1800, 1560, 375), captionFont, navy);
    before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    savingLabel = ui::output(this, "Label7", ui::rect(1920, 1800, 1095, 375), captionFont, Qt::AlignCenter);
    ui::setForeground(savingLabel, navy);
    savingLabel->setAccessibleName(tr("Less energy used"));
    ui::setBackground(savingLabel, Qt::white);
    QLabel* after = ui::label(this, "Label10", tr("less energy."),
                              ui::rect(3135, 1800, 1485, 375), captionFont, navy);
    after->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    connect(ui::findButton(this, "Command1", ui::rect(360, 2445, 1095, 375)), &QPushButton::clicked,
            this, &HeatSavingsWindow::find);
    connect(ui::clearButton(this, "Command2", ui::rect(1882, 2445, 1095, 375)), &QPushButton::clicked,
            this, &HeatSavingsWindow::clear);
    ui::closeButton(this, "Command3", ui::rect(3405, 2445, 1095, 375));

    calculation.addGroup({normalBox, lowerBox, outsideBox}, {savingLabel});
    const QString degrees = tr(" deg. F");
    calculation.describe(normalBox,
                         {tr("the normal setting"), degrees, 30, 100});
    calculation.describe(lowerBox, {tr("the lower setting"), degrees, 30, 100});
    calculation.describe(outsideBox,
                         {tr("the outside temperature"), degrees, -60, 130});
}

void HeatSavingsWindow::find()
{
    calculation.compute([&] {
        // withInputs is given the three boxes the lambda reads, and it returns the lambda's value,
        // the percentage from heatSavingPercent. The boxes are passed in the order normal, lower,
        // outside.
        const double saving = calculation.withInputs({normalBox, lowerBox, outsideBox}, [&] {
            return heatSavingPercent(calculation.value(normalBox), calculation.value(lowerBox),
                                     calculation.value(outsideBox));
        });
        // In the format "%1%", arg fills only %1; the final % is kept as literal text. A saving of
        // 12.3 is written as "12.3%", with one decimal.
        calculation.write(savingLabel, tr("%1%").arg(calc::formatGrouped(saving, 1)));
    });
}

void HeatSavingsWindow::clear()
{
    normalBox->clear();
    lowerBox->clear();
    outsideBox->clear();
    savingLabel->clear();
}

} // namespace energy
