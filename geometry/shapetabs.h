#pragma once
// The parts that the Area and Volume windows share: a tab control with one page per shape on a
// dark grey form, and on each page its inputs, a "Compute" button, a result box and a drawing.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace geometry {

// The tab control, in the system's own look on the dark form; captions in MS Sans Serif.
QTabWidget* shapeTabs(QWidget* form, const char* name, QRect r);
QWidget* addPage(QTabWidget* tabs, const QString& caption);
// An input of a page, text centred; white unless told otherwise.
QLineEdit* measureBox(QWidget* page, const char* name, QRect r, bool white = true);
// The bold Arial caption to the right of an input.
QLabel* measureCaption(QWidget* page, const char* name, const QString& text, QRect r, QWidget* box);
QPushButton* computeButton(QWidget* page, const char* name, QRect r);
// The result box: disabled, so the user cannot type into it, and still easy to read.
QLineEdit* resultBox(QWidget* page, const char* name, QRect r);
// "Close", standing on top of the tab control.
QPushButton* tabsCloseButton(QWidget* form, const char* name, QRect r);

} // namespace geometry
