#include "core/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <cstring>

namespace calc {

namespace {

bool isOneOf(const char* arg, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (std::strcmp(arg, n) == 0)
            return true;
    return false;
}

void describe(QCommandLineParser& parser, const ProgramLine& program)
{
    parser.setApplicationDescription(program.description);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

int usageError(const QString& program, const QString& message)
{
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", qPrintable(program),
                 qPrintable(message), qPrintable(program));
    return 2;
}

} // namespace

std::optional<int> answerOnTerminal(int argc, char** argv, const ProgramLine& program)
{
    const char* question = nullptr;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0 && !question; ++i)
        if (isOneOf(argv[i], {"-h", "-?", "--help", "-help", "-v", "--version", "-version"}))
            question = argv[i];
    if (!question)
        return std::nullopt;
    QCoreApplication app(argc, argv);
    program.name();
    QCommandLineParser parser;
    describe(parser, program);
    // Only the question is parsed: Qt's window-system options are still among the arguments.
    parser.process(QStringList{QCoreApplication::arguments().constFirst(), QString::fromLocal8Bit(question)});
    return 0;
}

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

std::optional<int> refusedArguments(QCoreApplication& app, const ProgramLine& program)
{
    QCommandLineParser parser;
    describe(parser, program);
    const QString name = QFileInfo(QCoreApplication::arguments().constFirst()).fileName();
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(name, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(name, QStringLiteral("unexpected argument '%1'.")
                                    .arg(parser.positionalArguments().constFirst()));
    parser.process(app); // answers --help-all
    return std::nullopt;
}

} // namespace calc
