#pragma once
// What the finance tests share: a number format for the length of a case, typing and pasting
// as a user does, and the fault mark of a box.
#include "support/harness.h"

#include "common/ui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>

namespace testsupport {

// Sets the program's number format (before a window is built: its presets are written in it)
// and puts en_US back at the end of the scope.
struct LocaleGuard {
    explicit LocaleGuard(const QLocale& l) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;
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

// Fills boxes given as "name=text", typed or pasted.
inline void fill(QWidget* w, const QStringList& fields, bool pasted = false)
{
    for (const QString& field : fields) {
        auto* box = get<QLineEdit>(w, field.section(u'=', 0, 0));
        const QString text = field.section(u'=', 1);
        if (pasted)
            paste(box, text);
        else
            type(box, text);
    }
}

// What the red frame of a box at fault says ("not a number", "cannot divide by zero"), or
// empty when the box is not marked.
inline QString fault(const QWidget* w, const QString& box)
{
    return get<QLineEdit>(w, box)->property(ui::FaultProperty).toString();
}

// The texts that named outputs show.
inline QStringList shown(const QWidget* w, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << text(get<QWidget>(w, n));
    return out;
}

} // namespace testsupport
