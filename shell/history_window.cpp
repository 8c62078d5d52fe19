/*
 * Shows the calculation history in a filterable table and acts on its entries. HistoryModel copies
 * no records: rows_ holds indexes into the store's entry list, newest first, keeping only entries
 * that hold every filter word. The model follows the store's added, refreshed and reset signals.
 * HistoryWindow lays out a filter box, a count, the table, a notice line and a row of buttons, and
 * its actions all go through the model's rows. showState refreshes the count, the notice and the
 * buttons after each change to the filter, the selection or the store.
 */
#include "shell/history_window.h"

#include "common/calc_window.h"
#include "common/message.h"
#include "common/ui.h"
#include "common/workspace.h"
#include "shell/catalogue.h"
#include "shell/history.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <algorithm>

namespace shell {

// The model starts filtered (an empty filter keeps every entry) and then follows the store. On a
// store reset it rebuilds every row inside a model reset, so attached views drop their old
// indexes.
HistoryModel::HistoryModel(calc::HistoryStore& store, QObject* parent)
    : QAbstractTableModel(parent), store_(store)
{
    refilter();
    connect(&store_, &calc::HistoryStore::added, this, &HistoryModel::entryAdded);
    connect(&store_, &calc::HistoryStore::refreshed, this, &HistoryModel::entryRefreshed);
    connect(&store_, &calc::HistoryStore::reset, this, [this] {
        beginResetModel();
        refilter();
        endResetModel();
    });
}

int HistoryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Joins the fields with "; ", writing each as "caption: value", or just the value when there is no
// caption. simplified() folds line breaks and runs of blanks into single spaces. For example, Rate
// 5 and Years 10 give "Rate: 5; Years: 10".
QString HistoryModel::fieldsLine(const QList<calc::Field>& fields)
{
    QStringList parts;
    parts.reserve(fields.size());
    for (const calc::Field& f : fields) {
        const QString shown = f.shown.simplified();
        parts << (f.caption.isEmpty() ? shown : f.caption.simplified() + QStringLiteral(": ") + shown);
    }
    return parts.join(QStringLiteral("; "));
}

// Maps a view row to the store through rows_, so the row must be below rowCount().
const calc::Record& HistoryModel::record(int row) const
{
    return store_.entries().at(rows_.at(row));
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const calc::Record& r = record(index.row());
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
        case Time:
            return calc::recordTime(r.time);
        case Calculator:
            return r.caption.simplified();
        case Inputs:
            return fieldsLine(r.inputs);
        case Results:
            return fieldsLine(r.results);
        }
    } else if (role == Qt::ToolTipRole && (index.column() == Inputs || index.column() == Results)) {
        // The whole list, one field a line, where the column is too narrow for it.
        return fieldsLine(index.column() == Inputs ? r.inputs : r.results)
            .replace(QStringLiteral("; "), QStringLiteral("\n"));
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Time:
        return tr("Time");
    case Calculator:
        return tr("Calculator");
    case Inputs:
        return tr("Inputs");
    case Results:
        return tr("Results");
    }
    return {};
}

// Every word must occur, ignoring case, in the entry's caption or in the value or caption of any
// input or result. One word found nowhere rejects the entry, and an empty word list accepts it.
// For example, "loan 5" matches a Loan entry with an input shown as 5.5.
bool HistoryModel::matches(const calc::Record& r, const QStringList& words)
{
    for (const QString& word : words) {
        const auto holds = [&word](const QString& text) { return text.contains(word, Qt::CaseInsensitive); };
        const auto inFields = [&holds](const QList<calc::Field>& fields) {
            return std::any_of(fields.begin(), fields.end(),
                               [&holds](const calc::Field& f) { return holds(f.shown) || holds(f.caption); });
        };
        if (!holds(r.caption) && !inFields(r.inputs) && !inFields(r.results))
            return false;
    }
    return true;
}

void HistoryModel::setFilter(const QString& text)
{
    // Leaving an unchanged text alone avoids a model reset, which would clear the view's
    // selection.
    if (text == filter_)
        return;
    beginResetModel();
    filter_ = text;
    // Splits on runs of whitespace and drops empty parts, so a filter of only blanks leaves no
    // words and shows every entry.
    words_ = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    refilter();
    endResetModel();
}

// Walks the store from its last entry to its first, so row 0 is the newest. Callers with views
// attached wrap this in a model reset.
void HistoryModel::refilter()
{
    const QList<calc::Record>& all = store_.entries();
    rows_.clear();
    rows_.reserve(all.size());
    for (qsizetype i = all.size() - 1; i >= 0; --i)
        if (words_.isEmpty() || matches(all[i], words_))
            rows_.append(i);
}

// Takes the store's last entry as the added one. It is inserted at row 0 only when it passes the
// filter, and the insert signals keep the view's other rows and selection in place.
void HistoryModel::entryAdded()
{
    const QList<calc::Record>& all = store_.entries();
    const qsizetype newest = all.size() - 1;
    if (newest < 0 || !(words_.isEmpty() || matches(all[newest], words_)))
        return;
    beginInsertRows(QModelIndex(), 0, 0);
    rows_.prepend(newest);
    endInsertRows();
}

// Repaints only the Time cell of row 0, and only when row 0 holds the store's last entry;
// otherwise nothing changes here.
void HistoryModel::entryRefreshed()
{
    const qsizetype newest = store_.entries().size() - 1;
    if (!rows_.isEmpty() && rows_.first() == newest)
        emit dataChanged(index(0, Time), index(0, Time));
}

// With no rows given, returns every shown entry, newest first. Otherwise it returns the given view
// rows sorted ascending, skipping out-of-range rows, so the output also follows the view's order.
QList<calc::Record> HistoryModel::records(QList<int> rows) const
{
    QList<calc::Record> out;
    if (rows.isEmpty()) {
        out.reserve(rows_.size());
        for (qsizetype place : rows_)
            out << store_.entries().at(place);
        return out;
    }
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        if (row >= 0 && row < rows_.size())
            out << record(row);
    return out;
}

qsizetype HistoryModel::totalCount() const
{
    return store_.entries().size();
}

QWidget* newHistoryWindow()
{
    return new HistoryWindow;
}

HistoryWindow::HistoryWindow()
    : HostedWindow(9840, 5640), store_(history())
{
    setBorder(Border::ToolWithClose);
    setAccessibleName(tr("History"));

    filterBox_ = ui::input(this, "txtFilter", QString(), ui::rect(720, 120, 4560, 315), ui::font(),
                           Qt::AlignLeft | Qt::AlignVCenter);
    filterBox_->setToolTip(tr("Shows the entries holding every word typed here: a calculator, a "
                              "caption or a value"));
    ui::caption(this, "lblFilter", tr("Filter:"), ui::rect(120, 165, 585, 255), filterBox_);
    countLabel_ = ui::label(this, "lblCount", QString(), ui::rect(5400, 165, 4320, 255));
    countLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countLabel_->setWordWrap(false);

    model_ = new HistoryModel(store_, this);
    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("lstHistory"));
    list_->setAccessibleName(tr("History entries"));
    list_->setGeometry(ui::rect(120, 555, 9600, 3780));
    list_->setFont(ui::font());
    list_->setModel(model_);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setTabKeyNavigation(false); // Tab goes on to the buttons
    list_->setWordWrap(false);
    list_->setAlternatingRowColors(true);
    list_->setCornerButtonEnabled(false);
    // Fixed row heights and column widths: nothing is measured over the rows, however many.
    QHeaderView* rows = list_->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(list_->fontMetrics().height() + ui::px(60));
    QHeaderView* columns = list_->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setHighlightSections(false);
    columns->resizeSection(HistoryModel::Time, ui::px(1860));
    columns->resizeSection(HistoryModel::Calculator, ui::px(1800));
    columns->resizeSection(HistoryModel::Inputs, ui::px(3000));
    columns->setStretchLastSection(true);

    noticeLabel_ = ui::label(this, "lblNotice", QString(), ui::rect(120, 4395, 9600, 450));
    noticeLabel_->setWordWrap(true);

    // The buttons run left to right, each 1350 past the last, so Close, made after the six others,
    // lands at 120 + 6 × 1350 = 8220.
    const int top = 4950, width = 1260, height = 435, step = 1350;
    int left = 120;
    auto next = [&](const char* name, const QString& caption) {
        QPushButton* b = ui::button(this, name, caption, ui::rect(left, top, width, height));
        left += step;
        return b;
    };
    reopenButton_ = next("cmdReopen", tr(" Reopen"));
    copyButton_ = next("cmdCopy", tr(" Copy"));
    deleteButton_ = next("cmdDelete", tr(" Delete"));
    clearAllButton_ = next("cmdClearAll", tr(" Clear All"));
    exportButton_ = next("cmdExport", tr(" Export CSV…"));
    printButton_ = next("cmdPrint", tr(" Print…"));
    ui::closeButton(this, "cmdClose", ui::rect(left, top, width, height));
    reopenButton_->setToolTip(tr("Opens the calculator with the entry's inputs and computes it (Enter, "
                                 "or a double click on the entry)"));
    copyButton_->setToolTip(tr("Copies the selected entries, or all shown, as text"));
    deleteButton_->setToolTip(tr("Removes the selected entries (Delete)"));
    exportButton_->setToolTip(tr("Saves the entries shown as a CSV file"));
    printButton_->setToolTip(tr("Prints the entries shown"));

    connect(reopenButton_, &QPushButton::clicked, this, &HistoryWindow::reopen);
    connect(copyButton_, &QPushButton::clicked, this, &HistoryWindow::copyToClipboard);
    connect(deleteButton_, &QPushButton::clicked, this, &HistoryWindow::deleteSelected);
    connect(clearAllButton_, &QPushButton::clicked, this, &HistoryWindow::clearAll);
    connect(exportButton_, &QPushButton::clicked, this, &HistoryWindow::exportCsvFile);
    connect(printButton_, &QPushButton::clicked, this, &HistoryWindow::printReport);
    connect(list_, &QAbstractItemView::activated, this, &HistoryWindow::reopen);
    auto* remove = new QAction(tr("Delete"), list_);
    remove->setShortcut(QKeySequence::Delete);
    // With a widget shortcut, Delete and Copy act only while the table has the focus, so Delete in
    // the filter box still edits its text.
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &HistoryWindow::deleteSelected);
    list_->addAction(remove);
    auto* copyRows = new QAction(tr("Copy"), list_);
    copyRows->setShortcut(QKeySequence::Copy);
    copyRows->setShortcutContext(Qt::WidgetShortcut);
    connect(copyRows, &QAction::triggered, this, &HistoryWindow::copyToClipboard);
    list_->addAction(copyRows);

    connect(filterBox_, &QLineEdit::textChanged, this, [this](const QString& text) {
        model_->setFilter(text);
        showState();
    });
    // Down from the filter goes to the entries; typing on the entries goes to the filter.
    filterBox_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &HistoryWindow::showState);
    connect(model_, &QAbstractItemModel::modelReset, this, &HistoryWindow::showState);
    connect(model_, &QAbstractItemModel::rowsInserted, this, &HistoryWindow::showState);
    // The count follows every change, those the filter hides too.
    for (auto change : {&calc::HistoryStore::added, &calc::HistoryStore::refreshed, &calc::HistoryStore::reset})
        connect(&store_, change, this, &HistoryWindow::showState);
    connect(&store_, &calc::HistoryStore::noticeChanged, this, &HistoryWindow::showState);
    showState();
}

// Down in the filter box moves to the table and selects row 0 if nothing is selected, but only
// when there are rows. A printable, non-blank character typed on the table without Control, Alt or
// Meta is appended to the filter, so typing searches. All other keys, space included, reach the
// table as usual.
bool HistoryWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == filterBox_ && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down && model_->rowCount() > 0) {
        list_->setFocus(Qt::OtherFocusReason);
        if (!list_->selectionModel()->hasSelection())
            list_->selectRow(0);
        return true;
    }
    if (watched == list_ && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        const QString typed = key->text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isSpace()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            filterBox_->setFocus(Qt::OtherFocusReason);
            // end(false) moves the cursor to the end without selecting, so the character is added
            // to the filter instead of replacing a selection.
            filterBox_->end(false);
            filterBox_->insert(typed);
            return true;
        }
    }
    return HostedWindow::eventFilter(watched, e);
}

void HistoryWindow::showEvent(QShowEvent* e)
{
    HostedWindow::showEvent(e);
    // The entries take the keys first: arrows to choose, Enter to reopen, typing to filter.
    if (!shownOnce_) {
        shownOnce_ = true;
        list_->setFocus(Qt::OtherFocusReason);
        if (model_->rowCount() > 0) // where the arrows start; nothing is selected yet
            list_->selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    }
}

void HistoryWindow::load()
{
    setLoadPlacement(2280, 0);
}

QList<int> HistoryWindow::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex& i : list_->selectionModel()->selectedRows())
        rows << i.row();
    // Sorted ascending so the first row is the topmost selected one; deleteSelected relies on
    // that.
    std::sort(rows.begin(), rows.end());
    return rows;
}

void HistoryWindow::showState()
{
    const qsizetype total = model_->totalCount();
    const qsizetype shown = model_->rowCount();
    const QLocale locale;
    const auto entries = [](qsizetype n) {
        return n == 1 ? tr("1 entry") : tr("%Ln entries", nullptr, int(n));
    };
    // With no filter the label shows the total, such as "12 entries". With a filter it shows shown
    // of total, such as "3 of 12 entries".
    countLabel_->setText(model_->filter().trimmed().isEmpty()
                             ? entries(total)
                             : tr("%1 of %2").arg(locale.toString(shown), entries(total)));
    // The notice is the last reopen failure if there is one, else the store's own notice, else a
    // reminder when the history is not kept.
    QString notice = reopenNotice_;
    if (notice.isEmpty())
        notice = store_.notice();
    if (notice.isEmpty() && !store_.keeping())
        notice = tr("The history is not kept: choose Keep History in the File menu to keep your "
                    "calculations.");
    noticeLabel_->setText(notice);
    noticeLabel_->setToolTip(notice);
    // Reopen and Delete need a selection; Copy, Export and Print need a shown row; Clear All needs
    // any entry, even a hidden one.
    const bool selected = list_->selectionModel()->hasSelection();
    reopenButton_->setEnabled(selected);
    deleteButton_->setEnabled(selected);
    copyButton_->setEnabled(shown > 0);
    exportButton_->setEnabled(shown > 0);
    printButton_->setEnabled(shown > 0);
    clearAllButton_->setEnabled(total > 0);
}

void HistoryWindow::reopen()
{
    // The entry Enter or a double click was on, or the one clicked last.
    const QModelIndex current = list_->currentIndex();
    // Without a current index it uses the topmost selected row, and with neither nothing happens.
    const int row = current.isValid() ? current.row() : selectedRows().value(0, -1);
    if (row < 0)
        return;
    const calc::Record r = model_->record(row); // a copy: reopening may add to the history
    // Reopening needs a known calculator form, a workspace, and an opened CalcWindow whose restore
    // accepts the record. Any failure leaves a notice naming the calculator, and a success clears
    // an earlier notice.
    const Form* form = formNamed(r.form);
    ui::Workspace* workspace = ui::Workspace::instance();
    auto* window = form && isCalculator(*form) && workspace
        ? qobject_cast<ui::CalcWindow*>(workspace->open(form->make))
        : nullptr;
    reopenNotice_ = window && window->restore(r)
        ? QString()
        : tr("This calculation of %1 cannot be reopened in this version of Numbrella.")
              .arg(r.caption.simplified());
    showState();
}

QString HistoryWindow::copyText() const
{
    // An empty selection gives an empty row list, which records() treats as every shown entry.
    return calc::recordsText(model_->records(selectedRows()));
}


QByteArray HistoryWindow::csvData() const
{
    // Export and print always take every shown entry, whatever is selected.
    return calc::recordsCsv(model_->records());
}

QString HistoryWindow::csvName() const
{
    return tr("Numbrella History");
}

ui::Report HistoryWindow::report() const
{
    ui::Report report;
    report.title = tr("History");
    ui::Report::Table table;
    table.columns = {tr("Time"), tr("Calculator"), tr("Inputs"), tr("Results")};
    for (const calc::Record& r : model_->records())
        table.rows << QStringList{calc::recordTime(r.time), r.caption.simplified(),
                                  HistoryModel::fieldsLine(r.inputs), HistoryModel::fieldsLine(r.results)};
    report.tables << table;
    if (!model_->filter().trimmed().isEmpty())
        report.notes << tr("The entries holding \"%1\".").arg(model_->filter().simplified());
    return report;
}

void HistoryWindow::deleteSelected()
{
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    QList<qsizetype> places;
    // Rows become store indexes before anything is removed, while each row still names its entry.
    for (int row : rows)
        places << model_->entryAt(row);
    store_.remove(places);
    // The entry after the deleted ones takes their place, for the next Delete.
    if (const int count = model_->rowCount(); count > 0) {
        const QModelIndex next = model_->index(std::min(rows.first(), count - 1), 0);
        list_->setCurrentIndex(next);
        list_->selectionModel()->select(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    list_->setFocus();
}

void HistoryWindow::clearAll()
{
    const qsizetype total = model_->totalCount();
    if (total == 0)
        return;
    // Asks first, with No as the default so that Enter does not clear. The count includes entries
    // the filter hides, since all of them go.
    const QString question = total == 1
        ? tr("Remove the one entry of the history? This cannot be undone.")
        : tr("Remove all %Ln entries of the history? This cannot be undone.", nullptr, int(total));
    const auto answer = ui::message(this, QMessageBox::Question, tr("Clear All"), question,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        store_.clear();
}


} // namespace shell
