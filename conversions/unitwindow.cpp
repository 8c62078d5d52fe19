/*
 * Builds the window shared by the two unit tables: an entry with its caption, a heading and a
 * word-wrapped result, Clear, Close, and an option column on the right. Option_Click writes
 * converted(row) into result_, and Clear empties Text1 and result_ and unchecks the options. The
 * constructor ends with setEntry after buildOptions, so the option group holds every button.
 */
#include "conversions/unitwindow.h"

#include "common/ui.h"

namespace conversions {

UnitWindow::UnitWindow(const UnitWindowLayout& layout, std::span<const Conversion> table)
    : OptionWindow(QLatin1String(layout.name), QLatin1String(layout.caption), layout.widthTwips,
                   layout.heightTwips, table)
{
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    const QFont heading = ui::font(QStringLiteral("Arial"), 9.75, true, false, true);
    ui::frame(this, "fraEntry", ui::rect(120, 180, 1935, 2580));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(270, 720, 1635, 375), bold);
    // This caption is written as it stands, without translation.
    QLabel* l = ui::caption(this, "Label1", QStringLiteral("Enter Number"), ui::rect(180, 360, 1815, 285),
                            Text1, bold, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, layout.headingName, QLatin1String(layout.headingText),
                  ui::rect(180, 1410, 1815, 285), heading, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    result_ = plainResult(this, layout.resultName, ui::rect(180, 1755, 1815, 855), bold,
                          ui::bgr(ResultColour));
    // Wrapping lets a long result use the 855-twip height of the box.
    result_->setWordWrap(true);
    connect(ui::clearButton(this, "Command2", ui::rect(540, 3000, 1095, 375)), &QPushButton::clicked,
            this, &UnitWindow::Command2_Click);
    connect(ui::closeButton(this, "Command1", ui::rect(540, 3540, 1095, 375)), &QPushButton::clicked,
            this, &UnitWindow::unload);
    // Groups {6, 4, 4, 1} give 15 options; any table rows past 15 get no button.
    buildOptions({layout.optionPanel, 165, 255, 105, {6, 4, 4, 1}, bold});
    setEntry(Text1, {result_});
}

void UnitWindow::Option_Click(const Conversion& row)
{
    // If converted fails, compute() ends the handler before setText and marks the entry.
    result_->setText(converted(row));
}

void UnitWindow::Command2_Click()
{
    // Computes nothing; the entry and result are emptied and every option unchecked.
    clearFields({Text1, result_});
}

} // namespace conversions
