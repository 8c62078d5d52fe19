/*
 * Base of the conversion windows. It builds a column of option buttons from a table, registers
 * them and the entry with the shared calculation object, and runs every conversion through
 * compute() on that group. buildOptions must run before setEntry, because setEntry copies options_
 * into the option group. convert and convertedEntry then read entry_ and results_, so a subclass
 * constructor calls setEntry last.
 */
#include "conversions/option_window.h"

#include "common/ui.h"

#include <QCoreApplication>

using namespace calc;

namespace conversions {

OptionWindow::OptionWindow(int widthTwips, int heightTwips, std::span<const Conversion> table)
    : ui::CalcWindow(widthTwips, heightTwips)
    , table_(table)
{
}

void OptionWindow::buildOptions(const OptionColumn& c)
{
    // The panel is made before the options, so the options lie on top of it.
    ui::shape(this, c.panelName, ui::rect(c.panel.x(), c.panel.y(), c.panel.width(), c.panel.height()),
              ui::colour::lightGrey);
    int y = c.top;
    std::size_t row = 0;
    for (int size : c.groups) {
        // The inner loop stops at the end of the table. If the group sizes add up to fewer rows
        // than the table holds, the trailing rows get no button.
        for (int k = 0; k < size && row < table_.size(); ++k, ++row) {
            const Conversion& conv = table_[row];
            // Captions are translated once, when the column is built.
            const QString caption = QCoreApplication::translate(conversionContext, conv.caption);
            QRadioButton* o = ui::option(this, conv.option, caption,
                                         ui::rect(c.panel.x() + 120, y, c.panel.width() - 180, c.step),
                                         c.font);
            // Choosing converts, and so does a click on the option already chosen.
            ui::onChosen(o, this, [this, row] { convertByRow(row); });
            options_.push_back(o);
            y += c.step;
        }
        // The gap is added after every group, the last one included; it only shifts y.
        y += c.gap;
    }
}

void OptionWindow::setEntry(QLineEdit* entry, std::initializer_list<QLabel*> results)
{
    entry_ = entry;
    results_ = results;
    // The group gets the buttons built so far, and its callback takes the row as an int index into
    // table_.
    group_
        = calculation.addOptionGroup({entry}, {}, QList<QAbstractButton*>(options_.begin(), options_.end()),
                                     [this](int row) { convertByRow(std::size_t(row)); });
    calculation.addResults(group_, QList<QWidget*>(results_.begin(), results_.end()));
}

void OptionWindow::convert(const Conversion& row)
{
    // Only the first result is written here; overrides fill the others.
    calculation.write(results_.first(), convertedEntry(row));
}

QString OptionWindow::convertedEntry(const Conversion& row)
{
    // withInputs ties a failure in reading or converting to entry_, so the entry is the one
    // marked.
    return calculation.withInputs({entry_}, [&] {
        return resultText(row.rule(calculation.value(entry_)), row.decimals);
    });
}

void OptionWindow::convertByRow(std::size_t row)
{
    // row always comes from buildOptions or the option group, so it is within table_.
    calculation.compute(group_, [&] { convert(table_[row]); });
}

void OptionWindow::clear()
{
    // entry_ is null until setEntry has run, so Clear is valid only after it.
    entry_->clear();
    for (QLabel* result : results_)
        result->clear();
    ui::uncheckAll(options_);
}

} // namespace conversions
