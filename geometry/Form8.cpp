/*
 * Builds a tabbed window with six pages, each computing one solid's volume: cube, cone, pyramid,
 * cylinder, sphere and hollow cylinder. buildPage lays out one page from lists of box names and
 * captions and returns its widgets in a Page. The constructor copies them into members, connects
 * the page's button and makes the page a group through pageGroup. Each handler passes compute its
 * page's group and a lambda that reads the boxes and gives the volume to showMeasure. The hollow
 * cylinder, added sixth, is the page shown at start.
 */
#include "geometry/Form8.h"

#include "common/ui.h"
#include "geometry/drawing.h"
#include "geometry/shapetabs.h"

namespace geometry {

namespace {
// Page layout, in twips: up to three inputs in a column at the left with their captions beside
// them, "Compute" and the result below, the drawing at the right.
constexpr int InputLeft = 240, CaptionLeft = 1440;
constexpr int BoxW = 1095, BoxH = 375;
// Tops of the first, second and third input rows; a page has at most three inputs, the same bound
// as Page::inputs.
constexpr int Rows[] = {180, 600, 1020};
const QRect drawing = ui::rect(2640, 120, 3120, 2580);

// The widgets buildPage makes for one page; unused input slots stay null, and pageGroup skips
// them.
struct Page {
    QWidget* page;
    QLineEdit* inputs[3] = {};
    QLineEdit* result = nullptr;
    QPushButton* compute = nullptr;
};

// A page with its inputs (box and caption names), button, result and drawing.
Page buildPage(QTabWidget* tabs, const QString& caption,
               std::initializer_list<std::pair<const char*, const char*>> boxes,
               std::initializer_list<QString> captions, const char* button, const char* result,
               const char* picture, Drawing::Kind kind)
{
    // Aggregate initialisation sets page only, leaving inputs, result and compute at their
    // defaults until they are filled below.
    Page p{addPage(tabs, caption)};
    int i = 0;
    auto text = captions.begin();
    // boxes and captions are walked in step, so captions needs at least as many entries as boxes;
    // i picks both the input slot and its row.
    for (const auto& [box, label] : boxes) {
        p.inputs[i] = measureBox(p.page, box, ui::rect(InputLeft, Rows[i], BoxW, BoxH), false);
        measureCaption(p.page, label, *text++, ui::rect(CaptionLeft, Rows[i], 1080, BoxH), p.inputs[i]);
        ++i;
    }
    // After the loop i is the number of inputs, so Rows[i - 1] is the last row's top. Three inputs
    // put the button at 1020 + 375 + 180 = 1575 and the result at 1575 + 375 + 120 = 2070; one
    // input gives 735 and 1230.
    const int below = Rows[i - 1] + BoxH + 180;
    p.compute = computeButton(p.page, button, ui::rect(InputLeft, below, BoxW, BoxH));
    p.result = resultBox(p.page, result, ui::rect(InputLeft, below + BoxH + 120, 2175, BoxH));
    new Drawing(p.page, picture, kind, drawing);
    return p;
}
} // namespace

Form8::Form8() : MeasureWindow(QStringLiteral("Form8"), QStringLiteral("Volume"), 5925, 3705)
{
    setBackground(Background::Grey);
    setLoadPlacement(2400);

    // The tab control ends a little above the bottom edge, so that its frame shows all round.
    SSTab1 = shapeTabs(this, "SSTab1", ui::rect(0, 120, 5925, 3525));

    // Each page's inputs and its volume make a group of their own.
    auto pageGroup = [this](const Page& p) {
        // The group starts with the result alone and then gets each non-null input, so pages with
        // one or two inputs add no empty slots.
        const int group = addGroup({}, {p.result});
        for (QLineEdit* box : p.inputs)
            if (box)
                addInputs(group, {box});
        return group;
    };

    Page p = buildPage(SSTab1, QStringLiteral("Cube"), {{"Text21", "Label7"}, {"Text22", "Label8"}, {"Text23", "Label9"}},
                       {QStringLiteral("Length"), QStringLiteral("Height"), QStringLiteral("Width")},
                       "Command5", "Text24", "Picture5", Drawing::Kind::Box);
    // One Page is reused for all six pages, so its widgets go into members before the next
    // buildPage call overwrites it.
    Text21 = p.inputs[0], Text22 = p.inputs[1], Text23 = p.inputs[2], Text24 = p.result;
    connect(p.compute, &QPushButton::clicked, this, [this] { Command5_Click(); });
    cube_ = pageGroup(p);

    p = buildPage(SSTab1, QStringLiteral("Cone"), {{"Text16", "Label11"}, {"Text17", "Label10"}},
                  {QStringLiteral("Height"), QStringLiteral("Radius")}, "Command4", "Text18",
                  "Picture4", Drawing::Kind::ConeHeight);
    Text16 = p.inputs[0], Text17 = p.inputs[1], Text18 = p.result;
    connect(p.compute, &QPushButton::clicked, this, [this] { Command4_Click(); });
    cone_ = pageGroup(p);

    p = buildPage(SSTab1, QStringLiteral("Pyramid"), {{"Text9", "Label12"}, {"Text10", "Label13"}, {"Text11", "Label14"}},
                  {QStringLiteral("Height"), QStringLiteral("Length"), QStringLiteral("Width")},
                  "Command3", "Text12", "Picture3", Drawing::Kind::Pyramid);
    Text9 = p.inputs[0], Text10 = p.inputs[1], Text11 = p.inputs[2], Text12 = p.result;
    connect(p.compute, &QPushButton::clicked, this, [this] { Command3_Click(); });
    pyramid_ = pageGroup(p);

    p = buildPage(SSTab1, QStringLiteral("Cylinder"), {{"Text1", "Label5"}, {"Text2", "Label6"}},
                  {QStringLiteral("Radius"), QStringLiteral("Height")}, "Command1", "Text3",
                  "Picture1", Drawing::Kind::Cylinder);
    Text1 = p.inputs[0], Text2 = p.inputs[1], Text3 = p.result;
    connect(p.compute, &QPushButton::clicked, this, [this] { Command1_Click(); });
    cylinder_ = pageGroup(p);

    p = buildPage(SSTab1, QStringLiteral("Sphere"), {{"Text6", "Label4"}}, {QStringLiteral("Radius")},
                  "Command2", "Text7", "Picture2", Drawing::Kind::Sphere);
    Text6 = p.inputs[0], Text7 = p.result;
    connect(p.compute, &QPushButton::clicked, this, [this] { Command2_Click(); });
    sphere_ = pageGroup(p);

    p = buildPage(SSTab1, QStringLiteral("Hollow Cylinder"), {{"Text28", "Label1"}, {"Text29", "Label2"}, {"Text30", "Label3"}},
                  {QStringLiteral("Height"), QStringLiteral("Diameter"), QStringLiteral("Thickness")},
                  "Command7", "Text33", "Image1", Drawing::Kind::Tube);
    Text28 = p.inputs[0], Text29 = p.inputs[1], Text30 = p.inputs[2], Text33 = p.result;
    connect(p.compute, &QPushButton::clicked, this, [this] { Command7_Click(); });
    tube_ = pageGroup(p);

    // Pages are added in order, so index 5 is the sixth, the hollow cylinder.
    SSTab1->setCurrentIndex(5); // the hollow cylinder

    auto* close = tabsCloseButton(this, "Command6", ui::rect(240, 3240, 1095, 375));
    connect(close, &QPushButton::clicked, this, [this] { Command6_Click(); });
}

void Form8::Command5_Click()
{
    compute(cube_, [this] {
        // The inputs are length, height and width: 2, 3 and 4 give 24.
        showMeasure(Text24, value(Text21) * value(Text22) * value(Text23), 3, {Text21, Text22, Text23});
    });
}

void Form8::Command4_Click()
{
    compute(cone_, [this] {
        const double h = value(Text16);
        const double r = value(Text17);
        // A third of the cylinder with the same base and height: height 3 and radius 2 give 4 *
        // 3.1416 * 3 / 3 = 12.5664.
        showMeasure(Text18, r * r * 3.1416 * h / 3, 3, {Text16, Text17});
    });
}

void Form8::Command3_Click()
{
    compute(pyramid_, [this] {
        const double h = value(Text9);
        const double length = value(Text10);
        const double width = value(Text11);
        // A third of the box with the same base and height: height 3, length 4 and width 6 give 4
        // * 6 * 3 / 3 = 24.
        showMeasure(Text12, length * width * h / 3, 3, {Text9, Text10, Text11});
    });
}

void Form8::Command1_Click()
{
    compute(cylinder_, [this] {
        const double r = value(Text1);
        const double h = value(Text2);
        // Base disc times height: radius 2 and height 3 give 4 * 3.1416 * 3 = 37.6992.
        showMeasure(Text3, r * r * 3.1416 * h, 3, {Text1, Text2});
    });
}

void Form8::Command2_Click()
{
    compute(sphere_, [this] {
        const double r = value(Text6);
        // 12.5664 / 3 is 4 pi / 3: radius 3 gives 27 * 12.5664 / 3 = 113.0976.
        showMeasure(Text7, r * r * r * 12.5664 / 3, 3, {Text6});
    });
}

void Form8::Command7_Click()
{
    compute(tube_, [this] {
        const double height = value(Text28);
        const double diameter = value(Text29);
        const double thickness = value(Text30);
        // pi * (d - t) * t * h equals pi / 4 * (d * d - (d - 2t) * (d - 2t)) * h, with d the outer
        // diameter. Height 10, diameter 4 and thickness 1 give 3 * 1 * 10 * 3.1416 = 94.248. This
        // page passes 2 where every other page passes 3.
        showMeasure(Text33, (diameter - thickness) * thickness * height * 3.1416, 2,
                    {Text28, Text29, Text30});
    });
}

void Form8::Command6_Click()
{
    unload();
}

} // namespace geometry
