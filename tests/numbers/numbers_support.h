#pragma once
// Small helpers the number tools' window tests share.
#include "common/ui.h"
#include "support/harness.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>

namespace numbertests {

// Sets the default locale for a scope and puts en_US back at its end.
struct LocaleScope {
    explicit LocaleScope(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~LocaleScope() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;
};

// Replaces the text of a box by pasting from the clipboard, as a user pastes a result copied
// from another window (the keyboard cannot type every character of a currency text).
inline void paste(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    box->setFocus();
    box->selectAll();
    box->paste();
}

// Types a text as a user does, or pastes it when it holds characters a keyboard of the test
// cannot send (currency symbols, non-breaking blanks, other scripts' digits).
inline void typeOrPaste(QLineEdit* box, const QString& text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) {
            paste(box, text);
            return;
        }
    testsupport::type(box, text);
}

// What is wrong with a box, as its mark says ("not a number"); empty when it is not marked.
inline QString fault(const QLineEdit* box)
{
    return box ? box->property(ui::FaultProperty).toString() : QString();
}

} // namespace numbertests
