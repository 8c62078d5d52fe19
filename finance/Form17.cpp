#include "finance/Form17.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"
#include "common/workspace.h"
#include "finance/hourlypay.h"

using namespace calc;

Form17::Form17()
    : CalcWindow(QStringLiteral("Form17"), QStringLiteral("Actual Hourly Pay"), 6195, 4230)
{
    ui::setWindowColour(this, ui::bgr(0x00C0C0C0));
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 9, true);
    const QColor darkRed = ui::bgr(0x00000080);

    // The eight inputs in one column at the left.
    ui::frame(this, "Label10", ui::rect(120, 120, 4155, 3975));
    const auto& rows = finance::hourlyPayInputs();
    for (int i = 0; i < 8; ++i) {
        const int top = 255 + i * 465;
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        const QByteArray cap = "Label" + QByteArray::number(i + 1);
        Text[i] = ui::input(this, box.constData(), finance::preset(0), ui::rect(3060, top, 1095, 315),
                            i == 0 ? ui::font(QStringLiteral("Arial"), 9.75, true) : ui::font());
        QLabel* l = ui::caption(this, cap.constData(), QString::fromLatin1(rows[i].caption),
                                ui::rect(180, top - 60, 2790, 435), Text[i], captionFont, darkRed);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The result and the buttons at the right.
    ui::frame(this, "Label12", ui::rect(4395, 120, 1680, 3975));
    ui::label(this, "Label9", QStringLiteral("Actual Pay per Hour"), ui::rect(4455, 285, 1560, 480),
              ui::font(QStringLiteral("Arial"), 9, true, false, true), darkRed)
        ->setAlignment(Qt::AlignCenter);
    Label11 = ui::output(this, "Label11", ui::rect(4515, 840, 1440, 375),
                         ui::font(QStringLiteral("Arial"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(Label11, ui::bgr(0x00800000));

    const int left = 4687;
    Command1 = ui::findButton(this, "Command1", ui::rect(left, 1620, 1095, 375));
    Command3 = ui::button(this, "Command3", QStringLiteral(" Help"), ui::rect(left, 2160, 1095, 375), ui::Icon::Help);
    Command4 = ui::clearButton(this, "Command4", ui::rect(left, 2700, 1095, 375));
    Command2 = ui::closeButton(this, "Command2", ui::rect(left, 3240, 1095, 375));
    connect(Command1, &QPushButton::clicked, this, &Form17::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form17::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form17::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &Form17::Command2_Click);

    addGroup({Text[0], Text[1], Text[2], Text[3], Text[4], Text[5], Text[6], Text[7]}, {Label11});
}

// No hours worked (as with the initial zeros) gives no rate: the hours box is marked, since
// the hours worked are the hours per week less the hours lost.
void Form17::Command1_Click()
{
    compute([&] {
        auto v = [&](int n) { return value(Text[n - 1]); };
        // Weekly compensation: bonus spread over the year, pay, retirement, insurance.
        const double pay = add(add(add(div(v(2), 52.0), v(1)), v(3)), v(4));
        // Hours lost each week: vacation spread over the year, idle hours, five days of breaks.
        const double lost = add(add(div(v(7), 52.0), v(8)), mul(5.0, v(5)));
        const double worked = sub(v(6), lost);
        const double rate = divideBy(pay, Text[5], worked);
        Label11->setText(QLatin1Char('$') + format_grouped(rate, 2));
    });
}

void Form17::Command3_Click()
{
    if (Workspace* ws = Workspace::instance())
        ws->open(QStringLiteral("Form18"));
}

void Form17::Command4_Click()
{
    for (QLineEdit* e : Text)
        e->setText(finance::preset(0));
    Label11->clear();
}

void Form17::Command2_Click()
{
    unload();
}
