#pragma once
// Controls of the conversion windows that the common builders do not make.
#include <QLabel>
#include <QLineEdit>

namespace conversions {

// A borderless, centred result label that the user can select and copy.
QLabel* plainResult(QWidget* parent, const char* name, QRect r, const QFont& f, QColor colour);

// A locked, borderless text box in the button-face colour that names a field.
QLineEdit* captionBox(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& f,
                      QWidget* buddy);

} // namespace conversions
