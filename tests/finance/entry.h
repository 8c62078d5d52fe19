#pragma once
// What the finance tests share beyond the common support: filling and reading named boxes.
#include "support/harness.h"

#include <cstddef>

namespace testsupport {

// Types the values into the named boxes, in order.
template <std::size_t N>
void fillBoxes(QWidget* w, const char* const (&boxes)[N], const QStringList& values)
{
    if (values.size() > qsizetype(N))
        stopTest(QStringLiteral("%1 values for %2 boxes").arg(values.size()).arg(N));
    for (qsizetype i = 0; i < values.size(); ++i)
        type(get<QLineEdit>(w, boxes[i]), values[i]);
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
