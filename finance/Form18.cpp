/*
 * A fixed help page for the hourly pay calculator: for each of the eight rows from
 * finance::hourlyPayInputs it lays out a caption, a grey box that takes no focus, and the row's
 * explanation at the right. It has no handlers, only this layout.
 */
#include "finance/Form18.h"

#include "common/ui.h"
#include "finance/controls.h"
#include "finance/hourlypay.h"

Form18::Form18()
    : CalcWindow(QStringLiteral("Form18"), QStringLiteral("Hourly Pay Help"), 6240, 3915)
{
    setBorder(Border::ToolWithClose);
    setBackground(Background::None);
    ui::setWindowColour(this, ui::bgr(0x00C0C0C0));
    setFont(ui::font(QStringLiteral("Arial"), 8.25));
    const QFont bold = ui::font(QStringLiteral("Arial"), 8.25, true);
    const QColor darkRed = ui::bgr(0x00000080);

    // Captions and stand-in boxes in a frame at the left, the explanations at the right.
    ui::frame(this, "Label17", ui::rect(90, 105, 2970, 3690));
    const auto& rows = finance::hourlyPayInputs();
    // The count of 8 requires hourlyPayInputs to hold at least eight rows.
    for (int i = 0; i < 8; ++i) {
        const int top = 210 + i * 440;
        const QByteArray box = "Text" + QByteArray::number(i + 1);
        const QByteArray cap = "Label" + QByteArray::number(i + 1);
        // Explanation labels are numbered after the captions: row 0 gets Label9 and row 7 gets
        // Label16.
        const QByteArray say = "Label" + QByteArray::number(i + 9);
        QLineEdit* e = ui::result(this, box.constData(), ui::rect(2220, top + 45, 735, 285));
        ui::setBackground(e, ui::bgr(0x00E0E0E0));
        e->setFocusPolicy(Qt::NoFocus);
        ui::caption(this, cap.constData(), QString::fromLatin1(rows[i].caption), ui::rect(150, top, 2010, 390), e,
                    bold, darkRed)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        ui::label(this, say.constData(), QString::fromLatin1(rows[i].help), ui::rect(3180, top, 2970, 390), bold,
                  darkRed)
            ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
}
