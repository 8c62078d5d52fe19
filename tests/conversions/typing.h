#pragma once
// What the conversion tests share: a number format for the length of a case, pasting as a user
// does, and the fault mark of a box.
#include "support/harness.h"

#include "common/ui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

namespace testsupport {

// Sets the program's number format (before a window is built: its presets are written in it)
// and puts en_US back at the end of the scope.
struct LocaleScope {
    explicit LocaleScope(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

// Replaces the text of an input with the clipboard's, as Ctrl+V over a selection does.
inline void paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    QTest::keySequence(box, QKeySequence::Paste);
    QCOMPARE(box->text(), text);
}

// Types or pastes, as the case says.
inline void enter(QLineEdit* box, const QString& text, bool pasted)
{
    if (pasted)
        paste(box, text);
    else
        type(box, text);
}

// What a box's fault mark says, once the events of the edit are over; empty when unmarked.
inline QString fault(QWidget* box)
{
    settle();
    return box->property(ui::FaultProperty).toString();
}

} // namespace testsupport
