#pragma once
// What the geometry window tests share: entering a text as the user does (typed, or pasted from
// the clipboard) and running a case in another locale.
#include "support/harness.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

namespace geometrytest {

// The default locale for the life of the scope; windows take their formats from it, so it is
// set before a window is opened. en_US again afterwards.
struct LocaleScope {
    explicit LocaleScope(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

// Replaces a box's text by pasting it, as a user does with a result copied elsewhere.
inline void paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    box->paste();
}

// Types or pastes a text into a box.
inline void enter(QLineEdit* box, const QString& text, bool pasted)
{
    if (pasted)
        paste(box, text);
    else
        testsupport::type(box, text);
}

} // namespace geometrytest
