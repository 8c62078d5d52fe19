#pragma once
// The program's style: Fusion with the finishing touches every window shares. A focus frame that
// stands out from whatever lies behind the control, disabled captions and scroll bar thumbs that
// can still be seen, frames that take no tint from a window's colour, one look for results, one
// gap between a button's picture and its caption, one weight of tab captions.
#include <QColor>
#include <QProxyStyle>

class QWidget;

namespace ui {

// The contrast that a focus frame, a disabled caption, a scroll bar thumb and a frame that
// means something reach against what surrounds them.
inline constexpr double VisibleContrast = 3.0;
// The focus frame's width in logical pixels.
inline constexpr int FocusWidth = 2;
// The gap between a button's picture and its caption, in logical pixels.
inline constexpr int IconGap = 4;

class Look : public QProxyStyle {
    Q_OBJECT
public:
    Look();

    void polish(QWidget* w) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w = nullptr) const override;
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p,
                     const QWidget* w = nullptr) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w = nullptr) const override;
    void drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole role = QPalette::NoRole) const override;
};

// Sets the program's style on the application (the program, the License program, the tests).
void useLook();

// A box the program filled (a solver's answer) looks like a result until the user edits it.
void showFilled(QWidget* box, bool filled);
inline constexpr const char* FilledProperty = "numbrellaFilled";
// Whether a control shows the result look: a result, or a box the program filled.
bool looksAsResult(const QWidget* w);

// The colour of the pixels behind a control (at its centre): its parents' background, the
// calculator gradient included.
QColor behind(const QWidget* w);
// The first of the focus colour, black and white that stands out from the background.
QColor focusColourOn(const QColor& background);
// A focus frame of FocusWidth just inside r.
void paintFocusRing(QPainter& p, const QRect& r, const QColor& colour);
// The same colour made just dark or light enough to reach `ratio` against the background.
QColor contrasting(const QColor& colour, const QColor& background, double ratio);

// The property a hosted window with the gradient background carries: the shade it paints.
inline constexpr const char* ShadeProperty = "numbrellaShade";

} // namespace ui
