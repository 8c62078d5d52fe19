#pragma once
// The base of every form hosted in the main window's work area: calculators, side bars, the
// Knowledge Base, the Tip of the Day and the About box. It carries what the shell needs to host
// it (caption, fixed size in twips, border kind, load placement) and the common look.
#include "core/failure.h"
#include "core/input_fault.h"

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <limits>
#include <iterator>
#include <optional>
#include <span>
#include <utility>

namespace ui {
enum class Shade : int;
}

namespace ui {

// A box and its share of a step that combines typed numbers: its number, or that number times a
// fixed factor (a meter dial's place value).
using Share = std::pair<const QLineEdit*, double>;
// The box at fault where such a step goes beyond what a calculator handles: the one whose share
// is largest in size (a share that is not a number counts as largest); the first of equal ones.
const QLineEdit* largestShare(std::span<const Share> shares);
inline const QLineEdit* largestShare(std::initializer_list<Share> shares)
{
    return largestShare(std::span<const Share>(shares.begin(), shares.size()));
}
inline const QLineEdit* largestShare(const QList<Share>& shares)
{
    return largestShare(std::span<const Share>(shares.constData(), size_t(shares.size())));
}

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

class CalcWindow : public QWidget {
    Q_OBJECT
public:
    enum class Background { Gradient, Grey, None };
    enum class Border {
        Tool,          // fixed tool-window border, no buttons in the title bar
        ToolWithClose, // the same with a close button
        Dialog,        // fixed dialog border with a close button
        None,          // no border and no title bar
    };

    // size: outer design size in twips. The form's name and caption come from its catalogue
    // row: the shell sets them when it builds the window.
    CalcWindow(int widthTwips, int heightTwips, QWidget* parent = nullptr);

    Border border() const { return border_; }
    void setBorder(Border b) { border_ = b; }
    Background backgroundKind() const { return background_; }
    void setBackground(Background b);

    // Where the load puts the window: left edge in twips (2,400 unless the form says otherwise)
    // and, when set, the top edge; without a top the work area's default placement stands.
    void setLoadPlacement(int leftTwips, std::optional<int> topTwips = std::nullopt);
    int loadLeft() const { return loadLeft_; }
    std::optional<int> loadTop() const { return loadTop_; }

    // The form's load handler: the shell calls it once the window is hosted, before showing it.
    virtual void load() {}

    // Closes (unloads) the window: the next opening starts from the design-time texts.
    void unload();
    bool unloadRequested() const { return unloadRequested_; }

signals:
    void unloaded();

protected:
    // Results belong to the inputs shown. A group is a set of inputs and the results computed
    // from them: the whole window, or one tab page. When the user edits one of its inputs
    // (typing, pasting, deleting; not when the program writes into it), the group's results are
    // cleared at once. Returns the group's number for compute().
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
    // Runs what a user edit of the group's inputs runs: for an input that is not a box (a check
    // box that changes a unit, say).
    void inputsChanged(int group) { userEdited(group, nullptr); }
    // A solver group: boxes that are both inputs and results (a triangle's sides and angles),
    // and further results. A computation says which boxes it filled (setFilled); a user edit of
    // any box clears the filled ones but the box being edited, and the further results, so the
    // next computation solves from what the user gave.
    int addSolverGroup(std::initializer_list<QLineEdit*> boxes,
                       std::initializer_list<QWidget*> results = {});
    void setFilled(int group, const QList<QLineEdit*>& boxes);
    QList<QLineEdit*> filled(int group) const;
    // Adds inputs or results to a group declared earlier.
    void addInputs(int group, const QList<QLineEdit*>& inputs);
    void addResults(int group, const QList<QWidget*>& results);
    // Empties every result of a group (its filled boxes, for a solver group).
    void clearResults(int group);

    // Runs a computing handler of a group. The first CalcError ends it; then every result of the
    // group that the handler did not write in this run is cleared (results written before the
    // failing step keep their new text), and the input at fault, where one is known, is marked
    // until its text changes (with the reason its description gives, see describe()). When the
    // user started the run with a push button (Find, or Enter in a box), the focus goes to that
    // input and its reason is announced; a run as the user types moves nothing. A handler that
    // ends normally unmarks the group's inputs. Either way, the group's described inputs whose
    // reading could have been meant otherwise are told (see describe()).
    // Returns false when the handler was ended by a failure.
    bool compute(int group, const std::function<void()>& handler);
    // The same for a window of one group (group 0).
    bool compute(const std::function<void()>& handler) { return compute(0, handler); }

    // Inside compute(): the whole text of a box as a number (parseEntry: the locale's form, or
    // a plain number with "." as its decimal point). A text that is not a number raises
    // CalcError 13 and marks the box "not a number".
    double number(const QLineEdit* box);
    // Inside compute(): the leading number of a box's text (parseValue); never fails.
    static double value(const QLineEdit* box);
    // Inside compute(): runs a step whose failure is the fault of this box (a division by a
    // typed number, a value beyond what the calculator handles).
    template <class F>
    auto blame(const QLineEdit* box, F&& step) -> decltype(step())
    {
        try {
            return std::forward<F>(step)();
        } catch (const calc::CalcError&) {
            if (!fault_)
                fault_ = const_cast<QLineEdit*>(box);
            throw;
        }
    }
    // Inside compute(): runs a formula of core over the numbers of these boxes, listed in the
    // order of the formula's inputs; a step it names an input of (calc::InputFault) is the
    // fault of the box at that place.
    template <class Boxes, class F>
    auto blameInputs(const Boxes& boxes, F&& formula) -> decltype(formula())
    {
        try {
            return std::forward<F>(formula)();
        } catch (const calc::InputFault& f) {
            fail(std::begin(boxes)[f.input()], f.number());
        }
    }
    template <class F>
    auto blameInputs(std::initializer_list<const QLineEdit*> boxes, F&& formula) -> decltype(formula())
    {
        return blameInputs<std::initializer_list<const QLineEdit*>>(boxes, std::forward<F>(formula));
    }
    // Inside compute(): ends the handler with this error, the fault of this box.
    [[noreturn]] void fail(const QLineEdit* box, int error);
    // Inside compute(): ends the handler, the fault of these boxes together, for this reason.
    [[noreturn]] void fail(const QList<const QLineEdit*>& boxes, const QString& reason);

    // Declares what a box holds. A box at fault is marked with a reason in these terms where the
    // generic one would speak of the program's arithmetic: a box read as 0 (or below 0 where its
    // least plausible value is 0 or more) that a step divides by or cannot use "must be more
    // than 0 %" ("must not be 0" where negative values make sense). A computation tells how it
    // read a box of this kind whose text could have been meant otherwise and was read outside
    // the plausible values (ui::markNotice); it still runs.
    void describe(const QLineEdit* box, const Quantity& what);
    // The reason a failure of this error number marks this box with.
    QString faultReason(const QLineEdit* box, int error) const;
    // Inside compute(): a divided by the number read from a box. A divisor of 0 is that box's
    // fault, "cannot divide by zero" (0 / 0 included), as is a quotient beyond a double.
    double divideBy(double a, const QLineEdit* box, double divisor);

    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    struct Group {
        enum class Kind { Plain, Live, Solver } kind = Kind::Plain;
        QList<QPointer<QLineEdit>> inputs;
        QList<QPointer<QWidget>> results;
        QList<QPointer<QLineEdit>> filled;
        std::function<void()> onEdit;
    };
    int addGroupOf(Group::Kind kind, std::initializer_list<QLineEdit*> inputs,
                   std::initializer_list<QWidget*> results, std::function<void()> onEdit);
    void watchInput(int group, QLineEdit* box);
    void userEdited(int group, QLineEdit* box);

    void wireEnterKeys();
    void fitTextColours();

    // Marks the boxes of a failed computation; one the user started (by a push button: Find,
    // Compute, Enter in a box) takes the focus to the first box at fault and alerts a screen
    // reader with the reason. A computation that runs as the user types moves nothing.
    void sayFault(int error, bool userStarted);
    // Tells the readings of a group's described inputs that could have been meant otherwise.
    void tellReadings(int group, bool userStarted);
    // How a described box was read ("read as 6 875 %"), where its text could have been meant
    // otherwise and the value read lies outside what the box plausibly holds.
    std::optional<QString> unusualReading(const QLineEdit* box) const;

    QList<Group> groups_;
    QPointer<QLineEdit> fault_;
    QList<QPointer<QLineEdit>> moreFaults_; // further boxes at fault together with fault_
    QString faultText_;                     // a reason given with the fault, else derived
    QHash<const QLineEdit*, Quantity> quantities_;

    Border border_ = Border::Tool;
    Background background_ = Background::Gradient;
    ui::Shade shade_{}; // of the gradient, chosen by the texts drawn on it
    int loadLeft_ = 2400;
    std::optional<int> loadTop_;
    bool unloadRequested_ = false;
    bool wired_ = false;
};

} // namespace ui
