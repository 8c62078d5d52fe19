#pragma once
// The History window: the calculations kept by the history, newest first, with a filter, and
// the commands that act on them (reopen one in its calculator, copy, delete, clear all, export
// as CSV, print).
#include "common/hosted_window.h"
#include "core/history_store.h"

#include <QAbstractTableModel>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace shell {

// The history's entries as a table, newest first, those matching a filter only. Rows are made
// as the view asks for them, so that a long history shows at once.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Calculator, Inputs, Results, ColumnCount };

    explicit HistoryModel(calc::HistoryStore& store, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Shows only the entries holding every word of the text (any case) in their calculator's
    // caption or in the caption or shown text of an input or result.
    void setFilter(const QString& text);
    QString filter() const { return filter_; }
    static bool matches(const calc::Record& record, const QStringList& words);

    // The place in the store of the entry a row shows.
    qsizetype entryAt(int row) const { return rows_.value(row, -1); }
    const calc::Record& record(int row) const;
    // The entries of these rows (all shown ones for none), in the order shown.
    QList<calc::Record> records(QList<int> rows = {}) const;
    qsizetype totalCount() const;

    // A record's inputs or results as one line: "Caption: shown; Caption: shown".
    static QString fieldsLine(const QList<calc::Field>& fields);

private:
    void refilter();
    void entryAdded();
    void entryRefreshed();

    calc::HistoryStore& store_;
    QString filter_;
    QStringList words_;
    QList<qsizetype> rows_; // store places, newest first
};

class HistoryWindow : public ui::HostedWindow {
    Q_OBJECT
public:
    HistoryWindow();
    void load() override;

    bool hasReport() const override { return true; }
    bool hasCsv() const override { return true; }
    // The entries shown, as a table.
    ui::Report report() const override;
    // The entries selected, or all shown where none is.
    QString copyText() const override;
    // The entries shown.
    QByteArray csvData() const override;
    QString csvName() const override;

    HistoryModel* model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QList<int> selectedRows() const;
    void reopen();
    void deleteSelected();
    void clearAll();
    void showState();

    calc::HistoryStore& store_;
    HistoryModel* model_ = nullptr;
    QLineEdit* filterBox_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QTableView* list_ = nullptr;
    QLabel* noticeLabel_ = nullptr;
    QPushButton* reopenButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* clearAllButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QString reopenNotice_;
    bool shownOnce_ = false;
};

QWidget* newHistoryWindow();

} // namespace shell
