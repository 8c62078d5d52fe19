#pragma once
// Drives the program as a user does: start it, open windows through the menu or the side bars,
// find controls by objectName, type, click and read.
#include "shell/main_window.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QSettings>
#include <QtTest>

#include "support/testmain.h"

namespace testsupport {

// Removes every stored setting of the program (the private settings folder of the test run).
void clearSettings();

// The program's settings file as Qt's own settings read and write it: what the test sets before
// the program starts, and what the program stored.
class StoredSettings : public QSettings {
public:
    StoredSettings();
};

// The program from start-up to exit: the main window, ButtonBar and Tip of the Day. Its end also
// closes the windows that outlive the main window (Help, Years Owned Help).
class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    shell::MainWindow* main() const { return main_; }
    // Chooses a menu item by its objectName and returns the window that came to the front (or
    // nullptr when none did). A missing item stops the test.
    QWidget* choose(const char* actionName,
                    std::source_location where = std::source_location::current());
    // Opens a form's window the way the menu does (one window per form).
    QWidget* open(const QString& form);
    // Opens it and makes the main window the active one, so that keys reach the focused
    // control; a window that does not open, or a main window that does not become active,
    // stops the test.
    QWidget* openActive(const QString& form,
                        std::source_location where = std::source_location::current());
    // The open window of a form, or nullptr.
    QWidget* find(const QString& form) const;
    // The captions of the child windows in the work area (the Window menu's list), in order.
    QStringList childCaptions() const;
    // Ends the program as "Exit" does.
    void exit();

private:
    QPointer<shell::MainWindow> main_;
};

// Lets queued work (deferred deletes, posted events) run.
void settle();

// A named control of a window. When there is none (or no window), the current test fails there
// with a message and stops (stopTest): the test function goes no further.
template <class T = QWidget>
T* get(const QObject* parent, const QString& name,
       std::source_location where = std::source_location::current())
{
    T* w = parent ? parent->findChild<T*>(name) : nullptr;
    if (!w)
        stopTest(parent ? QStringLiteral("no control named %1 in %2")
                              .arg(name, parent->objectName())
                        : QStringLiteral("no window to find the control %1 in").arg(name),
                 where);
    return w;
}

// Replaces the text of an input as a user does: select all, type.
void type(QWidget* input, const QString& text);
// Replaces the text of an input with the clipboard's, as Ctrl+V over a selection does (a result
// copied from another window, or characters the test keyboard cannot send).
void paste(QLineEdit* box, const QString& text);
// Types or pastes, as the case says.
void enter(QLineEdit* box, const QString& text, bool pasted);
// Fills the boxes of a window in order: "name=text" typed (pasted when `pasted`), "name<text"
// pasted; empty entries are passed over.
void fill(QWidget* window, const QStringList& fields, bool pasted = false);
// The entries of `fill`: a box's name and the text typed into it, or pasted into it.
inline QString typed(const char* box, const QString& text) { return QLatin1String(box) + u'=' + text; }
inline QString pasted(const char* box, const QString& text) { return QLatin1String(box) + u'<' + text; }
// Types a text, or pastes it when it holds characters the test keyboard cannot send (currency
// symbols, non-breaking blanks, other scripts' digits).
void typeOrPaste(QLineEdit* box, const QString& text);
// What the fault mark of a box says ("not a number"); empty when the box is not marked.
QString fault(const QWidget* box);
// The same for the box of this name in a window (a missing box stops the test).
QString fault(const QWidget* window, const QString& box,
              std::source_location where = std::source_location::current());

// The program's number format for the length of a scope (set it before a window is built: its
// presets are written in it); en_US again at the end.
struct LocaleScope {
    explicit LocaleScope(const QLocale& locale) { QLocale::setDefault(locale); }
    explicit LocaleScope(const QString& name) : LocaleScope(QLocale(name)) {}
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};
// Presses a key on the control that has the keyboard focus, then lets queued work run.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks a button, option, check box or clickable label with the mouse.
void click(QWidget* w);
// The text a control shows: a label's caption or a box's text.
QString text(const QWidget* w);
// What is wrong with how a result is drawn, or nothing when its whole text is drawn (or its
// beginning and "…") on one line, inside the room for its text, at a readable size: the text
// the fitting draws is measured, and the ink of the drawn text is found in the pixels.
QString drawnFault(QWidget* result);
// The label of a side bar with this exact caption; stops the test when there is none.
QLabel* sideBarLabel(QWidget* sideBar, const QString& caption,
                     std::source_location where = std::source_location::current());

} // namespace testsupport
