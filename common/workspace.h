#pragma once
// What a window may ask of the main window when it must reach another window. The shell
// implements it; calculators never include the shell.
#include <QWidget>

namespace ui {

// Builds a form's window; the catalogue row of the form names it and captions it.
using WindowFactory = QWidget* (*)();

class Workspace {
public:
    virtual ~Workspace() = default;
    // Shows the one window of the form whose catalogue row builds it with this factory, in the
    // main window's work area: creating (loading) it when it is not open, bringing it to the
    // front when it is. Returns the form's widget, or nullptr when the form closed itself
    // during its load.
    virtual QWidget* open(WindowFactory factory) = 0;
    // Opens a form by its factory and gives its window as its own class (nullptr when there is
    // no workspace or the window is not of that class).
    template <class W>
    static W* show(WindowFactory factory)
    {
        Workspace* ws = instance();
        return ws ? qobject_cast<W*>(ws->open(factory)) : nullptr;
    }

    static Workspace* instance();
    static void setInstance(Workspace* w);
};

} // namespace ui
