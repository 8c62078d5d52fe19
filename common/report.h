#pragma once
// Print-outs: one builder for what every window prints (a calculator's inputs and results, the
// history, a loan schedule), shown in a print preview, printed, or saved as PDF.
#include "core/record.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

namespace ui {

struct Report {
    // A table: optional heading, column captions (none for a two-column caption/value list),
    // rows of cells. Columns listed in numeric are set flush right.
    struct Table {
        QString heading;
        QStringList columns;
        QList<QStringList> rows;
        QList<int> numeric;
        // Rows drawn in bold (subtotals and totals).
        QList<int> strong;
    };
    QString title;
    QDateTime time = QDateTime::currentDateTime();
    QList<Table> tables;
    QStringList notes; // paragraphs after the tables

    // The document the report prints as, laid out for a page of this width in points.
    QTextDocument* document(QObject* parent = nullptr) const;
    // Prints onto a paged device (a printer or a PDF writer). Returns false when nothing could
    // be painted (the device could not begin painting).
    bool print(QPagedPaintDevice* device) const;
};

// A calculator's calculation as a report: its caption, the date, its inputs and its results.
Report reportOf(const calc::Record& record);

// Shows the report in a print preview, from which the user prints it.
void previewReport(const Report& report, QWidget* parent);
// Writes the report as a PDF file; false when the file could not be written.
bool savePdf(const Report& report, const QString& path);
// Asks where to save the PDF (suggesting a file name from the title) and saves it there,
// telling the user when it failed.
void exportPdf(const Report& report, QWidget* parent);
// Asks where to save CSV data (suggesting name.csv) and writes it atomically, telling the user
// when it failed. Returns whether it was written.
bool exportCsv(const QByteArray& csv, const QString& suggestedName, QWidget* parent);

} // namespace ui
