// The calculators' program. On the command line it answers --help and --version on the terminal
// without a window system; started otherwise it opens the main window. Qt's own options (-style,
// -platform, -geometry, ...) keep working: QApplication takes them out of the arguments before
// they are parsed here.
#include "common/look.h"
#include "core/command_line.h"
#include "core/translations.h"
#include "shell/main_window.h"
#include "version.h"

#include <QApplication>

using namespace calc;

namespace {

// The names the settings, the desktop session and the terminal know the program by.
void nameProgram()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(calc::programName));
    QCoreApplication::setApplicationName(QString::fromLatin1(calc::programName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(calc::programVersion));
    calc::loadUserTranslations();
}

QString description()
{
    return QCoreApplication::translate(
        "CommandLine", "Everyday calculators for home, work and school: loans, wages, energy, geometry,\n"
                       "unit conversions, fractions and more, in one window.");
}


} // namespace

int main(int argc, char** argv)
{
    const calc::ProgramLine line{nameProgram, description};
    if (const auto answered = calc::answerOnTerminal(argc, argv, line))
        return *answered;

    const bool ownStyle = !calc::styleChosen(argc, argv);
    QApplication app(argc, argv);
    nameProgram();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(calc::programId));
    if (const auto refused = calc::refusedArguments(app, line))
        return *refused;

    if (ownStyle)
        ui::useLook();
    shell::MainWindow::start();
    return app.exec();
}
