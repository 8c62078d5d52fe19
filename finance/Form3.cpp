/*
 * The home remodeling window: each of six project kinds carries the share of its cost that adds
 * nothing to the home's value, and choosing one shows the present value plus the rest of the cost.
 * There is no Find button. The result comes from the option clicks and from the addOptionGroup
 * callback, which the constructor shifts by one. A hidden seventh option starts checked, so none
 * of the six looks chosen at load.
 */
#include "finance/Form3.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "finance/controls.h"

#include <QRadioButton>

using namespace calc;

namespace {
struct Project {
    const char* caption;
    double factor;
};
// The order here fixes the option order: entry i is Option(i+1) and factor(i+1).
constexpr Project projects[6] = {
    {"Major Kitchen", 0.13}, {"Minor Kitchen", 0.059}, {"Bathroom", 0.26},
    {"Replace Siding", 0.29}, {"Deck Addition", 0.3},  {"Replace Windows", 0.32},
};
} // namespace

double Form3::factor(int index)
{
    // index runs 1..6, one above the array position.
    return projects[index - 1].factor;
}

Form3::Form3()
    : CalcWindow(QStringLiteral("Form3"), QStringLiteral("Adding to the Value of your Home"), 6030, 2730)
{
    ui::setWindowColour(this, ui::bgr(0x00C0C0C0));
    const QFont windowFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    setFont(windowFont);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);

    ui::frame(this, "Label6", ui::rect(120, 120, 3480, 1950));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(1860, 270, 1620, 345), windowFont);
    Text2 = ui::input(this, "Text2", QString(), ui::rect(1860, 810, 1620, 345), windowFont);
    Label1 = ui::output(this, "Label1", ui::rect(1860, 1440, 1620, 375), windowFont, Qt::AlignCenter);
    ui::setForeground(Label1, ui::bgr(0x00800000));
    ui::caption(this, "Label4", QStringLiteral("Present Value of Home"), ui::rect(180, 225, 1620, 435), Text1,
                captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label5", QStringLiteral("Cost of Remodel Project"), ui::rect(180, 765, 1620, 435), Text2,
                captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label3", QStringLiteral("Value After Remodeling"), ui::rect(180, 1410, 1620, 435), Label1,
                ui::font(QStringLiteral("Arial"), 8.25, true, false, true), darkRed)
        ->setAlignment(Qt::AlignCenter);

    Command2 = ui::clearButton(this, "Command2", ui::rect(645, 2205, 1095, 375));
    Command1 = ui::closeButton(this, "Command1", ui::rect(1980, 2205, 1095, 375));
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &Form3::Command1_Click);

    // The kinds of project on a grey panel at the right.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    // The panel spans the window's full height at the right.
    panel->setGeometry(ui::rect(3720, 0, 2310, 2730));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setWindowColour(panel, ui::bgr(0x00C0C0C0));
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Option" + QByteArray::number(i + 1);
        Option[i] = ui::option(panel, name.constData(), QString::fromLatin1(projects[i].caption),
                               ui::rect(240, 225 + i * 390, 1980, 315), windowFont);
        // i is captured by value, so each button passes its own number: 1 for Option1.
        connect(Option[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i + 1); });
    }
    // Holds the selection at load, so that no project shows as chosen.
    Option[6] = ui::option(panel, "Option7", QString(), ui::rect(240, 2565, 300, 150));
    Option[6]->setChecked(true);
    Option[6]->hide();

    // The value follows the amounts as they are typed while a project is chosen.
    addOptionGroup({Text1, Text2}, {Label1},
                   {Option[0], Option[1], Option[2], Option[3], Option[4], Option[5]},
                   [this](int project) { Option_Click(project + 1); });
}

void Form3::Option_Click(int index)
{
    compute([&] {
        const double present = value(Text1);
        const double cost = value(Text2);
        // Worked through: a 20000 bathroom (factor 0.26) loses 5200 and adds 14800, so on a home
        // worth 150000 the value is 164800.
        const double added = sub(cost, mul(cost, factor(index)));
        Label1->setText(QLatin1Char('$') + format_grouped(add(present, added), 2));
    });
}

void Form3::Command2_Click()
{
    Text1->clear();
    Text2->clear();
    Label1->clear();
    // The hidden Option7 is not passed here.
    finance::deselect({Option[0], Option[1], Option[2], Option[3], Option[4], Option[5]});
}

void Form3::Command1_Click()
{
    unload();
}
