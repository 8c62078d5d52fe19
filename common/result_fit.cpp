#include "common/result_fit.h"

#include "common/ui.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr const char* BaseFontProperty = "numbrellaFitFont";    // the font the form gave
constexpr const char* UnwrappedProperty = "numbrellaFitUnwrapped"; // a wrapping label kept on one line
constexpr const char* DrawnProperty = "numbrellaFitDrawn";      // set while the text is shortened
constexpr const char* TipProperty = "numbrellaFitTip";          // the tooltip the fitting set
constexpr const char* BusyProperty = "numbrellaFitBusy";        // the fitting changes the widget
constexpr const char* FittedProperty = "numbrellaFitted";
constexpr const char* FittedTextProperty = "numbrellaFittedText"; // the text last fitted

// The style option of a box or a framed label, as the widget itself fills it in.
struct LineEditOption : QLineEdit {
    static QStyleOptionFrame of(const QLineEdit* e)
    {
        QStyleOptionFrame o;
        (e->*(&LineEditOption::initStyleOption))(&o);
        return o;
    }
};
struct FrameOption : QFrame {
    static QStyleOptionFrame of(const QFrame* f)
    {
        QStyleOptionFrame o;
        (f->*(&FrameOption::initStyleOption))(&o);
        return o;
    }
};

// A text with a word of letters alone ("1.5 Gallons", "no triangle has these values") reads
// as a sentence and may wrap between its words; a number, an exponent form or a mixed
// fraction never does.
bool isSentence(const QString& text)
{
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return false;
    return std::any_of(words.begin(), words.end(), [](const QString& word) {
        return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); })
            && std::none_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
    });
}

QFont baseFont(const QWidget* w)
{
    const QVariant v = w->property(BaseFontProperty);
    return v.isValid() ? v.value<QFont>() : w->font();
}

// The room for the text at a font: a box's line (the style's contents less the margins the
// box keeps), or a label's contents less its margin and indent.
QRect roomAt(const QWidget* w, const QFont& font)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QStyleOptionFrame o = LineEditOption::of(e);
        QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
        r = r.marginsRemoved(e->textMargins());
        return r.adjusted(2, 1, -2, -1); // the box's own margin around its line
    }
    auto* l = qobject_cast<const QLabel*>(w);
    if (!l)
        return w->rect();
    QRect r = l->contentsRect();
    const int m = l->margin();
    r.adjust(m, m, -m, -m);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth())
        indent = QFontMetrics(font, const_cast<QLabel*>(l)).horizontalAdvance(u'x') / 2 - m;
    if (indent > 0) {
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft)
            r.setLeft(r.left() + indent);
        if (a & Qt::AlignRight)
            r.setRight(r.right() - indent);
        if (a & Qt::AlignTop)
            r.setTop(r.top() + indent);
        if (a & Qt::AlignBottom)
            r.setBottom(r.bottom() - indent);
    }
    return r;
}

// The width of a text on one line at a font, as the widget lays it out.
qreal widthOf(const QWidget* w, const QString& text, const QFont& font)
{
    QTextLayout layout(text, font, const_cast<QWidget*>(w));
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    return line.naturalTextWidth();
}

// Whether a text fits a room on one line, with a pixel to spare for the shading of the letters'
// edges (and for a box's cursor).
bool fitsLine(const QWidget* w, const QString& text, const QFont& font, const QRect& room)
{
    return std::ceil(widthOf(w, text, font)) + 2 <= room.width();
}

// Whether a sentence fits a room wrapped at its blanks: no word wider than the room, and its
// lines no taller.
bool fitsWrapped(const QWidget* w, const QString& text, const QFont& font, const QRect& room)
{
    QTextLayout layout(text, font, const_cast<QWidget*>(w));
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width() - 1);
        if (line.naturalTextWidth() > room.width() - 1)
            return false;
        height += line.height();
    }
    layout.endLayout();
    return std::ceil(height) <= room.height();
}

// A box the user is typing in (the focus, and an edit of the user's since the program last
// wrote into it).
bool typingIn(const QWidget* w)
{
    auto* box = qobject_cast<const QLineEdit*>(w);
    return box && !box->isReadOnly() && box->hasFocus() && box->isModified();
}

void changeQuietly(QWidget* w, const std::function<void()>& change)
{
    w->setProperty(BusyProperty, true);
    change();
    w->setProperty(BusyProperty, QVariant());
}

// Draws a shortened result: its frame or panel, then the beginning of its text and "…".
void paintShortened(QWidget* w, const QString& drawn)
{
    QPainter p(w);
    Qt::Alignment vertical = Qt::AlignVCenter;
    QColor colour;
    const QPalette::ColorGroup group = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const QStyleOptionFrame o = LineEditOption::of(e);
        e->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &o, &p, e);
        colour = e->palette().color(group, QPalette::Text);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        const QStyleOptionFrame o = FrameOption::of(l);
        l->style()->drawControl(QStyle::CE_ShapedFrame, &o, &p, l);
        vertical = l->alignment() & Qt::AlignVertical_Mask;
        colour = l->palette().color(group, l->foregroundRole());
    }
    const QRect room = roomAt(w, w->font());
    p.setFont(w->font());
    p.setPen(colour);
    p.setClipRect(room);
    p.drawText(room, int(Qt::AlignLeft | vertical | Qt::TextSingleLine), drawn);
}

class Fitting : public QObject {
public:
    static Fitting* instance()
    {
        static Fitting* one = [] {
            auto* f = new Fitting;
            f->setParent(QCoreApplication::instance());
            return f;
        }();
        return one;
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(o);
        switch (e->type()) {
        case QEvent::FontChange:
            // A font the form sets is the one to fit from; the fitting's own changes are not.
            if (!w->property(BusyProperty).toBool()) {
                w->setProperty(BaseFontProperty, w->font());
                refit(w);
            }
            break;
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::StyleChange:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            refit(w);
            break;
        case QEvent::Paint: {
            // Labels the program writes into directly are fitted here, before they draw.
            if (shownText(w) != w->property(FittedTextProperty).toString())
                refit(w);
            const QVariant drawn = w->property(DrawnProperty);
            // A box the user types in is the user's to scroll through.
            if (drawn.isValid() && !typingIn(w)) {
                paintShortened(w, drawn.toString());
                return true;
            }
            break;
        }
        default:
            break;
        }
        return false;
    }
};

} // namespace

void fitText(QWidget* w)
{
    if (!w || w->property(FittedProperty).toBool())
        return;
    w->setProperty(FittedProperty, true);
    w->setProperty(BaseFontProperty, w->font());
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // Written while the user is elsewhere, a box shows its beginning, as it does again
        // once the user leaves it.
        QObject::connect(e, &QLineEdit::textChanged, e, [e] {
            if (!typingIn(e) && !fitsLine(e, e->text(), baseFont(e), roomAt(e, baseFont(e))))
                e->setCursorPosition(0);
            refit(e);
        });
    }
    w->installEventFilter(Fitting::instance());
    refit(w);
}

void refit(QWidget* w)
{
    if (!w || !w->property(FittedProperty).toBool() || w->property(BusyProperty).toBool())
        return;
    const QString text = shownText(w);
    w->setProperty(FittedTextProperty, text);
    const QFont base = baseFont(w);
    auto* label = qobject_cast<QLabel*>(w);

    // A label built to wrap wraps sentences only.
    bool wrapped = false;
    if (label) {
        const bool wraps = label->wordWrap() || label->property(UnwrappedProperty).toBool();
        wrapped = wraps && isSentence(text);
        if (label->wordWrap() != wrapped)
            changeQuietly(label, [&] { label->setWordWrap(wrapped); });
        label->setProperty(UnwrappedProperty, wraps && !wrapped ? QVariant(true) : QVariant());
    }
    auto fits = [&](const QFont& f) {
        const QRect room = roomAt(w, f);
        return wrapped ? fitsWrapped(w, text, f, room) : fitsLine(w, text, f, room);
    };

    QFont font = base;
    QString drawn = text;
    const double points = base.pointSizeF();
    // A box the user is typing in keeps its own font and scrolls.
    if (!text.isEmpty() && !typingIn(w) && !fits(base)) {
        const double smallest = std::min(points, MinimumPoints);
        bool fitted = false;
        if (points > 0) {
            // From the size the text's width asks for, down in quarter points.
            const qreal width = widthOf(w, text, base);
            const int room = roomAt(w, base).width() - 2;
            double p = std::floor(points * std::min(1.0, room / std::max(width, qreal(1))) * 4) / 4;
            for (p = std::clamp(p, smallest, points); p >= smallest; p -= 0.25) {
                font.setPointSizeF(p);
                if (fits(font)) {
                    fitted = true;
                    break;
                }
            }
            if (!fitted)
                font.setPointSizeF(smallest);
        }
        if (!fitted) {
            // Still too long at the smallest size: one line, shortened at its end.
            if (label && wrapped) {
                changeQuietly(label, [&] { label->setWordWrap(false); });
                label->setProperty(UnwrappedProperty, true);
            }
            const QRect room = roomAt(w, font);
            const QFontMetricsF metrics(font, w);
            qreal width = room.width() - 2;
            do {
                drawn = metrics.elidedText(text, Qt::ElideRight, width);
                width -= 1;
            } while (width > 0 && !fitsLine(w, drawn, font, room));
        }
    }

    if (w->font() != font)
        changeQuietly(w, [&] { w->setFont(font); });
    w->setProperty(DrawnProperty, drawn == text ? QVariant() : QVariant(drawn));

    // The whole text as a tooltip while it is drawn smaller or shortened; a tooltip of the
    // form's own (a fault's reason) stays.
    const QString ours = w->property(TipProperty).toString();
    const bool changed = font != base || drawn != text;
    if (changed && (w->toolTip().isEmpty() || w->toolTip() == ours)) {
        w->setToolTip(text);
        w->setProperty(TipProperty, text);
    } else if (!changed && !ours.isEmpty() && w->toolTip() == ours) {
        // (Under a fault's reason, ours is remembered until the reason gives it back.)
        w->setToolTip(QString());
        w->setProperty(TipProperty, QVariant());
    }
}

QString drawnText(const QWidget* w)
{
    refit(const_cast<QWidget*>(w));
    const QVariant drawn = w->property(DrawnProperty);
    return drawn.isValid() ? drawn.toString() : shownText(w);
}

QFont drawnFont(const QWidget* w)
{
    refit(const_cast<QWidget*>(w));
    return w->font();
}

QRect textRoom(const QWidget* w)
{
    return roomAt(w, w->font());
}

} // namespace ui
