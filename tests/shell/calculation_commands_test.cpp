// What a finished calculation leaves behind: one log entry per calculation (not per keystroke),
// and the File menu's and the calculator's own commands to copy and print it.
#include "common/calculation.h"
#include "common/hosted_window.h"
#include "common/report.h"
#include "support/harness.h"
#include "conversions/forms.h"
#include "finance/forms.h"
#include "forms.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace testsupport;

namespace {

QAction* menuAction(QWidget* main, const char* name)
{
    for (QAction* a : main->findChildren<QAction*>())
        if (a->objectName() == QLatin1String(name))
            return a;
    stopTest(QStringLiteral("no action %1").arg(QLatin1String(name)));
}

// Home Loan filled with $250,000 at 6.5 % for 30 years, 12 payments a year, and found.
QWidget* foundLoan(Program& p)
{
    QWidget* w = p.openActive(HomeLoan::form);
    fill(w, {typed(HomeLoan::principal, "250000"), typed(HomeLoan::rate, "6.5"), typed(HomeLoan::years, "30"),
             typed(HomeLoan::paymentsPerYear, "12")});
    click(get(w, HomeLoan::find));
    return w;
}

} // namespace

class CalculationCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void fileMenuHoldsTheCommandsAboveThePartsItems()
    {
        Program p;
        QStringList names, captions;
        for (QAction* a : get<QMenu>(p.main(), MainMenu::file)->actions()) {
            names << a->objectName();
            captions << a->text();
        }
        const QStringList ours = {FileCommands::copyCalculation, FileCommands::print, FileCommands::exportPdf,
                                  FileCommands::exportCsv};
        QCOMPARE(names.mid(names.indexOf(FileCommands::copyCalculation), 4), ours);
        QCOMPARE(captions.mid(names.indexOf(FileCommands::copyCalculation), 4),
                 QStringList({"Copy Calculation\tCtrl+Shift+C", "Print…", "Export as PDF…", "Export as CSV…"}));
        // The Parts' items keep their order at the end of the menu.
        QCOMPARE(names.mid(names.size() - 3), QStringList({MainMenu::showTips, "mnuFileSep", MainMenu::fileExit}));
    }

    // A Find logs the calculation once, with every input and result by its caption.
    void findLogsOneCalculation()
    {
        Program p;
        QSignalSpy log(ui::CalculationLog::instance(), &ui::CalculationLog::recorded);
        foundLoan(p);
        QCOMPARE(log.size(), 1);
        const auto r = log.first().first().value<calc::Record>();
        QCOMPARE(r.form, QString(HomeLoan::form));
        QCOMPARE(r.caption, QString("Home Loan"));
        QCOMPARE(r.inputs.size(), 4);
        QVERIFY(r.results.size() >= 4);
        for (const calc::Field& f : r.inputs + r.results)
            QVERIFY2(!f.caption.isEmpty(), qPrintable(f.name));
        const auto payment = std::find_if(r.results.begin(), r.results.end(),
                                          [](const calc::Field& f) { return f.name == HomeLoan::payment; });
        QVERIFY(payment != r.results.end());
        QCOMPARE(payment->shown, QString("$1,580.17"));
    }

    // A failed run logs nothing.
    void faultLogsNothing()
    {
        Program p;
        QSignalSpy log(ui::CalculationLog::instance(), &ui::CalculationLog::recorded);
        QWidget* w = p.openActive(HomeLoan::form);
        fill(w, {typed(HomeLoan::principal, "250000"), typed(HomeLoan::rate, "6.5"), typed(HomeLoan::years, "30"),
                 typed(HomeLoan::paymentsPerYear, "0")});
        click(get(w, HomeLoan::find));
        QVERIFY(!fault(w, HomeLoan::paymentsPerYear).isEmpty());
        QCOMPARE(log.size(), 0);
    }

    // A conversion that runs as the user types is logged once the typing pauses, with what it
    // shows then; closing the window logs one still waiting.
    void conversionLogsAfterAPause()
    {
        Program p;
        QSignalSpy log(ui::CalculationLog::instance(), &ui::CalculationLog::recorded);
        QWidget* w = p.openActive(EnglishToMetric::form);
        click(get(w, EnglishToMetric::feetToMeters));
        QLineEdit* entry = get<QLineEdit>(w, EnglishToMetric::entry);
        entry->setFocus();
        QTest::keyClicks(entry, "123");
        QCOMPARE(log.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(log.size(), 1, 4000);
        const auto r = log.first().first().value<calc::Record>();
        QCOMPARE(r.inputs.first().shown, text(get(w, EnglishToMetric::feetToMeters)).trimmed());
        QCOMPARE(r.inputs.last().shown, QString("123"));
        QCOMPARE(r.results.last().shown, text(get(w, EnglishToMetric::result)));

        QTest::keyClicks(entry, "4");
        QCOMPARE(log.size(), 1);
        w->parentWidget()->close();
        QCOMPARE(log.size(), 2);
        QCOMPARE(log.last().first().value<calc::Record>().inputs.last().shown, QString("1234"));
    }

    // The calculator's Ctrl+Shift+C, its context menu and the File menu copy the same text: a
    // header and the calculation on one line.
    void copyCalculation()
    {
        Program p;
        QWidget* w = foundLoan(p);
        QApplication::clipboard()->clear();
        get<QLineEdit>(w, HomeLoan::rate)->setFocus();
        pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        const QString copied = QApplication::clipboard()->text();
        QVERIFY2(copied.startsWith("Time\tCalculator\tInputs\tResults\n"), qPrintable(copied));
        QVERIFY(copied.contains("\tHome Loan\t"));
        QVERIFY(copied.contains("Payment") || copied.contains("$1,580.17"));
        QCOMPARE(copied.count('\n'), 2);
        // The rate box kept its own text.
        QCOMPARE(text(get(w, HomeLoan::rate)), QString("6.5"));

        QApplication::clipboard()->clear();
        QVERIFY(w->actions().contains(menuAction(w, FileCommands::windowCopy)));
        QCOMPARE(w->contextMenuPolicy(), Qt::ActionsContextMenu);
        menuAction(w, FileCommands::windowCopy)->trigger();
        QCOMPARE(QApplication::clipboard()->text(), copied);

        QApplication::clipboard()->clear();
        get<QMenu>(p.main(), MainMenu::file)->aboutToShow();
        QAction* item = menuAction(p.main(), FileCommands::copyCalculation);
        QVERIFY(item->isEnabled());
        item->trigger();
        QCOMPARE(QApplication::clipboard()->text(), copied);
    }

    // With no calculator active, the commands that need one are off.
    void commandsNeedAWindow()
    {
        Program p;
        QWidget* w = p.openActive(HomeLoan::form);
        w->parentWidget()->close();
        settle();
        get<QMenu>(p.main(), MainMenu::file)->aboutToShow();
        // The Tip of the Day may be the active window: it has nothing to print either.
        QVERIFY(!menuAction(p.main(), FileCommands::print)->isEnabled());
        QVERIFY(!menuAction(p.main(), FileCommands::exportPdf)->isEnabled());
        QVERIFY(!menuAction(p.main(), FileCommands::exportCsv)->isEnabled());
    }

    // File > Print shows a preview with the calculation laid out on a page.
    void printPreview()
    {
        Program p;
        foundLoan(p);
        int pages = -1;
        QString title;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) {
                preview->updatePreview();
                pages = preview->pageCount();
            }
            dialog->reject();
        });
        get<QMenu>(p.main(), MainMenu::file)->aboutToShow();
        menuAction(p.main(), FileCommands::print)->trigger();
        QCOMPARE(pages, 1);
        QVERIFY(title.contains("Home Loan"));
    }

    void pdfOfACalculation()
    {
        Program p;
        auto* w = qobject_cast<ui::HostedWindow*>(foundLoan(p));
        QVERIFY(w && w->hasReport());
        const ui::Report report = w->report();
        QCOMPARE(report.title, QString("Home Loan"));
        QTemporaryDir dir;
        const QString path = dir.filePath("loan.pdf");
        QVERIFY(ui::savePdf(report, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QVERIFY(f.size() > 1000);
        QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
        QVERIFY(!ui::savePdf(report, dir.filePath("no/such/folder/loan.pdf")));
    }
};

NUMBRELLA_TEST(CalculationCommandsTest)
#include "calculation_commands_test.moc"
