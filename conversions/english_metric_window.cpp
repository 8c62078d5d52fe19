/*
 * Builds the window shared by English to metric and metric to English from a layout and a
 * conversion table. The entry frame, the entry box with its centred caption, the heading and the
 * word-wrapped result label come first, then Clear, wired to OptionWindow::clear, and Close. The
 * options are built in the layout's panel, and setEntry then ties the entry box to the result
 * label.
 */
#include "conversions/english_metric_window.h"

#include "common/ui.h"
#include "conversions/controls.h"

using namespace calc;

namespace conversions {

EnglishMetricWindow::EnglishMetricWindow(const EnglishMetricLayout& layout, std::span<const Conversion> table)
    : OptionWindow(layout.widthTwips, layout.heightTwips, table)
{
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont heading = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    ui::frame(this, "fraEntry", ui::rect(120, 180, 1935, 2580));
    QLineEdit* entryBox = ui::input(this, "Text1", QString(), ui::rect(270, 720, 1635, 375), bold);
    QLabel* l = ui::caption(this, "Label1", tr("Enter Number"), ui::rect(180, 360, 1815, 285),
                            entryBox, bold, ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, layout.headingName, tr(layout.headingText),
                  ui::rect(180, 1410, 1815, 285), heading, ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignCenter);
    QLabel* resultLabel = plainResult(this, layout.resultName, ui::rect(180, 1755, 1815, 855), bold,
                                      ui::bgr(ui::colour::darkBlue));
    resultLabel->setWordWrap(true);
    // l now points at the heading, reassigned just above, so the result label takes the heading's
    // text as its accessible name, not the entry caption's.
    resultLabel->setAccessibleName(l->text());
    connect(ui::clearButton(this, "Command2", ui::rect(540, 3000, 1095, 375)), &QPushButton::clicked,
            this, &OptionWindow::clear);
    ui::closeButton(this, "Command1", ui::rect(540, 3540, 1095, 375));
    buildOptions({layout.optionPanel, 165, 255, 105, {6, 4, 4, 1}, bold});
    setEntry(entryBox, {resultLabel});
}

} // namespace conversions
