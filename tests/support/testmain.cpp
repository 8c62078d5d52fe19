#include "support/testmain.h"

#ifdef NUMBRELLA_CORE_TESTS
#include <QCoreApplication>
using Application = QCoreApplication;
#else
#include "common/look.h"

#include <QApplication>
using Application = QApplication;
#endif
#include <QLocale>
#include <QMetaMethod>
#include <QSettings>

#include <cstdio>
#include <memory>
#include <vector>

namespace testsupport {

namespace {
struct Entry {
    const char* name;
    std::function<QObject*()> make;
};
std::vector<Entry>& registry()
{
    static std::vector<Entry> r;
    return r;
}

// The test functions of a class in declaration order: its private slots but the fixtures and
// the data functions.
QList<QByteArray> testFunctions(const QObject* test)
{
    static const QList<QByteArray> fixtures = {"initTestCase", "initTestCase_data",
                                               "cleanupTestCase", "init", "cleanup"};
    QList<QByteArray> out;
    const QMetaObject* mo = test->metaObject();
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private
            || m.parameterCount() != 0)
            continue;
        const QByteArray name = m.name();
        if (!fixtures.contains(name) && !name.endsWith("_data"))
            out << name;
    }
    return out;
}

// The options of QTest that take a value as the next argument.
bool takesValue(const QByteArray& option)
{
    static const QList<QByteArray> options = {"-o", "-maxwarnings", "-eventdelay", "-keydelay",
                                              "-mousedelay", "-minimumvalue", "-minimumtotal",
                                              "-iterations", "-median", "-callgrind", "-platform"};
    return options.contains(option);
}

// Runs a test class, and again after each stopped test function with the functions after it
// (of those the command line names, or all). Returns the number of failed tests.
int run(QObject* test, int argc, char** argv)
{
    const QList<QByteArray> all = testFunctions(test);
    QList<QByteArray> options; // argv[0] and the options, with their values
    QList<QByteArray> asked;   // the test functions the command line names (name or name:row)
    options << QByteArray(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a.startsWith('-')) {
            options << a;
            if (takesValue(a) && i + 1 < argc)
                options << QByteArray(argv[++i]);
        } else {
            asked << a;
        }
    }
    QList<QByteArray> functions = asked.isEmpty() ? all : asked;
    int failed = 0;
    for (;;) {
        QList<QByteArray> args = options + functions;
        std::vector<char*> argvNow;
        for (QByteArray& a : args)
            argvNow.push_back(a.data());
        argvNow.push_back(nullptr);
        try {
            return failed + QTest::qExec(test, int(args.size()), argvNow.data());
        } catch (const TestStopped& stopped) {
            ++failed;
            // Resume after the stopped function; nothing is left when it was the last one, or
            // a fixture of the whole class.
            qsizetype at = -1;
            for (qsizetype i = 0; i < functions.size(); ++i)
                if (functions[i].split(':').first() == stopped.function)
                    at = i;
            if (at < 0 || at + 1 >= functions.size())
                return failed;
            functions = functions.mid(at + 1);
            std::fprintf(stderr, "%s::%s stopped; going on with %s\n",
                         test->metaObject()->className(), stopped.function.constData(),
                         functions.first().constData());
        }
    }
}
} // namespace

int registerTest(const char* name, std::function<QObject*()> make)
{
    registry().push_back({name, std::move(make)});
    return int(registry().size());
}

void stopTest(const QString& message, std::source_location where)
{
    const QByteArray function(QTest::currentTestFunction());
    QTest::qFail(qPrintable(message), where.file_name(), int(where.line()));
    throw TestStopped{function};
}

} // namespace testsupport

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("numbrella"));
#ifndef NUMBRELLA_CORE_TESTS
    ui::useLook();
#endif
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // NUMBRELLA_TESTS=ClassA,ClassB runs only those classes.
    const QStringList only = qEnvironmentVariable("NUMBRELLA_TESTS").split(u',', Qt::SkipEmptyParts);
    int failed = 0;
    for (const auto& e : testsupport::registry()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(e.name)))
            continue;
        std::unique_ptr<QObject> t(e.make());
        failed += testsupport::run(t.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
