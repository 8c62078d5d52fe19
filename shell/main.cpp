// The calculators' program. On the command line it answers --help and --version on the terminal
// without a window system; started otherwise it opens the main window. Qt's own options (-style,
// -platform, -geometry, ...) keep working: QApplication takes them out of the arguments before
// they are parsed here.
#include "shell/main_window.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// The names the settings, the desktop session and the terminal know the program by.
void nameProgram()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(calc::programName));
    QCoreApplication::setApplicationName(QString::fromLatin1(calc::programName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(calc::programVersion));
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Everyday calculators for home, work and school: loans, wages, energy, geometry,\n"
                       "unit conversions, fractions and more, in one window."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

bool isOneOf(const char* arg, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (std::strcmp(arg, n) == 0)
            return true;
    return false;
}

// The --help or --version the arguments ask for (the first of them), or null. Answering it needs
// no window system, so it is looked for before the application is made.
const char* terminalQuestion(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            break;
        if (isOneOf(argv[i], {"-h", "-?", "--help", "-help", "-v", "--version", "-version"}))
            return argv[i];
    }
    return nullptr;
}

// True when the user chose a widget style (-style NAME, --style=NAME or QT_STYLE_OVERRIDE):
// the program's own choice of style then gives way.
bool styleChosen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (isOneOf(a, {"-style", "--style"}) || std::strncmp(a, "-style=", 7) == 0
            || std::strncmp(a, "--style=", 8) == 0)
            return true;
    }
    return !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE");
}

// A command-line mistake: said on the standard error, with status 2 as usual for misuse.
int usageError(const QString& program, const QString& message)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
                 qPrintable(message), qPrintable(program));
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (const char* question = terminalQuestion(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameProgram();
        QCommandLineParser parser;
        describe(parser);
        // Only the question is parsed: Qt's window-system options are still among the arguments.
        parser.process(QStringList{QCoreApplication::arguments().constFirst(), QString::fromLocal8Bit(question)});
        return 0;
    }

    const bool ownStyle = !styleChosen(argc, argv);
    QApplication app(argc, argv);
    nameProgram();
    QGuiApplication::setDesktopFileName(QString::fromLatin1(calc::programId));

    QCommandLineParser parser;
    describe(parser);
    const QString program = QFileInfo(QCoreApplication::arguments().constFirst()).fileName();
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(program, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(program, QStringLiteral("unexpected argument '%1'.").arg(parser.positionalArguments().constFirst()));
    parser.process(app); // answers --help-all, which lists Qt's own options as well

    if (ownStyle)
        QApplication::setStyle(QStringLiteral("Fusion"));
    shell::MainWindow::start();
    return app.exec();
}
