#include "numbers/PercX.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"

namespace numbers {

PercX::PercX()
    : CalcWindow(QStringLiteral("PercX"), QStringLiteral("Percentages"), 4590, 1725)
{
    setLoadPlacement(2550);
    const QColor darkRed = ui::bgr(0x00000080);
    const QFont big = ui::font(QStringLiteral("MS Sans Serif"), 12, true);
    const QFont entry = ui::font(QStringLiteral("Arial"), 9.75, true);

    ui::shape(this, "Label1", ui::rect(120, 120, 4350, 900), 0x00C0C0C0, 0x00000000);
    QLabel* instruction = ui::label(this, "Label5", QStringLiteral("Enter any two variables:"),
                                    ui::rect(240, 180, 4110, 285),
                                    ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), darkRed);
    instruction->setWordWrap(false);

    // The sentence: part "is" percent "%" "of" whole.
    Text1 = ui::input(this, "Text1", QString(), ui::rect(330, 585, 855, 315), entry);
    QLabel* is = ui::label(this, "Label2", QStringLiteral("is "), ui::rect(1260, 585, 330, 315),
                           big, darkRed);
    Text3 = ui::input(this, "Text3", QString(), ui::rect(1605, 585, 855, 315), entry);
    QLabel* percent = ui::label(this, "Label4", QStringLiteral("%"), ui::rect(2505, 585, 270, 315),
                                ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), darkRed);
    QLabel* of = ui::label(this, "Label3", QStringLiteral("of"), ui::rect(2850, 585, 330, 315), big,
                           darkRed);
    Text2 = ui::input(this, "Text2", QString(), ui::rect(3270, 585, 855, 315), entry);
    for (QLabel* l : {is, percent, of}) {
        l->setWordWrap(false);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Text1->setAccessibleName(QStringLiteral("Part"));
    Text3->setAccessibleName(QStringLiteral("Percent"));
    Text2->setAccessibleName(QStringLiteral("Whole"));
    sentence = addSolverGroup({Text1, Text3, Text2});

    auto* find = ui::findButton(this, "Command2", ui::rect(405, 1185, 1095, 375));
    auto* clear = ui::clearButton(this, "Command1", ui::rect(1740, 1185, 1095, 375));
    auto* close = ui::closeButton(this, "Command3", ui::rect(3075, 1185, 1095, 375));
    connect(find, &QPushButton::clicked, this, &PercX::Command2_Click);
    connect(clear, &QPushButton::clicked, this, &PercX::Command1_Click);
    connect(close, &QPushButton::clicked, this, &CalcWindow::unload);
}

// Each step fills its box only when that box is exactly empty, reading the other boxes as they
// are at that moment, so a later step sees what an earlier one wrote. The boxes a step fills are
// remembered: a user edit of another box empties them again, and each Find solves them anew from
// what the user gave, so a box the user typed into is never overwritten.
void PercX::Command2_Click()
{
    compute(sentence, [&] {
        for (QLineEdit* box : filled(sentence))
            box->clear();
        QList<QLineEdit*> solved;
        setFilled(sentence, solved);
        auto write = [&](QLineEdit* box, double v) {
            box->setText(calc::format_shortest(v));
            solved.append(box);
            setFilled(sentence, solved);
        };
        // Each division is by a box's number: one that reads as 0 (typed or left empty) is that
        // box's fault.
        if (Text3->text().isEmpty()) {
            const double part = value(Text1);
            const double whole = value(Text2);
            write(Text3, calc::mul(100.0, divideBy(part, Text2, whole)));
        }
        if (Text1->text().isEmpty()) {
            const double whole = value(Text2);
            const double percent = value(Text3);
            write(Text1, calc::mul(calc::div(whole, 100.0), percent));
        }
        if (Text2->text().isEmpty()) {
            const double part = value(Text1);
            const double percent = value(Text3);
            write(Text2, divideBy(part, Text3, calc::div(percent, 100.0)));
        }
    });
}

void PercX::Command1_Click()
{
    setFilled(sentence, {});
    Text1->clear();
    Text2->clear();
    Text3->clear();
}

} // namespace numbers
