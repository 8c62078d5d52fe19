/*
 * Sets up sixteen conversions among bits, nibbles, bytes, kilobytes, megabytes and gigabytes, with
 * their functions from core/units. The constructor draws a boxed backdrop, then an entry box with
 * its caption, an "Equivalent" heading and a borderless, word-wrapped result label. It adds Clear
 * and Close buttons, builds the options in four runs of four, and ties the entry to the result.
 * The Clear button calls OptionWindow::clear.
 */
#include "conversions/computer_units_window.h"

#include "common/ui.h"
#include "conversions/controls.h"
#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
// In their order on screen. A conversion to a larger unit divides and shows three decimals; one
// to a smaller unit multiplies and shows the number as it is.
constexpr Conversion table[] = {
    {"Option1", QT_TRANSLATE_NOOP("Conversion", "Bit to Byte"), bitsToBytes, 3},
    {"Option2", QT_TRANSLATE_NOOP("Conversion", "Byte to Bit"), bytesToBits, Shortest},
    {"Option11", QT_TRANSLATE_NOOP("Conversion", "Bit to Nibble"), bitsToNibbles, 3},
    {"Option12", QT_TRANSLATE_NOOP("Conversion", "Nibble to Bit"), nibblesToBits, Shortest},
    {"Option10", QT_TRANSLATE_NOOP("Conversion", "Bit to Kilobyte"), bitsToKilobytes, 3},
    {"Option9", QT_TRANSLATE_NOOP("Conversion", "Kilobyte to Bit"), kilobytesToBits, Shortest},
    {"Option3", QT_TRANSLATE_NOOP("Conversion", "Byte to Kilobyte"), bytesToKilobytes, 3},
    {"Option4", QT_TRANSLATE_NOOP("Conversion", "Kilobyte to Byte"), kilobytesToBytes, Shortest},
    {"Option14", QT_TRANSLATE_NOOP("Conversion", "Byte to Megabyte"), bytesToMegabytes, 3},
    {"Option13", QT_TRANSLATE_NOOP("Conversion", "Megabyte to Byte"), megabytesToBytes, Shortest},
    {"Option5", QT_TRANSLATE_NOOP("Conversion", "Kilobyte to Megabyte"), kilobytesToMegabytes, 3},
    {"Option6", QT_TRANSLATE_NOOP("Conversion", "Megabyte to Kilobyte"), megabytesToKilobytes, Shortest},
    {"Option16", QT_TRANSLATE_NOOP("Conversion", "Kilobyte to Gigabyte"), kilobytesToGigabytes, 3},
    {"Option15", QT_TRANSLATE_NOOP("Conversion", "Gigabyte to Kilobyte"), gigabytesToKilobytes, Shortest},
    {"Option7", QT_TRANSLATE_NOOP("Conversion", "Megabyte to Gigabyte"), megabytesToGigabytes, 3},
    {"Option8", QT_TRANSLATE_NOOP("Conversion", "Gigabyte to Megabyte"), gigabytesToMegabytes, Shortest},
};
} // namespace

ComputerUnitsWindow::ComputerUnitsWindow()
    : OptionWindow(4545, 4425, table)
{
    const QFont bold = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    // Qt stacks a later sibling above an earlier one. Creating this empty boxed label first keeps
    // it behind the entry controls as their backdrop.
    QLabel* back = ui::label(this, "Label3", QString(), ui::rect(105, 240, 1890, 2220));
    back->setFrameStyle(QFrame::Box | QFrame::Plain);
    ui::setBackground(back, ui::bgr(ui::colour::lightGrey));
    QLineEdit* entryBox = ui::input(this, "Text1", QString(), ui::rect(255, 765, 1590, 375),
                                    ui::font(QStringLiteral("Arial"), 9.75, true));
    QLabel* l = ui::caption(this, "Label1", tr("Enter Number"), ui::rect(165, 420, 1770, 285),
                            entryBox, bold, ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, "Label2", tr("Equivalent"), ui::rect(165, 1380, 1770, 285),
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true), ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignCenter);
    // Its own blue, brighter than the other windows' results.
    QLabel* resultLabel = plainResult(this, "Label4", ui::rect(165, 1710, 1770, 600),
                                      ui::font(QStringLiteral("Verdana"), 8.25, true), ui::bgr(0x00C00000));
    resultLabel->setWordWrap(true);
    // l now points to the "Equivalent" heading, so the result takes that text as its accessible
    // name. This must run after the heading is made.
    resultLabel->setAccessibleName(l->text());
    connect(ui::clearButton(this, "Command2", ui::rect(495, 2760, 1095, 375)), &QPushButton::clicked,
            this, &OptionWindow::clear);
    ui::closeButton(this, "Command1", ui::rect(495, 3300, 1095, 375));
    // The counts 4, 4, 4, 4 add up to the sixteen table rows.
    buildOptions({QRect(2100, 0, 2445, 4425), 150, 240, 90, {4, 4, 4, 4}, bold});
    setEntry(entryBox, {resultLabel});
}

} // namespace conversions
