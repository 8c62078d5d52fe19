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
        {QT_TRANSLATE_NOOP("Shapes", "Rectangle"),
         {{"Text1", "Label6", QT_TRANSLATE_NOOP("Shapes", "Length")},
          {"Text2", "Label7", QT_TRANSLATE_NOOP("Shapes", "Width")}}, true,
         "Command1", at(InputLeft, ButtonRow), "Text3", at(RightResultLeft, ButtonRow),
         "Picture1", Drawing::Kind::Rectangle, narrowDrawing(),
         [](const Values& v) { return rectangleArea(v[0], v[1]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Triangle"),
         {{"Text4", "Label8", QT_TRANSLATE_NOOP("Shapes", "Height")},
          {"Text5", "Label9", QT_TRANSLATE_NOOP("Shapes", "Base")}}, true,
         "Command2", at(InputLeft, ButtonRow), "Text6", at(RightResultLeft, ButtonRow),
         "Picture2", Drawing::Kind::Triangle, narrowDrawing(),
         [](const Values& v) { return triangleArea(v[0], v[1]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Circle"),
         {{"Text19", "Label10", QT_TRANSLATE_NOOP("Shapes", "Radius")}}, true,
         "Command5", at(InputLeft, Row2), "Text20", at(InputLeft, ButtonRow),
         "Picture5", Drawing::Kind::Circle, wideDrawing(),
         [](const Values& v) { return circleArea(v[0]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Cone"),
         {{"Text21", "Label5", QT_TRANSLATE_NOOP("Shapes", "Slant")},
          {"Text23", "Label4", QT_TRANSLATE_NOOP("Shapes", "Radius")}}, true,
         "Command6", at(InputLeft, ButtonRow), "Text24", at(InputLeft, LowRow),
         "Picture6", Drawing::Kind::ConeSlant, wideDrawing(),
         [](const Values& v) { return coneArea(v[0], v[1]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Sphere"),
         {{"Text11", "Label3", QT_TRANSLATE_NOOP("Shapes", "Radius")}}, true,
         "Command3", at(InputLeft, Row2), "Text13", at(InputLeft, ButtonRow),
         "Picture3", Drawing::Kind::Sphere, wideDrawing(),
         [](const Values& v) { return sphereArea(v[0]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Cylinder"),
         {{"Text14", "Label1", QT_TRANSLATE_NOOP("Shapes", "Radius")},
          {"Text15", "Label2", QT_TRANSLATE_NOOP("Shapes", "Height")}}, false,
         "Command4", at(InputLeft, ButtonRow), "Text16", at(RightResultLeft, ButtonRow),
         "Picture4", Drawing::Kind::Cylinder, narrowDrawing(),
         [](const Values& v) { return cylinderArea(v[0], v[1]); }, 3},
    };
    for (const ShapePage& page : pages)
        addShapePage(tabs, pageLayout, page,
                     //: A result's name for a screen reader; %1 is the shape on the tab ("Circle area").
                     tr("%1 area"));
    tabs->setCurrentIndex(2); // the circle

    ui::tabbedCloseButton(this, "Command7", ui::rect(600, 3120, 1215, 375));
}

} // namespace geometry
