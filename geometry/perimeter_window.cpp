/*
 * Builds the perimeter window: length and width inputs with their captions, a result label, an
 * outline picture with its "length" and "width" labels, and find, clear and close buttons. find
 * works out the measure through MeasureWindow::showMeasure inside calculation.compute. clear
 * empties the two inputs and the label directly, without going through calculation.
 */
#include "geometry/perimeter_window.h"

#include "common/ui.h"
#include "core/shapes.h"
#include "geometry/drawing.h"

#include <QPushButton>

using namespace calc;

namespace geometry {

namespace {
// Bold by default; the picture's two small labels use the regular weight.
QFont formFont(bool bold = true) { return ui::font(QStringLiteral("Arial"), 9.75, bold); }
} // namespace

PerimeterWindow::PerimeterWindow() : MeasureWindow(3960, 3150)
{
    setFont(formFont());
    setLoadPlacement(2400);

    QFrame* panel = ui::frame(this, "Label4", ui::rect(120, 240, 2655, 1575));
    ui::setBackground(panel, ui::bgr(ui::colour::lightGrey));

    lengthBox_ = ui::input(this, "Text1", QString(), ui::rect(240, 360, 1095, 375), formFont());
    ui::caption(this, "Label1", tr("Length"), ui::rect(1440, 360, 1215, 375), lengthBox_,
                formFont(), ui::bgr(ui::colour::darkRed))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    widthBox_ = ui::input(this, "Text2", QString(), ui::rect(240, 840, 1095, 375), formFont());
    ui::caption(this, "Label2", tr("Width"), ui::rect(1440, 840, 1215, 375), widthBox_,
                formFont(), ui::bgr(ui::colour::darkRed))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    perimeterLabel_ = ui::label(this, "Label3", QString(), ui::rect(240, 1320, 1575, 375), formFont(),
                                ui::bgr(ui::colour::darkBlue));
    perimeterLabel_->setAlignment(Qt::AlignCenter);
    perimeterLabel_->setAccessibleName(tr("Perimeter"));
    // The two inputs and the label form one group of calculation.
    calculation.addGroup({lengthBox_, widthBox_}, {perimeterLabel_});

    // No paper colour is given, so the outline is drawn over the window's own background.
    new Drawing(this, "Shape1", Drawing::Kind::Outline, ui::rect(960, 2040, 1695, 735));
    ui::label(this, "Label5", tr("length"), ui::rect(1500, 2790, 800, 285), formFont(false))
        ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ui::label(this, "Label6", tr("width"), ui::rect(2745, 2280, 800, 285), formFont(false))
        ->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* findButton = ui::findButton(this, "Command1", ui::rect(2880, 240, 975, 375));
    auto* clearButton = ui::clearButton(this, "Command3", ui::rect(2880, 720, 975, 375));
    ui::closeButton(this, "Command2", ui::rect(2880, 1200, 975, 375));
    connect(findButton, &QPushButton::clicked, this, [this] { find(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
}

void PerimeterWindow::find()
{
    calculation.compute([this] {
        // The formula receives the numbers in the order of the list, so v[0] is the length and
        // v[1] the width, shown to 3 decimals.
        showMeasure(perimeterLabel_, {lengthBox_, widthBox_},
                    [](const QList<double>& v) { return rectanglePerimeter(v[0], v[1]); }, 3);
    });
}

void PerimeterWindow::clear()
{
    lengthBox_->setText(QString());
    widthBox_->setText(QString());
    perimeterLabel_->setText(QString());
}

} // namespace geometry
