#pragma once
// The parts that the Area and Volume windows share: a tab control with one page per shape on a
// dark grey form, and on each page its inputs with their captions, a "Compute" button, a result
// box and a drawing. A window states its pages as a table and builds each with buildShapePage.
#include "geometry/drawing.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

namespace ui {
class RowTabWidget;
}

namespace geometry {

// Where a window's pages put their inputs, in twips: a column of boxes at the left, one row
// each from the top, with their captions beside them.
struct ShapePageLayout {
    int inputLeft;
    int captionLeft;
    int captionWidth;
    int boxWidth;
    int boxHeight;
    std::vector<int> rowTops;
};

// An input of a page: its box, its caption label and the caption's English text, marked with
// QT_TRANSLATE_NOOP("Shapes", ...) and shown in the user's language.
struct MeasureInput {
    const char* box;
    const char* caption;
    const char* text;
};

// A measure worked out from the values of a page's inputs, in the order the page lists them.
using MeasureFormula = double (*)(const QList<double>& values);

// One page: its tab caption (English, marked like an input's caption; the page is named after
// it), inputs, button, result, drawing and the measure it shows.
struct ShapePage {
    const char* caption;
    std::vector<MeasureInput> inputs;
    bool whiteInputs; // input boxes on white, or in the system's colour
    const char* button;
    QRect buttonRect;
    const char* result;
    QRect resultRect;
    const char* picture;
    Drawing::Kind kind;
    QRect drawingRect;
    MeasureFormula measure;
    int decimals;
};

// The controls buildShapePage made, for the window to wire.
struct ShapePageControls {
    QList<QLineEdit*> inputs;
    QPushButton* compute;
    QLineEdit* result;
};

// The tab control, in the system's own look on the dark form: three tabs to a row, captions in
// MS Sans Serif.
ui::RowTabWidget* shapeTabs(QWidget* form, const char* name, QRect r);
// Adds a page to the tabs with its controls, in the order the user tabs through them. The
// result is named for a screen reader by `resultName` with the page's caption for its %1
// ("%1 area" gives "Circle area").
ShapePageControls buildShapePage(QTabWidget* tabs, const ShapePageLayout& layout,
                                 const ShapePage& page, const QString& resultName);

} // namespace geometry
