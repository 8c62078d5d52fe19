/*
 * Builds the liquid-measure window on OptionWindow, with a ten-row table converting among cups,
 * pints, quarts and gallons. It follows the same plan as the English and metric windows. An entry
 * frame holds the entry box and its centred caption. Below come an "Equivalent" heading and a
 * word-wrapped result label, then Clear, wired to OptionWindow::clear, and Close. The options go
 * in a panel at the right, and setEntry finally ties the entry box to the result label.
 */
#include "conversions/liquids_window.h"

#include "common/ui.h"
#include "conversions/controls.h"
#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
// Rows come in pairs, each conversion followed by its inverse, Option1 to Option10 in table order,
// all shown with Shortest precision.
constexpr Conversion table[] = {
    {"Option1", QT_TRANSLATE_NOOP("Conversion", "Cup to Pint"), cupsToPints, Shortest},
    {"Option2", QT_TRANSLATE_NOOP("Conversion", "Pint to Cup"), pintsToCups, Shortest},
    {"Option3", QT_TRANSLATE_NOOP("Conversion", "Cup to Quart"), cupsToQuarts, Shortest},
    {"Option4", QT_TRANSLATE_NOOP("Conversion", "Quart to Cup"), quartsToCups, Shortest},
    {"Option5", QT_TRANSLATE_NOOP("Conversion", "Pint to Quart"), pintsToQuarts, Shortest},
    {"Option6", QT_TRANSLATE_NOOP("Conversion", "Quart to Pint"), quartsToPints, Shortest},
    {"Option7", QT_TRANSLATE_NOOP("Conversion", "Quart to Gallon"), quartsToGallons, Shortest},
    {"Option8", QT_TRANSLATE_NOOP("Conversion", "Gallon to Quart"), gallonsToQuarts, Shortest},
    {"Option9", QT_TRANSLATE_NOOP("Conversion", "Pint to Gallon"), pintsToGallons, Shortest},
    {"Option10", QT_TRANSLATE_NOOP("Conversion", "Gallon to Pint"), gallonsToPints, Shortest},
};
} // namespace

LiquidsWindow::LiquidsWindow()
    : OptionWindow(4230, 3840, table)
{
    const QFont caption = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true);
    const QFont heading = ui::font(QStringLiteral("MS Sans Serif"), 8.25, true, false, true);
    const QFont bold = ui::font(QStringLiteral("Arial"), 9.75, true);
    ui::frame(this, "fraEntry", ui::rect(120, 240, 1830, 2100));
    QLineEdit* entryBox = ui::input(this, "Text1", QString(), ui::rect(300, 750, 1470, 375), bold);
    QLabel* l = ui::caption(this, "Label1", tr("Enter Number"), ui::rect(180, 420, 1710, 285),
                            entryBox, caption, ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignCenter);
    l = ui::label(this, "Label2", tr("Equivalent"), ui::rect(180, 1350, 1710, 285), heading,
                  ui::bgr(ui::colour::darkRed));
    l->setAlignment(Qt::AlignCenter);
    QLabel* resultLabel = plainResult(this, "Label3", ui::rect(180, 1680, 1710, 600), bold,
                                      ui::bgr(ui::colour::darkBlue));
    resultLabel->setWordWrap(true);
    // l now points at the "Equivalent" heading, reassigned above, so that text becomes the result
    // label's accessible name.
    resultLabel->setAccessibleName(l->text());
    connect(ui::clearButton(this, "Command1", ui::rect(480, 2640, 1095, 375)), &QPushButton::clicked,
            this, &OptionWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(480, 3180, 1095, 375));
    // The option panel starts at x 2070 and is 2160 wide, reaching 4230, the window's width, over
    // its full height of 3840.
    buildOptions({QRect(2070, 0, 2160, 3840), 255, 330, 0, {10}, caption});
    setEntry(entryBox, {resultLabel});
}

} // namespace conversions
