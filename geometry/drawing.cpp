/*
 * Paints the pictures of the shapes and solids with their measures marked on them. A Drawing keeps
 * only its kind and an optional background colour. Each paint first sets the file-wide colours
 * Ink, Lit, Face, Shade and Measure from the current appearance, then calls the paint function for
 * its kind. Each shape's function sizes its box with fit(), keeping margins for the measures'
 * names, then draws the faces, the hidden edges and the measures with the shared helpers. The pens
 * and brushes read those colours when they are made, so the helpers may run only after paintEvent
 * has set them.
 */
#include "geometry/drawing.h"

#include "common/ui.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace geometry {

// Translates in the "Shapes" context, so text marked with QT_TRANSLATE_NOOP("Shapes", ...) finds
// its translation; text with no translation comes back as given.
QString shapeText(const char* text)
{
    return QCoreApplication::translate("Shapes", text);
}

// The geometry is fixed at r. Mouse events pass through to the widgets underneath, so the picture
// never takes a click.
Drawing::Drawing(QWidget* parent, const char* name, Kind kind, QRect r, QColor paper)
    : QWidget(parent), kind_(kind), paper_(paper)
{
    setObjectName(QLatin1String(name));
    setGeometry(r);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

// The measures' names the drawings write beside their lines.
QString lengthName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Length")); }
QString widthName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Width")); }
QString heightName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Height")); }
QString baseName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Base")); }
QString radiusName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Radius")); }
QString slantName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Slant")); }
QString thicknessName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Thickness")); }
QString diameterName() { return shapeText(QT_TRANSLATE_NOOP("Shapes", "Diameter")); }

// The light appearance's colours; paintEvent uses these by day and its own darker ones in the
// dark.
const QColor LightInk(0x1A, 0x2E, 0x6E);   // outlines
const QColor LightFace(0xC8, 0xDC, 0xF4);  // lit faces
const QColor LightShade(0x9C, 0xBA, 0xE2); // faces turned away
// The colours as the appearance shows them, taken as each drawing is painted.
QColor Ink, Lit, Face, Shade, Measure; // Lit: the highlight; Measure: measure lines and names

bool dark() { return ui::darkAppearance(); }
// Round caps and joins, 1.6 px wide by default. Like hidden() and measure(), it reads the colour
// at call time, so it picks up the colours of the current paint.
QPen solid(double width = 1.6) { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
QPen hidden() { return QPen(Ink, 1.0, Qt::DashLine); }
QPen measure() { return QPen(Measure, 1.0); }

// A filled triangle whose point is at tip and whose base lies 6 px back toward from, 5 px wide.
// For tip (0,0) and from (10,0): u=(1,0), n=(0,1), giving the corners (0,0), (6,2.5) and (6,-2.5).
void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF l(tip, from);
    const double len = l.length();
    // Equal points give no direction, and dividing by a zero length would follow.
    if (len <= 0)
        return;
    const QPointF u = (from - tip) / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip + u * 6 + n * 2.5 << tip + u * 6 - n * 2.5;
    // save/restore returns the caller's pen and brush after the head is filled without an outline.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Measure);
    p.drawPolygon(head);
    p.restore();
}

// A measure: a thin line with arrows at both ends.
void dimension(QPainter& p, QPointF a, QPointF b)
{
    // Each head points outward, at its own end of the line.
    p.setPen(measure());
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

// A measure's name, centred on a point.
void name(QPainter& p, QPointF at, const QString& text)
{
    // Sets the pen and leaves it set. The baseline is dropped by half the ascent, so the letters
    // sit roughly centred on at, both across and up and down.
    p.setPen(Measure);
    const QFontMetricsF fm(p.font());
    const double w = fm.horizontalAdvance(text);
    p.drawText(QPointF(at.x() - w / 2, at.y() + fm.ascent() / 2 - 1), text);
}

// A measure's name left-aligned at a point (vertically centred on it).
void nameFrom(QPainter& p, QPointF at, const QString& text)
{
    p.setPen(Measure);
    const QFontMetricsF fm(p.font());
    p.drawText(QPointF(at.x(), at.y() + fm.ascent() / 2 - 1), text);
}

// A measure's name written upwards, centred on a point: beside an upright measure.
void nameUp(QPainter& p, QPointF at, const QString& text)
{
    p.save();
    p.setPen(Measure);
    // After translate and rotate(-90), the x axis runs up the screen, so the text reads bottom to
    // top and is centred on at. restore undoes the transform.
    p.translate(at);
    p.rotate(-90);
    const QFontMetricsF fm(p.font());
    p.drawText(QPointF(-fm.horizontalAdvance(text) / 2, fm.ascent() / 2 - 1), text);
    p.restore();
}

// The front (lower) and back (upper) halves of a horizontal ellipse.
void ellipseHalves(QPainter& p, QRectF e, bool backHidden)
{
    // Qt's arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock. A
    // start of 180° with a span of 180° is the lower, front half; 0° to 180° is the upper, back
    // half, dashed when backHidden.
    p.setPen(solid());
    p.drawArc(e, 180 * 16, 180 * 16);
    p.setPen(backHidden ? hidden() : solid());
    p.drawArc(e, 0, 180 * 16);
}

QLinearGradient sideLight(double left, double right)
{
    // Shade at both edges and Face at 45% across, so the brightest strip falls a little left of
    // the middle.
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, Shade);
    g.setColorAt(0.45, Face);
    g.setColorAt(1.0, Shade);
    return g;
}

double textWidth(const QPainter& p, const QString& text)
{
    return QFontMetricsF(p.font()).horizontalAdvance(text);
}

// The largest box of the given width-to-height ratio that leaves the given room around it for
// the measures' names, centred in what remains.
QRectF fit(double w, double h, double aspect, double left, double top, double right, double bottom)
{
    // The room left inside the margins is never taken as less than 10 px. The box first takes the
    // full width; if it is then too tall, it takes the full height instead. For w=200, h=150,
    // aspect 1.3 and margins 8,10,34,30: aw=158, ah=110, bh=121.5>110, so bh=110, bw=143, placed
    // at (15.5,10).
    const double aw = std::max(10.0, w - left - right), ah = std::max(10.0, h - top - bottom);
    double bw = aw, bh = aw / aspect;
    if (bh > ah) {
        bh = ah;
        bw = ah * aspect;
    }
    return QRectF(left + (aw - bw) / 2, top + (ah - bh) / 2, bw, bh);
}

void paintRectangle(QPainter& p, double w, double h)
{
    // The right margin holds the upright width name and the bottom margin holds the length name.
    // The measures are drawn 12 px outside the edges and their names 25 px outside.
    const QRectF r = fit(w, h, 1.3, 8, 10, 34, 30);
    p.setPen(solid());
    p.setBrush(Face);
    p.drawRect(r);
    dimension(p, QPointF(r.left(), r.bottom() + 12), QPointF(r.right(), r.bottom() + 12));
    name(p, QPointF(r.center().x(), r.bottom() + 25), lengthName());
    dimension(p, QPointF(r.right() + 10, r.top()), QPointF(r.right() + 10, r.bottom()));
    nameUp(p, QPointF(r.right() + 22, r.center().y()), widthName());
}

void paintTriangle(QPainter& p, double w, double h)
{
    const QRectF r = fit(w, h, 1.0, 8, 10, 34, 30);
    // The apex sits over 62% of the base, so the foot of the height falls inside the base.
    const QPointF left = r.bottomLeft(), right = r.bottomRight(), apex(r.left() + r.width() * 0.62, r.top());
    p.setPen(solid());
    p.setBrush(Face);
    p.drawPolygon(QPolygonF() << left << right << apex);
    const QPointF foot(apex.x(), left.y());
    p.setPen(hidden());
    p.drawLine(apex, foot);
    p.setPen(solid(1.0));
    p.setBrush(Qt::NoBrush);
    // A 7 px square in the corner right of the foot marks the right angle between the height and
    // the base.
    p.drawRect(QRectF(foot.x(), foot.y() - 7, 7, 7));
    dimension(p, QPointF(right.x() + 10, apex.y()), QPointF(right.x() + 10, foot.y()));
    nameUp(p, QPointF(right.x() + 22, (apex.y() + foot.y()) / 2), heightName());
    dimension(p, QPointF(left.x(), left.y() + 12), QPointF(right.x(), right.y() + 12));
    name(p, QPointF((left.x() + right.x()) / 2, left.y() + 25), baseName());
}

void radius(QPainter& p, QPointF centre, QPointF rim, double labelY)
{
    // A dot at the centre, filled with Measure, and an arrow at the rim only. The name is centred
    // over the line's midpoint at labelY. The brush is left set to Measure.
    p.setPen(measure());
    p.setBrush(Measure);
    p.drawEllipse(centre, 2, 2);
    p.drawLine(centre, rim);
    arrowHead(p, rim, centre);
    name(p, QPointF((centre.x() + rim.x()) / 2, labelY), radiusName());
}

void paintCircle(QPainter& p, double w, double h)
{
    // With an aspect of 1 the box is square, so half its width is the radius.
    const QRectF b = fit(w, h, 1.0, 8, 8, 8, 8);
    const double r = b.width() / 2;
    const QPointF c = b.center();
    // The gradient's centre is moved up and left by r/3, which puts the highlight there.
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, Lit);
    g.setColorAt(1, Face);
    p.setPen(solid());
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    // The name sits 9 px above the radius line.
    radius(p, c, QPointF(c.x() + r, c.y()), c.y() - 9);
}

void paintSphere(QPainter& p, double w, double h)
{
    const QRectF b = fit(w, h, 1.0, 8, 8, 8, 8);
    const double r = b.width() / 2;
    const QPointF c = b.center();
    QRadialGradient g(c - QPointF(r / 2.5, r / 2.5), r * 1.5);
    g.setColorAt(0, Lit);
    g.setColorAt(0.6, Face);
    g.setColorAt(1, Shade);
    p.setPen(solid());
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    // The equator is an ellipse 0.56 r high, with its back half dashed.
    ellipseHalves(p, QRectF(c.x() - r, c.y() - r * 0.28, 2 * r, r * 0.56), true);
    radius(p, c, QPointF(c.x() + r, c.y()), c.y() - 9);
}

void paintCone(QPainter& p, double w, double h, bool slant)
{
    const QString side = slant ? slantName() : heightName();
    // The radius is named below the base, clear of the back edge's dashes and the front rim.
    const double nameHeight = QFontMetricsF(p.font()).height();
    // A slant measure has its name left-aligned beside it, so the right margin is that name's
    // width plus 24. The upright height name needs a fixed 38. The bottom margin holds the radius
    // name below the base.
    const QRectF b = fit(w, h, 0.8, 8, 10, slant ? textWidth(p, side) + 24 : 38, nameHeight + 6);
    // The base ellipse is 0.3 times as tall as it is wide. Its centre is raised by ry, so the
    // front rim stays inside the box.
    const double rx = b.width() / 2, ry = rx * 0.3;
    const QPointF base(b.center().x(), b.bottom() - ry), apex(b.center().x(), b.top());
    QPainterPath body;
    body.moveTo(apex);
    body.lineTo(base.x() - rx, base.y());
    // From the left end of the base, the arc goes 180° to 360°, along the front rim to the right
    // end. closeSubpath then returns straight to the apex.
    body.arcTo(QRectF(base.x() - rx, base.y() - ry, 2 * rx, 2 * ry), 180, 180);
    body.closeSubpath();
    p.setPen(solid());
    p.setBrush(sideLight(base.x() - rx, base.x() + rx));
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    ellipseHalves(p, QRectF(base.x() - rx, base.y() - ry, 2 * rx, 2 * ry), true);
    // The name goes half a line plus 3 px below the front rim.
    radius(p, base, QPointF(base.x() + rx, base.y()), base.y() + ry + nameHeight / 2 + 3);
    if (slant) {
        // The slant measure runs parallel to the right side, 8 px out from it.
        const QPointF a = apex + QPointF(8, 0), e = QPointF(base.x() + rx + 8, base.y());
        dimension(p, a, e);
        nameFrom(p, (a + e) / 2 + QPointF(8, 0), side);
    } else {
        p.setPen(hidden());
        p.drawLine(apex, base);
        const QPointF a(base.x() + rx + 12, apex.y()), e(base.x() + rx + 12, base.y());
        dimension(p, a, e);
        nameUp(p, (a + e) / 2 + QPointF(12, 0), side);
    }
}

// The side of an upright cylinder: its two walls and the front half of its bottom rim.
QPainterPath cylinderSide(double cx, double rx, double ry, double top, double bottom)
{
    // Starts at the top left, goes down the left wall, along the front of the bottom rim and up
    // the right wall. The closing line across the top is straight, so callers cover it with the
    // top ellipse.
    QPainterPath body;
    body.moveTo(cx - rx, top);
    body.lineTo(cx - rx, bottom);
    body.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(cx + rx, top);
    body.closeSubpath();
    return body;
}

void paintCylinder(QPainter& p, double w, double h)
{
    // The top margin of 20 holds the radius name above the top face.
    const QRectF b = fit(w, h, 0.75, 8, 20, 38, 8);
    const double rx = b.width() / 2, ry = rx * 0.3;
    const double cx = b.center().x(), top = b.top() + ry, bottom = b.bottom() - ry;
    const QPainterPath body = cylinderSide(cx, rx, ry, top, bottom);
    p.setPen(solid());
    p.setBrush(sideLight(cx - rx, cx + rx));
    p.drawPath(body);
    p.setBrush(Face);
    // The top is drawn after the side so that it covers the side's straight closing edge.
    p.drawEllipse(QRectF(cx - rx, top - ry, 2 * rx, 2 * ry));
    p.setBrush(Qt::NoBrush);
    ellipseHalves(p, QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), true);
    radius(p, QPointF(cx, top), QPointF(cx + rx, top), top - ry - 9);
    const QPointF a(cx + rx + 12, top), e(cx + rx + 12, bottom);
    dimension(p, a, e);
    nameUp(p, (a + e) / 2 + QPointF(12, 0), heightName());
}

void paintBox(QPainter& p, double w, double h)
{
    // The height name is written left of the front face and the width name to the right, so the
    // side margins are those names' widths plus room.
    const QRectF b = fit(w, h, 1.25, textWidth(p, heightName()) + 16, 8,
                         textWidth(p, widthName()) + 8, 30);
    // The front face fills the lower left 72% of the box, and d carries each corner to the back.
    const QRectF front(b.left(), b.top() + b.height() * 0.28, b.width() * 0.72, b.height() * 0.72);
    const QPointF d(b.width() * 0.28, -b.height() * 0.28); // the depth, receding up and right
    QPolygonF top, side;
    top << front.topLeft() << front.topLeft() + d << front.topRight() + d << front.topRight();
    side << front.topRight() << front.topRight() + d << front.bottomRight() + d << front.bottomRight();
    // The three hidden back edges are drawn first, so the filled faces cover them wherever they
    // overlap.
    p.setPen(hidden());
    p.drawLine(front.bottomLeft(), front.bottomLeft() + d);
    p.drawLine(front.bottomLeft() + d, front.bottomRight() + d);
    p.drawLine(front.bottomLeft() + d, front.topLeft() + d);
    p.setPen(solid());
    p.setBrush(Face);
    p.drawRect(front);
    p.setBrush(dark() ? Face.lighter(125) : QColor(0xE4, 0xEE, 0xFA));
    p.drawPolygon(top);
    p.setBrush(Shade);
    p.drawPolygon(side);
    dimension(p, QPointF(front.left(), front.bottom() + 12), QPointF(front.right(), front.bottom() + 12));
    name(p, QPointF(front.center().x(), front.bottom() + 25), lengthName());
    dimension(p, QPointF(front.left() - 8, front.top()), QPointF(front.left() - 8, front.bottom()));
    p.setPen(Measure);
    // Right-aligned in a strip that ends 12 px left of the front face, so a long name grows
    // leftward, into the margin fit() left for it.
    p.drawText(QRectF(0, front.center().y() - 10, front.left() - 12, 20), Qt::AlignRight | Qt::AlignVCenter,
               heightName());
    // The depth measure starts 8 px right of and 4 px below the front's lower right corner and
    // runs 0.9 of the depth.
    const QPointF s = front.bottomRight() + QPointF(8, 4);
    dimension(p, s, s + d * 0.9);
    nameFrom(p, s + d / 2 + QPointF(4, 8), widthName());
}

void paintPyramid(QPainter& p, double w, double h)
{
    const QRectF b = fit(w, h, 1.15, textWidth(p, heightName()) + 16, 8,
                         textWidth(p, widthName()) + 8, 30);
    const QPointF d(b.width() * 0.3, -b.height() * 0.2);
    const QPointF fl(b.left(), b.bottom()), fr(b.left() + b.width() * 0.7, b.bottom());
    const QPointF bl = fl + d, br = fr + d;
    // The midpoint of the diagonal fl–br is the middle of the base, and the apex stands above it
    // at the box's top.
    const QPointF centre = (fl + br) / 2;
    const QPointF apex(centre.x(), b.top());
    p.setPen(hidden());
    p.drawLine(fl, bl);
    p.drawLine(bl, br);
    p.drawLine(bl, apex);
    p.setPen(solid());
    p.setBrush(Face);
    p.drawPolygon(QPolygonF() << fl << fr << apex);
    p.setBrush(Shade);
    p.drawPolygon(QPolygonF() << fr << br << apex);
    p.setPen(hidden());
    // The height runs dashed from the apex to the base's middle, with a 6 px tick marking its
    // foot.
    p.drawLine(apex, centre);
    p.setPen(solid(1.0));
    p.drawLine(centre + QPointF(-3, 0), centre + QPointF(3, 0));
    dimension(p, QPointF(fl.x(), fl.y() + 12), QPointF(fr.x(), fr.y() + 12));
    name(p, QPointF((fl.x() + fr.x()) / 2, fl.y() + 25), lengthName());
    const QPointF s = fr + QPointF(8, 6);
    dimension(p, s, s + d * 0.9);
    nameFrom(p, s + d / 2 + QPointF(4, 8), widthName());
    // The height measure runs left of the box, from the apex's height down to the base's middle.
    const QPointF a(b.left() - 8, apex.y()), e(b.left() - 8, centre.y());
    dimension(p, a, e);
    p.setPen(Measure);
    p.drawText(QRectF(0, (a.y() + e.y()) / 2 - 10, a.x() - 4, 20), Qt::AlignRight | Qt::AlignVCenter,
               heightName());
}

void paintTube(QPainter& p, double w, double h)
{
    // The top margin of 24 holds the diameter name above the tube, and the right margin holds the
    // thickness name.
    const QRectF b = fit(w, h, 0.7, 8, 24, textWidth(p, thicknessName()) + 10, 8);
    const double rx = b.width() / 2, ry = rx * 0.32, wall = rx * 0.28;
    const double cx = b.center().x(), top = b.top() + ry, bottom = b.bottom() - ry;
    const QRectF outer(cx - rx, top - ry, 2 * rx, 2 * ry);
    // The vertical inset is the wall scaled by ry/rx, so the inner ellipse keeps the outer one's
    // shape. For rx=50, ry=16 and wall=14 it is 4.48 px.
    const QRectF inner = outer.adjusted(wall, wall * ry / rx, -wall, -wall * ry / rx);
    const QPainterPath body = cylinderSide(cx, rx, ry, top, bottom);
    p.setPen(solid());
    p.setBrush(sideLight(cx - rx, cx + rx));
    p.drawPath(body);
    // With a path's default odd-even fill, two nested ellipses fill only the ring between them.
    QPainterPath ring;
    ring.addEllipse(outer);
    ring.addEllipse(inner);
    p.setBrush(Face);
    p.drawPath(ring);
    p.setBrush(dark() ? Shade.darker(150) : QColor(0x50, 0x6A, 0x9A));
    p.drawEllipse(inner);
    p.setBrush(Qt::NoBrush);
    ellipseHalves(p, QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), true);
    // The outer diameter above the top, the wall at the right of the ring, the height beside.
    dimension(p, QPointF(outer.left(), outer.top() - 8), QPointF(outer.right(), outer.top() - 8));
    name(p, QPointF(cx, outer.top() - 19), diameterName());
    // wallMid is the middle of the wall, on the right of the ring's centre line. The leader runs
    // from it down and to the right, with its arrow at the wall.
    const QPointF wallMid(outer.right() - wall / 2, top);
    const QPointF lead = wallMid + QPointF(wall + 10, ry + 10);
    p.setPen(measure());
    p.drawLine(wallMid, lead);
    arrowHead(p, wallMid, lead);
    nameFrom(p, lead + QPointF(3, 2), thicknessName());
    // The height measure starts 26 px below the top's lower edge, clear of the thickness leader
    // and its name.
    const QPointF a(cx + rx + 12, top + ry + 26), e(cx + rx + 12, bottom);
    dimension(p, a, e);
    nameFrom(p, (a + e) / 2 + QPointF(5, 0), heightName());
}

} // namespace

void Drawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    Ink = ui::ink(LightInk);
    // In the dark the faces are lit dimly, the highlight and the turned faces as by day.
    Lit = dark() ? QColor(0x5C, 0x78, 0xA8) : QColor(Qt::white);
    Face = dark() ? QColor(0x34, 0x4C, 0x78) : LightFace;
    Shade = dark() ? QColor(0x24, 0x36, 0x5A) : LightShade;
    Measure = ui::ink(ui::bgr(ui::colour::darkRed));
    // The default QColor() is invalid, so without a paper colour the background is left unpainted.
    if (paper_.isValid())
        p.fillRect(rect(), ui::paper(paper_));
    // The font is set before any paint function runs, because fit()'s margins come from text
    // widths in this font.
    p.setFont(ui::font(QStringLiteral("Arial"), 8.25, true));
    const double w = width(), h = height();
    switch (kind_) {
    case Kind::Rectangle: paintRectangle(p, w, h); break;
    case Kind::Triangle: paintTriangle(p, w, h); break;
    case Kind::Circle: paintCircle(p, w, h); break;
    case Kind::ConeSlant: paintCone(p, w, h, true); break;
    case Kind::ConeHeight: paintCone(p, w, h, false); break;
    case Kind::Sphere: paintSphere(p, w, h); break;
    case Kind::Cylinder: paintCylinder(p, w, h); break;
    case Kind::Box: paintBox(p, w, h); break;
    case Kind::Pyramid: paintPyramid(p, w, h); break;
    case Kind::Tube: paintTube(p, w, h); break;
    case Kind::Outline:
        p.setPen(QPen(ui::ink(Qt::black), 2));
        // The 1 px inset keeps the whole of the 2 px pen inside the widget.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        break;
    case Kind::Round: {
        // The smaller side less 2 px, centred both ways.
        const double d = std::min(w, h) - 2;
        p.setPen(QPen(ui::ink(Qt::black), 2));
        p.drawEllipse(QRectF((w - d) / 2, (h - d) / 2, d, d));
        break;
    }
    }
}

} // namespace geometry
