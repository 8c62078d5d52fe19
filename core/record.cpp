/*
 * Turns history records into text for the clipboard and CSV for files, and reads CSV back.
 * shownNumber and neutralNumber turn a shown text into a locale-free number for the CSV's Number
 * column. recordsText writes tab-separated lines, with oneLine keeping each text inside its
 * column. recordsCsv builds rows through csvRow and csvField, which parseCsv reads back into rows
 * of fields. In the CSV, each row repeats its record's entry number, time and caption, so the rows
 * of one calculation can be told apart.
 */
#include "core/record.h"

#include "core/failure.h"
#include "core/number_text.h"

#include <QCoreApplication>

#include <cmath>

namespace calc {

bool Record::sameAs(const Record& other) const
{
    // Fields compare by name, caption and shown text; neither the time nor the window caption is
    // compared.
    return form == other.form && group == other.group && inputs == other.inputs
        && results == other.results;
}

std::optional<double> shownNumber(const QString& shown)
{
    // A blank text gives nothing without being parsed.
    if (shown.trimmed().isEmpty())
        return std::nullopt;
    // parseEntry raises CalcError, RefusedEntry included, for a text that is not wholly a number
    // or is beyond a double; that, like a non-finite result, gives nothing.
    try {
        const double x = parseEntry(shown);
        if (std::isfinite(x))
            return x;
    } catch (const CalcError&) {
    }
    return std::nullopt;
}

QString neutralNumber(double x)
{
    // Both 0 and -0.0 compare equal to 0, so neither is written with a sign.
    if (x == 0)
        return QStringLiteral("0");
    // The 'g' form drops trailing zeros and uses an exponent for very large or small values, e.g.
    // 0.25 gives "0.25" and 1E20 gives "1e+20".
    return QString::number(x, 'g', 15);
}

QString recordTime(const QDateTime& t)
{
    // Converted first, so a time held in UTC is written in the user's zone.
    return t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

namespace {

QString oneLine(QString s)
{
    // A tab or line break would split a column or a line of recordsText, so each becomes a blank
    // before the ends are trimmed.
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s.trimmed();
}

QString fieldsText(const QList<Field>& fields)
{
    QStringList parts;
    // A field without a caption shows its text alone; caption "Rate" with shown "5" gives "Rate:
    // 5".
    for (const Field& f : fields)
        parts << (f.caption.isEmpty() ? oneLine(f.shown)
                                      : oneLine(f.caption) + QStringLiteral(": ") + oneLine(f.shown));
    return parts.join(QStringLiteral("; "));
}

} // namespace

QString recordsText(const QList<Record>& records)
{
    // The columns of the history's list, in the user's language (unlike the CSV's header, which
    // is a file format).
    QString out = QCoreApplication::translate("Record", "Time") + QLatin1Char('\t')
        + QCoreApplication::translate("Record", "Calculator") + QLatin1Char('\t')
        + QCoreApplication::translate("Record", "Inputs") + QLatin1Char('\t')
        + QCoreApplication::translate("Record", "Results") + QLatin1Char('\n');
    // One line per record, with its columns in the header's order.
    for (const Record& r : records)
        out += recordTime(r.time) + QLatin1Char('\t') + oneLine(r.caption) + QLatin1Char('\t')
            + fieldsText(r.inputs) + QLatin1Char('\t') + fieldsText(r.results) + QLatin1Char('\n');
    return out;
}

QString csvField(const QString& text)
{
    // Only these four characters force quoting; blanks at either end are kept unquoted.
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (QChar c : text)
        if (special.contains(c)) {
            quote = true;
            break;
        }
    if (!quote)
        return text;
    QString t = text;
    // Inside the quotes each quote is doubled: a"b is written "a""b".
    t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + t + QLatin1Char('"');
}

QString csvRow(const QStringList& fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& f : fields)
        quoted << csvField(f);
    // Every row, the last included, ends in CRLF.
    return quoted.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QList<QStringList> parseCsv(const QString& text)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    // Tells a row holding one empty field (a line that is just "") from nothing after the last
    // line break.
    bool any = false; // something of the current row has been read
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // While quoted, commas and line breaks are field text and a doubled quote is one quote; a
        // lone quote ends the quoting, and what follows joins the same field.
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        // A quote starts quoting wherever it stands in a field, not only at its start.
        if (c == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (c == QLatin1Char(',')) {
            row << field;
            field.clear();
            any = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            any = false;
        } else {
            field += c;
            any = true;
        }
    }
    // Keeps a last row without a final line break; "a,b\r\n" gives one row, while "a," gives the
    // fields "a" and an empty one.
    if (any || !field.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

QStringList recordsCsvHeader()
{
    // Fixed English names, in the same order as the fields of each row recordsCsv writes.
    return {QStringLiteral("Entry"), QStringLiteral("Time"),    QStringLiteral("Calculator"),
            QStringLiteral("Kind"),  QStringLiteral("Caption"), QStringLiteral("Shown"),
            QStringLiteral("Number")};
}

QByteArray recordsCsv(const QList<Record>& records)
{
    QString out = csvRow(recordsCsvHeader());
    // Entries count from 1 over all records; a record with no inputs and no results writes no
    // rows, and its number does not appear.
    int entry = 0;
    for (const Record& r : records) {
        ++entry;
        const QString time = recordTime(r.time);
        const auto rows = [&](const QList<Field>& fields, const QString& kind) {
            for (const Field& f : fields) {
                // The Number column stays empty where the shown text is not wholly a number.
                const auto n = shownNumber(f.shown);
                out += csvRow({QString::number(entry), time, r.caption, kind, f.caption, f.shown,
                               n ? neutralNumber(*n) : QString()});
            }
        };
        rows(r.inputs, QStringLiteral("input"));
        rows(r.results, QStringLiteral("result"));
    }
    return out.toUtf8();
}

} // namespace calc
