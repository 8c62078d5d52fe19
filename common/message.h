#pragma once
// The program's message boxes: modal, with the program's own picture (a small badge on it says
// a warning or a question), a gap between the picture and the text, and the program's face.
#include <QMessageBox>

namespace ui {

// The gap between a message box's picture and its text, in logical pixels.
inline constexpr int MessageGap = 12;

// Shows a modal message box and returns the button the user chose. `name` becomes the box's
// objectName, as the windows and their tests know it.
QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon kind, const QString& title,
                                    const QString& text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                    const char* name = nullptr);
// Gives a message box built elsewhere the program's picture, gap and face.
void dress(QMessageBox& box, QMessageBox::Icon kind);

} // namespace ui
