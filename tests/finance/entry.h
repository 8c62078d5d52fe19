#pragma once
// What the finance tests share beyond the common support: filling and reading named boxes.
#include "support/harness.h"

namespace testsupport {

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

// The texts that named outputs show.
inline QStringList shown(const QWidget* w, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names)
        out << text(get<QWidget>(w, n));
    return out;
}

} // namespace testsupport
