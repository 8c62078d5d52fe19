#pragma once
// The look shared by the conversion windows.
#include <QLabel>
#include <QLineEdit>

#include <cstdint>

namespace conversions {

// A dark red caption and a dark blue result, as 0x00BBGGRR.
inline constexpr std::uint32_t CaptionColour = 0x00000080;
inline constexpr std::uint32_t ResultColour = 0x00800000;

// A borderless, centred result label that the user can select and copy.
QLabel* plainResult(QWidget* parent, const char* name, QRect r, const QFont& f, QColor colour);


// A locked, borderless text box in the button-face colour that names a field.
QLineEdit* captionBox(QWidget* parent, const char* name, const QString& text, QRect r, const QFont& f,
                      QWidget* buddy);

} // namespace conversions
