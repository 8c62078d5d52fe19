#include "common/look.h"

#include "common/art.h"
#include "common/ui.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace ui {

namespace {

// The roles of a palette that Fusion derives its frame and outline colours from: a window's own
// colour must not tint the frames drawn on it.
QPalette untinted(const QPalette& pal)
{
    QPalette p = pal;
    const QPalette app = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Window, app.color(group, QPalette::Window));
    return p;
}

// A colour with a hue of its own, as opposed to black, white and the greys.
bool tinted(const QColor& c)
{
    return c.hsvSaturation() > 40 && c.value() > 40;
}

// A frame of `width` logical pixels just inside r, as filled strips: whole device pixels at any
// scale, on all four sides alike.
void fillEdges(QPainter& p, const QRect& r, int width, const QColor& c)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), c);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), c);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), c);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), c);
}

// A result's face, and its frame where it has room for one (a label without a frame of its own
// may fill its height with its text: it gets the face alone).
void paintResultFace(QPainter* p, const QRect& r, bool framed = true)
{
    p->save();
    p->fillRect(r, paper(bgr(colour::resultFace)));
    if (framed)
        fillEdges(*p, r, 1, ink(bgr(colour::resultFrame)));
    p->restore();
}

} // namespace

Look::Look() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void useLook()
{
    QApplication::setStyle(new Look);
}

void showFilled(QWidget* box, bool filled)
{
    if (!box || box->property(FilledProperty).toBool() == filled)
        return;
    box->setProperty(FilledProperty, filled ? QVariant(true) : QVariant());
    box->update();
}

bool looksAsResult(const QWidget* w)
{
    return w && (w->property(ResultProperty).toBool() || w->property(FilledProperty).toBool());
}

QColor behind(const QWidget* w)
{
    if (!w)
        return QApplication::palette().color(QPalette::Window);
    QPoint at = w->rect().center();
    const QWidget* child = w;
    for (const QWidget* p = w->parentWidget(); p; child = p, p = p->parentWidget()) {
        at = child->mapToParent(at);
        const QVariant shade = p->property(ShadeProperty);
        if (shade.isValid()) {
            QImage pixel(1, 1, QImage::Format_RGB32);
            QPainter painter(&pixel);
            painter.translate(-at);
            paintBackground(painter, p->rect(), Shade(shade.toInt()));
            painter.end();
            return pixel.pixelColor(0, 0);
        }
        if (p->autoFillBackground() || p->isWindow() || qobject_cast<const QTabWidget*>(p)
            || qobject_cast<const QAbstractScrollArea*>(p))
            return p->palette().color(p->backgroundRole());
    }
    return QApplication::palette().color(QPalette::Window);
}

QColor focusColourOn(const QColor& background)
{
    QColor best;
    double bestContrast = 0;
    for (const QColor& c : {ink(bgr(colour::focus)), QColor(Qt::black), QColor(Qt::white)}) {
        const double ratio = contrast(c, background);
        if (ratio >= VisibleContrast)
            return c;
        if (ratio > bestContrast) {
            best = c;
            bestContrast = ratio;
        }
    }
    return best;
}

void paintFocusRing(QPainter& p, const QRect& r, const QColor& colour)
{
    fillEdges(p, r, FocusWidth, colour);
}

QColor contrasting(const QColor& colour, const QColor& background, double ratio)
{
    if (contrast(colour, background) >= ratio)
        return colour;
    // Towards black on a light background, towards white on a dark one, keeping the hue.
    const bool darken = contrast(Qt::black, background) >= contrast(Qt::white, background);
    QColor c = colour;
    for (int step = 0; step < 64 && contrast(c, background) < ratio; ++step)
        c = darken ? QColor(c.red() * 15 / 16, c.green() * 15 / 16, c.blue() * 15 / 16)
                   : QColor(c.red() + (255 - c.red() + 15) / 16, c.green() + (255 - c.green() + 15) / 16,
                            c.blue() + (255 - c.blue() + 15) / 16);
    return c;
}

void Look::polish(QWidget* w)
{
    QProxyStyle::polish(w);
    // One weight for every tab caption, whatever the window's own font.
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        QFont f = bar->font();
        if (f.bold()) {
            f.setBold(false);
            bar->setFont(f);
        }
    }
}

void Look::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    switch (pe) {
    case PE_FrameFocusRect:
        // Buttons, options and check boxes draw their own (drawControl); anything else gets one
        // in its text colour, which stands out from its background wherever its text does.
        if (qobject_cast<const QAbstractButton*>(w))
            return;
        paintFocusRing(*p, opt->rect, opt->palette.color(w ? w->foregroundRole() : QPalette::WindowText));
        return;
    case PE_PanelLineEdit: {
        if (looksAsResult(w)) {
            paintResultFace(p, opt->rect);
        } else {
            QStyleOption o(*opt);
            if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt)) {
                QStyleOptionFrame frame(*f);
                frame.palette = untinted(f->palette);
                frame.state &= ~State_HasFocus;
                QProxyStyle::drawPrimitive(pe, &frame, p, w);
            } else {
                o.palette = untinted(opt->palette);
                QProxyStyle::drawPrimitive(pe, &o, p, w);
            }
        }
        // Inside the box's own frame, against its face.
        if (opt->state & State_HasFocus)
            paintFocusRing(*p, opt->rect.adjusted(1, 1, -1, -1),
                           focusColourOn(looksAsResult(w) ? paper(bgr(colour::resultFace)) : opt->palette.color(QPalette::Base)));
        return;
    }
    case PE_IndicatorRadioButton:
    case PE_IndicatorCheckBox: {
        // The mark's face as on every window, not the window's colour.
        const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt);
        QStyleOptionButton o = b ? *b : QStyleOptionButton();
        if (!b)
            static_cast<QStyleOption&>(o) = *opt;
        o.palette = untinted(opt->palette);
        const QPalette app = QApplication::palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            o.palette.setColor(group, QPalette::Base, app.color(group, QPalette::Base));
            o.palette.setColor(group, QPalette::Button, app.color(group, QPalette::Button));
        }
        QProxyStyle::drawPrimitive(pe, &o, p, w);
        return;
    }
    case PE_FrameLineEdit:
    case PE_PanelButtonCommand:
    case PE_PanelButtonBevel:
    case PE_FrameGroupBox:
    case PE_FrameTabWidget:
    case PE_Frame: {
        QStyleOption o(*opt);
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt)) {
            QStyleOptionFrame frame(*f);
            frame.palette = untinted(f->palette);
            QProxyStyle::drawPrimitive(pe, &frame, p, w);
            return;
        }
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            QStyleOptionButton button(*b);
            button.palette = untinted(b->palette);
            QProxyStyle::drawPrimitive(pe, &button, p, w);
            return;
        }
        if (const auto* t = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(opt)) {
            QStyleOptionTabWidgetFrame tab(*t);
            tab.palette = untinted(t->palette);
            QProxyStyle::drawPrimitive(pe, &tab, p, w);
            return;
        }
        o.palette = untinted(opt->palette);
        QProxyStyle::drawPrimitive(pe, &o, p, w);
        return;
    }
    default:
        break;
    }
    QProxyStyle::drawPrimitive(pe, opt, p, w);
}

void Look::drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    switch (ce) {
    case CE_ShapedFrame:
        if (const auto* f = qstyleoption_cast<const QStyleOptionFrame*>(opt)) {
            if (qobject_cast<const QLabel*>(w) && looksAsResult(w)) {
                paintResultFace(p, f->rect, f->frameShape != QFrame::NoFrame);
                return;
            }
            // A plain frame is drawn in the text colour: a tinted one (a window's colour passed
            // down) gives way to black or white, whichever shows on the background.
            QStyleOptionFrame frame(*f);
            const QColor line = f->palette.color(QPalette::WindowText);
            if (f->frameShape != QFrame::NoFrame && tinted(line)) {
                const QColor under = behind(w);
                const QColor plain = contrast(Qt::black, under) >= contrast(Qt::white, under) ? QColor(Qt::black)
                                                                                              : QColor(Qt::white);
                frame.palette.setColor(QPalette::WindowText, plain);
            }
            // Sunken and raised panels: their light edge must show too.
            if (f->state & (State_Sunken | State_Raised)) {
                const QColor under = behind(w);
                frame.palette.setColor(QPalette::Light, contrasting(f->palette.color(QPalette::Light), under,
                                                                    VisibleContrast));
                frame.palette.setColor(QPalette::Dark, contrasting(f->palette.color(QPalette::Dark), under,
                                                                   VisibleContrast));
            }
            frame.palette = untinted(frame.palette);
            QProxyStyle::drawControl(ce, &frame, p, w);
            return;
        }
        break;
    case CE_PushButtonLabel:
        // The caption drawn without its leading and trailing blanks: the gap between the picture
        // and the caption is the style's own, whatever blanks the caption carries.
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            QStyleOptionButton button(*b);
            button.text = b->text.trimmed();
            QProxyStyle::drawControl(ce, &button, p, w);
            return;
        }
        break;
    case CE_PushButton:
        QProxyStyle::drawControl(ce, opt, p, w);
        // The focus frame just inside the button's edge, against its face.
        if (opt->state & State_HasFocus)
            paintFocusRing(*p, opt->rect.adjusted(2, 2, -2, -2), focusColourOn(opt->palette.color(QPalette::Button)));
        return;
    case CE_RadioButton:
    case CE_CheckBox: {
        QProxyStyle::drawControl(ce, opt, p, w);
        // Around the caption (the mark, where there is none), in the text colour.
        if (opt->state & State_HasFocus) {
            const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt);
            const bool radio = ce == CE_RadioButton;
            const QRect around = (b && !b->text.isEmpty())
                ? subElementRect(radio ? SE_RadioButtonFocusRect : SE_CheckBoxFocusRect, opt, w)
                : subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, opt, w);
            paintFocusRing(*p, around.adjusted(-1, -1, 1, 1) & opt->rect,
                           opt->palette.color(w ? w->foregroundRole() : QPalette::WindowText));
        }
        return;
    }
    case CE_PushButtonBevel:
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            QStyleOptionButton button(*b);
            button.palette = untinted(b->palette);
            QProxyStyle::drawControl(ce, &button, p, w);
            return;
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(ce, opt, p, w);
}

void Look::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                              const QWidget* w) const
{
    QProxyStyle::drawComplexControl(cc, opt, p, w);
    if (cc != CC_ScrollBar)
        return;
    // A thumb that stands out from its track.
    const QRect groove = subControlRect(cc, opt, SC_ScrollBarGroove, w);
    const QRect slider = subControlRect(cc, opt, SC_ScrollBarSlider, w);
    if (groove.isEmpty())
        return;
    p->save();
    // A bar on a dark face (the Knowledge Base's box, the dark appearance) keeps its dark track
    // with a light thumb; elsewhere the light track with a dark thumb.
    const QColor own = opt->palette.color(QPalette::Window);
    const bool darkFace = own.lightness() < 128;
    const QColor track = darkFace ? own : paper(bgr(colour::scrollTrack));
    p->fillRect(groove, track);
    if (!slider.isEmpty() && (opt->state & State_Enabled)) {
        QColor thumb = contrasting(darkFace ? QColor(0xC8, 0xC8, 0xC8) : ink(bgr(colour::scrollThumb)), track,
                                   VisibleContrast);
        if (opt->activeSubControls & SC_ScrollBarSlider && opt->state & State_Sunken)
            thumb = thumb.darker(130);
        p->fillRect(slider.adjusted(1, 1, -1, -1), thumb);
    }
    p->restore();
}

void Look::drawItemText(QPainter* p, const QRect& r, int flags, const QPalette& pal, bool enabled,
                        const QString& text, QPalette::ColorRole role) const
{
    // A text set against the right edge is placed by its last letter, not by trailing blanks.
    QString shown = text;
    if (flags & Qt::AlignRight)
        while (!shown.isEmpty() && shown.back().isSpace())
            shown.chop(1);
    if (enabled || role == QPalette::NoRole) {
        QProxyStyle::drawItemText(p, r, flags, pal, enabled, shown, role);
        return;
    }
    // A disabled caption stays legible: its grey reaches the visible contrast on its background.
    QPalette legible = pal;
    const QColor under = role == QPalette::ButtonText ? pal.color(QPalette::Disabled, QPalette::Button)
                                                      : pal.color(QPalette::Disabled, QPalette::Window);
    legible.setColor(QPalette::Disabled, role,
                     contrasting(pal.color(QPalette::Disabled, role), under, VisibleContrast + 0.2));
    QProxyStyle::drawItemText(p, r, flags, legible, enabled, shown, role);
}

} // namespace ui
