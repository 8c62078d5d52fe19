#include "common/art.h"

#include <QApplication>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace ui {

double luminance(const QColor& c)
{
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

// A shade's colours from the lightest, at the gradient's focus, to the darkest, in the corners.
// Every channel falls from one stop to the next, so no pixel between them is lighter than the
// first or darker than the last.
struct Stops {
    QColor centre, middle, edge;
};

Stops stops(Shade shade)
{
    // The dark appearance: the same blue gradient at night, for light texts.
    if (darkAppearance()) {
        if (shade == Shade::Dark)
            return {QColor(0x20, 0x34, 0x58), QColor(0x16, 0x26, 0x44), QColor(0x0A, 0x12, 0x24)};
        return {QColor(0x26, 0x3C, 0x63), QColor(0x1A, 0x2C, 0x4E), QColor(0x0E, 0x1A, 0x30)};
    }
    switch (shade) {
    case Shade::Pale:
        return {QColor(0xF4, 0xF8, 0xFF), QColor(0xE0, 0xEB, 0xFB), QColor(0xCC, 0xDE, 0xF8)};
    case Shade::Dark:
        return {QColor(0x3A, 0x68, 0xB8), QColor(0x24, 0x4A, 0x96), QColor(0x10, 0x24, 0x5C)};
    case Shade::Light:
        break;
    }
    return {QColor(0xE4, 0xEF, 0xFC), QColor(0xB4, 0xCE, 0xF2), QColor(0x8E, 0xB0, 0xE6)};
}

// A little above the line, so that the gradient's rendering cannot bring a text below it.
constexpr double Margin = 0.15;

bool readable(Shade shade, const QColor& text)
{
    const Stops s = stops(shade);
    return std::min(contrast(text, s.centre), contrast(text, s.edge)) >= ReadableContrast + Margin;
}

} // namespace

void paintBackground(QPainter& p, const QRect& area, Shade shade)
{
    const Stops s = stops(shade);
    const QPointF centre = QRectF(area).center();
    const QPointF focus = centre + QPointF(area.width() / 8.0, 0);
    // The far corners, left of the focus, are the darkest.
    const qreal radius = std::hypot(area.width() / 2.0 + area.width() / 8.0, area.height() / 2.0);
    QRadialGradient grad(focus, radius, focus);
    grad.setColorAt(0.0, s.centre);
    grad.setColorAt(0.45, s.middle);
    grad.setColorAt(1.0, s.edge);
    p.fillRect(area, grad);
}

Shade shadeFor(const QList<QColor>& texts)
{
    Shade best = Shade::Light;
    qsizetype fewest = texts.size() + 1;
    for (Shade shade : {Shade::Light, Shade::Pale, Shade::Dark}) {
        const qsizetype unreadable =
            std::count_if(texts.begin(), texts.end(), [&](const QColor& c) { return !readable(shade, c); });
        if (unreadable < fewest) {
            fewest = unreadable;
            best = shade;
        }
    }
    return best;
}

QColor readableOn(Shade shade, const QColor& text)
{
    if (readable(shade, text))
        return text;
    // Dark text on a light shade is darkened, light text on the dark shade lightened, keeping its
    // hue and saturation, until it reads on the worst pixel.
    const bool darken = shade != Shade::Dark && !darkAppearance();
    const QColor hsl = text.toHsl();
    for (int step = 1; step <= 100; ++step) {
        const double l = darken ? hsl.lightnessF() * (1 - step / 100.0)
                                : hsl.lightnessF() + (1 - hsl.lightnessF()) * step / 100.0;
        const QColor c = QColor::fromHslF(std::max(hsl.hslHueF(), 0.0f), hsl.hslSaturationF(), float(l)).toRgb();
        if (readable(shade, c))
            return c;
    }
    return darken ? QColor(Qt::black) : QColor(Qt::white);
}

void paintSideBar(QPainter& p, const QRect& area)
{
    QLinearGradient grad(area.topLeft(), area.topRight());
    // Dark enough for the white labels and entries on every pixel.
    const bool dark = darkAppearance();
    grad.setColorAt(0.0, dark ? QColor(0x22, 0x36, 0x5C) : QColor(0x3A, 0x5C, 0x9C));
    grad.setColorAt(0.55, dark ? QColor(0x18, 0x28, 0x48) : QColor(0x2A, 0x48, 0x84));
    grad.setColorAt(1.0, dark ? QColor(0x0E, 0x18, 0x30) : QColor(0x1A, 0x30, 0x64));
    p.fillRect(area, grad);
}

void paintHeadingStrip(QPainter& p, const QRect& area)
{
    QLinearGradient grad(area.topLeft(), area.bottomLeft());
    const bool dark = darkAppearance();
    grad.setColorAt(0.0, dark ? QColor(0x4A, 0x3E, 0x1A) : QColor(0xFF, 0xFF, 0xF0));
    grad.setColorAt(0.5, dark ? QColor(0x40, 0x34, 0x12) : QColor(0xF4, 0xE8, 0xB0));
    grad.setColorAt(1.0, dark ? QColor(0x34, 0x2A, 0x0C) : QColor(0xD8, 0xC0, 0x70));
    p.fillRect(area, grad);
    p.save();
    p.setPen(dark ? QColor(0xA0, 0x84, 0x40) : QColor(0x80, 0x60, 0x20));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area.adjusted(0, 0, -1, -1));
    p.restore();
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
    case ui::Icon::None:
        break;
    }
    return QIcon();
}

QPixmap programPixmap(int size, qreal ratio)
{
    // Rendered at the screen's pixel density, so that it stays sharp at 200 %.
    QPixmap p(QSize(size, size) * ratio);
    p.setDevicePixelRatio(ratio);
    p.fill(Qt::transparent);
    QSvgRenderer svg(QStringLiteral(":/icons/numbrella.svg"));
    QPainter g(&p);
    svg.render(&g, QRectF(0, 0, size, size));
    return p;
}

namespace {

// The program icon drawn from its SVG at the size asked for, when it is asked for: nothing is
// rendered at start-up, and every size and pixel density is sharp.
class ProgramIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const QString key = QStringLiteral("numbrella-icon-%1x%2-%3").arg(size.width()).arg(size.height()).arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(key, &pm))
            return pm;
        pm = programPixmap(qMin(size.width(), size.height()), 1.0);
        if (mode == QIcon::Disabled && qApp) {
            QStyleOption option;
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        QPixmapCache::insert(key, pm);
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }
    // The sizes a window system is offered for its task bar and switcher.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64),
                QSize(128, 128), QSize(256, 256)};
    }
    QString key() const override { return QStringLiteral("numbrella"); }
    QIconEngine* clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}

} // namespace ui
