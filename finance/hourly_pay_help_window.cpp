/*
 * Builds a fixed help page. Each hourly pay input gets a row with its caption, a read-only grey
 * box standing for the input, and its explanation. Nothing is computed here.
 */
#include "finance/hourly_pay_help_window.h"

#include "core/hourly_pay.h"
#include "common/ui.h"
#include "finance/core_texts.h"

using namespace calc;

namespace finance {

HourlyPayHelpWindow::HourlyPayHelpWindow()
    : CalcWindow(6240, 3915)
{
    // A tool window with a close button, painted light grey instead of the family's usual
    // background.
    setBorder(Border::ToolWithClose);
    setBackground(Background::None);
    ui::setWindowColour(this, ui::bgr(ui::colour::lightGrey));
    setFont(ui::font(QStringLiteral("Arial"), 8.25));
    const QFont bold = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QColor darkRed = ui::bgr(ui::colour::darkRed);

    // Captions and stand-in boxes in a frame at the left, the explanations at the right.
    ui::frame(this, "Label17", ui::rect(90, 105, 2970, 3690));
    for (int i = 0; i < hourlyPayInputCount; ++i) {
        // Rows are 440 apart: for example, the third row (i = 2) starts at 1090.
        const int top = 210 + i * 440;
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        const QByteArray cap = "Label" + QByteArray::number(i + 1);
        // The explanation labels are numbered after the captions, so their names start at Label9.
        const QByteArray say = "Label" + QByteArray::number(i + 9);
        // A picture of the box, not a result: out of the Tab chain.
        QLineEdit* standIn = ui::input(this, box.constData(), QString(), ui::rect(2220, top + 45, 735, 285));
        standIn->setReadOnly(true);
        ui::setBackground(standIn, ui::bgr(ui::colour::paleGrey));
        // With no focus the box cannot be tabbed into or typed in.
        standIn->setFocusPolicy(Qt::NoFocus);
        ui::caption(this, cap.constData(), hourlyPayCaption(i), ui::rect(150, top, 2010, 390),
                    standIn, bold, darkRed)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::label(this, say.constData(), hourlyPayHelp(i), ui::rect(3180, top, 2970, 390), bold,
                  darkRed)
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace finance
