#pragma once
// What the window benchmarks share: an offscreen application in the en_US locale whose settings
// go to a private folder, and waiting until a window is on screen and painted.
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <vector>

namespace guibench {

// The environment of a run: offscreen unless a platform is asked for, a settings folder and a
// data folder of its own (the program stores its placement, the tips choice and the history),
// and the en_US locale. Processes
// started from the benchmark inherit it.
inline void prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QTemporaryDir settings;
    if (settings.isValid())
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    static QTemporaryDir data;
    if (data.isValid())
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("LANG", "en_US.UTF-8");
    qunsetenv("LC_ALL");
    qunsetenv("LC_NUMERIC");
    qunsetenv("LC_MONETARY");
}

// The application of the benchmark process, set up as the program sets up its own.
inline QApplication& application(const char* name)
{
    static std::unique_ptr<QApplication> app = [name] {
        prepareEnvironment();
        static int argc = 1;
        static char arg0[64];
        qstrncpy(arg0, name, sizeof arg0);
        static char* argv[] = {arg0, nullptr};
        auto a = std::make_unique<QApplication>(argc, argv);
        QApplication::setApplicationName(QStringLiteral("numbrella"));
        QApplication::setStyle(QStringLiteral("Fusion"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return a;
    }();
    return *app;
}

// Returns once the window is exposed and the events its showing posted (layout, paint) have
// run, or false after five seconds.
inline bool waitShown(QWidget* w)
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

// Lets deferred deletes and posted events run, as after a user's action.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

inline double median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

} // namespace guibench
