// The License program: shows the terms of use and ends when its last window is closed. It
// records nothing, and its exit status is the same whichever button was pressed. On the command
// line it answers --help and --version on the terminal without a window system; Qt's own options
// (-style, -platform, ...) are taken out of the arguments by QApplication.
#include "core/command_line.h"
#include "core/translations.h"
#include "terms/pictures.h"
#include "terms/terms_window.h"
#include "terms/window.h"
#include "version.h"

#include <QApplication>

using namespace calc;

namespace {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("License"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(calc::programVersion));
    calc::loadUserTranslations();
}

QString description()
{
    return QCoreApplication::translate("CommandLine",
                                       "Shows the terms of use of %1, with the buttons Agree and Deny.")
        .arg(QString::fromLatin1(calc::programName));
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
    if (const auto refused = calc::refusedArguments(app, line))
        return *refused;

    if (ownStyle)
        QApplication::setStyle(QStringLiteral("Fusion"));
    terms::applyAppearance();
    QApplication::setWindowIcon(terms::programIcon());
    terms::start();
    return app.exec();
}
