// Run by the settings tests, not on its own: one start of the program in the settings folder the
// test prepared. It writes "shown MS" once the main window is exposed (MS since the start of the
// process's main), changes the tips choice through the File menu, chooses Exit and writes
// "ended MS" (MS from choosing Exit until the main window is gone). It gives up after 30 s.
#include "shell/forms.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

bool waitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 30000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Numbrella"));
    QCoreApplication::setApplicationName(QStringLiteral("Numbrella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QPointer<QWidget> main = shell::MainWindow::start();
    if (!waitFor([&] { return main && main->windowHandle() && main->windowHandle()->isExposed(); }))
        return 3;
    std::printf("shown %lld\n", static_cast<long long>(sinceStart.elapsed()));
    std::fflush(stdout);
    auto* file = main->findChild<QMenu*>(QLatin1String(MainMenu::file));
    auto* tips = main->findChild<QAction*>(QLatin1String(MainMenu::showTips));
    auto* exit = main->findChild<QAction*>(QLatin1String(MainMenu::fileExit));
    if (!file || !tips || !exit)
        return 4;
    emit file->aboutToShow();
    tips->trigger();
    QElapsedTimer sinceExit;
    sinceExit.start();
    exit->trigger();
    if (!waitFor([&] { return !main || !main->isVisible(); }))
        return 5;
    std::printf("ended %lld\n", static_cast<long long>(sinceExit.elapsed()));
    std::fflush(stdout);
    return 0;
}
