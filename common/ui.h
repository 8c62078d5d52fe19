#pragma once
// Twips, colours, fonts and one builder per kind of control, so that a form's constructor
// reads like its control table: name, caption, place in twips, look.
#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

class QPainter;

namespace ui {

// 15 twips = 1 logical pixel.
constexpr int px(int twips) { return (twips + (twips >= 0 ? 7 : -7)) / 15; }
inline QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize size(int width, int height) { return QSize(px(width), px(height)); }

// A colour written as the window system's blue-green-red value, 0x00BBGGRR.
QColor bgr(std::uint32_t value);

// The named colours the windows use, as 0x00BBGGRR values: write ui::bgr(ui::colour::darkRed).
namespace colour {
inline constexpr std::uint32_t darkRed = 0x00000080;   // captions on the gradient
inline constexpr std::uint32_t darkBlue = 0x00800000;  // results
inline constexpr std::uint32_t navy = 0x00400000;      // dark-blue titles
inline constexpr std::uint32_t lightGrey = 0x00C0C0C0; // grey windows and panels
inline constexpr std::uint32_t paleGrey = 0x00E0E0E0;
inline constexpr std::uint32_t darkGrey = 0x00404040;  // the work area
inline constexpr std::uint32_t grey = 0x00808080;
inline constexpr std::uint32_t white = 0x00FFFFFF;
inline constexpr std::uint32_t red = 0x000000FF;
inline constexpr std::uint32_t mediumRed = 0x000000C0;
inline constexpr std::uint32_t maroon = 0x00000040;
inline constexpr std::uint32_t yellow = 0x0000FFFF;
inline constexpr std::uint32_t lightYellow = 0x0080FFFF;
inline constexpr std::uint32_t focus = 0x00AB4700;        // the focus frame, where it stands out
inline constexpr std::uint32_t resultFace = 0x00FFF4E8;   // behind a result's text
inline constexpr std::uint32_t resultFrame = 0x00A05A2E;  // around a result
inline constexpr std::uint32_t scrollTrack = 0x00E6E6E6;  // a scroll bar's track
inline constexpr std::uint32_t scrollThumb = 0x006A6A6A;  // and its thumb
} // namespace colour

// A font by the family and point size the form gives; "MS Sans Serif" and the other
// window-system faces map onto the installed metric-compatible ones.
QFont font(const QString& family = QStringLiteral("MS Sans Serif"), double points = 8.25,
           bool bold = false, bool italic = false, bool underline = false);

// The appearance: the windows drawn light, dark, or as the desktop is (dark when the desktop's
// window colour is dark or it asks for a dark scheme). Every colour a window gets through the
// helpers below is named in its light form; the appearance shows it as it is or as its dark
// counterpart, and a change of appearance shows every open window anew.
enum class Appearance { Light, Dark, Follow };
void setAppearance(Appearance a);
Appearance appearance();
// Whether the windows are drawn dark now.
bool darkAppearance();
// A colour named in its light form as the current appearance shows it: as letters and lines
// (ink) or as the paper behind them. Painting code asks for its colours each time it paints.
QColor ink(QColor light);
QColor paper(QColor light);
// The appearance's application palette (Fusion's colours): the desktop's own, a light one, or
// a dark one.
QPalette darkPalette();
// Tells the listeners when the appearance changed (after the open windows were shown anew).
class AppearanceNotifier : public QObject {
    Q_OBJECT
public:
    static AppearanceNotifier* instance();
signals:
    void changed();
};

// One palette role of a widget in a colour named in its light form (text roles as ink, the
// others as paper), kept so that a change of appearance shows it anew.
void setColour(QWidget* w, QPalette::ColorRole role, QColor light);
// A text's colour made readable on the gradient behind it: not kept, the gradient decides it anew.
void markFitted(QWidget* w, QColor readable);
void setForeground(QWidget* w, QColor c);
void setBackground(QWidget* w, QColor c); // an opaque background, boxes and buttons included
// The window's own colour only: its boxes and buttons keep theirs.
void setWindowColour(QWidget* w, QColor c);
// The application's colours, every role set, so that nothing of a coloured window around shows
// through (a tab control or button on a dark form).
void useSystemColours(QWidget* w);

// The focus frame of a label that takes the focus: the style's focus frame, just inside it, in the
// colour of its text, which stands out from the background wherever the text does.
void paintFocusFrame(QPainter& p, const QWidget* w);

// A label that reacts to a left-button release inside it. Built by clickLabel(), it is in the Tab
// chain, pressed by Enter, Return or Space like a button, shows a focus frame, and a screen
// reader sees it as a button.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

enum class Icon { None, Find, Clear, Close, Help };

// Builders. Every control gets its objectName, its place in twips and its font; labels are
// transparent and (for outputs) let the user select and copy their text. Push buttons are
// pressed by Enter or Return when they have the focus, as by Space.
QLabel* label(QWidget* parent, const char* name, const QString& caption, QRect r,
              const QFont& f = font(), QColor fore = QColor());
// A caption label for an input or result: bold, transparent, and the buddy's accessible name.
QLabel* caption(QWidget* parent, const char* name, const QString& text, QRect r, QWidget* buddy,
                const QFont& f = font(QStringLiteral("MS Sans Serif"), 8.25, true),
                QColor fore = QColor());
// An output label with a single-line border: a result (see showAsResult).
QLabel* output(QWidget* parent, const char* name, QRect r, const QFont& f = font(),
               Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
// An input box, text centred unless told otherwise.
QLineEdit* input(QWidget* parent, const char* name, const QString& text, QRect r,
                 const QFont& f = font(), Qt::Alignment align = Qt::AlignCenter);
// A locked (read-only but selectable) result box: a result (see showAsResult).
QLineEdit* result(QWidget* parent, const char* name, QRect r, const QFont& f = font(),
                  Qt::Alignment align = Qt::AlignCenter);
// A command button with a small picture beside its caption. A computing button (Find, Compute,
// Calculate) is pressed by Enter in any input of its window or tab page.
QPushButton* button(QWidget* parent, const char* name, const QString& caption, QRect r,
                    Icon icon = Icon::None, bool computes = false,
                    const QFont& f = font(QStringLiteral("MS Sans Serif"), 8.25, true));
// The three common buttons: " Find" (computes), " Clear", " Close", captioned in the user's
// language unless given a caption. A Close button closes (unloads) the calculator window it
// stands on, or the top-level window around it.
QPushButton* findButton(QWidget* parent, const char* name, QRect r, const QString& caption = QString());
QPushButton* clearButton(QWidget* parent, const char* name, QRect r, const QString& caption = QString());
QPushButton* closeButton(QWidget* parent, const char* name, QRect r, const QString& caption = QString());
// A caption wider than the room its button, option or check box gives it (a translation longer
// than the English) is set smaller, down to MinimumPoints, then in the narrow cut of its face:
// the control keeps its place and size. The builders do it; a caption set later calls it.
void fitCaption(QAbstractButton* b);
QRadioButton* option(QWidget* parent, const char* name, const QString& caption, QRect r,
                     const QFont& f = font(), QColor fore = QColor());
QCheckBox* check(QWidget* parent, const char* name, const QString& caption, QRect r,
                 const QFont& f = font(), QColor fore = QColor());
ClickLabel* clickLabel(QWidget* parent, const char* name, const QString& caption, QRect r,
                       const QFont& f = font(), QColor fore = QColor());
// Runs `chosen` each time the option (or check box) becomes chosen, however that happens: the
// mouse, Space, the arrows, an accessibility tool's Toggle or Press action. A click on the option
// already chosen runs it too (the entries may have changed since). Being unchosen runs nothing.
void onChosen(QAbstractButton* option, QObject* context, std::function<void()> chosen);
// Leaves none of these options chosen (as a Clear does), even where they form an exclusive
// group, whose chosen button cannot otherwise be unchecked.
void uncheckAll(std::span<QRadioButton* const> options);
inline void uncheckAll(std::initializer_list<QRadioButton*> options)
{
    uncheckAll(std::span<QRadioButton* const>(options.begin(), options.size()));
}

// An empty bordered label drawn behind a group of fields.
QFrame* frame(QWidget* parent, const char* name, QRect r);
// A filled or outlined shape (a rectangle), colours as 0x00BBGGRR; fill < 0 means no fill.
QFrame* shape(QWidget* parent, const char* name, QRect r, std::int64_t fill, std::int64_t border = -1);
// A straight line from (x1,y1) to (x2,y2) in twips, as a named widget.
QWidget* line(QWidget* parent, const char* name, int x1, int y1, int x2, int y2,
              QColor colour = Qt::black, int width = 1);

// An input at fault: a red frame, a tooltip and a short note on screen beside the box (below
// it, or above where there is no room) saying in plain words what is wrong, until its text
// changes (by the user or the program). The reason also stands in the FaultProperty and is the
// box's accessible description.
void markFault(QLineEdit* box, const QString& reason);
void unmarkFault(QLineEdit* box);
// A number read in a way the user may not have meant: an amber frame and a note saying how it
// was read ("read as 6 875 %"), shown like a fault's reason, until the text changes. The
// computation stands; a fault mark on the box wins over a notice. The note stands in the
// NoticeProperty.
void markNotice(QLineEdit* box, const QString& note);
void unmarkNotice(QLineEdit* box);
// The note shown on screen beside a marked box, or nullptr when it is not marked.
QLabel* markNote(const QLineEdit* box);
// Says the text of a control (a mark's note) aloud, as a message box says its text: an
// accessible alert from the control, whose accessible name is the text. The Announcements
// object passes it on to the program's own listeners too.
void announce(QLabel* said);
class Announcements : public QObject {
    Q_OBJECT
public:
    static Announcements* instance();
signals:
    void said(const QString& text);
};
// The plain words for a run-time error number: "not a number", "too big for this calculator",
// "cannot divide by zero", "no answer for this value". A calculator window says more where it
// knows what the box holds.
QString faultReason(int error);
inline constexpr const char* FaultProperty = "numbrellaFault";
inline constexpr const char* NoticeProperty = "numbrellaNotice";

// The text an output shows (a label's caption or a box's text), writing it, and emptying it.
QString shownText(const QWidget* w);
void setShown(QWidget* w, const QString& text);
void clearShown(QWidget* w);

// Makes a control a result the user reads but does not edit: a box read-only (never disabled, so
// its text keeps the normal colour and copies), a label's text selectable by mouse
// and keyboard, in the Tab chain (Tab selects the whole text, a dotted frame shows the focus,
// Ctrl+C copies), and seen by a screen reader with its caption as name and its text as value.
// Marks the control with the ResultProperty. A Calculation does this for every result of its
// groups.
void showAsResult(QWidget* w);
inline constexpr const char* ResultProperty = "numbrellaResult";

// Makes a push button built outside the builders pressed by Enter or Return when it has the
// focus, as the builders' buttons are.
void pressedByEnter(QPushButton* b);

// The properties that mark computing buttons and Clear buttons (those with the Clear picture).
inline constexpr const char* ComputesProperty = "numbrellaComputes";
inline constexpr const char* ClearsProperty = "numbrellaClears";

} // namespace ui
