#include "geometry/volume_window.h"

#include "common/row_tab_widget.h"
#include "common/ui.h"
#include "core/shapes.h"

using namespace calc;

namespace geometry {

namespace {
using Values = QList<double>;

// Page layout, in twips: up to three inputs in a column at the left with their captions beside
// them, "Compute" below them and the result beside it, under the captions, the drawing at the
// right. The lower left corner of the pages stays free for Close.
constexpr int InputLeft = 240, CaptionLeft = 1440, BoxW = 1095, BoxH = 375;
constexpr int RowTops[] = {180, 600, 1020};
const ShapePageLayout pageLayout{InputLeft, CaptionLeft, 1080, BoxW, BoxH, {RowTops[0], RowTops[1], RowTops[2]}};

// "Compute" stands below a page's last input row, the result beside it.
int buttonTop(int rows) { return RowTops[rows - 1] + BoxH + 180; }
QRect buttonBelow(int rows) { return ui::rect(InputLeft, buttonTop(rows), BoxW, BoxH); }
QRect resultBelow(int rows) { return ui::rect(CaptionLeft, buttonTop(rows), 1095, BoxH); }
QRect drawing() { return ui::rect(2640, 120, 3120, 2460); }
} // namespace

VolumeWindow::VolumeWindow() : MeasureWindow(5925, 3705)
{
    setBackground(Background::Grey);
    setLoadPlacement(2400);

    // The tab control ends a little above the bottom edge, so that its frame shows all round.
    ui::RowTabWidget* tabs = shapeTabs(this, "SSTab1", ui::rect(0, 120, 5925, 3525));

    const ShapePage pages[] = {
        {QT_TRANSLATE_NOOP("Shapes", "Cube"),
         {{"Text21", "Label7", QT_TRANSLATE_NOOP("Shapes", "Length")},
          {"Text22", "Label8", QT_TRANSLATE_NOOP("Shapes", "Height")},
          {"Text23", "Label9", QT_TRANSLATE_NOOP("Shapes", "Width")}}, false,
         "Command5", buttonBelow(3), "Text24", resultBelow(3), "Picture5", Drawing::Kind::Box, drawing(),
         [](const Values& v) { return boxVolume(v[0], v[1], v[2]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Cone"),
         {{"Text16", "Label11", QT_TRANSLATE_NOOP("Shapes", "Height")},
          {"Text17", "Label10", QT_TRANSLATE_NOOP("Shapes", "Radius")}}, false,
         "Command4", buttonBelow(2), "Text18", resultBelow(2), "Picture4", Drawing::Kind::ConeHeight, drawing(),
         [](const Values& v) { return coneVolume(v[0], v[1]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Pyramid"),
         {{"Text9", "Label12", QT_TRANSLATE_NOOP("Shapes", "Height")},
          {"Text10", "Label13", QT_TRANSLATE_NOOP("Shapes", "Length")},
          {"Text11", "Label14", QT_TRANSLATE_NOOP("Shapes", "Width")}}, false,
         "Command3", buttonBelow(3), "Text12", resultBelow(3), "Picture3", Drawing::Kind::Pyramid, drawing(),
         [](const Values& v) { return pyramidVolume(v[0], v[1], v[2]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Cylinder"),
         {{"Text1", "Label5", QT_TRANSLATE_NOOP("Shapes", "Radius")},
          {"Text2", "Label6", QT_TRANSLATE_NOOP("Shapes", "Height")}}, false,
         "Command1", buttonBelow(2), "Text3", resultBelow(2), "Picture1", Drawing::Kind::Cylinder, drawing(),
         [](const Values& v) { return cylinderVolume(v[0], v[1]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Sphere"),
         {{"Text6", "Label4", QT_TRANSLATE_NOOP("Shapes", "Radius")}}, false,
         "Command2", buttonBelow(1), "Text7", resultBelow(1), "Picture2", Drawing::Kind::Sphere, drawing(),
         [](const Values& v) { return sphereVolume(v[0]); }, 3},
        {QT_TRANSLATE_NOOP("Shapes", "Hollow Cylinder"),
         {{"Text28", "Label1", QT_TRANSLATE_NOOP("Shapes", "Height")},
          {"Text29", "Label2", QT_TRANSLATE_NOOP("Shapes", "Diameter")},
          {"Text30", "Label3", QT_TRANSLATE_NOOP("Shapes", "Thickness")}}, false,
         "Command7", buttonBelow(3), "Text33", resultBelow(3), "Image1", Drawing::Kind::Tube, drawing(),
         [](const Values& v) { return tubeVolume(v[0], v[1], v[2]); }, 2},
    };
    for (const ShapePage& page : pages)
        addShapePage(tabs, pageLayout, page,
                     //: A result's name for a screen reader; %1 is the shape on the tab ("Cone volume").
                     tr("%1 volume"));
    tabs->setCurrentIndex(5); // the hollow cylinder

    // Close stands inside the pages' frame, clear of its lower edge.
    ui::tabbedCloseButton(this, "Command6", ui::rect(240, 3150, 1095, 375));
}

} // namespace geometry
