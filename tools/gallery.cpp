// gallery OUTDIR: renders the main window at start, every window of the program (and the further
// pages of its tabbed ones) and the two windows of the License program to PNG files, offscreen,
// for visual review. Run it with QT_SCALE_FACTOR=1 and =2 for the 100 % and 200 % sets.
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "terms/terms_window.h"
#include "terms/uninstall_notice_window.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTextStream>

#include <cstdio>

static void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

static bool save(QWidget* w, const QDir& dir, const QString& name)
{
    if (!w)
        return false;
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    const bool ok = w->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// The window around a form: its sub window in the work area, or the form itself.
static QWidget* frameOf(QWidget* form)
{
    if (form && qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        return form->parentWidget();
    return form;
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numbrella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    if (argc < 2) {
        std::fprintf(stderr, "usage: gallery OUTDIR (QT_SCALE_FACTOR=2 for the 200 %% set)\n");
        return 2;
    }
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;

    int failures = 0;
    shell::MainWindow* main = shell::MainWindow::start();
    settle();
    failures += !save(main, dir, QStringLiteral("frmMain"));
    failures += !save(main->showHelp(), dir, QStringLiteral("frmHelp"));

    // Every form of the catalogue, each alone beside the ButtonBar, under its own name; the
    // further pages of a tabbed window under its name and the page's number.
    for (const shell::Form& f : shell::forms()) {
        const QString form = QLatin1String(f.name);
        QWidget* w = main->openForm(f);
        settle();
        failures += !save(frameOf(w), dir, form);
        int page = 1;
        for (QTabWidget* tabs : w ? w->findChildren<QTabWidget*>() : QList<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current)
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                failures += !save(frameOf(w), dir, form + QStringLiteral("-tab%1").arg(++page));
            }
            tabs->setCurrentIndex(current);
        }
        main->closeAll();
        settle();
    }
    // The main window with a calculator open beside the side bar.
    main->open(QStringLiteral("Shop"));
    main->open(QStringLiteral("Amour"));
    settle();
    failures += !save(main, dir, QStringLiteral("frmMain-working"));

    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    settle();

    // The License program's two windows.
    auto shootTerms = [&](QWidget* w, const QString& name) {
        w->show();
        settle();
        failures += !save(w, dir, name);
        w->close();
        settle();
    };
    shootTerms(new terms::TermsWindow, QStringLiteral("License-Form1"));
    shootTerms(new terms::UninstallNoticeWindow, QStringLiteral("License-Form2"));
    return failures == 0 ? 0 : 1;
}
