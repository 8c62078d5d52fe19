/*
 * Builds the square-measure window. Its widgets are laid out at fixed twip positions: one entry
 * box, one result label, Clear and Close, and then an option column from an eight-row table.
 * Conversions use the base convert, which writes the single result with three decimals. setEntry
 * comes last, after buildOptions, so the option group holds every button.
 */
#include "conversions/square_measure_window.h"

#include "common/ui.h"
#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
// The captions name the linear units; the conversions are those of square units.
constexpr Conversion table[] = {
    {"Option1", QT_TRANSLATE_NOOP("Conversion", "Feet to Inches"), squareFeetToSquareInches, 3},
    {"Option2", QT_TRANSLATE_NOOP("Conversion", "Inches to Feet"), squareInchesToSquareFeet, 3},
    {"Option3", QT_TRANSLATE_NOOP("Conversion", "Yards to Feet"), squareYardsToSquareFeet, 3},
    {"Option4", QT_TRANSLATE_NOOP("Conversion", "Feet to Yards"), squareFeetToSquareYards, 3},
    {"Option5", QT_TRANSLATE_NOOP("Conversion", "Millimeter to Centimeter"), squareMillimetersToSquareCentimeters, 3},
    {"Option6", QT_TRANSLATE_NOOP("Conversion", "Centimeter to Millimeter"), squareCentimetersToSquareMillimeters, 3},
    {"Option7", QT_TRANSLATE_NOOP("Conversion", "Decimeter to Meter"), squareDecimetersToSquareMeters, 3},
    {"Option8", QT_TRANSLATE_NOOP("Conversion", "Meter to Decimeter"), squareMetersToSquareDecimeters, 3},
};
} // namespace

SquareMeasureWindow::SquareMeasureWindow()
    : OptionWindow(5640, 2595, table)
{
    ui::frame(this, "fraEntry", ui::rect(120, 120, 3015, 1755));
    QLineEdit* entryBox = ui::input(this, "Text1", QString(), ui::rect(240, 300, 1215, 375),
                                    ui::font(QStringLiteral("Arial"), 9.75, true));
    ui::caption(this, "Label1", tr("Enter Squared Measurement"), ui::rect(1560, 240, 1500, 495),
                entryBox, ui::font(QStringLiteral("Arial"), 8.25, true), ui::bgr(ui::colour::darkRed));
    QLabel* resultLabel = ui::output(this, "Label3", ui::rect(240, 1020, 2775, 495),
                                     ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(resultLabel, ui::bgr(ui::colour::darkBlue));
    // The result has no visible caption of its own, so its accessible name is set here.
    resultLabel->setAccessibleName(tr("Equivalent"));
    // The base clear needs entry_, which setEntry at the end of this constructor provides before
    // any click can arrive.
    connect(ui::clearButton(this, "Command1", ui::rect(360, 2040, 1095, 375)), &QPushButton::clicked,
            this, &OptionWindow::clear);
    ui::closeButton(this, "Command2", ui::rect(1800, 2040, 1095, 375));
    // Groups {4, 2, 2} split the rows into feet/inches/yards, millimeters/centimeters and
    // decimeters/meters. The fifth option's top is 150 + 4 × 240 + 90 = 1200.
    buildOptions({QRect(3255, 0, 2385, 2595), 150, 240, 90, {4, 2, 2},
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true)});
    // The result list holds only resultLabel, so it is the one convert writes.
    setEntry(entryBox, {resultLabel});
}

} // namespace conversions
