// The appearance: which palette the application has, how a named light colour shows in the dark
// appearance, and showing every open window anew when the appearance changes.
#include "common/art.h"
#include "common/hosted_window.h"
#include "common/ui.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QStyle>
#include <QStyleHints>
#include <QTimer>
#include <QVariantMap>

#include <optional>

namespace ui {

namespace {

// Keys are role numbers written as decimal strings, because QVariantMap keys are strings.
// showColours turns each key back with toInt. The stored colours are always the light ones, so
// they are resolved again at each change of appearance.
constexpr const char* ColoursProperty = "numbrellaColours";        // role number -> light colour
// Set by useSystemColours. While it is true, showColours copies the whole application palette onto
// the widget before laying the stored colours over it.
constexpr const char* SystemColoursProperty = "numbrellaSystemColours";
// Set by markFitted and cleared by setForeground. A fitted widget with no stored WindowText gets
// its three text roles reset from its parent before the stored colours apply.
constexpr const char* FittedProperty = "numbrellaColourFitted"; // a text fitted to its gradient

// One shared record, reached only through state(). apply and the desktop watch both read and write
// it.
struct State {
    Appearance chosen = Appearance::Follow;
    bool dark = false;
    bool applying = false;         // the palette change under way is the program's own
    bool ownPalette = false;       // the application palette is one the program set
    // Empty until apply first runs or the watch sees an outside palette change.
    std::optional<QPalette> desktop; // the palette the application had from the desktop
};
State& state()
{
    static State s;
    return s;
}

bool darkPaletteOf(const QPalette& p)
{
    // Qt's lightness runs from 0 to 255, so a window colour below the middle counts as dark; a
    // lightness of 43 is dark, 200 is light.
    return p.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

bool desktopIsDark()
{
    const State& s = state();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // From Qt 6.5 on, a declared dark scheme decides at once. Otherwise the saved desktop palette
    // decides, and with none saved the desktop counts as light.
    if (QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark)
        return true;
#endif
    return s.desktop && darkPaletteOf(*s.desktop);
}

// Roles that carry letters and lines. resolved() sends these through ink and every other role
// through paper.
bool isInkRole(QPalette::ColorRole r)
{
    switch (r) {
    case QPalette::WindowText:
    case QPalette::Text:
    case QPalette::ButtonText:
    case QPalette::BrightText:
    case QPalette::HighlightedText:
    case QPalette::ToolTipText:
    case QPalette::PlaceholderText:
    case QPalette::Link:
    case QPalette::LinkVisited:
        return true;
    default:
        return false;
    }
}

// The dark counterparts of the named colours, for letters and lines and for paper.
struct Counterpart {
    std::uint32_t light;
    QRgb ink;
    QRgb paper;
};
// counterpart() searches these rows in order, and the first exact match of the light colour wins.
constexpr Counterpart Counterparts[] = {
    {colour::darkRed, 0xFF9A8C, 0x4A1C1C},
    {colour::darkBlue, 0x92C6FF, 0x1C2A4A},
    {colour::navy, 0xB4D4FF, 0x18223A},
    {colour::lightGrey, 0xC8C8C8, 0x363A40},
    {colour::paleGrey, 0xE0E0E0, 0x2C3036},
    {colour::darkGrey, 0xC8C8C8, 0x141517},
    {colour::grey, 0xA8A8A8, 0x44484F},
    {colour::white, 0xF2F2F2, 0x23272D},
    {colour::red, 0xFF7A7A, 0x5A1616},
    {colour::mediumRed, 0xFF8C8C, 0x4E1818},
    {colour::maroon, 0xF0AAAA, 0x3A1414},
    {colour::yellow, 0xFFF04A, 0x46400E},
    {colour::lightYellow, 0xFFF59A, 0x3C3A1C},
    {0x00000000, 0xE6E6E6, 0x101214}, // black
};

// The gradient's lightest dark pixel: a text made light enough to read there reads everywhere.
const QColor DarkestPaperText(0x26, 0x3C, 0x63);

// Mirrors the lightness around the middle, keeping it at 0.5 or more (0.2 becomes 0.8). It keeps
// hue and saturation, then raises lightness by 0.02 a step until contrast with DarkestPaperText
// reaches 6.0 or lightness reaches 1.
QColor darkInk(const QColor& c)
{
    const QColor hsl = c.toHsl();
    float l = std::max(hsl.lightnessF(), 1.0f - hsl.lightnessF());
    // hslHueF is -1 for colours without a hue, and clamping to 0 keeps the value fromHslF is given
    // in range.
    const float h = std::max(hsl.hslHueF(), 0.0f), sat = hsl.hslSaturationF();
    // std::min stops the last step at exactly 1.0, so the l >= 1.0f test always ends the loop;
    // from 0.5 it tries 0.5, 0.52 and so on.
    for (;; l = std::min(1.0f, l + 0.02f)) {
        const QColor out = QColor::fromHslF(h, sat, l).toRgb();
        if (contrast(out, DarkestPaperText) >= 6.0 || l >= 1.0f)
            return out;
    }
}

QColor darkPaper(const QColor& c)
{
    const QColor hsl = c.toHsl();
    // Paper at lightness 0.3 or below is already dark enough and is returned unchanged.
    if (hsl.lightnessF() <= 0.3f)
        return c;
    // The lighter the paper was, the darker it is now, keeping its hue, muted.
    const float l = 0.08f + (1.0f - hsl.lightnessF()) * 0.25f;
    return QColor::fromHslF(std::max(hsl.hslHueF(), 0.0f), hsl.hslSaturationF() * 0.5f, l).toRgb();
}

std::optional<Counterpart> counterpart(const QColor& c)
{
    // Only fully opaque colours can match a row; translucent ones fall through to the computed
    // mapping.
    if (c.alpha() != 255)
        return std::nullopt;
    for (const Counterpart& k : Counterparts)
        if (bgr(k.light).rgb() == c.rgb())
            return k;
    return std::nullopt;
}

QColor resolved(QPalette::ColorRole role, const QColor& light)
{
    return isInkRole(role) ? ink(light) : paper(light);
}

// Every role of the application's palette, so that nothing of a coloured window around shows.
void takeApplicationPalette(QWidget* w)
{
    // Each colour is set one by one, so every role of every group becomes the widget's own and
    // none is inherited.
    const QPalette app = QApplication::palette();
    QPalette p;
    for (int g = 0; g < QPalette::NColorGroups; ++g)
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto group = QPalette::ColorGroup(g);
            const auto role = QPalette::ColorRole(r);
            p.setColor(group, role, app.color(group, role));
        }
    w->setPalette(p);
}

// Steps, in order: the system palette first if the widget asked for it, then the reset of fitted
// text, then each stored light colour resolved for the current appearance.
void showColours(QWidget* w)
{
    if (w->property(SystemColoursProperty).toBool())
        takeApplicationPalette(w);
    const QVariantMap colours = w->property(ColoursProperty).toMap();
    const bool fitted = w->property(FittedProperty).toBool();
    // Widgets the program never coloured or fitted keep what they inherit.
    if (colours.isEmpty() && !fitted)
        return;
    QPalette p = w->palette();
    // A text fitted to its gradient starts again from its own colour.
    if (fitted && !colours.contains(QString::number(QPalette::WindowText)) && w->parentWidget()) {
        const QPalette around = w->parentWidget()->palette();
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(r, around.color(r));
    }
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        // The role comes back from its string key; the stored value is the light colour, never a
        // resolved one.
        const auto role = QPalette::ColorRole(it.key().toInt());
        p.setColor(role, resolved(role, it.value().value<QColor>()));
    }
    w->setPalette(p);
}

// Called only when apply sees the dark flag flip.
void showAllAnew()
{
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all)
        showColours(w);
    // The palettes reach hidden widgets by posted events: they take them before the texts are
    // fitted to their gradient.
    QCoreApplication::sendPostedEvents();
    // Only hosted windows whose texts are fitted refit them, using the palettes just delivered.
    for (QWidget* w : all)
        if (auto* hosted = qobject_cast<HostedWindow*>(w); hosted && hosted->textColoursFitted())
            hosted->fitTextColours();
    for (QWidget* w : all)
        w->update();
    // Emitted last, so listeners see every palette already in place.
    emit AppearanceNotifier::instance()->changed();
}

// Declared ahead because DesktopWatch calls apply, while apply in turn installs the watch.
void apply();

// Watches the desktop: a palette the application gets from elsewhere (the desktop's, changed)
// or a change of the desktop's theme decides anew what Follow shows.
class DesktopWatch : public QObject {
public:
    static void install()
    {
        // The QPointer clears itself if the watcher is deleted with the application, so a later
        // application gets a new one. Before qApp exists nothing is installed.
        static QPointer<DesktopWatch> one;
        if (one || !qApp)
            return;
        one = new DesktopWatch;
        one->setParent(qApp);
        qApp->installEventFilter(one);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, one,
                         [] { apply(); });
#endif
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Palette changes the program makes itself are ignored, or each apply would set off
        // another.
        if (state().applying)
            return false;
        // A palette change the program did not make is saved as the desktop's, and the program no
        // longer holds its own palette.
        if (o == qApp && e->type() == QEvent::ApplicationPaletteChange) {
            state().desktop = QApplication::palette();
            state().ownPalette = false;
            later();
        } else if (e->type() == QEvent::ThemeChange && o->isWindowType() && state().ownPalette) {
            // The program's own palette hides the desktop's: take it away to read the desktop's.
            State& s = state();
            s.applying = true;
            // A default-constructed palette takes the program's palette away, so the palette read
            // just after is taken as the desktop's. The applying flag keeps the filter from
            // handling the change this causes.
            QApplication::setPalette(QPalette());
            s.applying = false;
            s.ownPalette = false;
            s.desktop = QApplication::palette();
            later();
        }
        return false;
    }

private:
    // A burst of events queues a single apply for the next turn of the event loop. pending_ is
    // cleared before apply runs, so a later change can queue again.
    void later()
    {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                apply();
            });
        }
    }
    bool pending_ = false;
};

// Works out dark or light from the chosen appearance and the desktop, then sets the application
// palette. Widgets are shown anew only when the dark flag actually changed.
void apply()
{
    State& s = state();
    if (!qApp)
        return;
    // The first call takes whatever palette the application has as the desktop's.
    if (!s.desktop)
        s.desktop = QApplication::palette();
    DesktopWatch::install();
    const bool dark = s.chosen == Appearance::Dark || (s.chosen == Appearance::Follow && desktopIsDark());
    // Going from one dark desktop scheme to another under Follow sets the palette again but does
    // not show the widgets anew.
    const bool changed = dark != s.dark;
    s.dark = dark;
    s.applying = true;
    if (dark) {
        QApplication::setPalette(darkPalette());
        s.ownPalette = true;
    } else if (darkPaletteOf(*s.desktop)) {
        // Light chosen on a dark desktop: the style's own light colours.
        QApplication::setPalette(QApplication::style()->standardPalette());
        s.ownPalette = true;
    } else if (s.ownPalette) {
        QApplication::setPalette(*s.desktop);
        s.ownPalette = false;
    }
    s.applying = false;
    if (changed)
        showAllAnew();
}

} // namespace

AppearanceNotifier* AppearanceNotifier::instance()
{
    // Created on first use and parented to the core application; a new one is made if the old one
    // was deleted.
    static QPointer<AppearanceNotifier> one;
    if (!one) {
        one = new AppearanceNotifier;
        one->setParent(QCoreApplication::instance());
    }
    return one;
}

// Takes effect at once through apply.
void setAppearance(Appearance a)
{
    state().chosen = a;
    apply();
}

Appearance appearance()
{
    return state().chosen;
}

bool darkAppearance()
{
    return state().dark;
}

QColor ink(QColor light)
{
    // In the light appearance, or for an invalid colour, the colour comes back unchanged.
    if (!state().dark || !light.isValid())
        return light;
    if (const auto k = counterpart(light))
        return QColor::fromRgb(k->ink);
    // A light colour that already reads on the lightest dark gradient pixel is kept as it is:
    // lightness at least 170 of 255 and contrast at least 6.0.
    if (light.lightness() >= 170 && contrast(light, DarkestPaperText) >= 6.0)
        return light;
    return darkInk(light);
}

QColor paper(QColor light)
{
    if (!state().dark || !light.isValid())
        return light;
    if (const auto k = counterpart(light))
        return QColor::fromRgb(k->paper);
    return darkPaper(light);
}

QPalette darkPalette()
{
    const QColor window(0x2B, 0x2E, 0x33), text(0xE6, 0xE6, 0xE6), base(0x1C, 0x1F, 0x23),
        button(0x36, 0x3A, 0x40), faded(0x8A, 0x8A, 0x8A);
    // The two-colour constructor fills in every role, and the loop then sets each one explicitly.
    QPalette p(button, window);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Active and Inactive get the same colours. Disabled fades the text roles, flattens Base
        // to the window colour and greys the highlight.
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, window);
        p.setColor(g, QPalette::WindowText, off ? faded : text);
        p.setColor(g, QPalette::Base, off ? window : base);
        p.setColor(g, QPalette::AlternateBase, QColor(0x2E, 0x32, 0x38));
        p.setColor(g, QPalette::Text, off ? faded : text);
        p.setColor(g, QPalette::Button, button);
        p.setColor(g, QPalette::ButtonText, off ? faded : text);
        p.setColor(g, QPalette::BrightText, QColor(0xFF, 0x8C, 0x8C));
        p.setColor(g, QPalette::Light, QColor(0x4C, 0x51, 0x58));
        p.setColor(g, QPalette::Midlight, QColor(0x40, 0x44, 0x4A));
        p.setColor(g, QPalette::Mid, QColor(0x26, 0x29, 0x2D));
        p.setColor(g, QPalette::Dark, QColor(0x1A, 0x1C, 0x1F));
        p.setColor(g, QPalette::Shadow, QColor(0x0A, 0x0A, 0x0A));
        p.setColor(g, QPalette::Highlight, off ? QColor(0x44, 0x48, 0x4F) : QColor(0x2F, 0x65, 0xB8));
        p.setColor(g, QPalette::HighlightedText, off ? faded : QColor(Qt::white));
        p.setColor(g, QPalette::ToolTipBase, QColor(0x33, 0x36, 0x3B));
        p.setColor(g, QPalette::ToolTipText, text);
        p.setColor(g, QPalette::PlaceholderText, QColor(0x9A, 0x9A, 0x9A));
        p.setColor(g, QPalette::Link, QColor(0x8C, 0xBE, 0xFF));
        p.setColor(g, QPalette::LinkVisited, QColor(0xC8, 0xA0, 0xFF));
    }
    return p;
}

// Stores the light colour so showColours can resolve it again after a change of appearance, and
// shows its resolved form now. An invalid colour changes nothing.
void setColour(QWidget* w, QPalette::ColorRole role, QColor light)
{
    if (!light.isValid())
        return;
    QVariantMap colours = w->property(ColoursProperty).toMap();
    colours.insert(QString::number(role), light);
    w->setProperty(ColoursProperty, colours);
    QPalette p = w->palette();
    p.setColor(role, resolved(role, light));
    w->setPalette(p);
}

// Stores c for all three text roles and clears the fitted mark, so showColours keeps this colour
// rather than resetting the text from the parent.
void setForeground(QWidget* w, QColor c)
{
    if (!c.isValid())
        return;
    QVariantMap colours = w->property(ColoursProperty).toMap();
    QPalette p = w->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        colours.insert(QString::number(r), c);
        p.setColor(r, ink(c));
    }
    w->setProperty(ColoursProperty, colours);
    w->setProperty(FittedProperty, QVariant());
    w->setPalette(p);
}

// Stores c for the window, base and button roles. It turns on autofill so the widget paints its
// own background.
void setBackground(QWidget* w, QColor c)
{
    QVariantMap colours = w->property(ColoursProperty).toMap();
    QPalette p = w->palette();
    for (QPalette::ColorRole r : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        colours.insert(QString::number(r), c);
        p.setColor(r, paper(c));
    }
    w->setProperty(ColoursProperty, colours);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void setWindowColour(QWidget* w, QColor c)
{
    setColour(w, QPalette::Window, c);
    w->setAutoFillBackground(true);
}

// Stored colours are dropped, so later calls of showColours only copy the application palette
// again.
void useSystemColours(QWidget* w)
{
    takeApplicationPalette(w);
    w->setProperty(SystemColoursProperty, true);
    w->setProperty(ColoursProperty, QVariant());
}

// The readable colour is set on the text roles but never stored, so after a change of appearance
// showColours resets them from the parent and they must be fitted again.
void markFitted(QWidget* w, QColor readable)
{
    QPalette p = w->palette();
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(r, readable);
    w->setPalette(p);
    w->setProperty(FittedProperty, true);
}

} // namespace ui
