#include "geometry/triangle_window.h"

#include "common/ui.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QScopeGuard>

using namespace calc;

namespace geometry {

QLineEdit* TriangleWindow::addBox(const char* name, int left, int top, int width,
                                  const QString& measure)
{
    QLineEdit* box = ui::input(this, name, QString(), ui::rect(left, top, width, 285));
    box->setAccessibleName(measure);
    box->installEventFilter(this);
    boxes_.push_back(box);
    if (boxesGroup_ < 0)
        boxesGroup_ = calculation.addSolverGroup({});
    calculation.addInputs(boxesGroup_, {box});
    return box;
}

QLabel* TriangleWindow::addNumber(const char* name, const QString& number, int left, int top)
{
    QLabel* l = ui::label(this, name, number, ui::rect(left, top, 165, 255),
                          ui::font(QStringLiteral("MS Sans Serif"), 8.25, true), Qt::white);
    l->hide();
    return l;
}

QWidget* TriangleWindow::addSide(const char* name, int x1, int y1, int x2, int y2, int width)
{
    QWidget* l = ui::line(this, name, x1, y1, x2, y2, Qt::white, width);
    l->lower();
    return l;
}

QLabel* TriangleWindow::addInstruction(const char* name, const QString& text, QRect r)
{
    return ui::label(this, name, text, r, ui::font(QStringLiteral("MS Sans Serif"), 9.75, true),
                     ui::bgr(ui::colour::yellow));
}

QLabel* TriangleWindow::addWarning(const char* name, QRect r)
{
    warning_ = ui::label(this, name, tr("You must enter at least one side as a variable."),
                         r, ui::font(QStringLiteral("MS Sans Serif"), 8.25, true),
                         ui::bgr(ui::colour::red));
    warning_->hide();
    return warning_;
}

void TriangleWindow::addButtons(int top, int left, int step)
{
    QPushButton* findButton = ui::findButton(this, "Command1", ui::rect(left, top, 1095, 375));
    QPushButton* clearButton = ui::clearButton(this, "Command2", ui::rect(left + step, top, 1095, 375));
    ui::closeButton(this, "Command3", ui::rect(left + 2 * step, top, 1095, 375));
    connect(findButton, &QPushButton::clicked, this, [this] { find(); });
    connect(clearButton, &QPushButton::clicked, this, [this] { clear(); });
}

void TriangleWindow::findTriangle(const triangle::Table& table, triangle::ObtuseFlags obtuse)
{
    // Each Find solves anew from what the user gave: the boxes an earlier Find filled are
    // emptied first, so a repeated Find shows the same.
    calculation.clearResults(boxesGroup_);

    QStringList texts;
    QList<const QLineEdit*> given;
    for (QLineEdit* box : boxes_) {
        texts.append(box->text());
        if (!box->text().isEmpty())
            given.append(box);
    }
    bool warned = false;
    if (warning_ && texts[triangle::general::b].isEmpty() && texts[triangle::general::a].isEmpty()
        && texts[triangle::general::c].isEmpty()) {
        warning_->show();
        QApplication::beep();
        warned = true;
    }
    // Each case fills three boxes from the others.
    const qsizetype needed = table.boxes - 3;
    calculation.compute(boxesGroup_, [&] {
        // What the run wrote shows, also when a step fails; the boxes written are the filled ones.
        const auto show = qScopeGuard([&] {
            for (size_t i = 0; i < boxes_.size(); ++i)
                if (boxes_[i]->text() != texts[qsizetype(i)])
                    calculation.write(boxes_[i], texts[qsizetype(i)]);
        });
        // A number the user gave that cannot be read as typed (beyond a double, too long,
        // grouped wrongly) is that box's fault, not the triangle's.
        for (const QLineEdit* box : given)
            calculation.value(box);
        try {
            triangle::solve(table, texts, obtuse);
        } catch (const calc::CalcError&) {
            // The warning above has already said what is missing.
            if (warned || given.isEmpty())
                throw;
            QApplication::beep();
            if (given.size() >= needed)
                calculation.fail(given, tr("no triangle has these values"));
            calculation.fail(given, tr("enter %1 known values").arg(needed));
        }
    });
}

void TriangleWindow::clearBoxes()
{
    calculation.clearResults(boxesGroup_);
    for (QLineEdit* box : boxes_)
        box->setText(QString());
    if (warning_)
        warning_->hide();
}

bool TriangleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (warning_ && event->type() == QEvent::MouseButtonPress)
        for (QLineEdit* box : boxes_)
            if (watched == box)
                warning_->hide();
    return ui::CalcWindow::eventFilter(watched, event);
}

} // namespace geometry
