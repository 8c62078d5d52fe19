/*
 * Builds the remodeling value calculator: the present value of a home, the cost of a project, and
 * six kinds of project on a side panel. There is no Find button; choosing a project computes the
 * value at once, using that project's lostShare from remodelingProjects(). The option group
 * recomputes while either amount is typed, provided a project is chosen. A hidden seventh option
 * holds the selection at load, so no project starts as chosen. Clear empties the amounts and the
 * result and unchecks the six projects.
 */
#include "finance/remodeling_value_window.h"

#include "core/number_text.h"
#include "core/remodeling.h"
#include "common/ui.h"
#include "finance/core_texts.h"

#include <QRadioButton>

using namespace calc;

namespace finance {

RemodelingValueWindow::RemodelingValueWindow()
    : CalcWindow(6030, 2730)
{
    ui::setWindowColour(this, ui::bgr(ui::colour::lightGrey));
    const QFont windowFont = ui::font(QStringLiteral("Arial"), 9.75, true);
    // The window font is set here and also passed to each box, so the boxes use it explicitly.
    setFont(windowFont);
    const QFont captionFont = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    ui::frame(this, "Label6", ui::rect(120, 120, 3480, 1950));
    presentValueBox = ui::input(this, "Text1", QString(), ui::rect(1860, 270, 1620, 345), windowFont);
    costBox = ui::input(this, "Text2", QString(), ui::rect(1860, 810, 1620, 345), windowFont);
    valueLabel = ui::output(this, "Label1", ui::rect(1860, 1440, 1620, 375), windowFont, Qt::AlignCenter);
    ui::setForeground(valueLabel, ui::bgr(ui::colour::darkBlue));
    ui::caption(this, "Label4", tr("Present Value of Home"), ui::rect(180, 225, 1620, 435),
                presentValueBox, captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label5", tr("Cost of Remodel Project"), ui::rect(180, 765, 1620, 435), costBox,
                captionFont, darkRed)
        ->setAlignment(Qt::AlignCenter);
    ui::caption(this, "Label3", tr("Value After Remodeling"), ui::rect(180, 1410, 1620, 435), valueLabel,
                ui::font(QStringLiteral("Arial"), 8.25, true, false, true), darkRed)
        ->setAlignment(Qt::AlignCenter);

    connect(ui::clearButton(this, "Command2", ui::rect(645, 2205, 1095, 375)), &QPushButton::clicked, this,
            &RemodelingValueWindow::clear);
    ui::closeButton(this, "Command1", ui::rect(1980, 2205, 1095, 375));

    // The kinds of project on a grey panel at the right.
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(ui::rect(3720, 0, 2310, 2730));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ui::setWindowColour(panel, ui::bgr(ui::colour::lightGrey));
    // The place i of each option indexes remodelingProjects(), so the options must follow that
    // table's order.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Option" + QByteArray::number(i + 1);
        projectOptions[i] = ui::option(panel, name.constData(), remodelingProjectCaption(i),
                                       ui::rect(240, 225 + i * 390, 1980, 315), windowFont);
        // i is captured by value, so each option keeps its own project index.
        ui::onChosen(projectOptions[i], this, [this, i] { showValue(i); });
    }
    // Holds the selection at load, so that no project shows as chosen.
    QRadioButton* noProject = ui::option(panel, "Option7", QString(), ui::rect(240, 2565, 300, 150));
    // Only one option in a group can be checked, so checking the hidden one leaves all six visible
    // options unchecked.
    noProject->setChecked(true);
    noProject->hide();

    // The value follows the amounts as they are typed while a project is chosen.
    calculation.addOptionGroup({presentValueBox, costBox}, {valueLabel},
                               QList<QAbstractButton*>(projectOptions.begin(), projectOptions.end()),
                               [this](int project) { showValue(project); });
}

void RemodelingValueWindow::showValue(int project)
{
    calculation.compute([&] {
        // The project's lost share goes to valueAfterRemodeling along with the two amounts.
        const double after
            = valueAfterRemodeling(calculation.value(presentValueBox), calculation.value(costBox),
                                   remodelingProjects()[project].lostShare);
        // The value is written in dollars.
        calculation.write(valueLabel, formatDollars(after));
    });
}

void RemodelingValueWindow::clear()
{
    presentValueBox->clear();
    costBox->clear();
    valueLabel->clear();
    // The six project options are unchecked, so typing no longer recomputes until a project is
    // chosen again.
    ui::uncheckAll(projectOptions);
}

} // namespace finance
