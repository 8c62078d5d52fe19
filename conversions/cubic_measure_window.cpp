/*
 * Sets up ten conversions of cubic measures, with their functions from core/units, most shown to
 * three decimals. The constructor lays out a framed entry box with its caption and a centred
 * result label in dark blue text, then Clear and Close buttons. It builds the options in runs of
 * four, two, two and two and ties the entry to the result. The Clear button calls
 * OptionWindow::clear.
 */
#include "conversions/cubic_measure_window.h"

#include "common/ui.h"
#include "core/units.h"

using namespace calc;

namespace conversions {

namespace {
// The captions name the linear units; the conversions are those of cubic units.
constexpr Conversion table[] = {
    {"Option1", QT_TRANSLATE_NOOP("Conversion", "Feet to Inches"), cubicFeetToCubicInches, 3},
    {"Option2", QT_TRANSLATE_NOOP("Conversion", "Inches to Feet"), cubicInchesToCubicFeet, 3},
    {"Option3", QT_TRANSLATE_NOOP("Conversion", "Yards to Feet"), cubicYardsToCubicFeet, 3},
    {"Option4", QT_TRANSLATE_NOOP("Conversion", "Feet to Yards"), cubicFeetToCubicYards, 3},
    {"Option5", QT_TRANSLATE_NOOP("Conversion", "Millimeter to Centimeter"), cubicMillimetersToCubicCentimeters, 3},
    {"Option6", QT_TRANSLATE_NOOP("Conversion", "Centimeter to Millimeter"), cubicCentimetersToCubicMillimeters, 3},
    {"Option7", QT_TRANSLATE_NOOP("Conversion", "Decimeter to Meter"), cubicDecimetersToCubicMeters, 3},
    {"Option8", QT_TRANSLATE_NOOP("Conversion", "Meter to Decimeter"), cubicMetersToCubicDecimeters, 3},
    {"Option9", QT_TRANSLATE_NOOP("Conversion", "Inches to Gallons"), cubicInchesToGallons, 6},
    {"Option10", QT_TRANSLATE_NOOP("Conversion", "Feet to Gallons"), cubicFeetToGallons, 3},
};
} // namespace

CubicMeasureWindow::CubicMeasureWindow()
    : OptionWindow(5715, 3240, table)
{
    ui::frame(this, "fraEntry", ui::rect(120, 240, 3015, 1935));
    QLineEdit* entryBox = ui::input(this, "Text1", QString(), ui::rect(240, 480, 1215, 375),
                                    ui::font(QStringLiteral("Arial"), 9.75, true));
    ui::caption(this, "Label1", tr("Enter Cubic Measurement"), ui::rect(1560, 420, 1500, 495),
                entryBox, ui::font(QStringLiteral("Arial"), 8.25, true), ui::bgr(ui::colour::darkRed));
    QLabel* resultLabel = ui::output(this, "Label2", ui::rect(240, 1260, 2775, 495),
                                     ui::font(QStringLiteral("MS Sans Serif"), 9.75, true), Qt::AlignCenter);
    ui::setForeground(resultLabel, ui::bgr(ui::colour::darkBlue));
    // No caption widget names this label, so its accessible name is set directly.
    resultLabel->setAccessibleName(tr("Equivalent"));
    connect(ui::clearButton(this, "Command2", ui::rect(360, 2520, 1095, 375)), &QPushButton::clicked,
            this, &OptionWindow::clear);
    ui::closeButton(this, "Command1", ui::rect(1800, 2520, 1095, 375));
    // The counts 4, 2, 2, 2 add up to the ten table rows.
    buildOptions({QRect(3255, 0, 2460, 3240), 180, 255, 105, {4, 2, 2, 2},
                  ui::font(QStringLiteral("MS Sans Serif"), 8.25, true)});
    // Ties the entry box to the result label, once both exist.
    setEntry(entryBox, {resultLabel});
}

} // namespace conversions
