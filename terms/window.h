#pragma once
// What both windows of the License program share: a top-level tool window of a fixed size in
// twips (a narrow title bar with a close button only, not shown in the task bar), centred on
// the screen when shown, destroyed when closed; and the small helpers their constructors use.
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QWidget>

#include <cstdint>

namespace terms {

// 15 twips = 1 logical pixel.
constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }
inline QRect place(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// A colour written as the window system's blue-green-red value, 0x00BBGGRR.
QColor bgr(std::uint32_t value);
// The appearance the calculator program's "Appearance" choice asks for (Light, Dark, or as the
// desktop is), given to the application as its palette; the windows read it from there.
void applyAppearance();
// Whether the application's palette is a dark one, and a text colour named in its light form as
// it shows there (made light enough to read on the dark window).
bool darkLook();
QColor shown(QColor light);

// A font by the face and point size the form gives, falling back on the installed
// metric-compatible face when the named one is missing.
QFont typeface(const QString& family, double points, bool bold = false, bool italic = false);

// A word-wrapped transparent label.
QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect r, const QFont& f,
              QColor fore = QColor());
// An empty label with a single-line border, drawn behind a group of controls.
QLabel* frame(QWidget* parent, const char* name, QRect r);
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect r);

class Window : public QWidget {
    Q_OBJECT
public:
    // name: the form's objectName; size: its design size in twips.
    Window(const QString& name, const QString& caption, int widthTwips, int heightTwips);

    // Closes the window and destroys it.
    void unload();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void centre();
    bool centred_ = false;
};

} // namespace terms
