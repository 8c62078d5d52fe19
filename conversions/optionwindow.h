#pragma once
// The conversion windows are tables: each row names an option button, its caption, the rule
// that turns the typed number into the result, and how the result is written. A window builds
// its option column from its table and has one handler for a chosen row.
#include "common/calcwindow.h"
#include "conversions/look.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace conversions {

// x times a factor, x divided by it, or a formula of its own.
struct Rule {
    enum class Kind { Times, Over, Formula };
    Kind kind;
    double factor;
    double (*formula)(double);

    // The value for x; an infinite result (a huge entry) raises CalcError 6.
    double operator()(double x) const;
};
constexpr Rule times(double k) { return {Rule::Kind::Times, k, nullptr}; }
constexpr Rule over(double k) { return {Rule::Kind::Over, k, nullptr}; }
constexpr Rule formula(double (*f)(double)) { return {Rule::Kind::Formula, 0.0, f}; }

// Output formats: the shortest general text, or grouped with this many decimals.
inline constexpr int Shortest = -1;

struct Conversion {
    const char* option;  // the option button's objectName
    const char* caption; // its caption
    Rule rule;
    int decimals;        // Shortest, or the decimals of the grouped form
};

// value written as the row's format says.
QString show(double value, int decimals);

// The column of option buttons on a grey panel at the right of a window.
struct OptionColumn {
    QRect panel;                     // the grey panel, in twips
    int top;                         // top of the first option, in twips
    int step;                        // from one option to the next, in twips
    int gap;                         // extra space between two groups, in twips
    std::vector<int> groups;         // sizes of the groups, top to bottom
    QFont font;
    const char* panelName = "Shape1";
};

// A window whose options each convert the entry at once. The conversion is live: while an
// option is chosen, every edit of the entry converts again; with none chosen, an edit clears
// the results.
class OptionWindow : public calc::CalcWindow {
    Q_OBJECT
public:
    const std::vector<QRadioButton*>& options() const { return options_; }

    // The window's one handler: the user chose this row of the table. It runs inside
    // compute(): a failure clears the results it did not write and marks the entry.
    virtual void Option_Click(const Conversion& row) = 0;

protected:
    OptionWindow(const QString& name, const QString& caption, int widthTwips, int heightTwips,
                 std::span<const Conversion> table);

    // Builds the table's options top to bottom in the column.
    void buildOptions(const OptionColumn& column);
    // The entry box and the results the options write.
    void setEntry(QLineEdit* entry, std::initializer_list<QWidget*> results);
    // Inside Option_Click: the row's result for the number in the entry (parse_val: empty reads
    // as 0). A result beyond a double ends the handler with the entry marked.
    QString converted(const Conversion& row);
    // Empties the fields and sets every option to not selected; computes nothing.
    void clearFields(std::initializer_list<QWidget*> fields);

private:
    void convertWith(std::size_t row);

    std::span<const Conversion> table_;
    std::vector<QRadioButton*> options_;
    QLineEdit* entry_ = nullptr;
    int group_ = -1;
};

// Sets a group of option buttons to none selected.
void uncheckAll(std::span<QRadioButton* const> options);

} // namespace conversions
