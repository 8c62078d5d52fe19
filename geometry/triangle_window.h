#pragma once
// What the three triangle windows share: the measures live in text boxes drawn around a picture
// of the triangle, and Find fills the empty boxes from the filled ones by a table of cases.
#include "common/calc_window.h"
#include "core/triangle.h"

#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace geometry {

class TriangleWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    using ui::CalcWindow::CalcWindow;

protected:
    // A measure's box, 285 twips high, text centred; the boxes are added in table order. The
    // measure's name is the box's accessible name, for screen readers. The boxes are both the
    // givens and the results: a user edit of any box empties the boxes that Find filled (but the
    // one edited), so that the next Find solves from what the user gave.
    QLineEdit* addBox(const char* name, int left, int top, int width, const QString& measure);
    // The hidden number of a box, placed beside it and never shown.
    QLabel* addNumber(const char* name, const QString& number, int left, int top);
    // A side of the drawn triangle.
    QWidget* addSide(const char* name, int x1, int y1, int x2, int y2, int width = 1);
    // The instruction above the drawing: yellow bold text on the background.
    QLabel* addInstruction(const char* name, const QString& text, QRect r);
    // The warning shown when no side is known, hidden until Find needs it; a click into any
    // box hides it again.
    QLabel* addWarning(const char* name, QRect r);
    // Find, Clear and Close in one row along the bottom.
    void addButtons(int top, int left, int step);

    // Empties the boxes the last Find filled, runs the table over the boxes the user gave and
    // fills the empty boxes it solves (the first failing step ends it, the boxes written before
    // stay), remembering them as filled. With a warning label and no side given, the warning
    // shows and the window beeps first. Otherwise a failing step means that no triangle has the
    // values given (or that too few were given): the window beeps and marks the given boxes.
    void findTriangle(const calc::triangle::Table& table, calc::triangle::ObtuseFlags obtuse = {});
    // Empties every box, in order, and hides the warning.
    void clearBoxes();

    // Find and Clear; Close needs nothing of the window.
    virtual void find() = 0;
    virtual void clear() { clearBoxes(); }

    bool eventFilter(QObject* watched, QEvent* event) override;

    std::vector<QLineEdit*> boxes_;
    int boxesGroup_ = -1;
    QLabel* warning_ = nullptr;
};

} // namespace geometry
