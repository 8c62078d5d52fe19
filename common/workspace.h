#pragma once
// What a window may ask of the main window when it must reach another window. The shell
// implements it; calculators never include the shell.
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

namespace calc {

class Workspace {
public:
    virtual ~Workspace() = default;
    // Shows the one window of a form in the main window's work area, creating (loading) it
    // when it is not open, bringing it to the front when it is; returns the form's widget, or
    // nullptr when the form is unknown or closed itself during its load.
    virtual QWidget* open(const QString& formName) = 0;
    // The same for the form whose catalogue row builds its window with this factory.
    virtual QWidget* open(QWidget* (*factory)());
    // Opens a form by its factory and gives its window as its own class (nullptr when there is
    // no workspace or the window is not of that class).
    template <class W>
    static W* show(QWidget* (*factory)())
    {
        Workspace* ws = instance();
        return ws ? qobject_cast<W*>(ws->open(factory)) : nullptr;
    }
    // The open window of a form, or nullptr; never creates one.
    virtual QWidget* find(const QString& formName) const = 0;

    static Workspace* instance();
    static void setInstance(Workspace* w);
};

// Builds a form's window; the catalogue row of the form names it.
using WindowFactory = QWidget* (*)();
// A family's window factories by form name.
using FormFactory = std::function<QWidget*()>;
using FormMap = std::map<QString, FormFactory>;

} // namespace calc
