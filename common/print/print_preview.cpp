// The print preview, in a module of its own: Qt Print Support is loaded when the user first
// prints, not at every start. The program finds this module beside it (a build) or beside the
// License program (installed), and calls the one function below.
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextDocument>

// Shows the document in a modal print preview with this window title, from which the user
// prints it. Returns the dialog's result.
extern "C" Q_DECL_EXPORT int numbrellaPrintPreview(const QTextDocument* document, const QString* title,
                                                   const QString* windowTitle, QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(*title);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgPrintPreview"));
    dialog.setWindowTitle(*windowTitle);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [document](QPrinter* p) {
        // About half a millisecond a table row: a long loan schedule takes seconds.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        document->print(p);
    });
    return dialog.exec();
}
