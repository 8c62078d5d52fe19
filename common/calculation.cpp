/*
 * Keeps a window's groups of input boxes and result widgets, runs their computing handlers and
 * turns what those handlers write or fail on into results, fault marks and log records. The
 * addGroup functions register boxes and connect each box's user edits to userEdited, which either
 * reruns a live group or clears the group's results. compute sets the per-run notes running_,
 * written_, faults_ and faultText_, which handlers fill through write, number, value and fail;
 * settle, sayFault, log and tellReadings then read them, and a scope guard empties them when the
 * run ends. Finished records go to the shared CalculationLog, either at once or after a typing
 * pause, and restore refills a group from such a record.
 */
#include "common/calculation.h"

#include "common/look.h"
#include "common/ui.h"
#include "core/entry_reading.h"
#include "core/number_text.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

#include <cmath>
#include <utility>

namespace ui {

namespace {
// The boxes of a solver group that the program filled show as results until the user edits one.
template <class Group>
void showFilledBoxes(const Group& g)
{
    // Every input is restyled, not just the filled ones, so a box dropped from filled goes back to
    // looking like an input.
    for (const auto& b : g.inputs)
        if (b)
            showFilled(b, g.filled.contains(b));
}
} // namespace

Calculation::Calculation(QWidget* window, std::function<bool()> userStarted)
    : QObject(window), userStarted_(std::move(userStarted))
{
    // Typing pauses this long before a conversion that runs as the user types is logged.
    pause_.setSingleShot(true);
    // start() restarts the single-shot timer, so a burst of runs that keep replacing the pending
    // record is logged once, 1.5 s after the last of them.
    pause_.setInterval(1500);
    connect(&pause_, &QTimer::timeout, this, &Calculation::flushPending);
}

CalculationLog* CalculationLog::instance()
{
    // A function-local static, built on first use and shared by every window's Calculation.
    static CalculationLog log;
    return &log;
}

int Calculation::addGroupOf(Group::Kind kind, std::initializer_list<QLineEdit*> inputs,
                            std::initializer_list<QWidget*> results, std::function<void()> onEdit)
{
    Group g;
    g.kind = kind;
    g.onEdit = std::move(onEdit);
    groups_.append(g);
    // The new group's index in groups_; the edit connections made by addInputs capture it.
    const int id = int(groups_.size()) - 1;
    addInputs(id, QList<QLineEdit*>(inputs));
    addResults(id, QList<QWidget*>(results));
    return id;
}

int Calculation::addGroup(std::initializer_list<QLineEdit*> inputs,
                          std::initializer_list<QWidget*> results)
{
    return addGroupOf(Group::Kind::Plain, inputs, results, {});
}

int Calculation::addLiveGroup(std::initializer_list<QLineEdit*> inputs,
                              std::initializer_list<QWidget*> results, std::function<void()> onEdit)
{
    return addGroupOf(Group::Kind::Live, inputs, results, std::move(onEdit));
}

int Calculation::addOptionGroup(std::initializer_list<QLineEdit*> inputs,
                                std::initializer_list<QWidget*> results,
                                const QList<QAbstractButton*>& options, std::function<void(int)> onChosen)
{
    // Taken before addLiveGroup appends, so it equals the index the new group will get. The
    // options can only be stored once the group exists, so the scope guard stores them after
    // addLiveGroup returns.
    const int id = int(groups_.size());
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : options)
        buttons.append(b);
    const auto done = qScopeGuard([this, id, buttons] { groups_[id].options = buttons; });
    // The first checked option is passed on by its index, so with the second button checked
    // onChosen(1) runs; with none checked the results are cleared.
    return addLiveGroup(inputs, results, [this, id, buttons, onChosen = std::move(onChosen)] {
        for (qsizetype i = 0; i < buttons.size(); ++i)
            if (buttons[i] && buttons[i]->isChecked()) {
                onChosen(int(i));
                return;
            }
        clearResults(id);
    });
}

int Calculation::addSolverGroup(std::initializer_list<QLineEdit*> boxes,
                                std::initializer_list<QWidget*> results)
{
    return addGroupOf(Group::Kind::Solver, boxes, results, {});
}

void Calculation::addInputs(int group, const QList<QLineEdit*>& inputs)
{
    for (QLineEdit* box : inputs) {
        groups_[group].inputs.append(box);
        // textEdited fires only for the user's own edits, not for setText, so writing a result
        // into a box does not clear the group.
        connect(box, &QLineEdit::textEdited, this, [this, group, box] { userEdited(group, box); });
    }
}

void Calculation::addResults(int group, const QList<QWidget*>& results)
{
    for (QWidget* w : results) {
        groups_[group].results.append(w);
        showAsResult(w);
    }
}

void Calculation::clearResults(int group)
{
    Group& g = groups_[group];
    for (const auto& w : g.results)
        if (w)
            clearShown(w);
    for (const auto& b : g.filled)
        if (b)
            b->clear();
    g.filled.clear();
    showFilledBoxes(g);
}

void Calculation::userEdited(int group, QLineEdit* box)
{
    Group& g = groups_[group];
    // A live group with a handler reruns instead of clearing; one without a handler falls through
    // to clearResults like a plain group.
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

void Calculation::write(QWidget* result, const QString& text)
{
    setShown(result, text);
    // written_ is only kept during a run; a write outside compute just shows the text.
    if (running_ >= 0)
        written_.insert(result);
}

bool Calculation::compute(int group, const std::function<void()>& handler)
{
    // A window that declared no groups still gets a group 0 to settle and record.
    if (groups_.isEmpty())
        addGroup({}, {});
    // Asked before the handler runs, while the signal's sender is still the button that started
    // it.
    const bool userStarted = userStarted_ && userStarted_();
    // The run's notes: what it writes, and the boxes at fault with the reason given. A handler
    // never starts another run: writing a box is not a user edit, and only user edits do.
    running_ = group;
    // The guard empties the run's notes however the run ends, including when an exception other
    // than CalcError leaves compute.
    const auto done = qScopeGuard([this] {
        running_ = -1;
        written_.clear();
        faults_.clear();
        faultText_.clear();
    });
    bool ok = true;
    try {
        handler();
        settle(group, false);
    } catch (const calc::CalcError& e) {
        // What the handler wrote before it failed stays; settle clears only what it did not write.
        settle(group, true);
        sayFault(group, e.number(), userStarted);
        ok = false;
    }
    if (ok) {
        // A successful run takes the fault marks off every input of the group.
        for (const auto& b : groups_[group].inputs)
            if (b)
                unmarkFault(b);
        lastComputed_ = group;
        if (!restoring_)
            log(group, userStarted);
    }
    // Runs after failures too, so notes about unusual readings keep up with the texts either way.
    tellReadings(group, userStarted);
    return ok;
}

void Calculation::settle(int group, bool failed)
{
    Group& g = groups_[group];
    // After a failure, the filled list is emptied and only the solver's boxes that this run wrote
    // are added back below.
    if (failed) {
        for (const auto& w : g.results)
            if (w && !written_.contains(w))
                clearShown(w);
        for (const auto& b : g.filled)
            if (b && !written_.contains(b))
                b->clear();
        g.filled.clear();
    }
    if (g.kind != Group::Kind::Solver)
        return;
    // Any solver box the handler wrote counts as filled by the program, and so shows as a result.
    for (const auto& b : g.inputs)
        if (b && written_.contains(b) && !g.filled.contains(b))
            g.filled.append(b);
    showFilledBoxes(g);
}

void Calculation::sayFault(int group, int error, bool userStarted)
{
    // An overflow raised without naming a box is blamed on the input with the largest magnitude.
    if (faults_.isEmpty() && error == calc::Overflow) {
        QList<const QLineEdit*> inputs;
        for (const auto& b : groups_[group].inputs)
            if (b)
                inputs.append(b);
        if (const QLineEdit* at = largest(inputs))
            faults_.append(const_cast<QLineEdit*>(at));
    }
    if (faults_.isEmpty() || !faults_.first())
        return;
    QLineEdit* first = faults_.first();
    // A reason given to fail with a list of boxes wins over one derived from the error number.
    QString reason = faultText_.isEmpty() ? faultReason(first, error) : faultText_;
    // A box read otherwise than its text may have meant says so with its fault: the reading
    // is likely the cause ("too big for this calculator (read as 6 875)").
    if (const std::optional<QString> reading = unusualReading(first))
        reason += QStringLiteral(" (") + *reading + u')';
    for (const auto& b : faults_)
        if (b)
            markFault(b, reason);
    // Runs that convert as the user types mark the fault but neither move the focus nor announce
    // it.
    if (!userStarted)
        return;
    first->setFocus(Qt::OtherFocusReason);
    announce(markNote(first));
}

void Calculation::tellReadings(int group, bool userStarted)
{
    for (const auto& box : groups_[group].inputs) {
        if (!box)
            continue;
        // A box at fault keeps its fault mark; sayFault has already appended any unusual reading
        // to the fault's reason.
        if (box->property(FaultProperty).isValid())
            continue;
        const std::optional<QString> reading = unusualReading(box);
        if (!reading) {
            unmarkNotice(box);
            continue;
        }
        const QString& note = *reading;
        // The same note is not set or announced again on every run.
        if (box->property(NoticeProperty).toString() == note)
            continue;
        markNotice(box, note);
        if (userStarted)
            announce(markNote(box));
    }
}

std::optional<QString> Calculation::unusualReading(const QLineEdit* box) const
{
    const auto what = quantities_.constFind(box);
    // Only boxes given a Quantity through describe, and texts that calc::otherReading flags, can
    // get a note.
    if (what == quantities_.cend() || !calc::otherReading(box->text()))
        return std::nullopt;
    const double read = calc::parseValue(box->text());
    // A reading inside the quantity's range is taken as meant; only an out-of-range one is
    // reported with its unit.
    if (read >= what->least && read <= what->most)
        return std::nullopt;
    return QCoreApplication::translate("FaultReason", "read as %1").arg(calc::unambiguousNumber(read) + what->unit);
}

void Calculation::describe(const QLineEdit* box, const Quantity& what)
{
    quantities_.insert(box, what);
}

QString Calculation::faultReason(const QLineEdit* box, int error) const
{
    const auto what = quantities_.constFind(box);
    if (what == quantities_.cend() || (error != calc::DivisionByZero && error != calc::InvalidArgument))
        return ui::faultReason(error);
    const double read = calc::parseValue(box->text());
    // A quantity whose least is 0 or more counts as positive. With least 0, a text read as -3
    // gives "must be more than 0" with the unit; a signed quantity read as 0 gives "must not be
    // 0".
    const bool positive = what->least >= 0;
    if (read == 0 || (read < 0 && positive))
        return positive ? QCoreApplication::translate("FaultReason", "%1 must be more than 0%2").arg(what->name, what->unit)
                        : QCoreApplication::translate("FaultReason", "%1 must not be 0").arg(what->name);
    // Other divisions by zero or invalid arguments use the quantity's own message when it has one.
    if (!what->otherwise.isEmpty())
        return what->otherwise;
    return ui::faultReason(error);
}

const QLineEdit* Calculation::largest(const QList<const QLineEdit*>& boxes)
{
    const QLineEdit* at = nullptr;
    double most = -1;
    for (const QLineEdit* box : boxes) {
        const double v = calc::parseValue(box->text());
        // An unreadable text counts as infinitely large, so it is blamed first. Because the
        // comparison is strict, the earlier box wins a tie, and the first box is always taken.
        const double size = std::isnan(v) ? HUGE_VAL : std::fabs(v);
        if (!at || size > most) {
            at = box;
            most = size;
        }
    }
    return at;
}

namespace {
// Why an entry is refused, in the user's terms: how long an entry may be, how this locale groups.
QString refusalReason(calc::EntryRefusal why)
{
    if (why == calc::EntryRefusal::TooLong)
        return QCoreApplication::translate("FaultReason", "too long (%1 characters at most)").arg(calc::longestEntry);
    return QCoreApplication::translate("FaultReason", "grouped wrongly; write %1 or %2")
        .arg(calc::formatGrouped(1234567.89, 2), calc::formatShortest(1234567.89));
}
} // namespace

double Calculation::number(const QLineEdit* box)
{
    try {
        // A refused entry is reported by its own reason, naming this box alone; other errors go
        // through fail with their number.
        return calc::parseEntry(box->text());
    } catch (const calc::RefusedEntry& e) {
        fail({box}, refusalReason(e.why()));
    } catch (const calc::CalcError& e) {
        fail(box, e.number());
    }
}

double Calculation::value(const QLineEdit* box)
{
    // Outside a run nothing can be marked, so the text is read without checks.
    if (running_ < 0)
        return calc::parseValue(box->text());
    try {
        return calc::checkedValue(box->text());
    } catch (const calc::RefusedEntry& e) {
        fail({box}, refusalReason(e.why()));
    } catch (const calc::CalcError& e) {
        fail(box, e.number());
    }
}

QString Calculation::valueText(const QLineEdit* box)
{
    try {
        return calc::checkedValueText(box->text());
    } catch (const calc::RefusedEntry& e) {
        fail({box}, refusalReason(e.why()));
    }
}

double Calculation::divideBy(double a, const QLineEdit* box, double divisor)
{
    return withInputs({box}, [&] { return calc::divideByInput(a, divisor, 0); });
}

void Calculation::fail(const QLineEdit* box, int error)
{
    // The first box named in a run keeps the blame; a failure that names no box leaves faults_
    // empty for sayFault's overflow rule.
    if (faults_.isEmpty() && box)
        faults_.append(const_cast<QLineEdit*>(box));
    calc::raise(error);
}

void Calculation::fail(const QList<const QLineEdit*>& boxes, const QString& reason)
{
    // Replaces any box already blamed and fixes the reason text before raising InvalidArgument.
    faults_.clear();
    for (const QLineEdit* b : boxes)
        faults_.append(const_cast<QLineEdit*>(b));
    faultText_ = reason;
    calc::raise(calc::InvalidArgument);
}

QWidget* Calculation::window() const
{
    return qobject_cast<QWidget*>(parent());
}

calc::Record Calculation::record(int group) const
{
    calc::Record r;
    r.time = QDateTime::currentDateTime();
    if (const QWidget* w = window()) {
        r.form = w->objectName();
        r.caption = w->windowTitle();
    }
    r.group = group;
    if (group < 0 || group >= groups_.size())
        return r;
    const Group& g = groups_[group];
    // Each field keeps the widget's object name, so restore can find the widget again, and the
    // caption a screen reader would give it.
    const auto field = [](QWidget* w, const QString& text) {
        // The caption a screen reader gives it (its own accessible name, or its label's).
        QString caption = w->accessibleName();
        if (caption.isEmpty())
            if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w))
                caption = a->text(QAccessible::Name);
        return calc::Field{w->objectName(), caption.trimmed(), text};
    };
    // A checked option is logged as an input, with its button text as the value and no caption.
    for (const auto& b : g.options)
        if (b && b->isChecked())
            r.inputs.append(calc::Field{b->objectName(), QString(), b->text().trimmed()});
    for (const auto& b : g.inputs) {
        if (!b || b->text().trimmed().isEmpty())
            continue;
        // Boxes a solver filled are logged as results, not as the givens.
        if (g.filled.contains(b))
            r.results.append(field(b, b->text()));
        else
            r.inputs.append(field(b, b->text()));
    }
    for (const auto& w : g.results) {
        if (!w)
            continue;
        const QString text = shownText(w);
        if (!text.trimmed().isEmpty())
            r.results.append(field(w, text));
    }
    return r;
}

calc::Record Calculation::currentRecord() const
{
    const QWidget* w = window();
    const QWidget* focus = w ? w->focusWidget() : nullptr;
    // The group holding the focused widget is used; failing that, the last group computed, else
    // group 0.
    for (int i = 0; focus && i < groups_.size(); ++i) {
        const Group& g = groups_[i];
        const auto holds = [focus](const auto& list) {
            for (const auto& x : list)
                if (x == focus)
                    return true;
            return false;
        };
        if (holds(g.inputs) || holds(g.results) || holds(g.options))
            return record(i);
    }
    return record(lastComputed_ >= 0 ? lastComputed_ : 0);
}

void Calculation::log(int group, bool userStarted)
{
    calc::Record r = record(group);
    if (r.results.isEmpty())
        return;
    // A pending record of another group is logged first so that it is not overwritten.
    if (pending_ && pending_->group != group)
        flushPending();
    // A user's run is logged at once and replaces any pending record of its own group. Runs as the
    // user types only replace the pending record: typing 1, 12 and 123 within 1.5 s logs just the
    // record for 123.
    if (userStarted) {
        pending_.reset();
        pause_.stop();
        emit CalculationLog::instance()->recorded(r);
        return;
    }
    pending_ = std::move(r);
    pause_.start();
}

void Calculation::flushPending()
{
    pause_.stop();
    if (!pending_)
        return;
    // The record is moved out and pending_ reset before the signal, so a slot that calls
    // flushPending again finds nothing to log.
    const calc::Record r = std::move(*pending_);
    pending_.reset();
    emit CalculationLog::instance()->recorded(r);
}

bool Calculation::restore(const calc::Record& r)
{
    QWidget* w = window();
    if (!w || r.group < 0 || r.group >= groups_.size())
        return false;
    Group& g = groups_[r.group];
    // Nothing of the restoring is logged: not the runs that choosing the option starts.
    restoring_ = true;
    const auto done = qScopeGuard([this] { restoring_ = false; });
    // The group is emptied first, so fields that are missing from the record stay empty rather
    // than keeping old text.
    for (const auto& b : g.inputs)
        if (b)
            b->clear();
    g.filled.clear();
    showFilledBoxes(g);
    for (const auto& res : g.results)
        if (res)
            clearShown(res);
    QWidget* first = nullptr;
    for (const calc::Field& f : r.inputs) {
        // Fields are matched by object name; a name that is neither a box nor a button is skipped.
        if (QLineEdit* box = w->findChild<QLineEdit*>(f.name)) {
            box->setText(f.shown);
            unmarkFault(box);
            if (!first)
                first = box;
        } else if (QAbstractButton* b = w->findChild<QAbstractButton*>(f.name)) {
            b->setChecked(true);
        }
    }
    if (!first && !g.inputs.isEmpty())
        first = g.inputs.first();
    // The page of the group comes to the front, as the user would have it.
    for (QWidget* p = first; p && p != w; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
    // Live groups recompute through their handler; other groups press the computing button of the
    // first box, and restore returns false when there is none.
    if (g.kind == Group::Kind::Live) {
        if (g.onEdit)
            g.onEdit();
        return true;
    }
    if (QPushButton* b = first ? computingButton(first, w) : nullptr) {
        b->click();
        return true;
    }
    return false;
}

QPushButton* computingButton(QWidget* from, QWidget* window)
{
    // Searches outward from the nearest ancestor, so the button on the box's own page or form is
    // found before any other in the window; the search stops at the window.
    for (QWidget* w = from->parentWidget(); w; w = w->parentWidget()) {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->property(ComputesProperty).toBool() && b->isVisibleTo(window) && b->isEnabled())
                return b;
        if (w == window)
            return nullptr;
    }
    return nullptr;
}

} // namespace ui
