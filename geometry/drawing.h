#pragma once
// Drawings of the shapes and solids, painted with their measures marked, for the area, volume,
// perimeter and circumference windows.
#include <QWidget>

namespace geometry {

// The name of a shape or measure in the user's language, from its English text marked with
// QT_TRANSLATE_NOOP("Shapes", ...): the drawings, the tab pages and their captions share them.
QString shapeText(const char* text);

class Drawing : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Rectangle,  // length and width
        Triangle,   // height and base
        Circle,     // radius
        ConeSlant,  // slant and radius
        ConeHeight, // height and radius
        Sphere,     // radius
        Cylinder,   // radius and height
        Box,        // length, height and width
        Pyramid,    // height, length and width
        Tube,       // height, diameter and wall thickness
        Outline,    // a plain rectangle outline, border width 2
        Round,      // a plain circle outline in the middle of its box, border width 2
    };

    // A borderless picture of `kind` at r (in pixels); `paper` is its background, or none.
    Drawing(QWidget* parent, const char* name, Kind kind, QRect r, QColor paper = QColor());
    Kind kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind kind_;
    QColor paper_;
};

} // namespace geometry
