/*
 * Implements the shared window base and the helpers both windows use. applyAppearance chooses
 * light or dark: the calculator's settings file overrides the desktop's palette and colour scheme,
 * and the result is installed as the application palette. darkLook and shown read that palette, so
 * applyAppearance must run before any coloured label is built. typeface, label, frame and button
 * create parented child widgets at rectangles converted from twips. Window fixes its flags and
 * size in the constructor and centres itself once, on its first non-spontaneous show.
 */
#include "terms/window.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleHints>

#include <algorithm>
#include <cmath>

namespace terms {

QColor bgr(std::uint32_t v)
{
    // The low byte is red, the next green, the third blue, and the top byte is ignored. Example:
    // 0x00800000 gives red 0, green 0, blue 0x80.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

namespace {

// The calculator program's choice, read only from a regular settings file of a settings file's
// size (never waiting on anything else at that path): "Light", "Dark", or empty.
QString chosenAppearance()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Numbrella/Numbrella.conf");
    const QFileInfo file(path);
    // A missing path, a non-regular file or a file over 64 KiB gives an empty result, which leaves
    // the desktop's choice in force.
    if (!file.isFile() || file.size() > 64 * 1024)
        return {};
    const QSettings settings(path, QSettings::IniFormat);
    // Trimmed and lowercased, so "Dark", " dark " and "DARK" all match the literals
    // applyAppearance checks. Any other value counts as no choice.
    return settings.value(QStringLiteral("File/Appearance")).toString().trimmed().toLower();
}

bool darkPalette(const QPalette& p)
{
    // Judged by the active window colour: a lightness below 128 on the 0–255 scale counts as dark.
    return p.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

double luminance(const QColor& c)
{
    // Each channel's sRGB curve is undone, then the channels are weighted into relative luminance:
    // white gives 1 and black gives 0.
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = c.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

void applyAppearance()
{
    const QString chosen = chosenAppearance();
    // Starts from the current palette and, on Qt 6.5 or later, the platform's colour scheme. An
    // explicit "dark" or "light" setting overrides both.
    bool dark = darkPalette(QApplication::palette());
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    dark = dark || QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#endif
    if (chosen == QLatin1String("dark"))
        dark = true;
    else if (chosen == QLatin1String("light"))
        dark = false;
    // Nothing is replaced when the palette already has the wanted darkness, so a desktop's own
    // dark palette is kept.
    if (dark == darkPalette(QApplication::palette()))
        return;
    if (!dark) {
        // Switching to light restores the style's standard palette rather than building one.
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    const QColor window(0x2B, 0x2E, 0x33), text(0xE6, 0xE6, 0xE6), faded(0x8A, 0x8A, 0x8A);
    // The two-colour constructor derives the remaining roles from a button and a window colour.
    // The loop then overrides text, base, selection and tooltip roles in all three groups, with
    // faded text for disabled widgets.
    QPalette p(QColor(0x36, 0x3A, 0x40), window);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::WindowText, off ? faded : text);
        p.setColor(g, QPalette::Text, off ? faded : text);
        p.setColor(g, QPalette::ButtonText, off ? faded : text);
        p.setColor(g, QPalette::Base, QColor(0x22, 0x25, 0x2A));
        p.setColor(g, QPalette::Highlight, QColor(0x2F, 0x65, 0xB8));
        p.setColor(g, QPalette::HighlightedText, Qt::white);
        p.setColor(g, QPalette::ToolTipBase, QColor(0x33, 0x36, 0x3B));
        p.setColor(g, QPalette::ToolTipText, text);
    }
    QApplication::setPalette(p);
}

bool darkLook()
{
    // Reads the installed palette, so it reflects applyAppearance only once that has run.
    return darkPalette(QApplication::palette());
}

QColor shown(QColor light)
{
    // Invalid colours pass through unchanged, as does every colour when the palette is light.
    if (!light.isValid() || !darkLook())
        return light;
    // Lighter in the same hue until it reads well on the dark window.
    const QColor window = QApplication::palette().color(QPalette::Window);
    const QColor hsl = light.toHsl();
    // Lightness starts at the colour's own lightness mirrored to the light side (0.2 becomes 0.8)
    // and rises by 0.02, capped at 1. The loop returns at a contrast ratio of 7 against the
    // window, or at lightness 1, which is white, so it always ends.
    for (float l = std::max(hsl.lightnessF(), 1.0f - hsl.lightnessF());; l = std::min(1.0f, l + 0.02f)) {
        // Achromatic colours report hue −1, which is clamped to 0; their saturation is 0, so the
        // hue has no effect.
        const QColor c = QColor::fromHslF(std::max(hsl.hslHueF(), 0.0f), hsl.hslSaturationF(), l).toRgb();
        const double ratio = (luminance(c) + 0.05) / (luminance(window) + 0.05);
        if (ratio >= 7 || l >= 1.0f)
            return c;
    }
}

QFont typeface(const QString& family, double points, bool bold, bool italic)
{
    QString fallback = QStringLiteral("Liberation Sans");
    // Each named face gets a metric-compatible fallback where one is listed, and a generic sans
    // face comes last. The style hint guides matching when none of the three is installed.
    if (family == QLatin1String("Arial Narrow"))
        fallback = QStringLiteral("Liberation Sans Narrow");
    else if (family == QLatin1String("Times New Roman"))
        fallback = QStringLiteral("Liberation Serif");
    else if (family == QLatin1String("Verdana"))
        fallback = QStringLiteral("DejaVu Sans");
    QFont f;
    f.setFamilies({family, fallback, QStringLiteral("Liberation Sans")});
    f.setStyleHint(family == QLatin1String("Times New Roman") ? QFont::Serif : QFont::SansSerif);
    // Point size, so unlike the picture's pixel-sized fonts this follows the screen's DPI.
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect r, const QFont& f,
              QColor fore)
{
    // Parented, so the parent deletes it. Word wrap on and top-left alignment are defaults that
    // callers change afterwards.
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    l->setFont(f);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only an explicit colour touches the palette. Other labels take their text colour from the
    // application palette.
    if (fore.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, shown(fore));
        l->setPalette(p);
    }
    return l;
}

QLabel* frame(QWidget* parent, const char* name, QRect r)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(r);
    // Later siblings paint over earlier ones, so a frame created before the labels it surrounds
    // stays behind them.
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setLineWidth(1);
    QPalette p = l->palette();
    // A fixed grey, not passed through shown.
    p.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    l->setPalette(p);
    return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect r)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(r);
    b->setFont(typeface(QStringLiteral("Arial"), 8.25));
    b->setAutoDefault(true); // Enter presses the button that has the focus
    return b;
}

Window::Window(const QString& name, const QString& caption, int widthTwips, int heightTwips)
{
    setObjectName(name);
    setWindowTitle(caption);
    // A tool window has a narrow title bar and stays out of the task bar; only the close
    // button is asked for, so there is no minimize or maximize button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    // A fixed size in pixels converted from twips; it does not follow font or language.
    setFixedSize(px(widthTwips), px(heightTwips));
    // Closing destroys the window, so a closed window is never shown again.
    setAttribute(Qt::WA_DeleteOnClose);
    // Tool windows do not count as the program's windows by default; these two are all the
    // program has, so closing the last of them ends it.
    setAttribute(Qt::WA_QuitOnClose, true);
}

void Window::unload()
{
    // With WA_DeleteOnClose set, this close also destroys the object.
    close();
}

void Window::showEvent(QShowEvent* e)
{
    // Centres only on the first show the program asks for. Later shows, and any shows from the
    // window system, leave the position alone.
    if (!centred_ && !e->spontaneous()) {
        centred_ = true;
        centre();
    }
    QWidget::showEvent(e);
}

void Window::centre()
{
    // Falls back to the primary screen before the widget has a screen of its own. With no screen
    // at all, the window stays where it is.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    // The outer frame is centred on the screen's available area, which leaves out space reserved
    // by the desktop.
    QRect outer = frameGeometry();
    outer.moveCenter(s->availableGeometry().center());
    move(outer.topLeft());
}

} // namespace terms
