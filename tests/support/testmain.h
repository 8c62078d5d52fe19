#pragma once
// Several QtTest classes in one test program: each registers itself with NUMBRELLA_TEST and the
// shared main runs them all, in the en_US locale, offscreen, with private settings.
#include <QObject>
#include <QtTest>

#include <functional>

namespace testsupport {
int registerTest(const char* name, std::function<QObject*()> make);
}

#define NUMBRELLA_TEST(Class)                                                                     \
    static const int numbrellaRegistered_##Class =                                               \
        testsupport::registerTest(#Class, [] { return new Class; });
