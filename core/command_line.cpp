#include "core/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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
    parser.setApplicationDescription(program.description());
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

QString programName(const char* argv0)
{
    return QFileInfo(QString::fromLocal8Bit(argv0)).fileName();
}

int usageError(const QString& program, const QString& message)
{
    const QString tryHelp = QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                                .arg(program);
    std::fprintf(stderr, "%s: %s\n%s\n", qPrintable(program), qPrintable(message), qPrintable(tryHelp));
    return 2;
}

// Whether what was written on the standard output reached it; says so on the standard error
// when it did not (a full disk, a closed pipe).
bool outputWritten(const char* program)
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    const int error = errno;
    std::fprintf(stderr, "%s: cannot write to the standard output: %s\n",
                 QFileInfo(QString::fromLocal8Bit(program)).fileName().toLocal8Bit().constData(),
                 std::strerror(error != 0 ? error : EIO));
    return false;
}

// The options the window system libraries take out of the arguments (QGuiApplication and
// QApplication): those with a value, and those without.
bool isQtOptionWithValue(const QString& name)
{
    static const QStringList names = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                      "qwindowgeometry", "geometry", "qwindowtitle", "title",
                                      "qwindowicon", "icon", "session", "name", "display",
                                      "style", "stylesheet", "visual"};
    return names.contains(name);
}
bool isQtFlag(const QString& name)
{
    static const QStringList names = {"reverse", "nograb", "dograb", "widgetcount", "testability"};
    return names.contains(name) || name.startsWith(QLatin1String("qmljsdebugger="));
}

// The arguments without Qt's own options (-style NAME, -style=NAME, --platform NAME, -reverse).
QStringList withoutQtOptions(int argc, char** argv)
{
    QStringList out;
    out << QString::fromLocal8Bit(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--")) {
            for (; i < argc; ++i)
                out << QString::fromLocal8Bit(argv[i]);
            break;
        }
        QString name = a;
        if (name.startsWith(QLatin1String("--")))
            name.remove(0, 2);
        else if (name.startsWith(u'-'))
            name.remove(0, 1);
        else {
            out << a;
            continue;
        }
        const qsizetype equals = name.indexOf(u'=');
        if (equals > 0 && isQtOptionWithValue(name.left(equals)))
            continue;
        if (isQtOptionWithValue(name)) {
            ++i;
            continue;
        }
        if (isQtFlag(name))
            continue;
        out << a;
    }
    return out;
}

// Whether a window system may be reached: a platform chosen (QT_QPA_PLATFORM, -platform) or
// the address of a display (X11, Wayland) given.
bool displayAvailable(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        if (isOneOf(argv[i], {"-platform", "--platform"}) || std::strncmp(argv[i], "-platform=", 10) == 0
            || std::strncmp(argv[i], "--platform=", 11) == 0)
            return true;
    return false;
}

// The mistakes of a command line: an unknown option or an argument.
std::optional<int> mistake(QCommandLineParser& parser, const QStringList& arguments, const QString& name)
{
    if (!parser.parse(arguments))
        return usageError(name, parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(name, QCoreApplication::translate("CommandLine", "unexpected argument '%1'.")
                                    .arg(parser.positionalArguments().constFirst()));
    return std::nullopt;
}

} // namespace

std::optional<int> answerOnTerminal(int argc, char** argv, const ProgramLine& program)
{
    const char* question = nullptr;
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0 && !question; ++i)
        if (isOneOf(argv[i], {"-h", "-?", "--help", "-help", "-v", "--version", "-version"}))
            question = argv[i];
    if (!question) {
        if (displayAvailable(argc, argv))
            return std::nullopt;
        // No window system to start on: the command line's mistakes are told here, as the
        // window system would otherwise end the program before they could be, in the user's
        // language, which needs an application.
        QCoreApplication app(argc, argv);
        program.name();
        QCommandLineParser parser;
        describe(parser, program);
        const QString name = programName(argv[0]);
        if (const auto refused = mistake(parser, withoutQtOptions(argc, argv), name))
            return refused;
        if (parser.isSet(QStringLiteral("help-all")))
            return usageError(name, QCoreApplication::translate("CommandLine",
                                                                "--help-all lists the window system's options "
                                                                "too, which only a display can tell; --help "
                                                                "lists the program's own."));
        return std::nullopt;
    }
    QCoreApplication app(argc, argv);
    program.name();
    QCommandLineParser parser;
    describe(parser, program);
    // Only the question is parsed: Qt's window-system options are still among the arguments.
    if (isOneOf(question, {"-v", "--version", "-version"}))
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
    else
        std::fputs(qPrintable(parser.helpText()), stdout);
    return outputWritten(argv[0]) ? 0 : 1;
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
    if (const auto refused = mistake(parser, QCoreApplication::arguments(), name))
        return refused;
    if (parser.isSet(QStringLiteral("help-all"))) {
        // Qt writes the list and ends the program: what it wrote is checked on the way out.
        static QByteArray program8;
        program8 = QCoreApplication::arguments().constFirst().toLocal8Bit();
        std::atexit([] {
            if (!outputWritten(program8.constData()))
                std::_Exit(1);
        });
        parser.process(app);
    }
    return std::nullopt;
}

} // namespace calc
