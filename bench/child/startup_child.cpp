// One start of a program, for the start-up benchmark: the calculators' own start-up (built with
// START_NUMBRELLA: the steps of the program's main), or the bare Qt reference (barewindow.h).
// Either writes "shown RSS" on its standard output once its main window is exposed (a widget
// window paints on its first exposure), RSS being its resident memory then in kB; then "ready"
// once the work queued by then (the program's deferred start) is done; then it closes the window
// and ends.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWindow>

#include <cstdio>

#ifdef START_NUMBRELLA
#include "shell/main_window.h"
#else
#include "../barewindow.h"
#endif

namespace {

// One pass over the pending events at a time (with a time limit, processEvents would go on to
// what the first picture queued), until the window is exposed.
bool waitExposed(QWidget* w)
{
    QElapsedTimer t;
    t.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed())) {
        if (t.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    return true;
}

// The process's resident memory in kB, from /proc; 0 where there is none.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef START_NUMBRELLA
    QCoreApplication::setOrganizationName(QStringLiteral("Numbrella"));
    QCoreApplication::setApplicationName(QStringLiteral("Numbrella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget* w = shell::MainWindow::start();
#else
    QWidget* w = barewindow::create();
#endif
    if (!waitExposed(w))
        return 1;
    std::printf("shown %ld\n", residentKb());
    std::fflush(stdout);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    w->close();
    QCoreApplication::processEvents();
    return 0;
}
