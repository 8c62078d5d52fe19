// The history as the user meets it: every calculator's finished calculation becomes an entry
// that reopens with the same results; the History window filters, deletes, clears, copies,
// exports and prints its entries; Keep History off keeps nothing; the file is read only when
// the history is first used, written at exit, and a damaged or hostile file never stops the
// program.
#include "common/calc_window.h"
#include "common/ui.h"
#include "core/history_store.h"
#include "shell/catalogue.h"
#include "shell/history.h"
#include "shell/history_window.h"
#include "shell/settings.h"
#include "support/harness.h"
#include "finance/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>

using namespace testsupport;

namespace {

calc::HistoryStore& store()
{
    return shell::history();
}

// The next use of the history makes its store afresh, from the file as it is then (as at a
// program's start). Only while no window shows the history.
void forgetStore()
{
    delete &shell::history();
}

// Empties the program's data folder of history files: the file and those set aside.
void removeHistoryFiles()
{
    const QFileInfo file(shell::historyPath());
    QDir dir = file.absoluteDir();
    for (const QString& name : dir.entryList({file.fileName() + QLatin1Char('*')},
                                             QDir::AllEntries | QDir::System | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
}

calc::Record entry(const QString& caption, const QList<calc::Field>& inputs,
                   const QList<calc::Field>& results, const QString& form = QStringLiteral("PercX"))
{
    calc::Record r;
    r.time = QDateTime::currentDateTime();
    r.form = form;
    r.caption = caption;
    r.inputs = inputs;
    r.results = results;
    return r;
}

// Four entries, oldest first.
QList<calc::Record> fourEntries()
{
    using F = calc::Field;
    return {
        entry("Home Loan", {F{"txtPrinciple", "Principal", "250,000"}, F{"txtInterest", "Interest Rate", "6.5"}},
              {F{"lblMonthlyPay", "Monthly Payment", "$1,580.17"}}, "Amour"),
        entry("Sales Tax", {F{"txtPrice", "Price", "100"}}, {F{"lblTotal", "Total", "$105.00"}}, "Tax"),
        entry("Percentages", {F{"txtA", "Part", "12"}}, {F{"lblB", "Percent", "1.5 %"}}),
        entry("Home Loan", {F{"txtPrinciple", "Principal", "100,000"}}, {F{"lblMonthlyPay", "Monthly Payment", "$632.07"}},
              "Amour"),
    };
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QTableView* listOf(QWidget* history)
{
    return get<QTableView>(history, QString(History::list));
}

// The calculator captions of the rows, top to bottom.
QStringList rowCaptions(QWidget* history)
{
    QTableView* list = listOf(history);
    QStringList out;
    for (int r = 0; r < list->model()->rowCount(); ++r)
        out << list->model()->index(r, shell::HistoryModel::Calculator).data().toString();
    return out;
}

void selectRows(QWidget* history, const QList<int>& rows)
{
    QTableView* list = listOf(history);
    list->clearSelection();
    for (int r : rows)
        list->selectionModel()->select(list->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    settle();
}

QPushButton* button(QWidget* history, const char* name)
{
    return get<QPushButton>(history, QString(name));
}

// Runs `answer` on the modal window the next step opens, once it shows.
void onNextModal(std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer(QCoreApplication::instance()); // gone with the program if nothing opens
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (QWidget* m = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            answer(m);
        }
    });
    poll->start();
}

// The current page of a window: its tab widget's current page, or the window.
QWidget* currentPage(QWidget* w)
{
    const auto tabs = w->findChildren<QTabWidget*>();
    return tabs.isEmpty() ? w : tabs.first()->currentWidget();
}

// Computes as a user would: 12 in every box of the page, the first option of each group where
// none is chosen, then the page's computing button (where it has one).
void computeAsUser(QWidget* w)
{
    QWidget* page = currentPage(w);
    for (QLineEdit* e : page->findChildren<QLineEdit*>())
        if (e->isVisibleTo(w) && e->isEnabled() && !e->isReadOnly())
            type(e, QStringLiteral("12"));
    QList<QWidget*> groups;
    for (QRadioButton* o : page->findChildren<QRadioButton*>()) {
        if (!o->isVisibleTo(w) || groups.contains(o->parentWidget()))
            continue;
        groups << o->parentWidget();
        bool chosen = false;
        for (QRadioButton* other : o->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            chosen = chosen || other->isChecked();
        if (!chosen)
            click(o);
    }
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->property(ui::ComputesProperty).toBool() && b->isVisibleTo(w) && b->isEnabled()) {
            click(b);
            break;
        }
    settle();
}

// What every named box and label of a window shows.
QHash<QString, QString> shownTexts(QWidget* w)
{
    QHash<QString, QString> out;
    for (QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && (qobject_cast<QLabel*>(c) || qobject_cast<QLineEdit*>(c)))
            out.insert(c->objectName(), text(c));
    return out;
}

// Exports the History window's CSV into a folder, answering the file dialog as a user does,
// and reads the file back.
QString csvOf(QWidget* history, const QString& folder)
{
    auto chosen = std::make_shared<QString>();
    onNextModal([folder, chosen](QWidget* m) {
        auto* dialog = qobject_cast<QFileDialog*>(m);
        if (!dialog) {
            m->close();
            return;
        }
        // The file name offered, in the folder given.
        dialog->setDirectory(folder);
        *chosen = dialog->selectedFiles().value(0);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
    click(button(history, History::exportCsv));
    if (!chosen->startsWith(folder))
        return QString();
    QFile f(*chosen);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A data folder of the test's own, when the run did not give one.
        if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
            qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
        QVERIFY(!shell::historyPath().startsWith(QDir::homePath() + QStringLiteral("/.local")));
    }
    void init()
    {
        clearSettings();
        forgetStore();
        removeHistoryFiles();
    }
    void cleanup()
    {
        QApplication::clipboard()->clear();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // History and Keep History open the File menu; Ctrl+H opens the History window.
    void menuItems()
    {
        Program p;
        QList<QAction*> file = p.main()->findChild<QMenu*>(MainMenu::file)->actions();
        QVERIFY(file.size() > 2);
        QCOMPARE(file[0]->objectName(), QString(MainMenu::history));
        QCOMPARE(file[0]->text(), QString("History"));
        QCOMPARE(file[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        QCOMPARE(file[1]->objectName(), QString(MainMenu::keepHistory));
        QCOMPARE(file[1]->text(), QString("Keep History"));
        QVERIFY(file[1]->isCheckable());
        QVERIFY(file[1]->isChecked());
        QWidget* w = p.choose(MainMenu::history);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(History::form));
        QCOMPARE(w->windowTitle(), QString("History"));
        QVERIFY(!shell::isCalculator(*shell::formNamed(History::form)));
        p.main()->closeAll();
        settle();
        p.openActive(QString(HomeLoan::form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
        settle();
        QVERIFY(p.find(QString(History::form)));
    }

    // Every calculator's calculation, made as a user makes it, becomes one entry with the
    // window's inputs and results as shown; reopened from the History window in a fresh
    // window, it shows the same results, and adds no entry.
    void recordedAndReopened_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("steps"); // "box=text" typed, "name" clicked; none: as above
        QTest::addColumn<bool>("records");
        QTest::addColumn<bool>("reopens");
        // Where 12 everywhere does not compute: a solver given every box, a window whose
        // preset option computes nothing, options and buttons in place of boxes.
        const QHash<QString, QStringList> steps = {
            {"attic", {"Option1", "Command1"}},
            {"Form3", {"Text1=120000", "Text2=12000", "Option1"}},
            {"DLtime", {"Text1=12", "Option1"}},
            {"Trig", {"Text2=3", "Text3=4", "Command1"}},
            {"angle", {"Text4=12", "Text5=12", "Text6=12", "Command1"}},
            {"Oangle", {"Option1", "Text4=4", "Text5=6", "Text6=3", "Command1"}},
            {"Form15", {"Text1=1", "Text2=2", "Text3=1", "Text4=3", "Option1"}},
            {"PercX", {"Text1=12", "Text2=48", "Command2"}},
        };
        // No text to keep: the debt gauge, and windows that compute nothing of their own.
        const QStringList silent = {"danger", "Form18", "watts"};
        // Inputs that are no boxes or options of the calculation (a button per insulation).
        const QStringList notReopened = {"attic"};
        for (const shell::Form& f : shell::forms())
            if (shell::isCalculator(f))
                QTest::newRow(f.name) << QString::fromLatin1(f.name) << steps.value(f.name)
                                      << !silent.contains(f.name) << !notReopened.contains(f.name);
    }
    void recordedAndReopened()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, steps);
        QFETCH(bool, records);
        QFETCH(bool, reopens);
        Program p;
        QPointer<QWidget> w = p.openActive(form);
        if (steps.isEmpty())
            computeAsUser(w);
        for (const QString& step : steps) {
            const QStringList parts = step.split('=');
            if (parts.size() == 2)
                type(get<QLineEdit>(w, parts[0]), parts[1]);
            else
                click(get<QAbstractButton>(w, step));
        }
        const QHash<QString, QString> shown = shownTexts(w);
        p.main()->closeAll(); // a conversion waiting for a pause in typing is logged now
        settle();
        QVERIFY(!w);
        if (!records) {
            QVERIFY(store().entries().isEmpty());
            return;
        }
        QVERIFY2(!store().entries().isEmpty(), qPrintable("no entry; the window showed " + QStringList(shown.values()).join(" | ")));
        const calc::Record r = store().entries().last();
        QCOMPARE(r.form, form);
        QCOMPARE(r.caption, QString::fromUtf8(shell::formNamed(form)->caption));
        QVERIFY(!r.results.isEmpty());
        for (const calc::Field& f : r.results + r.inputs)
            if (shown.contains(f.name))
                QCOMPARE(f.shown, shown.value(f.name));

        const qsizetype count = store().entries().size();
        QWidget* h = p.choose(MainMenu::history);
        QVERIFY(h);
        selectRows(h, {0});
        click(button(h, History::reopen));
        QWidget* again = p.find(form);
        QVERIFY(again);
        const QString notice = text(get<QLabel>(h, QString(History::notice)));
        QCOMPARE(notice.contains("cannot be reopened"), !reopens);
        if (!reopens)
            return;
        for (const calc::Field& f : r.results)
            QCOMPARE(text(get<QWidget>(again, f.name)), f.shown);
        p.main()->closeAll();
        settle();
        QCOMPARE(store().entries().size(), count);
    }

    // The filter matches every word, in any case, in the calculator's caption or an input's or
    // result's caption or text; the count says how many show.
    void filter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("count");
        const QStringList all = {"Home Loan", "Percentages", "Sales Tax", "Home Loan"};
        QTest::newRow("none") << "" << all << "4 entries";
        QTest::newRow("calculator, any case") << "hOME" << QStringList{"Home Loan", "Home Loan"} << "2 of 4 entries";
        QTest::newRow("every word") << "home 250" << QStringList{"Home Loan"} << "1 of 4 entries";
        QTest::newRow("result text") << "1,580" << QStringList{"Home Loan"} << "1 of 4 entries";
        QTest::newRow("input caption") << "  price " << QStringList{"Sales Tax"} << "1 of 4 entries";
        QTest::newRow("result caption") << "percent" << QStringList{"Percentages"} << "1 of 4 entries";
        QTest::newRow("nothing") << "mortgage" << QStringList{} << "0 of 4 entries";
    }
    void filter()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        QFETCH(QString, count);
        for (const calc::Record& r : fourEntries())
            store().add(r);
        Program p;
        QWidget* h = p.choose(MainMenu::history);
        type(get<QLineEdit>(h, QString(History::filter)), filter);
        QCOMPARE(rowCaptions(h), rows);
        QCOMPARE(text(get<QLabel>(h, QString(History::count))), count);
        QCOMPARE(button(h, History::copy)->isEnabled(), !rows.isEmpty());
        QCOMPARE(button(h, History::exportCsv)->isEnabled(), !rows.isEmpty());
    }

    // Delete removes the selected entries (button or Delete key), and the entry after them is
    // selected for the next; Clear All asks first and removes everything only on Yes.
    void deleteAndClear()
    {
        for (const calc::Record& r : fourEntries())
            store().add(r);
        Program p;
        QWidget* h = p.choose(MainMenu::history);
        QVERIFY(!button(h, History::remove)->isEnabled());
        selectRows(h, {0, 2});
        click(button(h, History::remove));
        QCOMPARE(rowCaptions(h), QStringList({"Percentages", "Home Loan"}));
        QCOMPARE(store().entries().size(), 2);
        QCOMPARE(store().entries().first().inputs.first().shown, QString("250,000"));
        p.main()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.main()));
        selectRows(h, {0});
        listOf(h)->setFocus();
        pressKey(Qt::Key_Delete);
        QCOMPARE(rowCaptions(h), QStringList({"Home Loan"}));
        QVERIFY(listOf(h)->selectionModel()->isRowSelected(0, {}));

        store().add(fourEntries().at(1));
        onNextModal([](QWidget* m) {
            auto* box = qobject_cast<QMessageBox*>(m);
            QVERIFY(box);
            box->button(QMessageBox::No)->click();
        });
        click(button(h, History::clearAll));
        QCOMPARE(rowCaptions(h).size(), 2);
        onNextModal([](QWidget* m) { qobject_cast<QMessageBox*>(m)->button(QMessageBox::Yes)->click(); });
        click(button(h, History::clearAll));
        QVERIFY(rowCaptions(h).isEmpty());
        QVERIFY(store().entries().isEmpty());
        QVERIFY(!button(h, History::clearAll)->isEnabled());
        QVERIFY(!button(h, History::print)->isEnabled());
    }

    // From the keyboard: the entries have the focus at opening, typing there goes to the filter,
    // Down goes back to the entries and Enter reopens the entry in its calculator.
    void keys()
    {
        for (const calc::Record& r : fourEntries())
            store().add(r);
        Program p;
        QWidget* h = p.openActive(QString(History::form));
        QCOMPARE(QApplication::focusWidget(), listOf(h));
        QVERIFY(!listOf(h)->selectionModel()->hasSelection());
        QTest::keyClicks(QApplication::focusWidget(), "ho");
        QCOMPARE(text(get<QLineEdit>(h, QString(History::filter))), QString("ho"));
        QCOMPARE(rowCaptions(h), QStringList({"Home Loan", "Home Loan"}));
        pressKey(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), listOf(h));
        QVERIFY(listOf(h)->selectionModel()->isRowSelected(0, {}));
        pressKey(Qt::Key_Return);
        QWidget* loan = p.find(QString(HomeLoan::form));
        QVERIFY(loan);
        QCOMPARE(text(get<QLineEdit>(loan, QString(HomeLoan::principal))), QString("100,000"));

        // A double click reopens the entry clicked.
        QTableView* list = listOf(h);
        const QRect second = list->visualRect(list->model()->index(1, shell::HistoryModel::Calculator));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        settle();
        QCOMPARE(text(get<QLineEdit>(loan, QString(HomeLoan::principal))), QString("250,000"));
    }

    // Copy takes the selected entries, in the order shown, or else every entry the filter
    // shows, as the history's text; the File menu's Copy takes the same.
    void copy()
    {
        const QList<calc::Record> four = fourEntries();
        for (const calc::Record& r : four)
            store().add(r);
        Program p;
        QWidget* h = p.choose(MainMenu::history);
        selectRows(h, {3, 1});
        click(button(h, History::copy));
        QCOMPARE(QApplication::clipboard()->text(), calc::recordsText({four[2], four[0]}));
        QCOMPARE(qobject_cast<ui::HostedWindow*>(h)->copyText(), QApplication::clipboard()->text());
        listOf(h)->clearSelection();
        type(get<QLineEdit>(h, QString(History::filter)), "home");
        click(button(h, History::copy));
        QCOMPARE(QApplication::clipboard()->text(), calc::recordsText({four[3], four[0]}));
        QVERIFY(QApplication::clipboard()->text().startsWith("Time\tCalculator\tInputs\tResults\n"));
    }

    // A calculation made while the History window is open shows at its top, where the filter
    // lets it; the selection stays on the entry it was on.
    void newEntriesWhileOpen()
    {
        for (const calc::Record& r : fourEntries())
            store().add(r);
        Program p;
        QWidget* h = p.choose(MainMenu::history);
        type(get<QLineEdit>(h, QString(History::filter)), "loan");
        selectRows(h, {1});
        QWidget* loan = p.openActive(QString(HomeLoan::form));
        fill(loan, {typed(HomeLoan::principal, "90000"), typed(HomeLoan::rate, "5"), typed(HomeLoan::years, "15"),
                    typed(HomeLoan::paymentsPerYear, "12")});
        click(get<QPushButton>(loan, QString(HomeLoan::find)));
        QCOMPARE(rowCaptions(h), QStringList({"Home Loan", "Home Loan", "Home Loan"}));
        QCOMPARE(listOf(h)->model()->index(0, shell::HistoryModel::Inputs).data().toString(),
                 shell::HistoryModel::fieldsLine(store().entries().last().inputs));
        QVERIFY(listOf(h)->selectionModel()->isRowSelected(2, {}));
        store().add(fourEntries().at(1)); // a Sales Tax entry: filtered out
        QCOMPARE(rowCaptions(h).size(), 3);
        QCOMPARE(text(get<QLabel>(h, QString(History::count))), QString("3 of 6 entries"));
    }

    // The shown entries export as CSV that reads back: a header, one row per input and result,
    // quotes and commas intact, and numbers written in the locale's form (here German) in a
    // locale-neutral column of their own.
    void exportCsv()
    {
        LocaleScope german(QStringLiteral("de_DE"));
        using F = calc::Field;
        store().add(entry("Say \"hi\", then go", {F{"txtA", "Amount, \"net\"", "1.234,5"}},
                          {F{"lblB", "Line\nbreak", "a,b"}}));
        Program p;
        QWidget* loan = p.openActive(QString(HomeLoan::form));
        fill(loan, {typed(HomeLoan::principal, "250.000"), typed(HomeLoan::rate, "6,5"), typed(HomeLoan::years, "30"),
                    typed(HomeLoan::paymentsPerYear, "12")});
        click(get<QPushButton>(loan, QString(HomeLoan::find)));
        const QString payment = text(get<QLabel>(loan, QString(HomeLoan::payment)));
        QVERIFY2(payment.contains("1.580,17"), qPrintable(payment));
        QWidget* h = p.choose(MainMenu::history);
        QTemporaryDir dir;
        const QString csv = csvOf(h, dir.path());
        const QList<QStringList> rows = calc::parseCsv(csv);
        QVERIFY2(rows.size() > 3, qPrintable(csv));
        QCOMPARE(rows.first(), calc::recordsCsvHeader());
        QCOMPARE(rows, calc::parseCsv(QString::fromUtf8(qobject_cast<ui::HostedWindow*>(h)->csvData())));
        // Newest first, as shown: the loan is entry 1.
        QStringList paymentRow, trickyRow;
        for (const QStringList& r : rows) {
            QCOMPARE(r.size(), 7);
            if (r[0] == "1" && r[5] == payment)
                paymentRow = r;
            if (r[0] == "2" && r[3] == "input")
                trickyRow = r;
        }
        QCOMPARE(paymentRow.value(3), QString("result"));
        QCOMPARE(paymentRow.value(6), QString("1580.17"));
        QCOMPARE(trickyRow, QStringList({"2", trickyRow.value(1), "Say \"hi\", then go", "input", "Amount, \"net\"",
                                         "1.234,5", "1234.5"}));
        QVERIFY(rows.contains(QStringList({"2", trickyRow.value(1), "Say \"hi\", then go", "result", "Line\nbreak",
                                           "a,b", ""})));
    }

    // Print shows a preview of the shown entries; the report is what the File menu prints.
    void print()
    {
        for (const calc::Record& r : fourEntries())
            store().add(r);
        Program p;
        QWidget* h = p.choose(MainMenu::history);
        type(get<QLineEdit>(h, QString(History::filter)), "home");
        QString shown;
        onNextModal([&shown](QWidget* m) {
            shown = QString::fromLatin1(m->metaObject()->className()) + ' ' + m->windowTitle();
            m->close();
        });
        click(button(h, History::print));
        QVERIFY2(shown.startsWith("QPrintPreviewDialog") && shown.contains("History"), qPrintable(shown));
        const ui::Report report = qobject_cast<ui::HostedWindow*>(h)->report();
        QCOMPARE(report.tables.size(), 1);
        QCOMPARE(report.tables.first().columns, QStringList({"Time", "Calculator", "Inputs", "Results"}));
        QCOMPARE(report.tables.first().rows.size(), 2);
        QCOMPARE(report.tables.first().rows.first().value(3), QString("Monthly Payment: $632.07"));
    }

    // Keep History off empties the history and removes its file, and nothing is kept until it
    // is on again; the choice is stored and shown at the next start.
    void keepHistoryOff()
    {
        Program p;
        QWidget* loan = p.openActive(QString(HomeLoan::form));
        computeAsUser(loan);
        QVERIFY(store().save());
        QVERIFY(QFile::exists(shell::historyPath()));
        QAction* keep = p.main()->findChild<QAction*>(MainMenu::keepHistory);
        keep->trigger();
        QVERIFY(!keep->isChecked());
        QCOMPARE(shell::ProgramSettings::instance().value("File/Keep History").value_or(QString()), QString("0"));
        QVERIFY(store().entries().isEmpty());
        QVERIFY(!QFile::exists(shell::historyPath()));
        type(get<QLineEdit>(loan, QString(HomeLoan::years)), "20");
        click(get<QPushButton>(loan, QString(HomeLoan::find)));
        QVERIFY(store().entries().isEmpty());
        QWidget* h = p.choose(MainMenu::history);
        QVERIFY(text(get<QLabel>(h, QString(History::notice))).contains("Keep History"));
        p.exit();
        QVERIFY(!QFile::exists(shell::historyPath()));

        forgetStore();
        Program again;
        keep = again.main()->findChild<QAction*>(MainMenu::keepHistory);
        QVERIFY(!keep->isChecked());
        keep->trigger();
        QVERIFY(shell::keepHistory());
        loan = again.openActive(QString(HomeLoan::form));
        computeAsUser(loan);
        QCOMPARE(store().entries().size(), 1);
    }

    // Start-up reads no history; the history is written at exit and read at the next use.
    void keptAcrossSessions()
    {
        using F = calc::Field;
        // A file start-up would trip over, were it read then.
        {
            QDir().mkpath(QFileInfo(shell::historyPath()).absolutePath());
            QFile f(shell::historyPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{\"format\": \"Numbrella history\", \"version\": 1, \"entries\": [");
        }
        {
            Program p;
            QTest::qWait(300); // the rest of the start, after the first picture
            QVERIFY(!store().isLoaded());
            QVERIFY(QFile::exists(shell::historyPath()));
            store().add(entry("Percentages", {F{"txtA", "Part", "12"}}, {F{"lblB", "Percent", "1.5 %"}}));
            QVERIFY(!QFile::exists(shell::historyPath())); // set aside as damaged
            QWidget* h = p.choose(MainMenu::history);
            QVERIFY(text(get<QLabel>(h, QString(History::notice))).contains("set aside"));
        }
        QCOMPARE(calc::parseHistoryJson(fileBytes(shell::historyPath())).entries.size(), 1);
        forgetStore();
        Program again;
        QWidget* h = again.choose(MainMenu::history);
        QCOMPARE(rowCaptions(h), QStringList({"Percentages"}));
        QVERIFY(text(get<QLabel>(h, QString(History::notice))).isEmpty());
    }

    // Some seconds after the start, the history is read in the background, before anyone asks.
    void readInTheBackground()
    {
        using F = calc::Field;
        QDir().mkpath(QFileInfo(shell::historyPath()).absolutePath());
        QFile f(shell::historyPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(calc::historyJson({entry("Percentages", {F{"txtA", "Part", "12"}}, {F{"lblB", "Percent", "1.5 %"}})}));
        f.close();
        Program p;
        QVERIFY(!store().isLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(store().isLoaded(), 8000);
        QCOMPARE(store().entries().size(), 1);
    }

    // A FIFO where the file should be: the program starts and works, nothing waits on it, the
    // history is kept in memory for the session, and the FIFO stays as it was.
    void fifoInPlace()
    {
        const QString path = shell::historyPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        ::alarm(60); // a step that waited on the FIFO would hang: end the test program instead
        {
            Program p;
            QWidget* loan = p.openActive(QString(HomeLoan::form));
            computeAsUser(loan);
            QWidget* h = p.choose(MainMenu::history);
            QCOMPARE(rowCaptions(h), QStringList({"Home Loan"}));
            QVERIFY(text(get<QLabel>(h, QString(History::notice))).contains("memory only"));
        }
        ::alarm(0);
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }

private:
    QTemporaryDir data_;
};

NUMBRELLA_TEST(HistoryTest)
#include "history_test.moc"
