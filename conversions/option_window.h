#pragma once
// The conversion windows are tables: each row names an option button, its caption, the rule
// that turns the typed number into the result, and how the result is written. A window builds
// its option column from its table and has one handler for a chosen row.
#include "common/calc_window.h"
#include "core/conversion_rule.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <span>
#include <vector>

namespace conversions {

// The option captions of every conversion table are translated in this one context, marked
// QT_TRANSLATE_NOOP("Conversion", ...) in the tables: the same units and materials stand in
// several windows.
inline constexpr const char* conversionContext = "Conversion";

struct Conversion {
    const char* option;  // the option button's objectName
    const char* caption; // its caption in English, translated where it is shown
    calc::ConversionRule rule;
    int decimals;        // Shortest, or the decimals of the grouped form
};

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
class OptionWindow : public ui::CalcWindow {
    Q_OBJECT
public:
    // The window's one handler: the user chose this row of the table. It runs inside
    // compute(): a failure clears the results it did not write and marks the entry. It writes
    // the row's result into the first result; a window with further results fills them too.
    virtual void convert(const Conversion& row);
    // The Clear button's handler: empties the entry and the results and sets every option to
    // not selected; computes nothing.
    void clear();

protected:
    OptionWindow(int widthTwips, int heightTwips, std::span<const Conversion> table);

    // Builds the table's options top to bottom in the column.
    void buildOptions(const OptionColumn& column);
    // The entry box and the results the options write, the row's result first.
    void setEntry(QLineEdit* entry, std::initializer_list<QLabel*> results);
    // Inside convert(): the row's result for the number in the entry (parseValue: empty reads
    // as 0). A result beyond a double ends the handler with the entry marked.
    QString convertedEntry(const Conversion& row);

private:
    void convertByRow(std::size_t row);

    std::span<const Conversion> table_;
    std::vector<QRadioButton*> options_;
    QLineEdit* entry_ = nullptr;
    QList<QLabel*> results_;
    int group_ = -1;
};

} // namespace conversions
