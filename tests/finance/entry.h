#pragma once
// What the finance tests share beyond the common support: filling and reading named boxes.
#include "support/harness.h"

namespace testsupport {

// Types the values into the boxes Text1, Text2, ... in order.
inline void fillBoxes(QWidget* w, const QStringList& values)
{
    for (int i = 0; i < values.size(); ++i)
        type(get<QLineEdit>(w, QStringLiteral("Text%1").arg(i + 1)), values[i]);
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
