/*
 * Builds a tabbed window with six pages, each computing one shape's area: rectangle, triangle,
 * circle, cone surface, sphere surface and cylinder surface. Each page gets input boxes with
 * captions, a compute button, a result box and a drawing. Its inputs and result are registered as
 * a group whose id is kept in a member. Each compute handler passes compute its page's group and a
 * lambda that reads the inputs, applies the formula and hands the area to showMeasure. The order
 * in which pages are added fixes the tab indices, so the circle shown at start is index 2.
 */
#include "geometry/Form6.h"

#include "common/ui.h"
#include "geometry/drawing.h"
#include "geometry/shapetabs.h"

namespace geometry {

namespace {
// Page layout, in twips: the inputs in a column at the left, their captions beside them, the
// result right of the captions or below the button, the drawing at the right.
constexpr int InputLeft = 240, CaptionLeft = 1560, RightResultLeft = 2520;
// Row1 and Row2 are the tops of the first and second input; the button and any right-hand result
// sit lower, at 1320.
constexpr int Row1 = 240, Row2 = 720;
constexpr int BoxW = 1215, BoxH = 375;
// Pages whose result sits at RightResultLeft (2520 to 3735) use the narrow drawing starting at
// 3780, clear of it; the others use the wide one from 2760, right of the captions, which end at
// 2460.
const QRect wideDrawing = ui::rect(2760, 120, 2925, 2640);
const QRect narrowDrawing = ui::rect(3780, 120, 1905, 2640);
} // namespace

Form6::Form6() : MeasureWindow(QStringLiteral("Form6"), QStringLiteral("Area"), 6195, 3720)
{
    setBackground(Background::Grey);
    setLoadPlacement(2400);

    // The tab control ends a little above the bottom edge, so that its frame shows all round.
    SSTab1 = shapeTabs(this, "SSTab1", ui::rect(240, 120, 5805, 3480));

    // page is reused for every tab: each addPage call returns the new page, and the widgets that
    // follow are placed on it.
    QWidget* page = addPage(SSTab1, QStringLiteral("Rectangle"));
    Text1 = measureBox(page, "Text1", ui::rect(InputLeft, Row1, BoxW, BoxH));
    measureCaption(page, "Label6", QStringLiteral("Length"), ui::rect(CaptionLeft, Row1, 900, BoxH), Text1);
    Text2 = measureBox(page, "Text2", ui::rect(InputLeft, Row2, BoxW, BoxH));
    measureCaption(page, "Label7", QStringLiteral("Width"), ui::rect(CaptionLeft, Row2, 900, BoxH), Text2);
    auto* b = computeButton(page, "Command1", ui::rect(InputLeft, 1320, BoxW, BoxH));
    connect(b, &QPushButton::clicked, this, [this] { Command1_Click(); });
    Text3 = resultBox(page, "Text3", ui::rect(RightResultLeft, 1320, BoxW, BoxH));
    new Drawing(page, "Picture1", Drawing::Kind::Rectangle, narrowDrawing);
    rectangle_ = addGroup({Text1, Text2}, {Text3});

    page = addPage(SSTab1, QStringLiteral("Triangle"));
    Text4 = measureBox(page, "Text4", ui::rect(InputLeft, Row1, BoxW, BoxH));
    measureCaption(page, "Label8", QStringLiteral("Height"), ui::rect(CaptionLeft, Row1, 900, BoxH), Text4);
    Text5 = measureBox(page, "Text5", ui::rect(InputLeft, Row2, BoxW, BoxH));
    measureCaption(page, "Label9", QStringLiteral("Base"), ui::rect(CaptionLeft, Row2, 900, BoxH), Text5);
    b = computeButton(page, "Command2", ui::rect(InputLeft, 1320, BoxW, BoxH));
    connect(b, &QPushButton::clicked, this, [this] { Command2_Click(); });
    Text6 = resultBox(page, "Text6", ui::rect(RightResultLeft, 1320, BoxW, BoxH));
    new Drawing(page, "Picture2", Drawing::Kind::Triangle, narrowDrawing);
    triangle_ = addGroup({Text4, Text5}, {Text6});

    page = addPage(SSTab1, QStringLiteral("Circle"));
    Text19 = measureBox(page, "Text19", ui::rect(InputLeft, Row1, BoxW, BoxH));
    measureCaption(page, "Label10", QStringLiteral("Radius"), ui::rect(CaptionLeft, Row1, 900, BoxH), Text19);
    b = computeButton(page, "Command5", ui::rect(InputLeft, Row2, BoxW, BoxH));
    connect(b, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // With a single input the button moves up to Row2, and the result goes under it at InputLeft
    // instead of to the right.
    Text20 = resultBox(page, "Text20", ui::rect(InputLeft, 1320, BoxW, BoxH));
    new Drawing(page, "Picture5", Drawing::Kind::Circle, wideDrawing);
    circle_ = addGroup({Text19}, {Text20});

    page = addPage(SSTab1, QStringLiteral("Cone"));
    Text21 = measureBox(page, "Text21", ui::rect(InputLeft, Row1, BoxW, BoxH));
    measureCaption(page, "Label5", QStringLiteral("Slant"), ui::rect(CaptionLeft, Row1, 900, BoxH), Text21);
    Text23 = measureBox(page, "Text23", ui::rect(InputLeft, Row2, BoxW, BoxH));
    measureCaption(page, "Label4", QStringLiteral("Radius"), ui::rect(CaptionLeft, Row2, 900, BoxH), Text23);
    b = computeButton(page, "Command6", ui::rect(InputLeft, 1320, BoxW, BoxH));
    connect(b, &QPushButton::clicked, this, [this] { Command6_Click(); });
    Text24 = resultBox(page, "Text24", ui::rect(InputLeft, 1920, BoxW, BoxH));
    new Drawing(page, "Picture6", Drawing::Kind::ConeSlant, wideDrawing);
    cone_ = addGroup({Text21, Text23}, {Text24});

    page = addPage(SSTab1, QStringLiteral("Sphere"));
    Text11 = measureBox(page, "Text11", ui::rect(InputLeft, Row1, BoxW, BoxH));
    measureCaption(page, "Label3", QStringLiteral("Radius"), ui::rect(CaptionLeft, Row1, 900, BoxH), Text11);
    b = computeButton(page, "Command3", ui::rect(InputLeft, Row2, BoxW, BoxH));
    connect(b, &QPushButton::clicked, this, [this] { Command3_Click(); });
    Text13 = resultBox(page, "Text13", ui::rect(InputLeft, 1320, BoxW, BoxH));
    new Drawing(page, "Picture3", Drawing::Kind::Sphere, wideDrawing);
    sphere_ = addGroup({Text11}, {Text13});

    page = addPage(SSTab1, QStringLiteral("Cylinder"));
    // Only the cylinder's boxes pass false as measureBox's last argument; every other page takes
    // its default.
    Text14 = measureBox(page, "Text14", ui::rect(InputLeft, Row1, BoxW, BoxH), false);
    measureCaption(page, "Label1", QStringLiteral("Radius"), ui::rect(CaptionLeft, Row1, 900, BoxH), Text14);
    Text15 = measureBox(page, "Text15", ui::rect(InputLeft, Row2, BoxW, BoxH), false);
    measureCaption(page, "Label2", QStringLiteral("Height"), ui::rect(CaptionLeft, Row2, 900, BoxH), Text15);
    b = computeButton(page, "Command4", ui::rect(InputLeft, 1320, BoxW, BoxH));
    connect(b, &QPushButton::clicked, this, [this] { Command4_Click(); });
    Text16 = resultBox(page, "Text16", ui::rect(RightResultLeft, 1320, BoxW, BoxH));
    new Drawing(page, "Picture4", Drawing::Kind::Cylinder, narrowDrawing);
    cylinder_ = addGroup({Text14, Text15}, {Text16});

    // Pages are added in order, so index 2 is the third one added.
    SSTab1->setCurrentIndex(2); // the circle

    auto* close = tabsCloseButton(this, "Command7", ui::rect(600, 3120, 1215, 375));
    connect(close, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

void Form6::Command1_Click()
{
    compute(rectangle_, [this] {
        showMeasure(Text3, value(Text1) * value(Text2), 3, {Text1, Text2});
    });
}

void Form6::Command2_Click()
{
    compute(triangle_, [this] {
        // The triangle's area is half of height times base: height 4 and base 6 give 4 * 6 * 0.5 =
        // 12.
        showMeasure(Text6, value(Text4) * value(Text5) * 0.5, 3, {Text4, Text5});
    });
}

void Form6::Command5_Click()
{
    compute(circle_, [this] {
        const double r = value(Text19);
        // 3.1416 is pi to four places, so radius 2 gives 2 * 2 * 3.1416 = 12.5664.
        showMeasure(Text20, r * r * 3.1416, 3, {Text19});
    });
}

void Form6::Command6_Click()
{
    compute(cone_, [this] {
        const double s = value(Text21);
        const double r = value(Text23);
        // The cone's surface is its base disc plus its slanted side: radius 2 and slant 5 give
        // 12.5664 + 31.416 = 43.9824.
        showMeasure(Text24, r * r * 3.1416 + 3.1416 * r * s, 3, {Text21, Text23});
    });
}

void Form6::Command3_Click()
{
    compute(sphere_, [this] {
        const double r = value(Text11);
        // 12.5664 is 4 * 3.1416, so this is the sphere's surface: radius 2 gives 4 * 12.5664 =
        // 50.2656.
        showMeasure(Text13, r * r * 12.5664, 3, {Text11});
    });
}

void Form6::Command4_Click()
{
    compute(cylinder_, [this] {
        const double r = value(Text14);
        const double h = value(Text15);
        // 6.2832 is 2 * 3.1416: the side 2 pi r h plus both end discs, r * r * 2 pi. Radius 1 and
        // height 2 give 12.5664 + 6.2832 = 18.8496.
        showMeasure(Text16, 6.2832 * r * h + r * r * 6.2832, 3, {Text14, Text15});
    });
}

void Form6::Command7_Click()
{
    unload();
}

} // namespace geometry
