/*
 * Builds the Acute Triangles window: a frame, an instruction, a warning area, a drawn triangle,
 * and six boxes for the three angles and three sides, each with a number label, then the buttons.
 * find hands findTriangle the general solving table with no flags, where the obtuse window adds
 * one flag per angle.
 */
#include "geometry/acute_triangle_window.h"

#include "common/ui.h"

using namespace calc;

namespace geometry {

AcuteTriangleWindow::AcuteTriangleWindow() : TriangleWindow(4815, 3465)
{
    setLoadPlacement(2400, 610);

    ui::frame(this, "Label9", ui::rect(120, 120, 4575, 2775));
    addInstruction("Label8", tr("Enter 3 variables."), ui::rect(240, 240, 2175, 285));
    addWarning("Label7", ui::rect(240, 600, 1575, 735));

    // The three lines join at (1200, 2280), (3600, 2280) and the apex (2400, 1080).
    addSide("Line1", 1200, 2280, 2400, 1080, 2); // left side
    addSide("Line2", 1200, 2280, 3600, 2280, 2); // base
    addSide("Line3", 3600, 2280, 2400, 1080, 2); // right side

    addBox("Text1", 2040, 720, 735, tr("Angle A"));
    addBox("Text2", 3750, 2160, 735, tr("Angle B"));
    addBox("Text3", 360, 2160, 735, tr("Angle C"));
    addBox("Text4", 1080, 1320, 735, tr("Side b"));
    addBox("Text5", 2040, 2400, 735, tr("Side a"));
    addBox("Text6", 3030, 1320, 735, tr("Side c"));

    // Labels 1 to 3 stand beside the angle boxes and 4 to 6 beside the side boxes.
    addNumber("Label1", QStringLiteral("1"), 1860, 735);
    addNumber("Label5", QStringLiteral("2"), 3750, 1920);
    addNumber("Label3", QStringLiteral("3"), 360, 1920);
    addNumber("Label2", QStringLiteral("4"), 900, 1335);
    addNumber("Label4", QStringLiteral("5"), 1860, 2415);
    addNumber("Label6", QStringLiteral("6"), 3795, 1335);

    addButtons(2970, 240, 1680);
}

// Only the general table is passed; there are no obtuse flags to choose between two solutions.
void AcuteTriangleWindow::find()
{
    findTriangle(triangle::generalTable());
}

} // namespace geometry
