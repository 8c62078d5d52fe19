/*
 * Builds a window that takes a circle's radius and shows its circumference. The constructor places
 * the radius box, a result label with an accessible name, a drawing with a radius line, and Find,
 * Clear and Close buttons. It registers the box and the label as one group in calculation. find
 * passes calculation.compute a lambda that gives showMeasure the result label, the radius box and
 * a function applying circumference to the first value. clear empties both fields.
 */
#include "geometry/circumference_window.h"

#include "common/ui.h"
#include "core/shapes.h"
#include "geometry/drawing.h"

#include <QPushButton>

using namespace calc;

namespace geometry {

namespace {
QFont formFont(bool bold = true) { return ui::font(QStringLiteral("Arial"), 9.75, bold); }
} // namespace

CircumferenceWindow::CircumferenceWindow() : MeasureWindow(3720, 2460)
{
    setFont(formFont());
    setLoadPlacement(2400);

    QFrame* panel = ui::frame(this, "Label3", ui::rect(120, 240, 2175, 1335));
    ui::setBackground(panel, ui::bgr(ui::colour::lightGrey));

    radiusBox_ = ui::input(this, "Text1", QString(), ui::rect(240, 360, 1095, 375), formFont());
    ui::caption(this, "Label1", tr("Radius"), ui::rect(1440, 360, 800, 375), radiusBox_,
                formFont(), ui::bgr(ui::colour::darkRed))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    circumferenceLabel_ = ui::label(this, "Label2", QString(), ui::rect(240, 960, 1575, 375),
                                    formFont(), ui::bgr(ui::colour::darkBlue));
    circumferenceLabel_->setAlignment(Qt::AlignCenter);
    // No caption is tied to the result label, so its accessible name tells a screen reader what
    // the number is.
    circumferenceLabel_->setAccessibleName(tr("Circumference"));
    calculation.addGroup({radiusBox_}, {circumferenceLabel_});

    new Drawing(this, "Shape1", Drawing::Kind::Round, ui::rect(2400, 480, 1215, 975));
    // A horizontal line from 2520 to 3000 at height 960 marks the radius inside the drawing, with
    // the "radius" label just above it at 690.
    ui::line(this, "Line1", 2520, 960, 3000, 960, Qt::black, 1);
    ui::label(this, "Label4", tr("radius"), ui::rect(2640, 690, 720, 255), formFont(false))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* findButton = ui::findButton(this, "Command1", ui::rect(120, 1800, 1095, 375));
    auto* clearButton = ui::clearButton(this, "Command3", ui::rect(1320, 1800, 1095, 375));
    ui::closeButton(this, "Command2", ui::rect(2520, 1800, 1095, 375));
    connect(findButton, &QPushButton::clicked, this, [this] { find(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
}

void CircumferenceWindow::find()
{
    calculation.compute([this] {
        // Only radiusBox_ is listed, and the function uses only v[0], the radius.
        showMeasure(circumferenceLabel_, {radiusBox_},
                    [](const QList<double>& v) { return circumference(v[0]); }, 3);
    });
}

void CircumferenceWindow::clear()
{
    // Both fields are set to an empty text; the radius is not reset to zero.
    radiusBox_->setText(QString());
    circumferenceLabel_->setText(QString());
}

} // namespace geometry
