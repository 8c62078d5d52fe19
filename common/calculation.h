#pragma once
// What a calculator window computes and shows: its groups of inputs and results, the running of
// its computing handlers, the results they write, and the marks on the inputs at fault.
//
// Results belong to the inputs shown. A group is a set of inputs and the results computed from
// them: the whole window, or one tab page. When the user edits one of its inputs (typing,
// pasting, deleting; not when the program writes into it), the group's results are cleared at
// once, or the group computes again (a live group).
//
// A handler runs under compute() and writes each result through write(), so that the run knows
// what it wrote. The first CalcError ends the handler: every result of the group it did not
// write in this run is cleared (results written before the failing step keep their new text),
// and the input at fault, where one is known, is marked until its text changes.
#include "core/failure.h"
#include "core/input_fault.h"
#include "core/record.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <optional>

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ui {

// What an input box holds, in the user's words, so that a failure and a reading name it as the
// user would: "the rate must be more than 0 %", "read as 6 875 %".
struct Quantity {
    QString name;         // "the rate", "the number of years"
    QString unit = {};    // written after a number, blank included: " %"; empty for a count
    // The values the box plausibly holds: a typed text read outside them, where it could have
    // been meant otherwise (a grouping mark taken for a decimal point), gets a notice saying how
    // it was read. The whole line of numbers where nothing is implausible.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    // The reason of a failure that is the box's fault but not of its own value being 0 (or below
    // 0 where only positive values make sense): a divisor the formula makes of it and others.
    QString otherwise = {};
};

// Where finished calculations go, from every window: the history listens here.
class CalculationLog : public QObject {
    Q_OBJECT
public:
    static CalculationLog* instance();
signals:
    // A calculation that ended with results: at once when the user started it (Find, Enter),
    // after a pause in typing for a group that computes as the user types.
    void recorded(const calc::Record& record);
};

class Calculation : public QObject {
    Q_OBJECT
public:
    // window: the calculator's window, the calculation's owner. userStarted tells, during a run, whether the user started
    // it by pressing a push button (Find, or Enter in a box), rather than by typing into a live
    // group or choosing an option: only then does a fault take the focus and get announced.
    Calculation(QWidget* window, std::function<bool()> userStarted);

    // A plain group: a user edit of an input clears the results. Returns the group's number.
    int addGroup(std::initializer_list<QLineEdit*> inputs, std::initializer_list<QWidget*> results);
    // A live group: a user edit runs `onEdit` (a conversion that runs again as the user types)
    // instead of clearing. onEdit decides itself whether there is anything to compute.
    int addLiveGroup(std::initializer_list<QLineEdit*> inputs,
                     std::initializer_list<QWidget*> results, std::function<void()> onEdit);
    // An option group: a live group whose computation is the one of the option chosen. A user
    // edit runs `onChosen` with the place of the chosen option (0 for the first), or clears the
    // results when none is chosen.
    int addOptionGroup(std::initializer_list<QLineEdit*> inputs,
                       std::initializer_list<QWidget*> results,
                       const QList<QAbstractButton*>& options, std::function<void(int)> onChosen);
    // A solver group: boxes that are both inputs and results (a triangle's sides and angles),
    // and further results. The boxes a run writes are its filled ones; a user edit of any box
    // clears the filled ones but the box being edited, and the further results, so the next
    // computation solves from what the user gave.
    int addSolverGroup(std::initializer_list<QLineEdit*> boxes,
                       std::initializer_list<QWidget*> results = {});
    // Adds inputs or results to a group declared earlier.
    void addInputs(int group, const QList<QLineEdit*>& inputs);
    void addResults(int group, const QList<QWidget*>& results);
    // Runs what a user edit of the group's inputs runs: for an input that is not a box (a check
    // box that changes a unit, say).
    void inputsChanged(int group) { userEdited(group, nullptr); }
    // Empties every result of a group (and its filled boxes, for a solver group).
    void clearResults(int group);

    // Declares what a box holds. A box at fault is marked with a reason in these terms where the
    // generic one would speak of the program's arithmetic: a box read as 0 (or below 0 where its
    // least plausible value is 0 or more) that a step divides by or cannot use "must be more
    // than 0 %" ("must not be 0" where negative values make sense). A computation tells how it
    // read a box of this kind whose text could have been meant otherwise and was read outside
    // the plausible values (ui::markNotice); it still runs.
    void describe(const QLineEdit* box, const Quantity& what);

    // Runs a computing handler of a group (see above). An overflow that no step attributed is
    // the fault of the group's input of the largest size. When the user started the run, the
    // focus goes to the input at fault and its reason is announced. A handler that ends
    // normally unmarks the group's inputs. Either way, the group's described inputs whose
    // reading could have been meant otherwise are told. Returns false when the handler was
    // ended by a failure.
    bool compute(int group, const std::function<void()>& handler);
    bool compute(const std::function<void()>& handler) { return compute(0, handler); }

    // Shows a result (a label's caption or a box's text). Inside compute(), the run notes it as
    // written; in a solver group, a box written is filled.
    void write(QWidget* result, const QString& text);

    // Inside compute(): the whole text of a box as a number (parseEntry: the locale's form, or
    // a plain number with "." as its decimal point). A text that is not a number raises
    // CalcError 13 and marks the box "not a number"; one beyond a double, "too big for this
    // calculator"; one too long or grouped otherwise than the locale groups is marked so.
    double number(const QLineEdit* box);
    // The leading number of a box's text (parseValue). Inside compute() it is checked as
    // number() checks a whole text (checkedValue): beyond a double, too long, or cut short at a
    // badly placed grouping mark, it fails and marks the box. Outside, it never fails.
    double value(const QLineEdit* box);
    // Inside compute(): the same number as exact C text (checkedValueText), for more digits
    // than a double holds; refused as value() refuses, not checked against a double's range.
    QString valueText(const QLineEdit* box);
    // Inside compute(): runs a formula over the numbers of these boxes, listed in the order of
    // the formula's inputs. A division by an input (calc::InputFault) is the fault of the box at
    // that place; any other failure of the formula is the fault of the box whose number is the
    // largest in size (the first of equal ones; a number beyond a double counts as largest).
    template <class F>
    auto withInputs(const QList<const QLineEdit*>& boxes, F&& formula) -> decltype(formula())
    {
        try {
            return std::forward<F>(formula)();
        } catch (const calc::InputFault& f) {
            fail(boxes.value(f.input()), f.number());
        } catch (const calc::CalcError& e) {
            fail(largest(boxes), e.number());
        }
    }
    template <class Boxes, class F>
    auto withInputs(const Boxes& boxes, F&& formula) -> decltype(formula())
    {
        return withInputs(QList<const QLineEdit*>(std::begin(boxes), std::end(boxes)),
                          std::forward<F>(formula));
    }
    // Inside compute(): a divided by a number read from a box. A divisor of 0 is that box's
    // fault, "cannot divide by zero" (0 / 0 included), as is a quotient beyond a double.
    double divideBy(double a, const QLineEdit* box, double divisor);
    // Inside compute(): ends the handler with this error, the fault of this box.
    [[noreturn]] void fail(const QLineEdit* box, int error);
    // Inside compute(): ends the handler, the fault of these boxes together, for this reason.
    [[noreturn]] void fail(const QList<const QLineEdit*>& boxes, const QString& reason);

    // The group's calculation as shown: the window's name and caption, each input the user
    // filled (the option chosen, for an option group) and each result shown, by caption.
    calc::Record record(int group) const;
    // The calculation the user is looking at: the group holding the focus, else the one that
    // last computed, else the first.
    calc::Record currentRecord() const;
    // Fills a group's inputs as a record has them (the others of the group emptied, the
    // option chosen) and computes it as the user would: presses its computing button, or runs
    // its conversion. The run is not recorded again. False when the record is not of this
    // window's groups.
    bool restore(const calc::Record& record);
    // Sends a calculation waiting for a pause in typing to the log now (the window closes).
    void flushPending();

    // The reason a failure of this error number marks this box with.
    QString faultReason(const QLineEdit* box, int error) const;
    // The box whose number is the largest in size; nullptr for none.
    static const QLineEdit* largest(const QList<const QLineEdit*>& boxes);

private:
    struct Group {
        enum class Kind { Plain, Live, Solver } kind = Kind::Plain;
        QList<QPointer<QLineEdit>> inputs;
        QList<QPointer<QWidget>> results;
        QList<QPointer<QLineEdit>> filled;
        QList<QPointer<QAbstractButton>> options;
        std::function<void()> onEdit;
    };
    int addGroupOf(Group::Kind kind, std::initializer_list<QLineEdit*> inputs,
                   std::initializer_list<QWidget*> results, std::function<void()> onEdit);
    void userEdited(int group, QLineEdit* box);
    // After a run: clears what a failed run did not write, and takes the solver group's boxes
    // the run wrote as its filled ones.
    void settle(int group, bool failed);
    // Marks the boxes of a failed computation; one the user started takes the focus to the
    // first box at fault and alerts a screen reader with the reason.
    void sayFault(int group, int error, bool userStarted);
    // Tells the readings of a group's described inputs that could have been meant otherwise.
    void tellReadings(int group, bool userStarted);
    // How a described box was read ("read as 6 875 %"), where its text could have been meant
    // otherwise and the value read lies outside what the box plausibly holds.
    std::optional<QString> unusualReading(const QLineEdit* box) const;

    // Logs a successful run: at once when the user started it, else after a pause.
    void log(int group, bool userStarted);
    QWidget* window() const;

    std::function<bool()> userStarted_;
    int lastComputed_ = -1;
    bool restoring_ = false;
    std::optional<calc::Record> pending_;
    QTimer pause_;
    QList<Group> groups_;
    QHash<const QLineEdit*, Quantity> quantities_;
    // The run under way: what it wrote, and the boxes at fault with the reason given, if any.
    int running_ = -1;
    QSet<const QWidget*> written_;
    QList<QPointer<QLineEdit>> faults_;
    QString faultText_;
};

// The computing button (Find, Compute) of the page or window a box stands on, as Enter in
// the box presses it; nullptr when there is none.
QPushButton* computingButton(QWidget* from, QWidget* window);

} // namespace ui
