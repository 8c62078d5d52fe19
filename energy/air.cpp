/*
 * Sizes an air conditioner from the floor area and builds the window that asks for it.
 * recommendation picks a size from the area. Find computes the area from the two boxes and passes
 * it to recommendation, blaming a failure of either step on the box calc::largestShare picks from
 * length and width.
 */
#include "energy/air.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"

namespace energy {

QString air::recommendation(double area)
{
    calc::checked(area);
    // The tests run in this order and the last one that passes stands, so an area just above
    // 500 (below 501) still gets the 12,000 b.t.u. unit. The two fixed sizes are grouped like
    // the computed ones, so that they read as themselves in the user's locale.
    const QString btu = QStringLiteral(" b.t.u.");
    QString shown;
    // Scales 12,000 by the area in units of 500 square feet: 750 gives 12,000 × 1.5 = 18,000.
    if (area > 500)
        shown = calc::format_grouped(calc::mul(12000, area / 500), 0) + btu;
    // An area between 299 and 300 passes both this test and the next one, and the next one wins,
    // so 299.5 gets 12,000, not 6,000.
    if (area < 300)
        shown = calc::format_grouped(6000, 0) + btu;
    if (area > 299 && area < 501)
        shown = calc::format_grouped(12000, 0) + btu;
    return shown;
}

air::air()
    : CalcWindow(QStringLiteral("air"), QStringLiteral("Air Conditioner Size"), 3360, 2625)
{
    const QColor darkRed = ui::bgr(0x00000080);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QFont boxFont = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::frame(this, "Label3", ui::rect(120, 105, 3120, 915));
    // Text1 holds the width and Text2 the length, from top to bottom.
    Text1 = ui::input(this, "Text1", QString(), ui::rect(2025, 180, 1095, 345), boxFont);
    Text2 = ui::input(this, "Text2", QString(), ui::rect(2025, 600, 1095, 345), boxFont);
    QLabel* l1 = ui::caption(this, "Label1", QStringLiteral("Floor Width (ft)"),
                             ui::rect(180, 180, 1740, 345), Text1, captionFont, darkRed);
    QLabel* l2 = ui::caption(this, "Label2", QStringLiteral("Floor Length (ft)"),
                             ui::rect(180, 600, 1740, 345), Text2, captionFont, darkRed);
    for (QLabel* l : {l1, l2}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setWordWrap(false);
    }

    ui::frame(this, "Label6", ui::rect(120, 1125, 3120, 870));
    QLabel* l4 = ui::label(this, "Label4", QStringLiteral("Proper size air conditioner:"),
                           ui::rect(180, 1185, 3000, 285), captionFont, darkRed);
    l4->setAlignment(Qt::AlignCenter);
    Label5 = ui::output(this, "Label5", ui::rect(600, 1530, 2160, 360), captionFont, Qt::AlignCenter);
    ui::setForeground(Label5, ui::bgr(0x00400000));
    ui::setBackground(Label5, Qt::white);

    QPushButton* find = ui::findButton(this, "Command1", ui::rect(120, 2115, 990, 375));
    QPushButton* clear = ui::clearButton(this, "Command2", ui::rect(1185, 2115, 990, 375));
    QPushButton* close = ui::closeButton(this, "Command3", ui::rect(2250, 2115, 990, 375));
    connect(find, &QPushButton::clicked, this, &air::Command1_Click);
    connect(clear, &QPushButton::clicked, this, &air::Command2_Click);
    connect(close, &QPushButton::clicked, this, &air::unload);

    addGroup({Text1, Text2}, {Label5});
}

void air::Command1_Click()
{
    compute([&] {
        const double length = value(Text2);
        const double width = value(Text1);
        // Length and width share one blamed box, since the area depends on both.
        const QLineEdit* bigger = calc::largestShare({{Text2, length}, {Text1, width}});
        const double area = blame(bigger, [&] { return calc::mul(length, width); });
        // recommendation can raise through calc::checked or calc::mul, so it too runs under blame
        // with the same box.
        Label5->setText(blame(bigger, [&] { return recommendation(area); }));
    });
}

void air::Command2_Click()
{
    Text1->clear();
    Text2->clear();
    Label5->clear();
}

} // namespace energy
