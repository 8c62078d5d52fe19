#pragma once
// Pictures drawn at run time: nothing is shipped as a binary; the program icon is an SVG.
#include "common/ui.h"

#include <QIcon>
#include <QList>
#include <QPixmap>

class QPainter;

namespace ui {

// The relative luminance of a colour (0 for black, 1 for white) and the contrast ratio of two
// colours, (lighter + 0.05) / (darker + 0.05), from 1 to 21, as the usual accessibility
// guidelines define them. Text wants 4.5 or more against the pixels behind it.
double luminance(const QColor& c);
double contrast(const QColor& a, const QColor& b);
inline constexpr double ReadableContrast = 4.5;

// The calculator background: a blue radial gradient centred on the window, lightest a little
// right of its centre and darkest in its corners, in three shades: light and pale ones for dark
// texts, a dark one for light texts.
enum class Shade : int { Light, Pale, Dark };
void paintBackground(QPainter& p, const QRect& area, Shade shade);
// The shade on which the fewest of these text colours fall below ReadableContrast; the light
// one among equals.
Shade shadeFor(const QList<QColor>& texts);
// The text colour itself when it is readable on every pixel of the shade; otherwise the same hue
// made just dark or light enough to be.
QColor readableOn(Shade shade, const QColor& text);
// The side bars' background, stretched over the bar, and the strip behind a side bar's heading,
// painted at the screen's pixel density.
void paintSideBar(QPainter& p, const QRect& area);
void paintHeadingStrip(QPainter& p, const QRect& area);
// Small pictures for the command buttons.
QIcon icon(ui::Icon which);
// The program's icon, an umbrella over a row of digits, from the SVG that is also installed as
// the desktop icon: as an icon drawn at whatever size it is shown (nothing is drawn before), and
// as a picture of size x size logical pixels at a pixel ratio (that of its screen).
QIcon programIcon();
QPixmap programPixmap(int size, qreal ratio);

} // namespace ui
