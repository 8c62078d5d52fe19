#pragma once
// Results shown whole. A result whose text does not fit its box at the box's own font is drawn
// from its first character, on one line, at a smaller size down to MinimumPoints, and only
// then shortened with "…" at the end. The widget keeps the whole text (what is copied, read by a
// screen reader and shown in a tooltip while it is shrunk or shortened); only the drawing
// changes. A number is never broken over lines: a wrapping label wraps a sentence (a text with a
// word of letters alone), never a number, an exponent form or a fraction.
#include <QFont>
#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace ui {

// The smallest size a result is shrunk to: the windows' usual 8.25 pt less about a sixth,
// 9 to 10 pixels high at 100 %, where the digits 3, 5, 6, 8 and 9 still read apart. A smaller
// font is not shrunk further.
inline constexpr double MinimumPoints = 7.0;

// Keeps a label or box fitted from now on, whoever writes its text and whatever its font or size
// become. A box the user is typing in keeps its own font and scrolls as usual; written by the
// program, or once the user leaves it, it too shows its text whole from its first character. showAsResult() does it for
// every result, input() for every box.
void fitText(QWidget* w);

// Fits a result to its text now (painting does it too, for labels written directly).
void refit(QWidget* w);
// What a fitted result draws: its whole text or a beginning of it with "…", and at what font.
QString drawnText(const QWidget* w);
QFont drawnFont(const QWidget* w);
// The room its text has, in the widget's coordinates.
QRect textRoom(const QWidget* w);

} // namespace ui
