// The License program: shows the terms of use and ends when its last window is closed. It
// records nothing, and its exit status is the same whichever button was pressed. On the command
// line it answers --help and --version on the terminal without a window system; Qt's own options
// (-style, -platform, ...) are taken out of the arguments by QApplication.
#include "terms/pictures.h"
#include "terms/terms_window.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

void nameProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("License"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(calc::programVersion));
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Shows the terms of use of %1, with the buttons Agree and Deny.")
                                         .arg(QString::fromLatin1(calc::programName)));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// The --help or --version asked for, or null: answered before any window system is needed.
const char* terminalQuestion(int argc, char** argv)
{
    static const char* const questions[] = {"-h", "-?", "--help", "-help", "-v", "--version", "-version"};
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        for (const char* q : questions)
            if (std::strcmp(argv[i], q) == 0)
                return argv[i];
    return nullptr;
}

bool styleChosen(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-style") == 0 || std::strcmp(argv[i], "--style") == 0
            || std::strncmp(argv[i], "-style=", 7) == 0 || std::strncmp(argv[i], "--style=", 8) == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE");
}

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
        parser.process(QStringList{QCoreApplication::arguments().constFirst(), QString::fromLocal8Bit(question)});
        return 0;
    }

    const bool ownStyle = !styleChosen(argc, argv);
    QApplication app(argc, argv);
    nameProgram();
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
    QApplication::setWindowIcon(terms::programIcon());
    terms::start();
    return app.exec();
}
