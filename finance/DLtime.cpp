#include "finance/DLtime.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"

#include <cmath>

using namespace calc;

namespace {
struct Speed {
    const char* caption;
    double rate; // megabytes per second
};
constexpr Speed speeds[5] = {
    {"15 Mbps", 1.875}, {"50 Mbps", 6.25}, {"100 Mbps", 12.5}, {"150 Mbps", 18.75}, {"1 Gbps", 125},
};
} // namespace

double DLtime::rate(int index)
{
    return speeds[index - 1].rate;
}

// Works on the number as format_shortest shows it, so that a value a hair off a whole number
// (53.00000000000001) counts as whole, whatever the locale's decimal separator.
double DLtime::DecNum(double& number)
{
    const double shown = parse_strict(format_shortest(number));
    if (shown == std::trunc(shown))
        calc::raise(InvalidArgument);
    number = std::trunc(shown);
    return number;
}

DLtime::DLtime()
    : CalcWindow(QStringLiteral("DLtime"), QStringLiteral("Download Times"), 3975, 3030)
{
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);
    const QColor darkBlue = ui::bgr(0x00800000);

    // Size and time at the left.
    ui::frame(this, "Label6", ui::rect(120, 120, 1875, 1935));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(300, 480, 1515, 315));
    Text3 = ui::input(this, "Text3", QString(), ui::rect(240, 1260, 780, 315));
    Text2 = ui::input(this, "Text2", QString(), ui::rect(1095, 1260, 780, 315));
    ui::caption(this, "Label1", QStringLiteral("File Size"), ui::rect(180, 210, 1755, 255), Text1, bold, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::label(this, "Label2", QStringLiteral("Time"), ui::rect(180, 990, 1755, 255), bold, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label4", QStringLiteral("Minutes"), ui::rect(180, 1605, 900, 255), Text3, bold, darkBlue)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label5", QStringLiteral("Seconds"), ui::rect(1035, 1605, 900, 255), Text2, bold, darkBlue)
        ->setAlignment(Qt::AlignCenter);

    Command1 = ui::clearButton(this, "Command1", ui::rect(510, 2190, 1095, 375));
    Command2 = ui::closeButton(this, "Command2", ui::rect(510, 2610, 1095, 375));
    connect(Command1, &QPushButton::clicked, this, &DLtime::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &DLtime::Command2_Click);

    // Unit and speed on a grey panel at the right.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(ui::rect(2115, 0, 1860, 3030));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setWindowColour(panel, ui::bgr(0x00C0C0C0));
    ui::label(panel, "Label3", QStringLiteral("Choose Unit"),
              ui::rect(120, 135, 1620, 255), ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true))
        ->setAlignment(Qt::AlignCenter);
    Check1 = ui::check(panel, "Check1", QStringLiteral("Kilobytes"), ui::rect(300, 450, 1440, 285), bold);
    Check2 = ui::check(panel, "Check2", QStringLiteral("Megabytes"), ui::rect(300, 780, 1440, 285), bold);
    Check2->setChecked(true);
    connect(Check1, &QCheckBox::clicked, this, &DLtime::Check1_Click);

    for (int i = 0; i < 5; ++i) {
        const QByteArray name = "Option" + QByteArray::number(i + 1);
        Option[i] = ui::option(panel, name.constData(), QString::fromLatin1(speeds[i].caption),
                               ui::rect(300, 1200 + i * 345, 1440, 285), bold);
        connect(Option[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i + 1); });
    }
    // Holds the selection at load, so that no speed shows as chosen.
    Option[5] = ui::option(panel, "Option6", QStringLiteral("Option6"), ui::rect(300, 2925, 1440, 60), bold);
    Option[5]->setChecked(true);
    Option[5]->hide();

    // The time follows the size as it is typed while a speed is chosen.
    addOptionGroup({Text1}, {Text2, Text3}, {Option[0], Option[1], Option[2], Option[3], Option[4]},
                   [this](int speed) { Option_Click(speed + 1); });
}

// The unit is an input too: the time shown follows it.
void DLtime::Check1_Click()
{
    Check2->setEnabled(!Check1->isChecked());
    inputsChanged(0);
}

void DLtime::Option_Click(int index)
{
    // Keeps the whole part of x; false when x shows as a whole number already (DecNum raises).
    auto dropFraction = [](double& x) {
        try {
            DecNum(x);
            return true;
        } catch (const CalcError&) {
            return false;
        }
    };
    compute([&] {
        Text2->clear();
        Text3->clear();
        const double speed = rate(index);
        if (Check1->isChecked()) {
            const double seconds = div(div(value(Text1), 1024.0), speed);
            Text2->setText(format_shortest(seconds));
        } else {
            Text2->setText(format_grouped(div(value(Text1), speed), 0));
        }

        // The time as shown, grouping and all.
        const double shown = parse_strict(Text2->text());
        if (!(shown > 60.0))
            return;
        double minutes = div(shown, 60.0);
        if (!dropFraction(minutes)) {
            Text2->setText(format_shortest(shown)); // a whole number of minutes: no split
            return;
        }
        Text3->setText(format_shortest(minutes));
        double left = sub(shown, mul(60.0, minutes));
        const double exact = left;
        if (dropFraction(left))
            Text2->setText(format_shortest(left));
        else
            Text2->setText(format_shortest(exact));
    });
}

void DLtime::Command1_Click()
{
    Text1->clear();
    Text2->clear();
    Text3->clear();
    finance::deselect({Option[0], Option[1], Option[2], Option[3], Option[4]});
}

void DLtime::Command2_Click()
{
    unload();
}
