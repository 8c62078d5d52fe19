#include "geometry/area_window.h"

#include "common/row_tab_widget.h"
#include "common/ui.h"
#include "core/shapes.h"

using namespace calc;

namespace geometry {

namespace {
using Values = QList<double>;

// Page layout, in twips: the inputs in a column at the left with their captions beside them,
// "Compute" below the inputs, the result right of the captions or below the button, the
// drawing at the right.
constexpr int InputLeft = 240, RightResultLeft = 2520;
constexpr int BoxW = 1215, BoxH = 375;
constexpr int Row2 = 600, ButtonRow = 1080, LowRow = 1560;
const ShapePageLayout pageLayout{InputLeft, 1560, 900, BoxW, BoxH, {120, Row2}};

QRect at(int left, int top) { return ui::rect(left, top, BoxW, BoxH); }
QRect wideDrawing() { return ui::rect(2760, 120, 2925, 2460); }
QRect narrowDrawing() { return ui::rect(3780, 120, 1905, 2460); }
} // namespace

AreaWindow::AreaWindow() : MeasureWindow(6195, 3720)
{
    setBackground(Background::Grey);
    setLoadPlacement(2400);

    // The tab control ends a little above the bottom edge, so that its frame shows all round.
    ui::RowTabWidget* tabs = shapeTabs(this, "SSTab1", ui::rect(240, 120, 5805, 3480));

    const ShapePage pages[] = {
        {QStringLiteral("Rectangle"),
         {{"Text1", "Label6", QStringLiteral("Length")}, {"Text2", "Label7", QStringLiteral("Width")}}, true,
         "Command1", at(InputLeft, ButtonRow), "Text3", at(RightResultLeft, ButtonRow),
         "Picture1", Drawing::Kind::Rectangle, narrowDrawing(),
         [](const Values& v) { return rectangleArea(v[0], v[1]); }, 3},
        {QStringLiteral("Triangle"),
         {{"Text4", "Label8", QStringLiteral("Height")}, {"Text5", "Label9", QStringLiteral("Base")}}, true,
         "Command2", at(InputLeft, ButtonRow), "Text6", at(RightResultLeft, ButtonRow),
         "Picture2", Drawing::Kind::Triangle, narrowDrawing(),
         [](const Values& v) { return triangleArea(v[0], v[1]); }, 3},
        {QStringLiteral("Circle"),
         {{"Text19", "Label10", QStringLiteral("Radius")}}, true,
         "Command5", at(InputLeft, Row2), "Text20", at(InputLeft, ButtonRow),
         "Picture5", Drawing::Kind::Circle, wideDrawing(),
         [](const Values& v) { return circleArea(v[0]); }, 3},
        {QStringLiteral("Cone"),
         {{"Text21", "Label5", QStringLiteral("Slant")}, {"Text23", "Label4", QStringLiteral("Radius")}}, true,
         "Command6", at(InputLeft, ButtonRow), "Text24", at(InputLeft, LowRow),
         "Picture6", Drawing::Kind::ConeSlant, wideDrawing(),
         [](const Values& v) { return coneArea(v[0], v[1]); }, 3},
        {QStringLiteral("Sphere"),
         {{"Text11", "Label3", QStringLiteral("Radius")}}, true,
         "Command3", at(InputLeft, Row2), "Text13", at(InputLeft, ButtonRow),
         "Picture3", Drawing::Kind::Sphere, wideDrawing(),
         [](const Values& v) { return sphereArea(v[0]); }, 3},
        {QStringLiteral("Cylinder"),
         {{"Text14", "Label1", QStringLiteral("Radius")}, {"Text15", "Label2", QStringLiteral("Height")}}, false,
         "Command4", at(InputLeft, ButtonRow), "Text16", at(RightResultLeft, ButtonRow),
         "Picture4", Drawing::Kind::Cylinder, narrowDrawing(),
         [](const Values& v) { return cylinderArea(v[0], v[1]); }, 3},
    };
    for (const ShapePage& page : pages)
        addShapePage(tabs, pageLayout, page, QStringLiteral("area"));
    tabs->setCurrentIndex(2); // the circle

    ui::tabbedCloseButton(this, "Command7", ui::rect(600, 3120, 1215, 375));
}

} // namespace geometry
