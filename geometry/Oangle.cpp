#include "geometry/Oangle.h"

#include "common/ui.h"

namespace geometry {

namespace {
QRadioButton* flag(QWidget* parent, const char* name, QRect r)
{
    QRadioButton* o = ui::option(parent, name, QStringLiteral("Obtuse?"), r,
                                 ui::font(QStringLiteral("MS Sans Serif"), 8.25, true),
                                 ui::bgr(0x00400000));
    ui::setBackground(o, ui::bgr(0x00C0B5B1));
    ui::setForeground(o, ui::bgr(0x00400000));
    return o;
}

// Turns an option off even when it is the checked one of its group.
void setOff(QRadioButton* o)
{
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
}
} // namespace

Oangle::Oangle()
    : TriangleWindow(QStringLiteral("Oangle"), QStringLiteral("Obtuse Triangles"), 4740, 3675)
{
    setLoadPlacement(2400, 610);

    ui::frame(this, "Label9", ui::rect(120, 120, 4455, 3015));
    addInstruction("Label8", QStringLiteral("Enter 3 variables."), ui::rect(240, 240, 2175, 285));
    addWarning("Label7", ui::rect(360, 600, 1575, 735));

    // The apex stands right of the lower right corner: the drawing is obtuse there.
    addSide("Line1", 1440, 2520, 3240, 720, 2); // left side
    addSide("Line2", 3240, 720, 2760, 2520, 2); // right side
    addSide("Line3", 1440, 2520, 2760, 2520, 2); // base

    addBox("Text1", 3000, 320, 735, QStringLiteral("Angle A"));
    addBox("Text2", 3000, 2520, 735, QStringLiteral("Angle B"));
    addBox("Text3", 600, 2520, 735, QStringLiteral("Angle C"));
    addBox("Text4", 1560, 1320, 735, QStringLiteral("Side b"));
    addBox("Text5", 1800, 2640, 735, QStringLiteral("Side a"));
    addBox("Text6", 3240, 1680, 735, QStringLiteral("Side c"));

    addNumber("Label1", QStringLiteral("1"), 2820, 335);
    addNumber("Label5", QStringLiteral("2"), 3780, 2535);
    addNumber("Label3", QStringLiteral("3"), 420, 2535);
    addNumber("Label2", QStringLiteral("4"), 1380, 1335);
    addNumber("Label4", QStringLiteral("5"), 2580, 2655);
    addNumber("Label6", QStringLiteral("6"), 4020, 1695);

    // The flags: only the one of B is on at start, and it stands below the window's bottom edge.
    Option1 = flag(this, "Option1", ui::rect(3480, 720, 855, 255));
    Option1->hide();
    Option3 = flag(this, "Option3", ui::rect(3360, 4080, 855, 255));
    Option3->setChecked(true);
    Option2 = flag(this, "Option2", ui::rect(240, 2880, 855, 255));
    Option2->hide();

    addButtons(3210, 240, 1620);
}

void Oangle::Command1_Click()
{
    findTriangle(triangle::generalTable(),
                 {Option1->isChecked(), Option3->isChecked(), Option2->isChecked()});
}

void Oangle::Command2_Click()
{
    clearBoxes();
    setOff(Option1);
    setOff(Option2);
    setOff(Option3);
}

} // namespace geometry
