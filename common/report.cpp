/*
 * Turns a Report into escaped HTML, lays it out in a QTextDocument and paints that onto a printer
 * or PDF writer. reportOf builds the report from a calculator record. previewReport hands the
 * document to a preview function that is loaded at run time from a separate library, and the
 * function and its load error are looked up once per process. exportPdf and exportCsv ask the user
 * for a path first, then write and tell the user when writing failed.
 */
#include "common/report.h"
#include "common/message.h"
#include "version.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QTextDocument>

#include <memory>

namespace ui {

namespace {

// The text is escaped before the bold tags are added, so markup inside a caption shows as text;
// for example, cell("a<b", true, false) gives <td align="right">a&lt;b</td>.
QString cell(const QString& text, bool right, bool strong, const char* tag = "td")
{
    QString t = text.toHtmlEscaped();
    if (strong)
        t = QStringLiteral("<b>") + t + QStringLiteral("</b>");
    return QStringLiteral("<%1 align=\"%2\">%3</%1>")
        .arg(QLatin1String(tag), right ? QStringLiteral("right") : QStringLiteral("left"), t);
}

QString html(const Report& r)
{
    QString h = QStringLiteral("<html><body>");
    h += QStringLiteral("<h2>") + r.title.toHtmlEscaped() + QStringLiteral("</h2>");
    // The date is written in the user's locale, in its long format.
    h += QStringLiteral("<p>") + QLocale().toString(r.time, QLocale::LongFormat).toHtmlEscaped()
        + QStringLiteral("</p>");
    for (const Report::Table& t : r.tables) {
        if (!t.heading.isEmpty())
            h += QStringLiteral("<h3>") + t.heading.toHtmlEscaped() + QStringLiteral("</h3>");
        h += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"0\">");
        if (!t.columns.isEmpty()) {
            h += QStringLiteral("<thead><tr>");
            for (int c = 0; c < t.columns.size(); ++c)
                h += cell(t.columns[c], t.numeric.contains(c), true, "th");
            h += QStringLiteral("</tr></thead>");
        }
        for (int i = 0; i < t.rows.size(); ++i) {
            h += QStringLiteral("<tr>");
            const bool strong = t.strong.contains(i);
            for (int c = 0; c < t.rows[i].size(); ++c)
                h += cell(t.rows[i][c], t.numeric.contains(c), strong || (t.columns.isEmpty() && c == 0));
            h += QStringLiteral("</tr>");
        }
        h += QStringLiteral("</table>");
    }
    for (const QString& n : r.notes)
        h += QStringLiteral("<p>") + n.toHtmlEscaped() + QStringLiteral("</p>");
    h += QStringLiteral("</body></html>");
    return h;
}

} // namespace

QTextDocument* Report::document(QObject* parent) const
{
    // The caller owns the document unless a parent is given; print and previewReport delete theirs
    // when done.
    auto* doc = new QTextDocument(parent);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(10);
    doc->setDefaultFont(f);
    doc->setHtml(html(*this));
    return doc;
}

bool Report::print(QPagedPaintDevice* device) const
{
    // About half a millisecond a table row: a long loan schedule takes seconds.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every return, including the early false.
    const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    QTextDocument* doc = document();
    QPainter probe;
    // QTextDocument::print says nothing when the device cannot be painted on: try it first.
    if (!probe.begin(device)) {
        delete doc;
        return false;
    }
    probe.end();
    doc->print(device);
    delete doc;
    return true;
}

Report reportOf(const calc::Record& record)
{
    Report r;
    r.title = record.caption;
    // An invalid record time keeps the report's default, the moment the report was built.
    if (record.time.isValid())
        r.time = record.time;
    const auto table = [](const QString& heading, const QList<calc::Field>& fields) {
        Report::Table t;
        t.heading = heading;
        for (const calc::Field& f : fields)
            t.rows << QStringList{f.caption, f.shown};
        // Column 1 holds the values and is set flush right; with no captions, column 0 is drawn
        // bold by html().
        t.numeric = {1};
        return t;
    };
    // An empty list adds no table, so no heading is printed on its own.
    if (!record.inputs.isEmpty())
        r.tables << table(QCoreApplication::translate("Report", "Inputs"), record.inputs);
    if (!record.results.isEmpty())
        r.tables << table(QCoreApplication::translate("Report", "Results"), record.results);
    return r;
}

namespace {

using PreviewFunction = int (*)(const QTextDocument*, const QString*, const QString*, QWidget*);

// The print preview of the print module, loaded on first use; nullptr when it cannot be.
PreviewFunction previewFunction(QString* error)
{
    // The lambda below runs only once, so a failed load is not retried: later calls return nullptr
    // with the same stored error, that of the last place tried.
    static QString failure;
    static const PreviewFunction preview = [] () -> PreviewFunction {
        const QString dir = QCoreApplication::applicationDirPath();
        // The library is looked for first next to the executable, then in the helper directory
        // beside the executable directory's parent.
        const QString places[] = {dir + QStringLiteral("/numbrella_print"),
                                  dir + QStringLiteral("/../") + QLatin1String(calc::programHelperDir)
                                      + QStringLiteral("/numbrella_print")};
        for (const QString& place : places) {
            QLibrary module(place);
            // QLibrary's destructor does not unload the library, so the resolved pointer stays
            // usable after module goes out of scope.
            if (auto f = reinterpret_cast<PreviewFunction>(module.resolve("numbrellaPrintPreview")))
                return f;
            failure = module.errorString();
        }
        return nullptr;
    }();
    *error = failure;
    return preview;
}

} // namespace

void previewReport(const Report& report, QWidget* parent)
{
    QString error;
    const PreviewFunction preview = previewFunction(&error);
    if (!preview) {
        ui::message(parent, QMessageBox::Warning, QCoreApplication::translate("Report", "Print"),
                    QCoreApplication::translate("Report", "Printing is not available: %1").arg(error));
        return;
    }
    std::unique_ptr<QTextDocument> doc(report.document());
    const QString title = QCoreApplication::translate("Report", "Print Preview - %1").arg(report.title);
    // The document is deleted when the preview returns; the title strings are passed by pointer
    // and live only for this call.
    preview(doc.get(), &report.title, &title, parent);
}

bool savePdf(const Report& report, const QString& path)
{
    QPdfWriter writer(path);
    writer.setTitle(report.title);
    writer.setCreator(QStringLiteral("Numbrella"));
    // A metric locale gets A4 and any other locale Letter, each with 15 mm margins.
    writer.setPageSize(QPageSize(QLocale().measurementSystem() == QLocale::MetricSystem
                                     ? QPageSize::A4
                                     : QPageSize::Letter));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    // This returns false only when the writer cannot be painted on.
    return report.print(&writer);
}

namespace {

QString suggestedPath(const QString& title, const QString& suffix)
{
    QString name;
    // Every character other than a letter, digit, space or hyphen becomes a space, and
    // simplified() collapses the runs: "Loan: 5% / 10 years" becomes "Loan 5 10 years".
    for (QChar c : title.trimmed())
        name += (c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-')) ? c : QLatin1Char(' ');
    name = name.simplified();
    if (name.isEmpty())
        name = QStringLiteral("Numbrella");
    return name + suffix;
}

} // namespace

void exportPdf(const Report& report, QWidget* parent)
{
    const QString path = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Report", "Export as PDF"),
                                                      suggestedPath(report.title, QStringLiteral(".pdf")),
                                                      QCoreApplication::translate("Report", "PDF files (*.pdf)"));
    // An empty path means the dialog was cancelled, so nothing is written and no message is shown.
    if (path.isEmpty())
        return;
    if (!savePdf(report, path))
        ui::message(parent, QMessageBox::Warning, QCoreApplication::translate("Report", "Export as PDF"),
                    QCoreApplication::translate("Report", "The file %1 could not be written.").arg(path));
}

bool exportCsv(const QByteArray& csv, const QString& suggestedName, QWidget* parent)
{
    const QString path = QFileDialog::getSaveFileName(parent, QCoreApplication::translate("Report", "Export as CSV"),
                                                      suggestedPath(suggestedName, QStringLiteral(".csv")),
                                                      QCoreApplication::translate("Report", "CSV files (*.csv)"));
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    // QSaveFile replaces the target only on commit. The && order skips commit after a failed open
    // or a short write, so an existing file is left untouched.
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit())
        return true;
    ui::message(parent, QMessageBox::Warning, QCoreApplication::translate("Report", "Export as CSV"),
                QCoreApplication::translate("Report", "The file %1 could not be written.").arg(path));
    return false;
}

} // namespace ui
