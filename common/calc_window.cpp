#include "common/calc_window.h"

#include "common/art.h"
#include "core/entry_reading.h"
#include "core/number_text.h"
#include "common/ui.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMovie>
#include <QPainter>
#include <QRadioButton>
#include <QTabWidget>
#include <QPushButton>

#include <cmath>

using namespace calc;

namespace ui {

const QLineEdit* largestShare(std::span<const Share> shares)
{
    return largestShareOf<const QLineEdit*>(shares);
}

CalcWindow::CalcWindow(int widthTwips, int heightTwips, QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(ui::size(widthTwips, heightTwips));
    setFont(ui::font());
    setAttribute(Qt::WA_DeleteOnClose);
    setBackground(Background::Gradient);
    // Its own, for the window around it in the work area to show in its title bar: that window
    // takes its icon when made, before it has a parent to take one from.
    setWindowIcon(ui::programIcon());
}

void CalcWindow::setBackground(Background b)
{
    background_ = b;
    if (b == Background::Grey)
        ui::setWindowColour(this, ui::bgr(ui::colour::darkGrey));
    update();
}

void CalcWindow::setLoadPlacement(int leftTwips, std::optional<int> topTwips)
{
    loadLeft_ = leftTwips;
    loadTop_ = topTwips;
}

void CalcWindow::unload()
{
    unloadRequested_ = true;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void CalcWindow::paintEvent(QPaintEvent* e)
{
    if (background_ == Background::Gradient) {
        QPainter p(this);
        ui::paintBackground(p, rect(), shade_);
    }
    QWidget::paintEvent(e);
}

void CalcWindow::showEvent(QShowEvent* e)
{
    if (!wired_) {
        wired_ = true;
        wireEnterKeys();
    }
    fitTextColours();
    QWidget::showEvent(e);
}

// The texts drawn straight on the gradient (labels, options and check boxes without a background
// of their own, hidden ones included) choose its shade, and a text the shade cannot serve is made
// just dark or light enough to read on it.
void CalcWindow::fitTextColours()
{
    if (background_ != Background::Gradient)
        return;
    auto onGradient = [this](QWidget* w) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label && !qobject_cast<QRadioButton*>(w) && !qobject_cast<QCheckBox*>(w))
            return false;
        if (label && (!label->pixmap().isNull() || label->movie()))
            return false;
        for (QWidget* p = w; p != this; p = p->parentWidget())
            if (!p || p->isWindow() || p->autoFillBackground() || qobject_cast<QTabWidget*>(p)
                || qobject_cast<QAbstractScrollArea*>(p))
                return false;
        return true;
    };
    QList<QWidget*> texts;
    QList<QColor> colours;
    for (QWidget* w : findChildren<QWidget*>())
        if (onGradient(w)) {
            texts.append(w);
            colours.append(w->palette().color(w->foregroundRole()));
        }
    shade_ = ui::shadeFor(colours);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QColor readable = ui::readableOn(shade_, colours[i]);
        if (readable != colours[i])
            ui::setForeground(texts[i], readable);
    }
}

int CalcWindow::addGroupOf(Group::Kind kind, std::initializer_list<QLineEdit*> inputs,
                           std::initializer_list<QWidget*> results, std::function<void()> onEdit)
{
    Group g;
    g.kind = kind;
    g.onEdit = std::move(onEdit);
    groups_.append(g);
    const int id = int(groups_.size()) - 1;
    addInputs(id, QList<QLineEdit*>(inputs));
    addResults(id, QList<QWidget*>(results));
    return id;
}

int CalcWindow::addGroup(std::initializer_list<QLineEdit*> inputs,
                         std::initializer_list<QWidget*> results)
{
    return addGroupOf(Group::Kind::Plain, inputs, results, {});
}

int CalcWindow::addLiveGroup(std::initializer_list<QLineEdit*> inputs,
                             std::initializer_list<QWidget*> results, std::function<void()> onEdit)
{
    return addGroupOf(Group::Kind::Live, inputs, results, std::move(onEdit));
}

int CalcWindow::addOptionGroup(std::initializer_list<QLineEdit*> inputs,
                               std::initializer_list<QWidget*> results,
                               const QList<QAbstractButton*>& options, std::function<void(int)> onChosen)
{
    const int id = int(groups_.size());
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : options)
        buttons.append(b);
    return addLiveGroup(inputs, results, [this, id, buttons, onChosen = std::move(onChosen)] {
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (buttons[i] && buttons[i]->isChecked()) {
                onChosen(int(i));
                return;
            }
        clearResults(id);
    });
}

int CalcWindow::addSolverGroup(std::initializer_list<QLineEdit*> boxes,
                               std::initializer_list<QWidget*> results)
{
    return addGroupOf(Group::Kind::Solver, boxes, results, {});
}

void CalcWindow::addInputs(int group, const QList<QLineEdit*>& inputs)
{
    for (QLineEdit* box : inputs) {
        groups_[group].inputs.append(box);
        watchInput(group, box);
    }
}

void CalcWindow::addResults(int group, const QList<QWidget*>& results)
{
    for (QWidget* w : results) {
        groups_[group].results.append(w);
        ui::showAsResult(w);
    }
}

void CalcWindow::setFilled(int group, const QList<QLineEdit*>& boxes)
{
    Group& g = groups_[group];
    g.filled.clear();
    for (QLineEdit* b : boxes)
        g.filled.append(b);
}

QList<QLineEdit*> CalcWindow::filled(int group) const
{
    QList<QLineEdit*> out;
    for (const auto& b : groups_[group].filled)
        if (b)
            out.append(b);
    return out;
}

void CalcWindow::clearResults(int group)
{
    Group& g = groups_[group];
    for (const auto& w : g.results)
        if (w)
            ui::clearShown(w);
    for (const auto& b : g.filled)
        if (b)
            b->clear();
    g.filled.clear();
}

void CalcWindow::watchInput(int group, QLineEdit* box)
{
    connect(box, &QLineEdit::textEdited, this, [this, group, box] { userEdited(group, box); });
}

void CalcWindow::userEdited(int group, QLineEdit* box)
{
    Group& g = groups_[group];
    switch (g.kind) {
    case Group::Kind::Live:
        if (g.onEdit) {
            g.onEdit();
            return;
        }
        break;
    case Group::Kind::Solver:
        // The box being edited is the user's now; the other filled boxes came from the givens
        // as they were and go with the results.
        g.filled.removeAll(QPointer<QLineEdit>(box));
        break;
    case Group::Kind::Plain:
        break;
    }
    clearResults(group);
}

bool CalcWindow::compute(int group, const std::function<void()>& handler)
{
    if (groups_.isEmpty())
        addGroup({}, {});
    const Group& g = groups_[group];
    // Each shown result gets an invisible mark (an empty direction isolate, which the number
    // readers pass over) for the length of the run: a result that still carries it afterwards
    // was not written, even where a write would have put back the very same text.
    static const QString unwritten = QStringLiteral("\u2066\u2069");
    QList<QPair<QPointer<QWidget>, QString>> before;
    auto note = [&](QWidget* w) {
        const QString text = ui::shownText(w);
        if (text.isEmpty())
            return;
        before.append({QPointer<QWidget>(w), text});
        ui::setShown(w, text + unwritten);
    };
    for (const auto& w : g.results)
        if (w)
            note(w);
    for (const auto& b : g.filled)
        if (b)
            note(b);
    // Puts back the text of each result the run left alone, or clears it; returns whether any
    // result was left alone.
    auto settle = [&](bool clear) {
        for (const auto& [w, text] : before) {
            if (!w || ui::shownText(w) != text + unwritten)
                continue;
            if (clear) {
                ui::clearShown(w);
                groups_[group].filled.removeAll(QPointer<QLineEdit>(qobject_cast<QLineEdit*>(w.data())));
            } else {
                ui::setShown(w, text);
            }
        }
    };
    // Started by the user's press of a push button (a click, Space, Enter in a box), not by an
    // edit that converts as the user types nor by the choice of an option.
    const bool userStarted = qobject_cast<QPushButton*>(sender()) != nullptr;
    auto forget = [this] {
        fault_ = nullptr;
        moreFaults_.clear();
        faultText_.clear();
    };
    forget();
    try {
        handler();
    } catch (const calc::CalcError& e) {
        settle(true);
        sayFault(e.number(), userStarted);
        forget();
        tellReadings(group, userStarted);
        return false;
    } catch (...) {
        settle(false);
        forget();
        throw;
    }
    settle(false);
    forget();
    for (const auto& b : groups_[group].inputs)
        if (b)
            ui::unmarkFault(b);
    tellReadings(group, userStarted);
    return true;
}

void CalcWindow::sayFault(int error, bool userStarted)
{
    if (!fault_)
        return;
    QString reason = faultText_.isEmpty() ? faultReason(fault_, error) : faultText_;
    // A box read otherwise than its text may have meant says so with its fault: the reading
    // is likely the cause ("too big for this calculator (read as 6 875)").
    if (const std::optional<QString> reading = unusualReading(fault_))
        reason += QStringLiteral(" (") + *reading + u')';
    ui::markFault(fault_, reason);
    for (const auto& b : moreFaults_)
        if (b)
            ui::markFault(b, reason);
    if (!userStarted)
        return;
    fault_->setFocus(Qt::OtherFocusReason);
    ui::announce(ui::markNote(fault_));
}

void CalcWindow::tellReadings(int group, bool userStarted)
{
    for (const auto& box : groups_[group].inputs) {
        if (!box)
            continue;
        if (box->property(ui::FaultProperty).isValid())
            continue;
        const std::optional<QString> reading = unusualReading(box);
        if (!reading) {
            ui::unmarkNotice(box);
            continue;
        }
        const QString& note = *reading;
        if (box->property(ui::NoticeProperty).toString() == note)
            continue;
        ui::markNotice(box, note);
        if (userStarted)
            ui::announce(ui::markNote(box));
    }
}

std::optional<QString> CalcWindow::unusualReading(const QLineEdit* box) const
{
    const auto what = quantities_.constFind(box);
    if (what == quantities_.cend() || !calc::otherReading(box->text()))
        return std::nullopt;
    const double read = parseValue(box->text());
    if (read >= what->least && read <= what->most)
        return std::nullopt;
    return QStringLiteral("read as ") + calc::unambiguousNumber(read) + what->unit;
}

void CalcWindow::describe(const QLineEdit* box, const Quantity& what)
{
    quantities_.insert(box, what);
}

QString CalcWindow::faultReason(const QLineEdit* box, int error) const
{
    const auto what = quantities_.constFind(box);
    if (what == quantities_.cend() || (error != calc::DivisionByZero && error != calc::InvalidArgument))
        return ui::faultReason(error);
    const double read = parseValue(box->text());
    const bool positive = what->least >= 0;
    if (read == 0 || (read < 0 && positive))
        return positive ? QStringLiteral("%1 must be more than 0%2").arg(what->name, what->unit)
                        : QStringLiteral("%1 must not be 0").arg(what->name);
    if (!what->otherwise.isEmpty())
        return what->otherwise;
    return ui::faultReason(error);
}

double CalcWindow::number(const QLineEdit* box)
{
    return blame(box, [box] { return parseEntry(box->text()); });
}

double CalcWindow::value(const QLineEdit* box)
{
    return parseValue(box->text());
}

double CalcWindow::divideBy(double a, const QLineEdit* box, double divisor)
{
    return blameInputs({box}, [&] { return divideByInput(a, divisor, 0); });
}

void CalcWindow::fail(const QLineEdit* box, int error)
{
    if (!fault_)
        fault_ = const_cast<QLineEdit*>(box);
    calc::raise(error);
}

void CalcWindow::fail(const QList<const QLineEdit*>& boxes, const QString& reason)
{
    fault_ = nullptr;
    moreFaults_.clear();
    for (const QLineEdit* b : boxes) {
        if (!fault_)
            fault_ = const_cast<QLineEdit*>(b);
        else
            moreFaults_.append(const_cast<QLineEdit*>(b));
    }
    faultText_ = reason;
    calc::raise(calc::InvalidArgument);
}

// Enter in an input presses the computing button of the nearest enclosing page or form, and
// Enter on a focused button presses that button (buttons built outside the builders too); a
// Clear button takes the fault marks off the inputs beside it (emptying an empty box changes
// no text, which would otherwise leave its mark).
void CalcWindow::wireEnterKeys()
{
    for (QPushButton* b : findChildren<QPushButton*>()) {
        ui::pressedByEnter(b);
        if (!b->property(ui::ClearsProperty).toBool())
            continue;
        connect(b, &QPushButton::clicked, this, [b] {
            if (QWidget* page = b->parentWidget())
                for (QLineEdit* edit : page->findChildren<QLineEdit*>())
                    ui::unmarkFault(edit);
        });
    }
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (edit->isReadOnly())
            continue;
        connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
            for (QWidget* w = edit->parentWidget(); w; w = w->parentWidget()) {
                for (QPushButton* b : w->findChildren<QPushButton*>()) {
                    if (b->property(ui::ComputesProperty).toBool() && b->isVisibleTo(this)
                        && b->isEnabled()) {
                        b->click();
                        return;
                    }
                }
                if (w == this)
                    return;
            }
        });
    }
}

} // namespace ui
