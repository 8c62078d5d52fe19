#include "numbers/percentages_window.h"

#include "common/result_fit.h"
#include "common/ui.h"
#include "core/input_fault.h"
#include "core/number_text.h"
#include "core/percentages.h"

using namespace calc;

namespace numbers {

PercentagesWindow::PercentagesWindow()
    : CalcWindow(4590, 1725)
{
    setLoadPlacement(2550);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);
    const QFont big = ui::font(QStringLiteral("MS Sans Serif"), 12, true);
    const QFont entry = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::shape(this, "Label1", ui::rect(120, 120, 4350, 900), ui::colour::lightGrey, 0x00000000);
    QLabel* instruction = ui::label(this, "Label5", tr("Enter any two variables:"),
                                    ui::rect(240, 180, 4110, 285),
                                    ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), darkRed);
    instruction->setWordWrap(false);

    // The sentence: part "is" percent "%" "of" whole.
    partBox = ui::input(this, "Text1", QString(), ui::rect(330, 585, 855, 315), entry);
    QLabel* is = ui::label(this, "Label2", tr("is "), ui::rect(1260, 585, 330, 315),
                           big, darkRed);
    percentBox = ui::input(this, "Text3", QString(), ui::rect(1605, 585, 855, 315), entry);
    QLabel* percent = ui::label(this, "Label4", QStringLiteral("%"), ui::rect(2505, 585, 270, 315),
                                ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), darkRed);
    QLabel* of = ui::label(this, "Label3", tr("of"), ui::rect(2850, 585, 330, 315), big,
                           darkRed);
    wholeBox = ui::input(this, "Text2", QString(), ui::rect(3270, 585, 855, 315), entry);
    for (QLabel* l : {is, percent, of}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // The little words between the boxes have no room to spare: a longer word of another
    // language is drawn smaller rather than cut.
    ui::fitText(is);
    ui::fitText(of);
    partBox->setAccessibleName(tr("Part"));
    percentBox->setAccessibleName(tr("Percent"));
    wholeBox->setAccessibleName(tr("Whole"));
    sentence = calculation.addSolverGroup({partBox, percentBox, wholeBox});
    calculation.describe(percentBox, {tr("the percent")});
    calculation.describe(wholeBox, {tr("the whole")});

    auto* findButton = ui::findButton(this, "Command2", ui::rect(405, 1185, 1095, 375));
    auto* clearButton = ui::clearButton(this, "Command1", ui::rect(1740, 1185, 1095, 375));
    ui::closeButton(this, "Command3", ui::rect(3075, 1185, 1095, 375));
    connect(findButton, &QPushButton::clicked, this, &PercentagesWindow::find);
    connect(clearButton, &QPushButton::clicked, this, &PercentagesWindow::clear);
}

// Each step fills its box only when that box is exactly empty, reading the other boxes as they
// are at that moment, so a later step sees what an earlier one wrote. The boxes a step fills are
// remembered: a user edit of another box empties them again, and each Find solves them anew from
// what the user gave, so a box the user typed into is never overwritten. A division by a box's
// number that reads as 0 (typed or left empty) is that box's fault.
void PercentagesWindow::find()
{
    calculation.compute(sentence, [&] {
        calculation.clearResults(sentence);
        auto write = [&](QLineEdit* box, double v) { calculation.write(box, calc::formatShortest(v)); };
        if (percentBox->text().isEmpty()) {
            const double part = calculation.value(partBox);
            const double whole = calculation.value(wholeBox);
            write(percentBox,
                  calculation.withInputs({partBox, wholeBox}, [&] { return percentOf(part, whole); }));
        }
        if (partBox->text().isEmpty()) {
            const double whole = calculation.value(wholeBox);
            const double percent = calculation.value(percentBox);
            write(partBox, partOf(whole, percent));
        }
        if (wholeBox->text().isEmpty()) {
            const double part = calculation.value(partBox);
            const double percent = calculation.value(percentBox);
            write(wholeBox,
                  calculation.withInputs({partBox, percentBox}, [&] { return wholeOf(part, percent); }));
        }
    });
}

void PercentagesWindow::clear()
{
    calculation.clearResults(sentence);
    partBox->clear();
    wholeBox->clear();
    percentBox->clear();
}

} // namespace numbers
