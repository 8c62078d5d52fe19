#pragma once
// The command line both programs share: --help and --version answered on the terminal before
// any window system is needed, and the rest checked once the application has taken Qt's own
// options (-style, -platform, ...) out of the arguments. Each program gives its names and its
// description; what is asked and how a mistake is told is the same for both.
#include <QCoreApplication>
#include <QString>

#include <optional>

namespace calc {

struct ProgramLine {
    // Sets the application's names and version and loads its language (called on whichever
    // application is made).
    void (*name)();
    // What --help says the program does, in the language name() loaded.
    QString (*description)();
};

// When the arguments ask --help or --version (before any "--"), answers the first of them on
// the standard output with a bare QCoreApplication and gives the exit status (1 when the answer
// could not be written). Without a display (no platform chosen, no DISPLAY or WAYLAND_DISPLAY),
// also tells the mistakes refusedArguments would tell, and --help-all (whose list of Qt's own
// options needs the window system), with status 2. Otherwise nothing, and no application was
// made.
std::optional<int> answerOnTerminal(int argc, char** argv, const ProgramLine& program);

// True when the user chose a widget style (-style NAME, --style=NAME or QT_STYLE_OVERRIDE): a
// program's own choice of style then gives way. Read before the application takes the option.
bool styleChosen(int argc, char** argv);

// Once the application is made and named: an unknown option or any argument is told on the
// standard error with "Try '... --help'", and its exit status (2, as usual for misuse) given;
// --help-all, which lists Qt's own options too, is answered (status 1 when it could not be
// written). Nothing when the program goes on.
std::optional<int> refusedArguments(QCoreApplication& app, const ProgramLine& program);

} // namespace calc
