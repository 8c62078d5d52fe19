#pragma once
// Several QtTest classes in one test program: each registers itself with NUMBRELLA_TEST and the
// shared main runs them all, in the en_US locale, offscreen, with private settings.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QtTest>

#include <functional>
#include <source_location>

namespace testsupport {
int registerTest(const char* name, std::function<QObject*()> make);

// Ends the current test function: records the failure with its message at the caller's place,
// then throws TestStopped. The test program's main catches it, and runs the test class again
// with the test functions after the stopped one (the stopped function's further data rows are
// not run). Use it where a test cannot go on (a control it needs is not there).
[[noreturn]] void stopTest(const QString& message,
                           std::source_location where = std::source_location::current());

// What stopTest throws: the test function it ended.
struct TestStopped {
    QByteArray function;
};
} // namespace testsupport

#define NUMBRELLA_TEST(Class)                                                                     \
    static const int numbrellaRegistered_##Class =                                               \
        testsupport::registerTest(#Class, [] { return new Class; });
