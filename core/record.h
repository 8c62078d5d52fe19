#pragma once
// A calculation as the user saw it: the calculator, each input and each result with its
// caption and the text shown. The history keeps these; copying a calculation, its print-out
// and the history's text and CSV exports are made from them.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace calc {

struct Field {
    QString name;    // the control's objectName, by which a calculator finds it again
    QString caption; // what the user reads beside it ("Principal")
    QString shown;   // its text as shown
    bool operator==(const Field&) const = default;
};

struct Record {
    QDateTime time;
    QString form;    // the calculator's form name
    QString caption; // its window caption
    int group = 0;   // which of the window's groups (its page) computed
    QList<Field> inputs;
    QList<Field> results;
    // The same calculation: calculator, group, inputs and results (not the time).
    bool sameAs(const Record& other) const;
};

// A shown text as a number, where the whole text reads as one in the user's locale (or as a
// plain number with "." as its point); nothing for a text with words or units.
std::optional<double> shownNumber(const QString& shown);
// A number in a form every spreadsheet reads, whatever the locale: "." as the point, no
// grouping, up to 15 significant digits ("1580.17", "-0.25", "1e+20").
QString neutralNumber(double x);
// The time as the exports write it: "2026-12-14 10:30:05", local time.
QString recordTime(const QDateTime& t);

// Text for the clipboard: a header line ("Time", "Calculator", "Inputs", "Results", separated
// by tabs), then one line per record: its time, calculator caption, its inputs and its results
// each as "Caption: shown" joined by "; ". Tabs and line breaks inside texts become blanks.
QString recordsText(const QList<Record>& records);

// RFC 4180: a field quoted where it holds a comma, quote, CR or LF (quotes doubled); records
// end in CRLF.
QString csvField(const QString& text);
QString csvRow(const QStringList& fields);
// Reads RFC 4180 text back into rows of fields (a final line break optional).
QList<QStringList> parseCsv(const QString& text);
// The records as CSV in UTF-8 (no byte-order mark), one row per input or result:
// Entry, Time, Calculator, Kind ("input" or "result"), Caption, Shown, Number. Number is the
// shown text as neutralNumber writes it, empty where the text is not a number.
QByteArray recordsCsv(const QList<Record>& records);
QStringList recordsCsvHeader();

} // namespace calc
