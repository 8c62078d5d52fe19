// The amortization schedule the loan windows open: its table against the loan window's figures,
// the faults that stop it, one window for both loans, and its copy, CSV and print-outs.
#include "support/harness.h"
#include "finance/forms.h"
#include "support/testmain.h"

#include "common/hosted_window.h"
#include "common/report.h"
#include "core/number_text.h"
#include "core/record.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

using namespace testsupport;

namespace {

struct ScheduleView {
    QWidget* w;
    QAbstractItemModel* model() const { return get<QTableView>(w, Schedule::table)->model(); }
    int rowCount() const { return model()->rowCount(); }
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = 0; c < model()->columnCount(); ++c)
            cells << model()->index(r, c).data().toString();
        return cells;
    }
    QString note() const { return text(get<QLabel>(w, Schedule::note)); }
    QString loan() const { return text(get<QLabel>(w, Schedule::loan)); }
    ui::HostedWindow* hosted() const { return qobject_cast<ui::HostedWindow*>(w); }
};

// Fills a loan window, presses Schedule and gives the schedule window (nullptr when none opened).
QWidget* schedule(Program& p, const char* form, const QStringList& fields)
{
    QWidget* loan = p.open(form);
    fill(loan, fields);
    click(get<QPushButton>(loan, Loan::schedule));
    return p.find(Schedule::form);
}

const QStringList homeLoan250k{typed(HomeLoan::years, "30"), typed(HomeLoan::rate, "6.5"),
                               typed(HomeLoan::principal, "250000")};

// Closes the modal window that comes up next (a print preview, a file dialog) after `act` has
// looked at it; what it was is returned.
QString whileModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act)
{
    QString seen;
    QTimer::singleShot(0, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m)
            return;
        seen = QString::fromLatin1(m->metaObject()->className());
        act(m);
        if (m->isVisible())
            m->close();
    });
    open();
    return seen;
}

} // namespace

class ScheduleTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // Each loan's schedule: its rows (payments, a subtotal a year, the totals), the first
    // payment, a balance of 0 at the end and at the last year's end, and the note on how the
    // totals differ from what the loan window shows.
    void agreesWithTheLoanWindow_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("total");
        QTest::addColumn<QString>("note");
        QTest::newRow("home loan, 30 years monthly")
            << HomeLoan::form << homeLoan250k << 360 + 30 + 1
            << QStringList{"1", "$1,580.17", "$1,354.17", "$226.00", "$249,774.00"}
            << QStringList{"Total", "$568,861.58", "$318,861.58", "$250,000.00", "$0.00"}
            << "The last payment is $1,580.55, not $1,580.17, so that the balance ends at exactly $0.00. "
               "The totals are $0.36 more than the Home Loan window's Total Due ($568,861.22) and Total "
               "Interest ($318,861.22).";
        QTest::newRow("home loan, 26 a year")
            << HomeLoan::form << (QStringList(homeLoan250k) << typed(HomeLoan::paymentsPerYear, "26"))
            << 780 + 30 + 1 << QStringList{"1", "$728.97", "$625.00", "$103.97", "$249,896.03"}
            << QStringList{"Total", "$568,586.14", "$318,586.14", "$250,000.00", "$0.00"}
            << "The last payment is $718.51, not $728.97, so that the balance ends at exactly $0.00. "
               "The totals are $7.02 less than the Home Loan window's Total Due ($568,593.16) and Total "
               "Interest ($318,593.16).";
        QTest::newRow("level to the end, nothing to tell")
            << HomeLoan::form
            << QStringList{typed(HomeLoan::years, "1"), typed(HomeLoan::rate, "5"), typed(HomeLoan::principal, "1300")}
            << 12 + 1 + 1 << QStringList{"1", "$111.29", "$5.42", "$105.87", "$1,194.13"}
            << QStringList{"Total", "$1,335.48", "$35.48", "$1,300.00", "$0.00"} << "";
        QTest::newRow("paid off early")
            << HomeLoan::form
            << QStringList{typed(HomeLoan::paymentsPerYear, "26"), typed(HomeLoan::years, "10"),
                           typed(HomeLoan::rate, "3"), typed(HomeLoan::principal, "100")}
            << 257 + 10 + 1 << QStringList{"1", "$0.45", "$0.12", "$0.33", "$99.67"}
            << QStringList{"Total", "$115.59", "$15.59", "$100.00", "$0.00"}
            << "The payment rounded to the cent pays the loan off early: the last payment is No. 257 of 260, "
               "$0.39. The totals are $0.22 less than the Home Loan window's Total Due ($115.81) and Total "
               "Interest ($15.81).";
        // A principal of a tenth of a cent: the window's interest is its total due less the
        // amount as typed, the schedule's less the amount to the cent.
        QTest::newRow("principal beyond the cent")
            << HomeLoan::form << QStringList{typed(HomeLoan::years, "30"), typed(HomeLoan::principal, "100000.555")}
            << 360 + 30 + 1 << QStringList{"1", "$733.77", "$666.67", "$67.10", "$99,933.46"}
            << QStringList{"Total", "$264,155.09", "$164,154.53", "$100,000.56", "$0.00"}
            << "The last payment is $731.66, not $733.77, so that the balance ends at exactly $0.00. In total, the "
               "payments are $1.62 less than the Home Loan window's Total Due ($264,156.71), and the interest is "
               "$1.63 less than its Total Interest ($164,156.16).";
        QTest::newRow("auto loan, amount financed")
            << AutoLoan::form
            << QStringList{typed(AutoLoan::years, "5"), typed(AutoLoan::price, "20000"),
                           typed(AutoLoan::salesTax, "1200"), typed(AutoLoan::downPayment, "2000"),
                           typed(AutoLoan::tradeIn, "3000"), typed(AutoLoan::rebates, "500")}
            << 60 + 5 + 1 << QStringList{"1", "$318.34", "$104.67", "$213.67", "$15,486.33"}
            << QStringList{"Total", "$19,100.31", "$3,400.31", "$15,700.00", "$0.00"}
            << "The last payment is $318.25, not $318.34, so that the balance ends at exactly $0.00. "
               "The totals are $0.05 less than the Auto Loan window's Total Due ($19,100.36) and Total "
               "Interest ($3,400.36).";
    }
    void agreesWithTheLoanWindow()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        QFETCH(QStringList, total);
        QFETCH(QString, note);
        Program p;
        ScheduleView s{schedule(p, qPrintable(form), fields)};
        QVERIFY(s.w);
        QCOMPARE(s.w->windowTitle(), QString("Amortization Schedule"));
        QCOMPARE(s.w->accessibleName(), QString("Amortization Schedule"));
        QWidget* loan = p.find(form);
        // The button computes as Find does.
        QCOMPARE(text(get<QLabel>(loan, Loan::payment)), first[1]);
        QVERIFY(s.loan().startsWith(loan->windowTitle() + ": "));

        QCOMPARE(s.rowCount(), rows);
        QCOMPARE(s.row(0), first);
        QCOMPARE(s.row(rows - 1), total);
        const QStringList lastYear = s.row(rows - 2);
        QVERIFY2(lastYear[0].startsWith("Year "), qPrintable(lastYear[0]));
        QCOMPARE(lastYear[4], QString("$0.00"));
        QCOMPARE(s.row(rows - 3)[4], QString("$0.00"));
        QCOMPARE(s.note(), note);
        // Nothing to tell: the schedule's totals are the window's.
        if (note.isEmpty()) {
            QCOMPARE(total[1], text(get<QLabel>(loan, Loan::totalDue)));
            QCOMPARE(total[2], text(get<QLabel>(loan, Loan::interest)));
        }
    }

    // From the keyboard: Tab reaches the button of either loan window, and Return presses it.
    void reachedByKeyboard_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("home loan") << HomeLoan::form;
        QTest::newRow("auto loan") << AutoLoan::form;
    }
    void reachedByKeyboard()
    {
        QFETCH(QString, form);
        Program p;
        QWidget* loan = p.openActive(form);
        fill(loan, {typed(Loan::years, "5"), typed(Loan::amount, "10000")});
        get<QLineEdit>(loan, Loan::amount)->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 40 && QApplication::focusWidget() != get<QPushButton>(loan, Loan::schedule); ++i)
            pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), get<QPushButton>(loan, Loan::schedule));
        pressKey(Qt::Key_Return);
        ScheduleView s{p.find(Schedule::form)};
        QVERIFY(s.w);
        QCOMPARE(s.rowCount(), 60 + 5 + 1);
    }

    // The subtotal of a year follows its last payment and adds up the year's payments.
    void yearlySubtotals()
    {
        Program p;
        ScheduleView s{schedule(p, HomeLoan::form, homeLoan250k)};
        QVERIFY(s.w);
        QCOMPARE(s.row(12)[0], QString("Year 1"));
        QCOMPARE(s.row(13)[0], QString("13"));
        QCOMPARE(s.row(25)[0], QString("Year 2"));
        double interest = 0;
        for (int r = 0; r < 12; ++r)
            interest += calc::parseStrict(s.row(r)[2]);
        QCOMPARE(calc::formatCurrency(interest), s.row(12)[2]);
        QCOMPARE(s.row(12)[1], QString("$18,962.04")); // 12 x $1,580.17
        QCOMPARE(s.row(12)[4], s.row(11)[4]);
    }

    // Where the loan window cannot compute, the button marks the box as Find does and opens no
    // schedule; a loan too long to list keeps its results and the years box says why.
    void noSchedule_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("payment");
        QTest::newRow("no years") << HomeLoan::form << QStringList{typed(HomeLoan::principal, "1000")}
                                  << HomeLoan::years << "the number of years must be more than 0" << "";
        QTest::newRow("rate 0") << HomeLoan::form
                                << QStringList{typed(HomeLoan::years, "5"), typed(HomeLoan::rate, "0"),
                                               typed(HomeLoan::principal, "1000")}
                                << HomeLoan::rate << "the rate must be more than 0 %" << "";
        QTest::newRow("no price") << AutoLoan::form
                                  << QStringList{typed(AutoLoan::years, "5"), typed(AutoLoan::price, "")}
                                  << AutoLoan::price << "not a number" << "";
        QTest::newRow("too many payments")
            << HomeLoan::form
            << QStringList{typed(HomeLoan::paymentsPerYear, "365"), typed(HomeLoan::years, "60"),
                           typed(HomeLoan::principal, "1000")}
            << HomeLoan::years << "a schedule lists up to 20,000 payments" << "$0.22";
        QTest::newRow("too large an amount")
            << AutoLoan::form << QStringList{typed(AutoLoan::years, "5"), typed(AutoLoan::price, "1E14")}
            << AutoLoan::price << "a schedule is for amounts up to $10,000,000,000,000.00"
            << "$2,027,639,428,841.38";
    }
    void noSchedule()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, fields);
        QFETCH(QString, box);
        QFETCH(QString, reason);
        QFETCH(QString, payment);
        Program p;
        QVERIFY(!schedule(p, qPrintable(form), fields));
        QWidget* loan = p.find(form);
        QCOMPARE(fault(loan, box), reason);
        QCOMPARE(text(get<QLabel>(loan, Loan::payment)), payment);
    }

    // One schedule window: the other loan window's Schedule shows its loan in it instead.
    void oneWindowForBothLoans()
    {
        Program p;
        ScheduleView home{schedule(p, HomeLoan::form, homeLoan250k)};
        QVERIFY(home.w);
        QCOMPARE(home.rowCount(), 391);
        ScheduleView car{schedule(p, AutoLoan::form, {typed(AutoLoan::years, "5"), typed(AutoLoan::price, "15700")})};
        QCOMPARE(car.w, home.w);
        QCOMPARE(p.childCaptions().count("Amortization Schedule"), 1);
        QCOMPARE(car.loan(), QString("Auto Loan: $15,700.00 financed at 8 % a year for 5 years, 12 payments a year: "
                                     "60 payments of $318.34"));
        QCOMPARE(car.rowCount(), 66);
    }

    // Copy: the loan, a header, the rows as shown and the note, cells separated by tabs; the
    // File menu's commands take the same from the window.
    void copiesAsText()
    {
        Program p;
        ScheduleView s{schedule(p, HomeLoan::form, homeLoan250k)};
        QVERIFY(s.w);
        QApplication::clipboard()->clear();
        click(get<QPushButton>(s.w, Schedule::copy));
        const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2 + 391 + 2);
        QCOMPARE(lines[0], QString("Home Loan: $250,000.00 borrowed at 6.5 % a year for 30 years, 12 payments a "
                                   "year: 360 payments of $1,580.17"));
        QCOMPARE(lines[1], QString("No.\tPayment\tInterest\tPrincipal\tBalance"));
        QCOMPARE(lines[2], QString("1\t$1,580.17\t$1,354.17\t$226.00\t$249,774.00"));
        QCOMPARE(lines[2 + 390], QString("Total\t$568,861.58\t$318,861.58\t$250,000.00\t$0.00"));
        QVERIFY(lines.last().startsWith("The totals are $0.36 more"));
        QCOMPARE(s.hosted()->copyText(), QApplication::clipboard()->text());
        QVERIFY(s.hosted()->hasReport());
    }

    // The CSV reads back into the same schedule with neutral numbers, whatever the locale the
    // table is shown in; its principal column adds up to the amount borrowed.
    void csvRoundTrip_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("principal");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "250000";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "250.000";
    }
    void csvRoundTrip()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, principal);
        LocaleScope guard(locale);
        Program p;
        ScheduleView s{schedule(p, HomeLoan::form,
                                {typed(HomeLoan::years, "30"), typed(HomeLoan::rate, "6.5"),
                                 typed(HomeLoan::principal, principal)})};
        QVERIFY(s.w);
        QCOMPARE(s.row(0)[1], calc::formatCurrency(1580.17));
        const QList<QStringList> csv = calc::parseCsv(QString::fromUtf8(s.hosted()->csvData()));
        QCOMPARE(csv.size(), 1 + 391);
        QCOMPARE(csv[0], (QStringList{"Kind", "No.", "Year", "Payment", "Interest", "Principal", "Balance"}));
        QCOMPARE(csv[1], (QStringList{"payment", "1", "1", "1580.17", "1354.17", "226", "249774"}));
        QCOMPARE(csv[13], (QStringList{"year", "", "1", "18962.04", "16167.73", "2794.31", "247205.69"}));
        QCOMPARE(csv.last(), (QStringList{"total", "", "", "568861.58", "318861.58", "250000", "0"}));
        qint64 repaid = 0;
        int payments = 0;
        for (const QStringList& row : csv)
            if (row[0] == "payment") {
                repaid += qRound64(row[5].toDouble() * 100);
                ++payments;
                QCOMPARE(row[1].toInt(), payments);
            }
        QCOMPARE(payments, 360);
        QCOMPARE(repaid, qint64(25000000));
        QCOMPARE(s.row(12)[3], calc::formatCurrency(2794.31));
    }

    // Export CSV… asks for a file and writes the same CSV there.
    void exportsCsvFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("schedule.csv");
        Program p;
        ScheduleView s{schedule(p, HomeLoan::form, homeLoan250k)};
        QVERIFY(s.w);
        const QString dialog = whileModal([&] { click(get<QPushButton>(s.w, Schedule::exportCsv)); },
                                          [&](QWidget* m) {
                                              if (auto* d = qobject_cast<QFileDialog*>(m)) {
                                                  d->selectFile(path);
                                                  QMetaObject::invokeMethod(d, "accept");
                                              }
                                          });
        QCOMPARE(dialog, QString("QFileDialog"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), s.hosted()->csvData());
    }

    // Print… previews the report; the report has the table, subtotals and totals in bold, and
    // the note, and writes a PDF.
    void printsAndWritesPdf()
    {
        Program p;
        ScheduleView s{schedule(p, HomeLoan::form, homeLoan250k)};
        QVERIFY(s.w);
        const QString dialog = whileModal([&] { click(get<QPushButton>(s.w, Schedule::print)); }, [](QWidget*) {});
        QCOMPARE(dialog, QString("QPrintPreviewDialog"));

        const ui::Report r = s.hosted()->report();
        QCOMPARE(r.tables.size(), 1);
        QCOMPARE(r.tables[0].heading, s.loan());
        QCOMPARE(r.tables[0].rows.size(), 391);
        QCOMPARE(r.tables[0].rows[0], s.row(0));
        QCOMPARE(r.tables[0].strong.size(), 30 + 1);
        QCOMPARE(r.tables[0].strong.first(), 12);
        QCOMPARE(r.notes.join(' '), s.note());

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("schedule.pdf");
        QVERIFY(ui::savePdf(r, path));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.read(5) == "%PDF-");
        QVERIFY(f.size() > 10000);
    }

    // Opened from the catalogue with no loan yet: nothing to copy, export or print.
    void emptyUntilALoanIsShown()
    {
        Program p;
        ScheduleView s{p.open(Schedule::form)};
        QVERIFY(s.w);
        QCOMPARE(s.rowCount(), 0);
        QVERIFY(!s.hosted()->hasReport());
        QVERIFY(s.hosted()->csvData().isEmpty());
        for (const char* b : {Schedule::copy, Schedule::exportCsv, Schedule::print})
            QVERIFY(!get<QPushButton>(s.w, b)->isEnabled());
    }
};

NUMBRELLA_TEST(ScheduleTest)
#include "schedule_test.moc"
