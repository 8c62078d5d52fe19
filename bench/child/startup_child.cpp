// One start of a program, for the start-up benchmark: the calculators' own start-up (built with
// START_NUMBRELLA: the steps of the program's main), or a bare Qt main window with a work area
// (with START_BARE_TEXT: with menus and two sub-windows showing text). Either writes "shown" on
// its standard output once its main window is exposed and the events its showing posted have
// run, then closes it and ends.
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <cstdio>

#ifdef START_NUMBRELLA
#include "shell/main_window.h"
#else
#include "../barewindow.h"
#endif

namespace {

bool waitShown(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed())) {
        if (t.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef START_NUMBRELLA
    QApplication::setApplicationName(QStringLiteral("numbrella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget* w = shell::MainWindow::start();
#elif defined(START_BARE_TEXT)
    QWidget* w = barewindow::create(true);
#else
    QWidget* w = barewindow::create(false);
#endif
    if (!waitShown(w))
        return 1;
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    w->close();
    QCoreApplication::processEvents();
    return 0;
}
