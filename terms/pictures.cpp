/*
 * Draws the License program's pictures with QPainter: the program icon, rasterised from the
 * bundled SVG resource, and a run-time drawing of a program list with the calculator's own entry
 * highlighted, an Uninstall button with a pointer on it, and two numbered markers for the steps.
 * Sizes are given in logical pixels. canvas and programPixmap scale the backing pixmap by the
 * application's device pixel ratio, and fall back to 1 when no application object exists yet. The
 * drawn captions are translated under the UninstallPicture context, and a translator note ties the
 * button's word to the notice's instruction.
 */
#include "terms/pictures.h"

#include "version.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace terms {

namespace {

// The texts of the drawn control panel, in the language of the notice around it.
QString pictureText(const char* text)
{
    // QT_TRANSLATE_NOOP only marks each literal for extraction under a context; this call does the
    // lookup at draw time. The context used here must match the one in every marker, or the text
    // stays untranslated.
    return QCoreApplication::translate("UninstallPicture", text);
}

// A pixmap of the given size in logical pixels, sharp on high-density screens.
QPixmap canvas(int width, int height)
{
    // qApp is null before the application object exists, and the ratio is then 1. Example: 200 ×
    // 100 at ratio 2 allocates 400 × 200 device pixels, while painters still address 200 × 100.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap p(QSize(width, height) * ratio);
    p.setDevicePixelRatio(ratio);
    return p;
}

// The program's SVG, size x size logical pixels at a pixel ratio.
QPixmap rendered(int size, qreal ratio)
{
    QPixmap p(QSize(size, size) * ratio);
    p.setDevicePixelRatio(ratio);
    // A new QPixmap's contents are undefined, so it is cleared before rendering. The SVG is
    // rendered into a rectangle in logical units, and the pixel ratio spreads that over every
    // device pixel.
    p.fill(Qt::transparent);
    // The SVG is loaded from the resource system on every call. Each size is rendered from the
    // vector drawing, not scaled from another raster.
    QSvgRenderer svg(QStringLiteral(":/icons/numbrella.svg"));
    QPainter g(&p);
    svg.render(&g, QRectF(0, 0, size, size));
    return p;
}

} // namespace

// Uses the running application's pixel ratio, so the result matches the current display density.
QPixmap programPixmap(int size)
{
    return rendered(size, qApp ? qApp->devicePixelRatio() : 1.0);
}

QIcon programIcon()
{
    QIcon i;
    // Each entry is rendered at ratio 1, so it is exactly s device pixels square. QIcon picks the
    // closest of these seven sizes when it is asked for one.
    for (int s : {16, 24, 32, 48, 64, 128, 256})
        i.addPixmap(rendered(s, 1.0));
    return i;
}

QPixmap uninstallPicture(int width, int height)
{
    // canvas leaves the pixmap uninitialised; this fill covers all of it before anything is drawn.
    QPixmap p = canvas(width, height);
    p.fill(QColor(0x3A, 0x6E, 0xA5)); // the desktop
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);

    // The control panel window.
    const QRectF win(14, 10, width - 28, height - 22);
    // win is inset 14 px left and right, 10 px at the top and 12 px at the bottom. For a 292 × 200
    // picture it spans x 14..278 and y 10..188.
    g.setPen(QPen(QColor(0x20, 0x30, 0x48), 1));
    g.setBrush(QColor(0xEC, 0xEC, 0xE8));
    g.drawRoundedRect(win, 4, 4);
    // The title bar sits inside the window's 1 px border and is 18 px tall. Its gradient runs
    // across it, left to right.
    const QRectF title(win.left() + 1, win.top() + 1, win.width() - 2, 18);
    QLinearGradient tg(title.topLeft(), title.topRight());
    tg.setColorAt(0, QColor(0x0A, 0x24, 0x6A));
    tg.setColorAt(1, QColor(0xA6, 0xCA, 0xF0));
    g.setPen(Qt::NoPen);
    g.setBrush(tg);
    g.drawRoundedRect(title, 3, 3);
    // The font is set by pixel size rather than point size, so the captions keep their size
    // relative to the drawn shapes whatever the screen's DPI.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(title.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
               pictureText(QT_TRANSLATE_NOOP("UninstallPicture", "Control Panel")));

    // The list of installed programs.
    f.setBold(false);
    g.setFont(f);
    g.setPen(QColor(0x20, 0x20, 0x20));
    const qreal left = win.left() + 10;
    const qreal right = win.right() - 10;
    g.drawText(QRectF(left, title.bottom() + 5, right - left, 16), Qt::AlignLeft | Qt::AlignVCenter,
               pictureText(QT_TRANSLATE_NOOP("UninstallPicture", "Installed programs:")));
    // The list starts 24 px under the title bar. Its height fits four 20 px rows plus 2 px padding
    // above and below, so a fifth name would be drawn past its border.
    const QRectF list(left, title.bottom() + 24, right - left, 4 * 20 + 4);
    g.setPen(QPen(QColor(0x7F, 0x9D, 0xB9), 1));
    g.setBrush(Qt::white);
    g.drawRect(list);
    // The calculator's entry is built from the untranslated program name and version, so the loop
    // can recognise it by its prefix. The other entries are translated.
    const QStringList names = {pictureText(QT_TRANSLATE_NOOP("UninstallPicture", "Address Book")),
                               pictureText(QT_TRANSLATE_NOOP("UninstallPicture", "Photo Album")),
                               QString::fromLatin1(calc::programName) + u' ' + QString::fromLatin1(calc::programVersion),
                               pictureText(QT_TRANSLATE_NOOP("UninstallPicture", "Text Editor"))};
    // Fetched once, before the loop. At 16 logical pixels it leaves 2 px above and below inside a
    // 20 px row.
    const QPixmap icon = programPixmap(16);
    for (int i = 0; i < names.size(); ++i) {
        // Row i starts at list top + 2 + 20·i. The third row (i = 2) therefore spans top + 42 to
        // top + 62.
        const QRectF row(list.left() + 2, list.top() + 2 + i * 20, list.width() - 4, 20);
        // Only a row whose text starts with the program name gets the blue highlight and the icon.
        // The other rows get a grey 11 px square in the icon's place.
        const bool chosen = names[i].startsWith(QLatin1String(calc::programName));
        if (chosen) {
            g.setPen(Qt::NoPen);
            g.setBrush(QColor(0x31, 0x6A, 0xC5));
            g.drawRect(row);
            g.drawPixmap(QPointF(row.left() + 3, row.top() + 2), icon);
        } else {
            g.setPen(QPen(QColor(0x90, 0x90, 0x90), 1));
            g.setBrush(QColor(0xD8, 0xD8, 0xD0));
            g.drawRect(QRectF(row.left() + 5, row.top() + 5, 11, 11));
        }
        // The text starts 24 px into the row, past the icon or the square. It is white only on the
        // highlighted row.
        g.setPen(chosen ? Qt::white : QColor(0x20, 0x20, 0x20));
        g.drawText(row.adjusted(24, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, names[i]);
    }

    // The "Uninstall" button and the pointer on it.
    const QRectF btn(right - 78, list.bottom() + 10, 78, 22);
    // btn is right-aligned with the list, 10 px below it, and 78 × 22 px. Its gradient runs from
    // top to bottom.
    QLinearGradient bg(btn.topLeft(), btn.bottomLeft());
    bg.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    bg.setColorAt(1, QColor(0xD6, 0xD0, 0xC5));
    g.setPen(QPen(QColor(0x00, 0x3C, 0x74), 1));
    g.setBrush(bg);
    g.drawRoundedRect(btn, 3, 3);
    g.setPen(QColor(0x10, 0x10, 0x10));
    //: The button the notice's second sentence tells the user to choose: the same word there.
    g.drawText(btn, Qt::AlignCenter, pictureText(QT_TRANSLATE_NOOP("UninstallPicture", "Uninstall")));

    // The tip is 13 px left of the button's right edge and 3 px below its centre line. The arrow
    // is 19 px tall, so it reaches past the button's bottom edge.
    const QPointF tip(btn.right() - 13, btn.center().y() + 3);
    // A closed outline given relative to the tip: down 16, in to the notch at (4, 12.5), out along
    // the tail to (9.5, 18), then back up to the barb at (11.5, 11.5).
    QPainterPath arrow;
    arrow.moveTo(tip);
    arrow.lineTo(tip + QPointF(0, 16));
    arrow.lineTo(tip + QPointF(4, 12.5));
    arrow.lineTo(tip + QPointF(7, 19));
    arrow.lineTo(tip + QPointF(9.5, 18));
    arrow.lineTo(tip + QPointF(6.5, 11.5));
    arrow.lineTo(tip + QPointF(11.5, 11.5));
    arrow.closeSubpath();
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawPath(arrow);

    // Numbered steps: choose the program, then Uninstall.
    auto step = [&](QPointF centre, const QString& n) {
        // Each marker is a 16 px red disc with a white outline and a bold white digit centred in
        // its bounding square. The lambda sets its own bold font, because the painter's current
        // font is the regular one set for the list.
        g.setPen(QPen(Qt::white, 1.5));
        g.setBrush(QColor(0xD0, 0x30, 0x20));
        g.drawEllipse(centre, 8, 8);
        QFont sf(QStringLiteral("Liberation Sans"));
        sf.setPixelSize(11);
        sf.setBold(true);
        g.setFont(sf);
        g.drawText(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter, n);
    };
    // Marker 1 sits 14 px inside the list's right edge, at the vertical middle of the third row
    // (top + 2 + 40 + 10). That row holds the program entry, which is third in names.
    step(QPointF(list.right() - 14, list.top() + 2 + 2 * 20 + 10), QStringLiteral("1"));
    // Marker 2 sits 14 px left of the button, on its centre line.
    step(QPointF(btn.left() - 14, btn.center().y()), QStringLiteral("2"));
    return p;
}

} // namespace terms
