#include "common/art.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStyle>

namespace art {

const QPixmap& background()
{
    static const QPixmap pm = [] {
        QPixmap p(756, 594);
        QPainter g(&p);
        QRadialGradient grad(QPointF(500, 260), 560, QPointF(520, 240));
        grad.setColorAt(0.0, QColor(0xB8, 0xD4, 0xF4));
        grad.setColorAt(0.35, QColor(0x6E, 0x9C, 0xDA));
        grad.setColorAt(0.75, QColor(0x2E, 0x5A, 0xA8));
        grad.setColorAt(1.0, QColor(0x14, 0x2C, 0x64));
        g.fillRect(p.rect(), grad);
        return p;
    }();
    return pm;
}

const QPixmap& sideBarBackground()
{
    static const QPixmap pm = [] {
        QPixmap p(145, 600);
        QPainter g(&p);
        QLinearGradient grad(0, 0, 145, 0);
        grad.setColorAt(0.0, QColor(0x5A, 0x7D, 0xB8));
        grad.setColorAt(0.55, QColor(0x3A, 0x5C, 0x9C));
        grad.setColorAt(1.0, QColor(0x24, 0x3C, 0x72));
        g.fillRect(p.rect(), grad);
        return p;
    }();
    return pm;
}

const QPixmap& headingStrip()
{
    static const QPixmap pm = [] {
        QPixmap p(145, 25);
        QPainter g(&p);
        QLinearGradient grad(0, 0, 0, 25);
        grad.setColorAt(0.0, QColor(0xFF, 0xFF, 0xF0));
        grad.setColorAt(0.5, QColor(0xF4, 0xE8, 0xB0));
        grad.setColorAt(1.0, QColor(0xD8, 0xC0, 0x70));
        g.fillRect(p.rect(), grad);
        g.setPen(QColor(0x80, 0x60, 0x20));
        g.drawRect(p.rect().adjusted(0, 0, -1, -1));
        return p;
    }();
    return pm;
}

static QIcon drawn(void (*paint)(QPainter&))
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    paint(g);
    return QIcon(p);
}

QIcon icon(ui::Icon which)
{
    switch (which) {
    case ui::Icon::Find:
        return drawn([](QPainter& g) { // a magnifying glass
            g.setPen(QPen(QColor(0x20, 0x40, 0x90), 4));
            g.setBrush(QColor(0xC8, 0xE0, 0xFF));
            g.drawEllipse(QRectF(4, 4, 17, 17));
            g.setPen(QPen(QColor(0x60, 0x40, 0x20), 6, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(20, 20), QPointF(28, 28));
        });
    case ui::Icon::Clear:
        return drawn([](QPainter& g) { // an eraser
            g.translate(16, 16);
            g.rotate(-35);
            g.setPen(QPen(QColor(0x50, 0x30, 0x30), 2));
            g.setBrush(QColor(0xF0, 0x90, 0xA0));
            g.drawRoundedRect(QRectF(-13, -7, 16, 14), 2, 2);
            g.setBrush(QColor(0xF8, 0xF8, 0xF8));
            g.drawRoundedRect(QRectF(3, -7, 10, 14), 2, 2);
        });
    case ui::Icon::Close:
        return drawn([](QPainter& g) { // a door with an arrow
            g.setPen(QPen(QColor(0x60, 0x40, 0x20), 2));
            g.setBrush(QColor(0xC0, 0x90, 0x50));
            g.drawRect(QRectF(5, 3, 14, 26));
            g.setPen(QPen(QColor(0xB0, 0x10, 0x10), 4, Qt::SolidLine, Qt::RoundCap));
            g.drawLine(QPointF(14, 16), QPointF(28, 16));
            g.drawLine(QPointF(28, 16), QPointF(23, 11));
            g.drawLine(QPointF(28, 16), QPointF(23, 21));
        });
    case ui::Icon::Help:
        return drawn([](QPainter& g) { // a question mark in a blue disc
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0x20, 0x60, 0xC0));
            g.drawEllipse(QRectF(2, 2, 28, 28));
            g.setPen(Qt::white);
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(22);
            f.setBold(true);
            g.setFont(f);
            g.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
        });
    case ui::Icon::Ok:
        return drawn([](QPainter& g) { // a tick
            g.setPen(QPen(QColor(0x10, 0x80, 0x20), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            g.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(13, 25), QPointF(27, 7)}));
        });
    case ui::Icon::None:
        break;
    }
    return QIcon();
}

QPixmap programPixmap(int size)
{
    QPixmap p(size, size);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.scale(size / 64.0, size / 64.0);
    // Canopy
    QPainterPath canopy;
    canopy.moveTo(4, 30);
    canopy.cubicTo(8, 6, 56, 6, 60, 30);
    canopy.quadTo(53, 25, 46, 30);
    canopy.quadTo(39, 25, 32, 30);
    canopy.quadTo(25, 25, 18, 30);
    canopy.quadTo(11, 25, 4, 30);
    QLinearGradient grad(0, 8, 0, 30);
    grad.setColorAt(0, QColor(0x4A, 0x8C, 0xE8));
    grad.setColorAt(1, QColor(0x16, 0x3E, 0x96));
    g.setPen(QPen(QColor(0x0C, 0x24, 0x5C), 1.5));
    g.setBrush(grad);
    g.drawPath(canopy);
    // Shaft and handle
    g.setPen(QPen(QColor(0x40, 0x30, 0x20), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(32, 28), QPointF(32, 52));
    g.setBrush(Qt::NoBrush);
    g.drawArc(QRectF(32, 46, 12, 12), 180 * 16, 180 * 16);
    // Digits under the umbrella
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    g.setFont(f);
    g.setPen(QColor(0xE0, 0x90, 0x10));
    g.drawText(QRectF(6, 34, 22, 18), Qt::AlignCenter, QStringLiteral("1+"));
    g.drawText(QRectF(40, 34, 22, 16), Qt::AlignCenter, QStringLiteral("=2"));
    return p;
}

QIcon programIcon()
{
    // Painted once; the window system scales it to the other sizes it needs.
    static const QIcon icon = [] {
        QIcon i;
        for (int s : {16, 32, 64})
            i.addPixmap(programPixmap(s));
        return i;
    }();
    return icon;
}

} // namespace art
