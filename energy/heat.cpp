/*
 * Runs the Energy Savings - Heat window, which estimates the percentage of heating energy saved by
 * a lower thermostat. Three temperature boxes feed Command1_Click. It builds the saving from
 * checked calc::mul, sub and add steps, each inside blame, so a failing step is charged to one
 * input box. Command2_Click empties the boxes and the result.
 */
#include "energy/heat.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"

namespace energy {

heat::heat()
    : CalcWindow(QStringLiteral("heat"), QStringLiteral("Energy Savings - Heat"), 4860, 2985)
{
    const QColor darkRed = ui::bgr(0x00000080);
    const QColor navy = ui::bgr(0x00400000);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::frame(this, "Label8", ui::rect(120, 120, 4620, 1455));
    struct Row {
        const char* box;
        const char* label;
        const char* caption;
        const char* unit;
    };
    // Each row gives the box's object name, its caption label's name, the caption text and the
    // unit label's name.
    static const Row rows[3] = {
        {"Text1", "Label1", "Normal thermostat setting", "Label5"},
        {"Text2", "Label2", "Lower thermostat setting", "Label6"},
        {"Text3", "Label3", "Average outside temp.", "Label4"},
    };
    QLineEdit* boxes[3];
    for (int i = 0; i < 3; ++i) {
        // The rows start at 225, 660 and 1095. The last box ends at 1470, inside the frame that
        // runs from 120 to 1575.
        const int top = 225 + i * 435;
        boxes[i] = ui::input(this, rows[i].box, QString(), ui::rect(2700, top, 1095, 375), boxFont);
        QLabel* c = ui::caption(this, rows[i].label, QLatin1String(rows[i].caption),
                                ui::rect(240, top, 2340, 375), boxes[i], captionFont, darkRed);
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->setWordWrap(false);
        QLabel* u = ui::label(this, rows[i].unit, QStringLiteral("deg. F"),
                              ui::rect(3915, top, 735, 375), captionFont, darkRed);
        u->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The named members are filled from the loop's array; the rest of the class uses them.
    Text1 = boxes[0];
    Text2 = boxes[1];
    Text3 = boxes[2];

    ui::frame(this, "Label11", ui::rect(120, 1695, 4620, 585));
    QLabel* before = ui::label(this, "Label9", QStringLiteral("You will use"),
                               ui::rect(240, 1800, 1560, 375), captionFont, navy);
    before->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Label7 is the single output. It shows the percentage between "You will use" and "less
    // energy.".
    Label7 = ui::output(this, "Label7", ui::rect(1920, 1800, 1095, 375), captionFont, Qt::AlignCenter);
    ui::setForeground(Label7, navy);
    ui::setBackground(Label7, Qt::white);
    QLabel* after = ui::label(this, "Label10", QStringLiteral("less energy."),
                              ui::rect(3135, 1800, 1485, 375), captionFont, navy);
    after->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QPushButton* find = ui::findButton(this, "Command1", ui::rect(360, 2445, 1095, 375));
    QPushButton* clear = ui::clearButton(this, "Command2", ui::rect(1882, 2445, 1095, 375));
    QPushButton* close = ui::closeButton(this, "Command3", ui::rect(3405, 2445, 1095, 375));
    connect(find, &QPushButton::clicked, this, &heat::Command1_Click);
    connect(clear, &QPushButton::clicked, this, &heat::Command2_Click);
    connect(close, &QPushButton::clicked, this, &heat::unload);

    addGroup({Text1, Text2, Text3}, {Label7});
}

void heat::Command1_Click()
{
    compute([&] {
        const double normal = value(Text1);
        const double lower = value(Text2);
        const double outside = value(Text3);
        // Percent saved: 1.4 per degree the thermostat is lowered, plus a quarter of the
        // average outside temperature (which lowers the saving when it is below zero).
        const QLineEdit* setting = calc::largestShare({{Text1, normal}, {Text2, lower}});
        // For example, normal 68 and lower 63 give lowered = 1.4 × 5 = 7. With outside 30, weather
        // = 7.5, so the saving is 14.5.
        const double lowered = blame(setting, [&] { return calc::mul(1.4, calc::sub(normal, lower)); });
        const double weather = blame(Text3, [&] { return calc::mul(0.25, outside); });
        // The sum is charged either to the setting box chosen above or to the outside box,
        // whichever largestShare picks from the two terms.
        const double saving = blame(calc::largestShare({{setting, lowered}, {Text3, weather}}),
                                    [&] { return calc::add(lowered, weather); });
        // The figure goes through format_grouped with 1 as its second argument, then a percent
        // sign is added.
        Label7->setText(calc::format_grouped(saving, 1) + QStringLiteral("%"));
    });
}

void heat::Command2_Click()
{
    // Clearing empties the three temperatures and the percentage. Nothing is calculated.
    Text1->clear();
    Text2->clear();
    Text3->clear();
    Label7->clear();
}

} // namespace energy
