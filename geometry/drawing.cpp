#include "geometry/drawing.h"

#include "common/ui.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace geometry {

Drawing::Drawing(QWidget* parent, const char* name, Kind kind, QRect r, QColor paper)
    : QWidget(parent), kind_(kind), paper_(paper)
{
    setObjectName(QLatin1String(name));
    setGeometry(r);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

namespace {

const QColor Ink(0x1A, 0x2E, 0x6E);      // outlines
const QColor Face(0xC8, 0xDC, 0xF4);     // lit faces
const QColor Shade(0x9C, 0xBA, 0xE2);    // faces turned away
const QColor Measure(0x80, 0x00, 0x00);  // measure lines and their names

QPen solid(double width = 1.6) { return QPen(Ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
QPen hidden() { return QPen(Ink, 1.0, Qt::DashLine); }
QPen measure() { return QPen(Measure, 1.0); }

void arrowHead(QPainter& p, QPointF tip, QPointF from)
{
    const QLineF l(tip, from);
    const double len = l.length();
    if (len <= 0)
        return;
    const QPointF u = (from - tip) / len;
    const QPointF n(-u.y(), u.x());
    QPolygonF head;
    head << tip << tip + u * 6 + n * 2.5 << tip + u * 6 - n * 2.5;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(Measure);
    p.drawPolygon(head);
    p.restore();
}

// A measure: a thin line with arrows at both ends.
void dimension(QPainter& p, QPointF a, QPointF b)
{
    p.setPen(measure());
    p.drawLine(a, b);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

// A measure's name, centred on a point.
void name(QPainter& p, QPointF at, const QString& text)
{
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

// The front (lower) and back (upper) halves of a horizontal ellipse.
void ellipseHalves(QPainter& p, QRectF e, bool backHidden)
{
    p.setPen(solid());
    p.drawArc(e, 180 * 16, 180 * 16);
    p.setPen(backHidden ? hidden() : solid());
    p.drawArc(e, 0, 180 * 16);
}

QLinearGradient sideLight(double left, double right)
{
    QLinearGradient g(left, 0, right, 0);
    g.setColorAt(0.0, Shade);
    g.setColorAt(0.45, Face);
    g.setColorAt(1.0, Shade);
    return g;
}

void paintRectangle(QPainter& p, double w, double h)
{
    const QRectF r(w * 0.12, h * 0.18, w * 0.58, h * 0.5);
    p.setPen(solid());
    p.setBrush(Face);
    p.drawRect(r);
    dimension(p, QPointF(r.left(), r.bottom() + 12), QPointF(r.right(), r.bottom() + 12));
    name(p, QPointF(r.center().x(), r.bottom() + 26), QStringLiteral("Length"));
    dimension(p, QPointF(r.right() + 10, r.top()), QPointF(r.right() + 10, r.bottom()));
    nameFrom(p, QPointF(r.right() + 15, r.center().y()), QStringLiteral("Width"));
}

void paintTriangle(QPainter& p, double w, double h)
{
    const QPointF left(w * 0.08, h * 0.72), right(w * 0.72, h * 0.72), apex(w * 0.5, h * 0.14);
    p.setPen(solid());
    p.setBrush(Face);
    p.drawPolygon(QPolygonF() << left << right << apex);
    const QPointF foot(apex.x(), left.y());
    p.setPen(hidden());
    p.drawLine(apex, foot);
    p.setPen(solid(1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(foot.x(), foot.y() - 7, 7, 7));
    dimension(p, QPointF(right.x() + 10, apex.y()), QPointF(right.x() + 10, foot.y()));
    nameFrom(p, QPointF(right.x() + 15, (apex.y() + foot.y()) / 2), QStringLiteral("Height"));
    dimension(p, QPointF(left.x(), left.y() + 12), QPointF(right.x(), right.y() + 12));
    name(p, QPointF((left.x() + right.x()) / 2, left.y() + 26), QStringLiteral("Base"));
}

void radius(QPainter& p, QPointF centre, QPointF rim, const QString& text = QStringLiteral("Radius"))
{
    p.setPen(measure());
    p.setBrush(Measure);
    p.drawEllipse(centre, 2, 2);
    p.drawLine(centre, rim);
    arrowHead(p, rim, centre);
    name(p, QPointF((centre.x() + rim.x()) / 2, centre.y() - 9), text);
}

void paintCircle(QPainter& p, double w, double h)
{
    const double r = std::min(w, h) * 0.36;
    const QPointF c(w * 0.45, h * 0.48);
    QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, Face);
    p.setPen(solid());
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    radius(p, c, QPointF(c.x() + r, c.y()));
}

void paintSphere(QPainter& p, double w, double h)
{
    const double r = std::min(w, h) * 0.38;
    const QPointF c(w * 0.45, h * 0.48);
    QRadialGradient g(c - QPointF(r / 2.5, r / 2.5), r * 1.5);
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.6, Face);
    g.setColorAt(1, Shade);
    p.setPen(solid());
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    ellipseHalves(p, QRectF(c.x() - r, c.y() - r * 0.28, 2 * r, r * 0.56), true);
    radius(p, c, QPointF(c.x() + r, c.y()));
}

void paintCone(QPainter& p, double w, double h, bool slant)
{
    const double rx = w * 0.3, ry = rx * 0.3;
    const QPointF base(w * 0.42, h * 0.74), apex(w * 0.42, h * 0.1);
    QPainterPath body;
    body.moveTo(apex);
    body.lineTo(base.x() - rx, base.y());
    body.arcTo(QRectF(base.x() - rx, base.y() - ry, 2 * rx, 2 * ry), 180, 180);
    body.closeSubpath();
    p.setPen(solid());
    p.setBrush(sideLight(base.x() - rx, base.x() + rx));
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    ellipseHalves(p, QRectF(base.x() - rx, base.y() - ry, 2 * rx, 2 * ry), true);
    radius(p, base, QPointF(base.x() + rx, base.y()));
    if (slant) {
        const QPointF a = apex + QPointF(8, 0), b = QPointF(base.x() + rx + 8, base.y());
        dimension(p, a, b);
        nameFrom(p, (a + b) / 2 + QPointF(8, 0), QStringLiteral("Slant"));
    } else {
        p.setPen(hidden());
        p.drawLine(apex, base);
        const QPointF a(base.x() + rx + 12, apex.y()), b(base.x() + rx + 12, base.y());
        dimension(p, a, b);
        nameFrom(p, (a + b) / 2 + QPointF(5, 0), QStringLiteral("Height"));
    }
}

void paintCylinder(QPainter& p, double w, double h)
{
    const double rx = w * 0.28, ry = rx * 0.3;
    const double cx = w * 0.4, top = h * 0.18, bottom = h * 0.74;
    QPainterPath body;
    body.moveTo(cx - rx, top);
    body.lineTo(cx - rx, bottom);
    body.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(cx + rx, top);
    body.closeSubpath();
    p.setPen(solid());
    p.setBrush(sideLight(cx - rx, cx + rx));
    p.drawPath(body);
    p.setBrush(Face);
    p.drawEllipse(QRectF(cx - rx, top - ry, 2 * rx, 2 * ry));
    p.setBrush(Qt::NoBrush);
    ellipseHalves(p, QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), true);
    radius(p, QPointF(cx, top), QPointF(cx + rx, top));
    const QPointF a(cx + rx + 12, top), b(cx + rx + 12, bottom);
    dimension(p, a, b);
    nameFrom(p, (a + b) / 2 + QPointF(5, 0), QStringLiteral("Height"));
}

void paintBox(QPainter& p, double w, double h)
{
    const QRectF front(w * 0.14, h * 0.32, w * 0.48, h * 0.42);
    const QPointF d(w * 0.18, -h * 0.16); // the depth, receding up and right
    QPolygonF top, side;
    top << front.topLeft() << front.topLeft() + d << front.topRight() + d << front.topRight();
    side << front.topRight() << front.topRight() + d << front.bottomRight() + d
         << front.bottomRight();
    p.setPen(hidden());
    p.drawLine(front.bottomLeft(), front.bottomLeft() + d);
    p.drawLine(front.bottomLeft() + d, front.bottomRight() + d);
    p.drawLine(front.bottomLeft() + d, front.topLeft() + d);
    p.setPen(solid());
    p.setBrush(Face);
    p.drawRect(front);
    p.setBrush(QColor(0xE4, 0xEE, 0xFA));
    p.drawPolygon(top);
    p.setBrush(Shade);
    p.drawPolygon(side);
    dimension(p, QPointF(front.left(), front.bottom() + 10), QPointF(front.right(), front.bottom() + 10));
    name(p, QPointF(front.center().x(), front.bottom() + 24), QStringLiteral("Length"));
    dimension(p, QPointF(front.left() - 8, front.top()), QPointF(front.left() - 8, front.bottom()));
    name(p, QPointF(front.left() - 8, front.top() - 10), QStringLiteral("Height"));
    const QPointF s = front.bottomRight() + QPointF(8, 4);
    dimension(p, s, s + d);
    nameFrom(p, s + d / 2 + QPointF(8, 6), QStringLiteral("Width"));
}

void paintPyramid(QPainter& p, double w, double h)
{
    const QPointF fl(w * 0.08, h * 0.76), fr(w * 0.56, h * 0.76);
    const QPointF d(w * 0.2, -h * 0.14);
    const QPointF bl = fl + d, br = fr + d;
    const QPointF centre = (fl + br) / 2;
    const QPointF apex(centre.x(), h * 0.08);
    p.setPen(hidden());
    p.drawLine(fl, bl);
    p.drawLine(bl, br);
    p.drawLine(bl, apex);
    p.drawLine(apex, centre);
    p.setPen(solid());
    p.setBrush(Face);
    p.drawPolygon(QPolygonF() << fl << fr << apex);
    p.setBrush(Shade);
    p.drawPolygon(QPolygonF() << fr << br << apex);
    dimension(p, QPointF(fl.x(), fl.y() + 10), QPointF(fr.x(), fr.y() + 10));
    name(p, QPointF((fl.x() + fr.x()) / 2, fl.y() + 24), QStringLiteral("Length"));
    const QPointF s = fr + QPointF(8, 6);
    dimension(p, s, s + d);
    nameFrom(p, s + d / 2 + QPointF(8, 6), QStringLiteral("Width"));
    const QPointF a(br.x() + 14, apex.y()), b(br.x() + 14, centre.y());
    dimension(p, a, b);
    nameFrom(p, (a + b) / 2 + QPointF(5, -8), QStringLiteral("Height"));
}

void paintTube(QPainter& p, double w, double h)
{
    const double rx = w * 0.26, ry = rx * 0.32, wall = rx * 0.28;
    const double cx = w * 0.38, top = h * 0.26, bottom = h * 0.78;
    const QRectF outer(cx - rx, top - ry, 2 * rx, 2 * ry);
    const QRectF inner = outer.adjusted(wall, wall * ry / rx, -wall, -wall * ry / rx);
    QPainterPath body;
    body.moveTo(cx - rx, top);
    body.lineTo(cx - rx, bottom);
    body.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(cx + rx, top);
    body.closeSubpath();
    p.setPen(solid());
    p.setBrush(sideLight(cx - rx, cx + rx));
    p.drawPath(body);
    QPainterPath ring;
    ring.addEllipse(outer);
    ring.addEllipse(inner);
    p.setBrush(Face);
    p.drawPath(ring);
    p.setBrush(QColor(0x50, 0x6A, 0x9A));
    p.drawEllipse(inner);
    p.setBrush(Qt::NoBrush);
    ellipseHalves(p, QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), true);
    // The outer diameter above the top, the wall at the right of the ring, the height beside.
    dimension(p, QPointF(outer.left(), outer.top() - 8), QPointF(outer.right(), outer.top() - 8));
    name(p, QPointF(cx, outer.top() - 19), QStringLiteral("Diameter"));
    const QPointF wallMid(outer.right() - wall / 2, top);
    p.setPen(measure());
    p.drawLine(wallMid, wallMid + QPointF(rx * 0.5, ry + 10));
    arrowHead(p, wallMid, wallMid + QPointF(rx * 0.5, ry + 10));
    nameFrom(p, wallMid + QPointF(rx * 0.5 + 3, ry + 12), QStringLiteral("Thickness"));
    const QPointF a(cx + rx + 12, top + ry + 20), b(cx + rx + 12, bottom);
    dimension(p, a, b);
    nameFrom(p, (a + b) / 2 + QPointF(5, 0), QStringLiteral("Height"));
}

} // namespace

void Drawing::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (paper_.isValid())
        p.fillRect(rect(), paper_);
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
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        break;
    case Kind::Round: {
        const double d = std::min(w, h) - 2;
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QRectF((w - d) / 2, (h - d) / 2, d, d));
        break;
    }
    }
}

} // namespace geometry
