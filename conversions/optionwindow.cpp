/*
 * Evaluates conversion rules, writes results in a row's format, and holds the OptionWindow base
 * over calc::CalcWindow. The base builds the option column from a table and registers the buttons
 * with addOptionGroup. Every choice then passes through compute() to the subclass's Option_Click.
 * uncheckAll and clearFields reset the options without computing.
 */
#include "conversions/optionwindow.h"

#include "core/failure.h"
#include "core/number_text.h"
#include "common/ui.h"

namespace conversions {

double Rule::operator()(double x) const
{
    // Times and Over use calc::mul and calc::div. Formula leaves the switch and is evaluated after
    // it, with its result passed through calc::checked.
    switch (kind) {
    case Kind::Times:
        // For example, times(490) on 2 gives 980.
        return calc::mul(x, factor);
    case Kind::Over:
        // For example, over(62.4) on 124.8 gives 2.
        return calc::div(x, factor);
    case Kind::Formula:
        break;
    }
    return calc::checked(formula(x));
}

QString show(double value, int decimals)
{
    // Shortest is -1; any other value is the number of decimals, so 3 gives the grouped form with
    // three decimals.
    return decimals == Shortest ? calc::format_shortest(value)
                                : calc::format_grouped(value, decimals);
}

OptionWindow::OptionWindow(const QString& name, const QString& caption, int widthTwips,
                           int heightTwips, std::span<const Conversion> table)
    : calc::CalcWindow(name, caption, widthTwips, heightTwips), table_(table)
{
}

void OptionWindow::buildOptions(const OptionColumn& c)
{
    ui::shape(this, c.panelName, ui::rect(c.panel.x(), c.panel.y(), c.panel.width(), c.panel.height()),
              0x00C0C0C0);
    int y = c.top;
    std::size_t row = 0;
    for (int size : c.groups) {
        for (int k = 0; k < size && row < table_.size(); ++k, ++row) {
            const Conversion& conv = table_[row];
            // The caption is taken as Latin-1 text as it stands, without translation.
            QRadioButton* o = ui::option(this, conv.option, QString::fromLatin1(conv.caption),
                                         ui::rect(c.panel.x() + 120, y, c.panel.width() - 180, c.step),
                                         c.font);
            // A click converts, also on the option already chosen (the entry may have changed).
            connect(o, &QRadioButton::clicked, this, [this, row] { convertWith(row); });
            options_.push_back(o);
            y += c.step;
        }
        y += c.gap;
    }
}

void OptionWindow::setEntry(QLineEdit* entry, std::initializer_list<QWidget*> results)
{
    entry_ = entry;
    // This needs buildOptions to have run first, since only the buttons in options_ at this point
    // join the group.
    group_ = addOptionGroup({entry}, results, QList<QAbstractButton*>(options_.begin(), options_.end()),
                            [this](int row) { convertWith(std::size_t(row)); });
}

QString OptionWindow::converted(const Conversion& row)
{
    // The parse and the rule run inside blame(entry_, ...), so a failure is charged to the entry.
    return blame(entry_, [&] { return conversions::show(row.rule(value(entry_)), row.decimals); });
}

void OptionWindow::convertWith(std::size_t row)
{
    // The virtual Option_Click does the writing, inside compute() for this window's group.
    compute(group_, [&] { Option_Click(table_[row]); });
}

void uncheckAll(std::span<QRadioButton* const> options)
{
    for (QRadioButton* o : options) {
        if (!o->isChecked())
            continue;
        // The chosen button of an exclusive group cannot be unchecked while it is exclusive.
        const bool exclusive = o->autoExclusive();
        // Exclusivity is lifted only for the moment of unchecking and then restored, so later
        // clicks still select one option at a time.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(exclusive);
    }
}

void OptionWindow::clearFields(std::initializer_list<QWidget*> fields)
{
    for (QWidget* f : fields) {
        // Fields that are neither QLineEdit nor QLabel are left as they are.
        if (auto* e = qobject_cast<QLineEdit*>(f))
            e->clear();
        else if (auto* l = qobject_cast<QLabel*>(f))
            l->clear();
    }
    uncheckAll(options_);
}

} // namespace conversions
