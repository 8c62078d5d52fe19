/*
 * Builds the obtuse triangles window on TriangleWindow: a frame, an instruction and a warning,
 * three lines that draw the triangle, six boxes for the angles and sides numbered 1 to 6, three
 * "Obtuse?" flags and the buttons. find solves with the general table and passes the three flags'
 * states in the order A, B, C. clear empties the boxes and turns off all three flags, B included,
 * although B starts on.
 */
#include "geometry/obtuse_triangle_window.h"

#include "common/ui.h"

using namespace calc;

namespace geometry {

namespace {
// A radio option in a bold font with navy text and a background of its own.
QRadioButton* obtuseFlag(QWidget* parent, const char* name, const QString& caption, QRect r)
{
    QRadioButton* o = ui::option(parent, name, caption, r,
                                 ui::font(QStringLiteral("MS Sans Serif"), 8.25, true),
                                 ui::bgr(ui::colour::navy));
    ui::setBackground(o, ui::bgr(0x00C0B5B1));
    ui::setForeground(o, ui::bgr(ui::colour::navy));
    return o;
}
} // namespace

ObtuseTriangleWindow::ObtuseTriangleWindow() : TriangleWindow(4740, 3675)
{
    setLoadPlacement(2400, 610);

    ui::frame(this, "Label9", ui::rect(120, 120, 4455, 3015));
    addInstruction("Label8", tr("Enter 3 variables."), ui::rect(240, 240, 2175, 285));
    addWarning("Label7", ui::rect(360, 600, 1575, 735));

    // The apex stands right of the lower right corner: the drawing is obtuse there.
    addSide("Line1", 1440, 2520, 3240, 720, 2); // left side
    addSide("Line2", 3240, 720, 2760, 2520, 2); // right side
    addSide("Line3", 1440, 2520, 2760, 2520, 2); // base

    addBox("Text1", 3000, 320, 735, tr("Angle A"));
    addBox("Text2", 3000, 2520, 735, tr("Angle B"));
    addBox("Text3", 600, 2520, 735, tr("Angle C"));
    addBox("Text4", 1560, 1320, 735, tr("Side b"));
    addBox("Text5", 1800, 2640, 735, tr("Side a"));
    addBox("Text6", 3240, 1680, 735, tr("Side c"));

    // The labels' object names do not follow the numbers they show; Label5 shows 2, for example.
    addNumber("Label1", QStringLiteral("1"), 2820, 335);
    addNumber("Label5", QStringLiteral("2"), 3780, 2535);
    addNumber("Label3", QStringLiteral("3"), 420, 2535);
    addNumber("Label2", QStringLiteral("4"), 1380, 1335);
    addNumber("Label4", QStringLiteral("5"), 2580, 2655);
    addNumber("Label6", QStringLiteral("6"), 4020, 1695);

    const QString obtuse = tr("Obtuse?");
    // The flags: only the one of B is on at start, and it stands below the window's bottom edge.
    obtuseA_ = obtuseFlag(this, "Option1", obtuse, ui::rect(3480, 720, 855, 255));
    obtuseA_->hide();
    // Radio buttons with the same parent are mutually exclusive by default in Qt, so at most one
    // flag is on at a time.
    obtuseB_ = obtuseFlag(this, "Option3", obtuse, ui::rect(3360, 4080, 855, 255));
    obtuseB_->setChecked(true);
    obtuseC_ = obtuseFlag(this, "Option2", obtuse, ui::rect(240, 2880, 855, 255));
    obtuseC_->hide();

    addButtons(3210, 240, 1620);
}

void ObtuseTriangleWindow::find()
{
    findTriangle(triangle::generalTable(),
                 {obtuseA_->isChecked(), obtuseB_->isChecked(), obtuseC_->isChecked()});
}

void ObtuseTriangleWindow::clear()
{
    clearBoxes();
    ui::uncheckAll({obtuseA_, obtuseB_, obtuseC_});
}

} // namespace geometry
