/*
 * Builds the right triangle window on TriangleWindow: a frame and an instruction, three lines that
 * draw the triangle with its right angle at the lower left, two short lines for the right angle's
 * square, five numbered boxes and the buttons. find solves with the right-triangle table.
 */
#include "geometry/right_triangle_window.h"

#include "common/ui.h"

using namespace calc;

namespace geometry {

RightTriangleWindow::RightTriangleWindow() : TriangleWindow(4710, 3960)
{
    setLoadPlacement(2500, 600);

    ui::frame(this, "Label7", ui::rect(240, 120, 4335, 3135));
    addInstruction("Label6", tr("Enter 2 known variables:"), ui::rect(360, 180, 3255, 285));

    // The right angle is at the lower left corner.
    addSide("Line1", 1320, 840, 1320, 2640, 2);
    addSide("Line2", 1320, 2640, 3360, 2640, 2);
    addSide("Line3", 1320, 840, 3360, 2640, 2);
    // Line4 and Line6 close a small square in the corner; they use the default width, not the
    // sides' width of 2.
    addSide("Line4", 1320, 2400, 1560, 2400);
    addSide("Line6", 1560, 2400, 1560, 2640);

    addBox("Text1", 2400, 1440, 855, tr("Hypotenuse"));
    addBox("Text2", 360, 1680, 855, tr("Vertical leg"));
    addBox("Text3", 1800, 2760, 855, tr("Horizontal leg"));
    // Only the top angle's box is given a white background.
    ui::setBackground(addBox("Text4", 840, 480, 855, tr("Top angle")), ui::bgr(ui::colour::white));
    addBox("Text5", 3480, 2520, 855, tr("Lower right angle"));

    addNumber("Label4", QStringLiteral("1"), 2400, 1200);
    addNumber("Label2", QStringLiteral("2"), 360, 1440);
    addNumber("Label3", QStringLiteral("3"), 1620, 2775);
    addNumber("Label1", QStringLiteral("4"), 660, 495);
    addNumber("Label5", QStringLiteral("5"), 3480, 2280);

    addButtons(3390, 240, 1620);
}

void RightTriangleWindow::find()
{
    findTriangle(triangle::rightTable());
}

} // namespace geometry
