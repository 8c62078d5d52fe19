/*
 * Builds the Computer Conversions window on OptionWindow from a sixteen-row table of option
 * captions, factors and decimals. The constructor hands the table to the base and places a grey
 * backing box, the entry box with its caption, a word-wrapped result label, and Clear and Close
 * buttons, each in twips. It then lays out the options strip on the right and gives Text1 and
 * Label4 to setEntry. Option_Click writes the base's converted(row) into Label4. Command2_Click
 * empties both through clearFields.
 */
#include "conversions/CompFrm.h"

#include "common/ui.h"

namespace conversions {

namespace {
// In their order on screen. A conversion to a larger unit divides and shows three decimals; one
// to a smaller unit multiplies and shows the number as it is.
constexpr Conversion table[] = {
    {"Option1", "Bit to Byte", over(8), 3},
    {"Option2", "Byte to Bit", times(8), Shortest},
    {"Option11", "Bit to Nibble", over(4), 3},
    {"Option12", "Nibble to Bit", times(4), Shortest},
    {"Option10", "Bit to Kilobyte", over(8192), 3},
    {"Option9", "Kilobyte to Bit", times(8192), Shortest},
    {"Option3", "Byte to Kilobyte", over(1024), 3},
    {"Option4", "Kilobyte to Byte", times(1024), Shortest},
    {"Option14", "Byte to Megabyte", over(1048576), 3},
    {"Option13", "Megabyte to Byte", times(1048576), Shortest},
    {"Option5", "Kilobyte to Megabyte", over(1024), 3},
    {"Option6", "Megabyte to Kilobyte", times(1024), Shortest},
    {"Option16", "Kilobyte to Gigabyte", over(1048576), 3},
    {"Option15", "Gigabyte to Kilobyte", times(1048576), Shortest},
    {"Option7", "Megabyte to Gigabyte", over(1024), 3},
    {"Option8", "Gigabyte to Megabyte", times(1024), Shortest},
};
} // namespace

CompFrm::CompFrm()
    : OptionWindow(QStringLiteral("CompFrm"), QStringLiteral("Computer Conversions"), 4545, 4425, table)
{
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    // ui::rect turns twips into pixels, 15 to one with rounding: 105, 240, 1890, 2220 become 7,
    // 16, 126, 148.
    QLabel* back = ui::label(this, "Label3", QString(), ui::rect(105, 240, 1890, 2220));
    back->setFrameStyle(QFrame::Box | QFrame::Plain);
    // 0x00C0C0C0 is ui::colour::lightGrey, so this bordered label is the grey panel behind the
    // entry and the result.
    ui::setBackground(back, ui::bgr(0x00C0C0C0));
    Text1 = ui::input(this, "Text1", QString(), ui::rect(255, 765, 1590, 375),
                      ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* l = ui::caption(this, "Label1", QStringLiteral("Enter Number"), ui::rect(165, 420, 1770, 285),
                            Text1, bold, ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, "Label2", QStringLiteral("Equivalent"), ui::rect(165, 1380, 1770, 285),
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), ui::bgr(CaptionColour));
    l->setAlignment(Qt::AlignCenter);
    Label4 = plainResult(this, "Label4", ui::rect(165, 1710, 1770, 600),
                         ui::font(QStringLiteral("Verdana"), 8.25, true), ui::bgr(0x00C00000));
    Label4->setWordWrap(true);
    connect(ui::clearButton(this, "Command2", ui::rect(495, 2760, 1095, 375)), &QPushButton::clicked,
            this, &CompFrm::Command2_Click);
    connect(ui::closeButton(this, "Command1", ui::rect(495, 3300, 1095, 375)), &QPushButton::clicked,
            this, &CompFrm::unload);
    // The strip starts at x 2100 and is 2445 wide, reaching 4545, the window width given to the
    // base, over the full height of 4425; the list {4, 4, 4, 4} adds up to 16, the number of rows
    // in table.
    buildOptions({QRect(2100, 0, 2445, 4425), 150, 240, 90, {4, 4, 4, 4}, bold});
    setEntry(Text1, {Label4});
}

void CompFrm::Option_Click(const Conversion& row)
{
    Label4->setText(converted(row));
}

void CompFrm::Command2_Click()
{
    clearFields({Text1, Label4});
}

} // namespace conversions
