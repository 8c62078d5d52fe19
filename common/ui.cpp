/*
 * Builds the widgets of the program's forms and marks boxes whose values have a problem. Factory
 * functions name, place and set the font of labels, boxes, buttons, options, frames and lines, and
 * shrink a button caption that does not fit its room. Result labels become selectable, focusable
 * and readable by a screen reader through one shared key filter, a focus-frame child and an
 * accessibility factory installed once. A box with a fault or notice gets a coloured border, a
 * tooltip and a floating note label, kept in a table keyed by box. Its earlier tooltip and style
 * sheet wait in dynamic properties until a change of its text takes the mark away.
 */
#include "common/ui.h"

#include "common/art.h"
#include "common/hosted_window.h"
#include "common/look.h"
#include "common/result_fit.h"

#include "core/failure.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <memory>
#include <utility>

using namespace calc;

namespace ui {

// Reads v with red in the lowest byte, green in the next and blue in the third; the top byte is
// ignored. For example 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor bgr(std::uint32_t v)
{
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Swaps a few face names for substitute families before building the font; one of them becomes the
// substitute's bold, whatever bold was passed. The sans-serif style hint is set for every family,
// serif and mono ones included.
QFont font(const QString& family, double points, bool bold, bool italic, bool underline)
{
    QString f = family;
    if (f == QLatin1String("MS Sans Serif") || f == QLatin1String("Microsoft Sans Serif")
        || f == QLatin1String("Tahoma") || f == QLatin1String("Verdana"))
        f = QStringLiteral("Liberation Sans");
    else if (f == QLatin1String("Arial"))
        f = QStringLiteral("Liberation Sans");
    else if (f == QLatin1String("Arial Narrow"))
        f = QStringLiteral("Liberation Sans Narrow");
    else if (f == QLatin1String("Times New Roman"))
        f = QStringLiteral("Liberation Serif");
    else if (f == QLatin1String("Courier New"))
        f = QStringLiteral("Liberation Mono");
    else if (f == QLatin1String("Arial Black")) {
        f = QStringLiteral("Liberation Sans");
        bold = true;
    }
    QFont q(f);
    q.setPointSizeF(points);
    q.setBold(bold);
    q.setItalic(italic);
    q.setUnderline(underline);
    q.setStyleHint(QFont::SansSerif);
    return q;
}

// The ring sits two pixels inside the widget's edge, in its foreground colour, so it stays clear
// of a one-pixel box frame drawn on that edge.
void paintFocusFrame(QPainter& p, const QWidget* w)
{
    paintFocusRing(p, w->rect().adjusted(2, 2, -2, -2), w->palette().color(w->foregroundRole()));
}

// Accepting the press makes the release come back to this label; the click itself waits for the
// release.
void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    e->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    // A release outside the label, after the mouse was dragged off, cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}

namespace {

// Enter and Return as the keypad and the main keyboard send them, with no other modifier.
bool isEnterKey(const QKeyEvent* k)
{
    // The keypad modifier is masked out, so keypad Enter counts; any other modifier, such as
    // Shift, rejects the key.
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
        && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

void ClickLabel::keyPressEvent(QKeyEvent* e)
{
    // Auto-repeat is ignored, so a held key clicks once; every other key goes to the label's own
    // handling.
    if (!e->isAutoRepeat()
        && (isEnterKey(e) || (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier))) {
        e->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(e);
}

void ClickLabel::paintEvent(QPaintEvent* e)
{
    QLabel::paintEvent(e);
    // The ring is drawn after the label's text, so it lies on top of it.
    if (hasFocus()) {
        QPainter p(this);
        paintFocusFrame(p, this);
    }
}

namespace {

// What a screen reader sees of a clickable label: a button named by its text, pressed by the
// press action.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    // The Button role makes a screen reader offer it as something to press.
    explicit ClickLabelAccessible(ClickLabel* l) : QAccessibleWidget(l, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins; otherwise the visible text, with its
        // surrounding spaces trimmed, names it.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const ClickLabel*>(widget())->text().trimmed();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        // Pressing through the screen reader emits clicked directly, just as a mouse or key click
        // does.
        if (action == pressAction())
            emit static_cast<ClickLabel*>(widget())->clicked();
    }
};

// What a screen reader sees of a result label: read-only text, as a read-only box is, named by
// its caption (its accessible name, or the caption whose buddy it is), with the text it shows as
// its value and its text, selectable.
class ResultAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The EditableText role with a read-only state is how a read-only box is presented, which lets
    // the text interface below be used.
    explicit ResultAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::EditableText) {}

    // Only the text interface is added here; every other interface comes from the widget base.
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    // Its text is all there is to it: the focus frame drawn over it is no part of it.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    // Reports at most one selection, index 0, as start and end offsets; with nothing selected both
    // are 0. Selecting "abc" in "xabcy" gives start 1 and end 4.
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    // Turns an end offset into the length the label expects: start 2, end 5 selects 3 characters.
    // The selection index is ignored, since a label has only one.
    void setSelection(int, int start, int end) override { label()->setSelection(start, end - start); }
    // The cursor is taken as the end of the selection, or 0 when nothing is selected.
    int cursorPosition() const override
    {
        int start = 0, end = 0;
        selection(0, &start, &end);
        return end;
    }
    void setCursorPosition(int position) override { label()->setSelection(position, 0); }
    QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
    int characterCount() const override { return int(label()->text().size()); }
    // There is no per-character geometry: every character reports the whole widget's rectangle,
    // and no point maps to an offset.
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // There are no text attributes: the run reported starts at 0 and reaches at least the end of
    // the text.
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = 0;
        *end = std::max(offset, characterCount());
        return QString();
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// Qt asks this for each object by class name; a QLabel gets the result interface only when
// ResultProperty is set on it, and nullptr leaves the object to Qt's own interfaces.
QAccessibleInterface* accessibleOf(const QString& className, QObject* object)
{
    if (className == QLatin1String("ui::ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    if (className == QLatin1String("QLabel") && object->property(ResultProperty).toBool())
        return new ResultAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

// The function-local static runs the install once however often this is called; showAsResult and
// clickLabel call it before the widgets it serves exist.
void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleOf);
        return true;
    }();
    Q_UNUSED(installed);
}

// The focus frame of a result label: a child that covers the label, lets the mouse through to
// it, and draws nothing but the frame, shown while the label has the focus.
class ResultFocusFrame : public QWidget {
public:
    // Looks among direct children only, so the frame of a label nested inside this one is never
    // taken for its own.
    static QWidget* of(const QLabel* l)
    {
        return l->findChild<QWidget*>(QLatin1String(Name), Qt::FindDirectChildrenOnly);
    }
    // Makes the frame at most once per label, then fits it to the label and raises it over later
    // children so its ring is drawn on top.
    static void showOver(QLabel* l)
    {
        QWidget* frame = of(l);
        if (!frame)
            frame = new ResultFocusFrame(l);
        frame->setGeometry(l->rect());
        frame->raise();
        frame->show();
    }

protected:
    // Paints only while the label itself holds the focus, so a frame still shown never draws a
    // stale ring.
    void paintEvent(QPaintEvent*) override
    {
        if (!parentWidget()->hasFocus())
            return;
        QPainter p(this);
        paintFocusFrame(p, parentWidget());
    }

private:
    static constexpr const char* Name = "numbrellaFocusFrame";

    // Mouse-transparent so clicks and drags reach the label for selecting; never focusable, so it
    // cannot take the focus from the label.
    explicit ResultFocusFrame(QLabel* l) : QWidget(l)
    {
        setObjectName(QLatin1String(Name));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
};

// The keys of results and buttons, for every control they are installed on.
class KeyHandling : public QObject {
public:
    // One filter, made on first use and owned by the application object, serves every button and
    // label it is installed on.
    static KeyHandling* instance()
    {
        static KeyHandling* one = [] {
            auto* k = new KeyHandling;
            k->setParent(QCoreApplication::instance());
            return k;
        }();
        return one;
    }

protected:
    // Buttons are matched first; anything that is not a QLabel passes through. A label's events
    // are only watched, never stopped.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (auto* b = qobject_cast<QPushButton*>(o)) {
            // Return on a focused button presses it, as Space does (a button that is not an
            // auto-default one would otherwise pass the key on to its window).
            if (e->type() == QEvent::KeyPress && isEnterKey(static_cast<QKeyEvent*>(e))
                && !static_cast<QKeyEvent*>(e)->isAutoRepeat() && b->isEnabled()) {
                // click() emits pressed, released and clicked as a mouse click would, and the key
                // is consumed so the window does not see it.
                b->click();
                return true;
            }
            return false;
        }
        auto* l = qobject_cast<QLabel*>(o);
        if (!l)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn: {
            // Reached by the keyboard, the whole text is selected, ready for Ctrl+C.
            const auto reason = static_cast<QFocusEvent*>(e)->reason();
            // Only Tab and Shift+Tab select all; a mouse click leaves the selection to the click.
            // The selection is queued so it runs after the label has handled this focus event.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                QMetaObject::invokeMethod(l, [l] { l->setSelection(0, int(l->text().size())); },
                                          Qt::QueuedConnection);
            ResultFocusFrame::showOver(l);
            break;
        }
        case QEvent::FocusOut:
            if (QWidget* frame = ResultFocusFrame::of(l))
                frame->hide();
            break;
        // Keeps the frame covering the whole label when the label changes size.
        case QEvent::Resize:
            if (QWidget* frame = ResultFocusFrame::of(l))
                frame->resize(l->size());
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

// Null is ignored. The property is set first, so the accessibility factory, asked later, already
// sees it. A line edit only becomes read-only; a label becomes selectable by mouse and keyboard,
// focusable by Tab and click, and watched by the shared key filter. Either is then fitted to its
// text.
void showAsResult(QWidget* w)
{
    if (!w)
        return;
    w->setProperty(ResultProperty, true);
    // What the program writes the user does not type over: the next computation would lose it.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(true);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        installAccessibility();
        l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        l->setFocusPolicy(Qt::StrongFocus);
        l->setContextMenuPolicy(Qt::DefaultContextMenu);
        l->installEventFilter(KeyHandling::instance());
    }
    fitText(w);
}

// Return and Enter on b then click it through the shared filter, although the factories turn its
// auto-default off.
void pressedByEnter(QPushButton* b)
{
    b->installEventFilter(KeyHandling::instance());
}

// Names, places and sets the font of any widget, handing it back with its own type so the
// factories can go on setting it up.
template <class W>
static W* place(W* w, const char* name, QRect r, const QFont& f)
{
    w->setObjectName(QLatin1String(name));
    w->setGeometry(r);
    w->setFont(f);
    return w;
}

// Word wrap and top-left alignment let a long caption run down inside r instead of staying on one
// line.
QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect r, const QFont& f,
              QColor fore)
{
    auto* l = place(new QLabel(caption, parent), name, r, f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setForeground(l, fore);
    return l;
}

// Ties the caption to its buddy for its mnemonic and gives the buddy the trimmed caption as its
// accessible name, so a screen reader names the box by it; a null buddy leaves a plain label.
QLabel* caption(QWidget* parent, const char* name, const QString& text, QRect r, QWidget* buddy,
                const QFont& f, QColor fore)
{
    QLabel* l = label(parent, name, text, r, f, fore);
    if (buddy) {
        l->setBuddy(buddy);
        buddy->setAccessibleName(text.trimmed());
    }
    return l;
}

// A boxed label in black letters, made a result so it is selectable and reached by Tab.
QLabel* output(QWidget* parent, const char* name, QRect r, const QFont& f, Qt::Alignment align)
{
    auto* l = place(new QLabel(parent), name, r, f);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    l->setAlignment(align);
    setForeground(l, Qt::black);
    showAsResult(l);
    return l;
}

// An editable box that accepts dropped text, fitted once to its starting text.
QLineEdit* input(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& f,
                 Qt::Alignment align)
{
    auto* e = place(new QLineEdit(text, parent), name, r, f);
    e->setAlignment(align);
    e->setAcceptDrops(true);
    fitText(e);
    return e;
}

// An empty input turned into a read-only result.
QLineEdit* result(QWidget* parent, const char* name, QRect r, const QFont& f, Qt::Alignment align)
{
    QLineEdit* e = input(parent, name, QString(), r, f, align);
    showAsResult(e);
    return e;
}

namespace {

// The width a caption takes on its button, option or check box in a font: its letters as drawn
// (a mnemonic's & is not) and a push button's picture beside them.
int captionWidth(const QAbstractButton* b, const QFont& f)
{
    const QString text = b->text();
    QString drawn;
    // Drops each & that has a character after it and keeps that character: "&&" counts as one &,
    // "Save &as" as "Save as", and a trailing & stays.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    int width = QFontMetrics(f).horizontalAdvance(drawn);
    // A push button's icon adds its width plus 4 pixels of gap, but only when letters stand beside
    // it.
    if (qobject_cast<const QPushButton*>(b) && !b->icon().isNull() && !drawn.isEmpty())
        width += b->iconSize().width() + 4;
    return width;
}

// The room the style gives a caption on its control.
int captionRoom(const QAbstractButton* b)
{
    // The option is built from the button's own state and text, so the style answers for this very
    // control.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QStyle::SubElement room = qobject_cast<const QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
        : qobject_cast<const QCheckBox*>(b)                              ? QStyle::SE_CheckBoxContents
                                                                          : QStyle::SE_PushButtonContents;
    return b->style()->subElementRect(room, &opt, b).width();
}

} // namespace

// Leaves a missing or captionless button, or one whose caption fits, as it is. Otherwise the font
// found below is applied even if the caption still overflows at the smallest size tried.
void fitCaption(QAbstractButton* b)
{
    if (!b || b->text().isEmpty())
        return;
    const int room = captionRoom(b) + 1; // a pixel for the rounding of fractional advances
    const QFont own = b->font();
    if (captionWidth(b, own) <= room)
        return;
    // A smaller size of the face first, then the narrow cut of the face from its own size down.
    const auto shrunk = [&](QFont f) {
        // Quarter-point steps stop at MinimumPoints: from 8 points with a floor of 7 the sizes
        // 7.75, 7.5, 7.25 and 7 are tried.
        while (captionWidth(b, f) > room && f.pointSizeF() - 0.25 >= MinimumPoints)
            f.setPointSizeF(f.pointSizeF() - 0.25);
        return f;
    };
    // The narrow family starts again from the button's own size, not from the shrunken one.
    QFont f = shrunk(own);
    if (captionWidth(b, f) > room) {
        QFont narrow = own;
        narrow.setFamily(QStringLiteral("Liberation Sans Narrow"));
        f = shrunk(narrow);
    }
    b->setFont(f);
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, QRect r, Icon icon,
                    bool computes, const QFont& f)
{
    // With auto-default off, Return reaches a button only through the filter that pressedByEnter
    // installs, so only the focused button responds.
    auto* b = place(new QPushButton(text, parent), name, r, f);
    if (icon != Icon::None) {
        b->setIcon(ui::icon(icon));
        b->setIconSize(QSize(16, 16));
    }
    b->setAutoDefault(false);
    pressedByEnter(b);
    // Both properties are read elsewhere by name; the clear icon alone makes a button a clearing
    // one.
    if (computes)
        b->setProperty(ComputesProperty, true);
    if (icon == Icon::Clear)
        b->setProperty(ClearsProperty, true);
    fitCaption(b);
    return b;
}

QPushButton* findButton(QWidget* parent, const char* name, QRect r, const QString& text)
{
    // A null text picks the translated default caption, whose leading space sets the letters off
    // from the icon; an empty but non-null text is kept as given.
    return button(parent, name, text.isNull() ? QCoreApplication::translate("Button", " Find") : text, r,
                  Icon::Find, true);
}

QPushButton* clearButton(QWidget* parent, const char* name, QRect r, const QString& text)
{
    return button(parent, name, text.isNull() ? QCoreApplication::translate("Button", " Clear") : text, r,
                  Icon::Clear);
}

QPushButton* closeButton(QWidget* parent, const char* name, QRect r, const QString& text)
{
    QPushButton* b = button(parent, name,
                            text.isNull() ? QCoreApplication::translate("Button", " Close") : text, r,
                            Icon::Close);
    // Closes the nearest enclosing HostedWindow through its unload; if no ancestor is one, the
    // top-level window is closed.
    QObject::connect(b, &QPushButton::clicked, b, [b] {
        for (QWidget* w = b->parentWidget(); w; w = w->parentWidget())
            if (auto* calc = qobject_cast<ui::HostedWindow*>(w)) {
                calc->unload();
                return;
            }
        b->window()->close();
    });
    return b;
}

void onChosen(QAbstractButton* option, QObject* context, std::function<void()> chosen)
{
    // A click on an unchosen option emits pressed, toggled(true), clicked: it runs once, on
    // toggled. A click on the chosen option changes nothing, so there is no toggled: the click
    // runs it, as noted when the option was pressed.
    auto alreadyChosen = std::make_shared<bool>(false);
    // context owns all three connections, so they end when it is destroyed. The flag is reset on
    // every click, so a later click never reuses a stale value; a setChecked(true) from code runs
    // chosen through toggled as well.
    QObject::connect(option, &QAbstractButton::pressed, context,
                     [option, alreadyChosen] { *alreadyChosen = option->isChecked(); });
    QObject::connect(option, &QAbstractButton::toggled, context, [chosen](bool on) {
        if (on)
            chosen();
    });
    QObject::connect(option, &QAbstractButton::clicked, context, [alreadyChosen, chosen] {
        if (std::exchange(*alreadyChosen, false))
            chosen();
    });
}

// An auto-exclusive radio button refuses to uncheck itself while it is the chosen one, so
// exclusivity is dropped for the call and restored after; afterwards none of the given options is
// checked.
void uncheckAll(std::span<QRadioButton* const> options)
{
    for (QRadioButton* o : options) {
        if (!o->isChecked())
            continue;
        const bool exclusive = o->autoExclusive();
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(exclusive);
    }
}

// Coloured, then its caption fitted to the room the style gives it inside r.
QRadioButton* option(QWidget* parent, const char* name, const QString& text, QRect r,
                     const QFont& f, QColor fore)
{
    auto* o = place(new QRadioButton(text, parent), name, r, f);
    setForeground(o, fore);
    fitCaption(o);
    return o;
}

QCheckBox* check(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& f,
                 QColor fore)
{
    auto* c = place(new QCheckBox(text, parent), name, r, f);
    setForeground(c, fore);
    fitCaption(c);
    return c;
}

// The factory is installed before the label exists, so it is in place when the label is first
// asked for its accessible interface.
ClickLabel* clickLabel(QWidget* parent, const char* name, const QString& text, QRect r,
                       const QFont& f, QColor fore)
{
    installAccessibility();
    auto* l = place(new ClickLabel(text, parent), name, r, f);
    l->setCursor(Qt::PointingHandCursor);
    l->setFocusPolicy(Qt::StrongFocus);
    setForeground(l, fore);
    return l;
}

// Lowered beneath its siblings and mouse-transparent, so it outlines a group without covering or
// catching anything.
QFrame* frame(QWidget* parent, const char* name, QRect r)
{
    auto* fr = new QFrame(parent);
    fr->setObjectName(QLatin1String(name));
    fr->setGeometry(r);
    fr->setFrameStyle(QFrame::Box | QFrame::Plain);
    fr->setAttribute(Qt::WA_TransparentForMouseEvents);
    fr->lower();
    return fr;
}

// A negative fill or border leaves that part out of the sheet. Each colour is a packed value
// passed through bgr and then paper.
QFrame* shape(QWidget* parent, const char* name, QRect r, std::int64_t fill, std::int64_t border)
{
    auto* fr = new QFrame(parent);
    fr->setObjectName(QLatin1String(name));
    fr->setGeometry(r);
    // The selector names this frame alone, so its children keep their own look; the sheet is
    // rebuilt on each appearance change for as long as the frame lives.
    auto restyle = [fr, fill, border] {
        QString css;
        if (fill >= 0)
            css += QStringLiteral("background-color: %1;").arg(paper(bgr(std::uint32_t(fill))).name());
        if (border >= 0)
            // In the dark a border stays in the background's tones: a text crossing it still reads.
            css += QStringLiteral("border: 1px solid %1;").arg(paper(bgr(std::uint32_t(border))).name());
        fr->setStyleSheet(QStringLiteral("QFrame#%1 { %2 }").arg(fr->objectName(), css));
    };
    restyle();
    QObject::connect(AppearanceNotifier::instance(), &AppearanceNotifier::changed, fr, restyle);
    return fr;
}

// Each error code named here gets its own short translated reason; any other code gets the general
// one.
QString faultReason(int error)
{
    switch (error) {
    case calc::TypeMismatch:
        return QCoreApplication::translate("FaultReason", "not a number");
    case calc::Overflow:
        return QCoreApplication::translate("FaultReason", "too big for this calculator");
    case calc::DivisionByZero:
        return QCoreApplication::translate("FaultReason", "cannot divide by zero");
    default:
        return QCoreApplication::translate("FaultReason", "no answer for this value");
    }
}

namespace {
// The dynamic properties a marked box carries: its tooltip and style sheet from before the first
// mark, a flag that its signals are connected, and the text it held when last marked.
constexpr const char* SavedTipProperty = "numbrellaFaultSavedTip";
constexpr const char* SavedSheetProperty = "numbrellaFaultSavedSheet";
constexpr const char* WatchedProperty = "numbrellaFaultWatched";
constexpr const char* MarkedTextProperty = "numbrellaFaultText";

// A fault and a notice are drawn alike, in different colours; a fault outranks a notice on the
// same box.
enum class Mark { Fault, Notice };

struct MarkLook {
    QColor frame;      // the box's border
    QColor text;       // the note's letters and its frame
    QColor paper;      // behind the note's letters
};
// Chosen afresh on each call from the current appearance, so a restyle after an appearance change
// gets the other set.
MarkLook lookOf(Mark kind)
{
    if (darkAppearance()) {
        if (kind == Mark::Fault)
            return {QColor(0xFF, 0x6A, 0x6A), QColor(0xFF, 0xB8, 0xB8), QColor(0x3C, 0x1A, 0x1A)};
        return {QColor(0xE0, 0xA0, 0x30), QColor(0xFF, 0xD8, 0x8C), QColor(0x3A, 0x2C, 0x10)};
    }
    if (kind == Mark::Fault)
        return {QColor(0xC0, 0x00, 0x00), bgr(colour::darkRed), QColor(0xFF, 0xF0, 0xF0)};
    return {QColor(0xD9, 0x83, 0x00), QColor(0x5A, 0x3A, 0x00), QColor(0xFF, 0xF4, 0xD6)};
}

// At most one note per box, held by a guarded pointer that reads as null once the note is deleted;
// the entry goes when the box is destroyed or its note removed.
QHash<const QLineEdit*, QPointer<QLabel>>& notes()
{
    static QHash<const QLineEdit*, QPointer<QLabel>> all;
    return all;
}

// A widget that the note of a box may not leave: a window, the form a work-area window hosts,
// or a tab page.
bool boundsNotes(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    // A widget without a parent ends the climb as well, so placeNote's loop always stops.
    return w->isWindow() || !parent || qobject_cast<const QMdiSubWindow*>(parent)
           || qobject_cast<const QStackedWidget*>(parent);
}

// Puts the note just below the box, or just above it where there is no room below (or another
// note stands there), inside the nearest enclosing widget that has room (never beyond the box's
// page or form), so that it covers neither the box nor the text being typed.
void placeNote(QLabel* note, QLineEdit* box)
{
    // Starts at the box's parent and climbs one ancestor at a time until a host can hold the note;
    // the box's place is recomputed in each host.
    QWidget* host = box->parentWidget();
    QRect place;
    for (;;) {
        const QRect at(box->mapTo(host, QPoint(0, 0)), box->size());
        QSize size = note->sizeHint();
        // A note wider than its host is narrowed to the host's width.
        size.setWidth(std::min(size.width(), host->width()));
        // x follows the box's left edge, pulled back so the note ends inside the host: a 120-wide
        // note for a box at x 300 in a 380-wide host sits at 260.
        const int x = std::clamp(at.left(), 0, std::max(0, host->width() - size.width()));
        const QRect below(QPoint(x, at.bottom() + 2), size);
        const QRect above(QPoint(x, at.top() - 2 - size.height()), size);
        // Clear of the other notes and of the boxes beside it.
        auto free = [&](const QRect& r) {
            for (const QPointer<QLabel>& other : std::as_const(notes()))
                if (other && other != note && other->parentWidget() == host && other->isVisibleTo(host)
                    && other->geometry().intersects(r))
                    return false;
            for (const QLineEdit* other : host->findChildren<QLineEdit*>())
                if (other->isVisibleTo(host) && QRect(other->mapTo(host, QPoint(0, 0)), other->size()).intersects(r))
                    return false;
            return true;
        };
        const bool belowFits = host->rect().contains(below), aboveFits = host->rect().contains(above);
        // Below wins when it fits and is free, or when it fits and above is not both fitting and
        // free; a crowded place below is kept unless a free one above exists.
        if ((belowFits && free(below)) || (belowFits && !(aboveFits && free(above)))) {
            place = below;
            break;
        }
        // Otherwise above is taken when it merely fits, even over another note.
        if (aboveFits) {
            place = above;
            break;
        }
        // In a bounding host where neither fits, below is chosen unless its bottom passes the
        // host's by half the note's height or more; the note is then pulled inside the host
        // vertically.
        if (boundsNotes(host)) {
            place = below.bottom() < host->height() + size.height() / 2 ? below : above;
            place.moveTop(std::clamp(place.top(), 0, std::max(0, host->height() - size.height())));
            break;
        }
        host = host->parentWidget();
    }
    // Reparenting happens only when the host changed; it hides the widget, so the show below is
    // needed every time.
    if (note->parentWidget() != host)
        note->setParent(host);
    note->setGeometry(place);
    note->raise();
    note->show();
}

// Reuses the box's note or makes one in the box's parent, mouse-transparent so the box stays
// clickable. Every call recolours, retexts and resizes the note to its text before placing it.
void showNote(QLineEdit* box, Mark kind, const QString& text)
{
    QPointer<QLabel>& note = notes()[box];
    if (!note) {
        note = new QLabel(box->parentWidget());
        note->setObjectName(QStringLiteral("numbrellaMarkNote"));
        note->setAttribute(Qt::WA_TransparentForMouseEvents);
        note->setFrameStyle(QFrame::Box | QFrame::Plain);
        note->setMargin(1);
        note->setFont(font());
        note->setAutoFillBackground(true);
        // When the box is destroyed its entry leaves the table and its note is deleted later, from
        // the event loop.
        QObject::connect(box, &QObject::destroyed, note, [box, note = note.data()] {
            notes().remove(box);
            note->deleteLater();
        });
    }
    const MarkLook look = lookOf(kind);
    QPalette p = note->palette();
    p.setColor(QPalette::WindowText, look.text);
    p.setColor(QPalette::Window, look.paper);
    note->setPalette(p);
    note->setText(text);
    note->setAccessibleName(text);
    note->adjustSize();
    placeNote(note, box);
}

// Takes the entry out of the table and deletes the note at once; a box without a note, or whose
// note is already gone, changes nothing.
void hideNote(const QLineEdit* box)
{
    if (QPointer<QLabel> note = notes().take(box))
        delete note.data();
}

// Boxes side by side at fault for one reason (the givens of a triangle that cannot exist) share
// one note, beside the first of them: the box, marked for this reason, whose note says it.
const QLineEdit* sharingNote(const QLineEdit* box, const QString& text)
{
    // Finds another box in the same parent whose live note has exactly this text; with several,
    // which one comes first follows the hash order, which is unspecified.
    for (auto it = notes().cbegin(); it != notes().cend(); ++it)
        if (it.key() != box && it.value() && it.key()->parentWidget() == box->parentWidget()
            && it.value()->text() == text)
            return it.key();
    return nullptr;
}

void takeMarks(QLineEdit* box)
{
    if (!box->property(FaultProperty).isValid() && !box->property(NoticeProperty).isValid())
        return;
    // Only a fault that showed its own note can hand it on; the note's text is read here because
    // hideNote deletes the note.
    const bool noted = notes().value(box) && box->property(FaultProperty).isValid();
    const QString said = noted ? notes().value(box)->text() : QString();
    box->setToolTip(box->property(SavedTipProperty).toString());
    box->setStyleSheet(box->property(SavedSheetProperty).toString());
    box->setAccessibleDescription(QString());
    box->setProperty(FaultProperty, QVariant());
    box->setProperty(NoticeProperty, QVariant());
    box->setProperty(SavedTipProperty, QVariant());
    box->setProperty(SavedSheetProperty, QVariant());
    box->setProperty(MarkedTextProperty, QVariant());
    hideNote(box);
    // A note this box shared with others marked for the same reason passes to the next of them.
    if (noted && box->parentWidget())
        for (QLineEdit* other : box->parentWidget()->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly))
            if (other != box && other->property(FaultProperty).toString() == said && !sharingNote(other, said)) {
                // The first sibling in child order still at fault for the same text, and with no
                // note of that text already shown, takes the note.
                showNote(other, Mark::Fault, said);
                break;
            }
}

// The marked box's frame and its note in the colours of the appearance.
void markStyle(QLineEdit* box, Mark kind)
{
    // The whole sheet is replaced, which is why placeMark saves the box's own sheet before the
    // first mark.
    box->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(lookOf(kind).frame.name()));
}
// Run on an appearance change: repaints the border and note of a box still marked; an unmarked box
// is left alone.
void showMarkAnew(QLineEdit* box)
{
    const bool fault = box->property(FaultProperty).isValid();
    if (!fault && !box->property(NoticeProperty).isValid())
        return;
    const Mark kind = fault ? Mark::Fault : Mark::Notice;
    markStyle(box, kind);
    if (QLabel* note = notes().value(box)) {
        const MarkLook look = lookOf(kind);
        QPalette p = note->palette();
        p.setColor(QPalette::WindowText, look.text);
        p.setColor(QPalette::Window, look.paper);
        note->setPalette(p);
    }
}

void placeMark(QLineEdit* box, Mark kind, const QString& text)
{
    // Saved only on the first mark, so a mark laid over a mark still restores the box's original
    // tooltip and sheet.
    if (!box->property(FaultProperty).isValid() && !box->property(NoticeProperty).isValid()) {
        box->setProperty(SavedTipProperty, box->toolTip());
        box->setProperty(SavedSheetProperty, box->styleSheet());
    }
    // The two kinds exclude each other on one box: setting one clears the other.
    box->setProperty(kind == Mark::Fault ? FaultProperty : NoticeProperty, text);
    box->setProperty(kind == Mark::Fault ? NoticeProperty : FaultProperty, QVariant());
    // The text at marking lets the textChanged handler tell a real edit from the echo of the text
    // that was marked.
    box->setProperty(MarkedTextProperty, box->text());
    box->setToolTip(text);
    box->setAccessibleDescription(text);
    // Then the note: a notice always gets its own, while a fault shows one only if no sibling
    // already shows the same reason, and otherwise loses any note of its own.
    markStyle(box, kind);
    if (kind == Mark::Notice || !sharingNote(box, text))
        showNote(box, kind, text);
    else
        hideNote(box);
    // Connected once per box, guarded by the flag; the box is the context, so the connections end
    // with it.
    if (!box->property(WatchedProperty).toBool()) {
        box->setProperty(WatchedProperty, true);
        QObject::connect(AppearanceNotifier::instance(), &AppearanceNotifier::changed, box,
                         [box] { showMarkAnew(box); });
        // Only a change of the text takes the mark away: a computation that runs as the user
        // types marks the box before its textChanged arrives with the very text that failed.
        QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
            if (text != box->property(MarkedTextProperty).toString())
                takeMarks(box);
        });
    }
}
} // namespace

// A null box is ignored, as in each mark and unmark call below.
void markFault(QLineEdit* box, const QString& reason)
{
    if (box)
        placeMark(box, Mark::Fault, reason);
}

void unmarkFault(QLineEdit* box)
{
    if (box && box->property(FaultProperty).isValid())
        takeMarks(box);
}

// A notice never replaces a fault already on the box.
void markNotice(QLineEdit* box, const QString& note)
{
    if (box && !box->property(FaultProperty).isValid())
        placeMark(box, Mark::Notice, note);
}

// Each unmark acts only on its own kind: unmarkNotice leaves a fault in place, and unmarkFault a
// notice.
void unmarkNotice(QLineEdit* box)
{
    if (box && box->property(NoticeProperty).isValid())
        takeMarks(box);
}

// Returns the box's own note, or for a fault without one the note of the sibling sharing its
// reason; null when there is neither.
QLabel* markNote(const QLineEdit* box)
{
    if (!box)
        return nullptr;
    if (QLabel* own = notes().value(box))
        return own;
    const QString text = box->property(FaultProperty).toString();
    const QLineEdit* sharing = text.isEmpty() ? nullptr : sharingNote(box, text);
    return sharing ? notes().value(sharing).data() : nullptr;
}

Announcements* Announcements::instance()
{
    // The application's own: it goes with the application.
    static QPointer<Announcements> one;
    // The guarded pointer turns null if the object is deleted, so a later call makes a new one.
    if (!one) {
        one = new Announcements;
        one->setParent(QCoreApplication::instance());
    }
    return one;
}

// Raises an Alert event on the label so a screen reader speaks it, then emits said with its text
// for the shared announcer's listeners; null does nothing.
void announce(QLabel* said)
{
    if (!said)
        return;
    QAccessibleEvent alert(said, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    emit Announcements::instance()->said(said->text());
}

// Empty for a widget that is neither a label nor a line edit.
QString shownText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    return QString();
}

// Sets the text of a label or line edit; any other widget is only refitted.
void setShown(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    refit(w);
}

void clearShown(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        l->clear();
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
    refit(w);
}

namespace {
// A mouse-transparent child just big enough for the segment: its bounding box grown by the pen
// width on each side so thick ends are not clipped, with both ends moved into its own coordinates.
// From (10,10) to (50,10) at width 2 the geometry starts at (8,8) and the ends become (2,2) and
// (42,2).
class LineWidget : public QWidget {
public:
    LineWidget(QWidget* parent, QPoint a, QPoint b, QColor c, int w)
        : QWidget(parent), a_(a), b_(b), colour_(c), width_(w)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int pad = w;
        const QRect box = QRect(a, b).normalized().adjusted(-pad, -pad, pad, pad);
        setGeometry(box);
        a_ -= box.topLeft();
        b_ -= box.topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The colour passes through ink on every paint, not once when the line is made.
        p.setPen(QPen(ink(colour_), width_));
        p.drawLine(a_, b_);
    }

private:
    QPoint a_, b_;
    QColor colour_;
    int width_;
};
} // namespace

// The four coordinates are scaled through px before the widget is built; the pen width is used as
// given.
QWidget* line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, QColor colour,
              int width)
{
    auto* l = new LineWidget(parent, QPoint(px(x1), px(y1)), QPoint(px(x2), px(y2)), colour, width);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace ui
