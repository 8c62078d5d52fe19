#include "support/testmain.h"

#ifdef NUMBRELLA_CORE_TESTS
#include <QCoreApplication>
using Application = QCoreApplication;
#else
#include <QApplication>
using Application = QApplication;
#endif
#include <QLocale>
#include <QSettings>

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
} // namespace

int registerTest(const char* name, std::function<QObject*()> make)
{
    registry().push_back({name, std::move(make)});
    return int(registry().size());
}

} // namespace testsupport

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    Application::setApplicationName(QStringLiteral("numbrella"));
#ifndef NUMBRELLA_CORE_TESTS
    QApplication::setStyle(QStringLiteral("Fusion"));
#endif
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // NUMBRELLA_TESTS=ClassA,ClassB runs only those classes.
    const QStringList only = qEnvironmentVariable("NUMBRELLA_TESTS").split(u',', Qt::SkipEmptyParts);
    int failed = 0;
    for (const auto& e : testsupport::registry()) {
        if (!only.isEmpty() && !only.contains(QLatin1String(e.name)))
            continue;
        std::unique_ptr<QObject> t(e.make());
        failed += QTest::qExec(t.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
