// Home loan and auto loan: both windows, driven as a user does.
#include "support/harness.h"
#include "finance/forms.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include "common/ui.h"
#include "core/number_text.h"

#include <QApplication>
#include <QPushButton>

using namespace testsupport;

namespace {

// Reads a loan window through the Loan names that both the home and auto forms use; all() lists
// count, monthly payment, total due, interest and then the text of the amount input box, the order
// in which every expected list below is written.
struct LoanView {
    QWidget* w;
    QString pay() const { return text(get<QLabel>(w, Loan::paymentCount)); }
    QString monthly() const { return text(get<QLabel>(w, Loan::payment)); }
    QString due() const { return text(get<QLabel>(w, Loan::totalDue)); }
    QString interest() const { return text(get<QLabel>(w, Loan::interest)); }
    QString principal() const { return text(get<QLineEdit>(w, Loan::amount)); }
    QStringList all() const { return {pay(), monthly(), due(), interest(), principal()}; }
    // Input goes through the harness's typing, as a user would enter it;
    // failedFindAfterProgramWrites uses setText instead to show how a program write differs.
    void set(const char* box, const QString& t) const { type(get<QLineEdit>(w, box), t); }
    void find() const { click(get<QPushButton>(w, Loan::find)); }
};

} // namespace

class HomeLoanTest : public QObject {
    Q_OBJECT
private slots:
    // init runs before each test function and each data row, so every window opens from cleared
    // stored settings; the presets checked after reopening depend on this.
    void init() { clearSettings(); }

    void workedExampleAndSecondFind()
    {
        Program p;
        LoanView v{p.choose(HomeLoan::menuItem)};
        QVERIFY(v.w);
        QCOMPARE(v.w->objectName(), QString(HomeLoan::form));
        QCOMPARE(v.w->windowTitle(), QString("Home Loan"));
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::principal, "100000");
        v.find();
        // Worked numbers: 12 payments a year over 30 years gives 360; at the preset 8.0 % rate the
        // payment is $733.76, and interest is total due less principal, 264,155.25 − 100,000 =
        // 164,155.25.
        QCOMPARE(v.all(), (QStringList{"360", "$733.76", "$264,155.25", "$164,155.25", "$100,000.00"}));
        v.find(); // reads the principal back from its currency form
        // The identical second result shows that "$100,000.00" is parsed back to exactly 100000.
        QCOMPARE(v.all(), (QStringList{"360", "$733.76", "$264,155.25", "$164,155.25", "$100,000.00"}));
    }

    void secondFindInOtherLocales_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France);
    }
    void secondFindInOtherLocales()
    {
        QFETCH(QLocale, locale);
        // The guard stays alive for the whole test body, so the Program and every text it formats
        // or parses use this locale.
        LocaleScope guard(locale);
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::rate, "8");
        v.set(HomeLoan::principal, "100000");
        v.find();
        const QStringList first = v.all();
        // The fifth entry is the principal box, which Find rewrites in the locale's currency form,
        // and that form must carry the euro sign.
        QVERIFY2(first[4].contains(QChar(0x20AC)), qPrintable(first[4]));
        // Results are compared as numbers through parseStrict because symbol placement and
        // separators differ between the two locales.
        QCOMPARE(calc::parseStrict(v.monthly()), 733.76);
        QCOMPARE(calc::parseStrict(v.due()), 264155.25);
        QCOMPARE(calc::parseStrict(v.interest()), 164155.25);
        QCOMPARE(calc::parseStrict(v.principal()), 100000.0);
        v.find();
        // The second Find must read the locale's own currency form back to the same amount.
        QCOMPARE(v.all(), first);
    }

    // A step that fails ends Find: Number of Payments shows the new count, the money results of
    // the earlier inputs are gone, and the box at fault is marked.
    void failedFindClearsWhatItDidNotWrite_data()
    {
        QTest::addColumn<QString>("perYear");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("principal");
        // The expected Number of Payments is per year times years, written before the failing
        // step: 12 × 0 = 0, 12 × 30 = 360, 12 × 15 = 180, and 12 × 1E+300 = 1.2E+301.
        QTest::addColumn<QString>("payments");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no years") << "12"
                                  << "0"
                                  << "8.0"
                                  << "100000"
                                  << "0" << HomeLoan::years << "the number of years must be more than 0";
        QTest::newRow("no payments per year")
            << "0"
            << "30"
            << "8.0"
            << "100000"
            << "0" << HomeLoan::paymentsPerYear << "the number of payments per year must be more than 0";
        // A 0 % rate is a fault and is not treated as an even split of the principal over the
        // payments.
        QTest::newRow("rate 0, no straight-line fallback")
            << "12"
            << "30"
            << "0"
            << "100000"
            << "360" << HomeLoan::rate << "the rate must be more than 0 %";
        QTest::newRow("empty rate") << "12"
                                    << "30"
                                    << ""
                                    << "100000"
                                    << "360" << HomeLoan::rate << "not a number";
        QTest::newRow("text rate") << "12"
                                   << "30"
                                   << "abc"
                                   << "100000"
                                   << "360" << HomeLoan::rate << "not a number";
        QTest::newRow("rate grouped the wrong way") << "12"
                                                    << "30"
                                                    << "8,0"
                                                    << "100000"
                                                    << "360" << HomeLoan::rate
                                                    << "grouped wrongly; write 1,234,567.89 or 1234567.89";
        // The count shows 180 from the new 15 years although the principal fails, so the count is
        // written before the principal is read.
        QTest::newRow("empty principal") << "12"
                                         << "15"
                                         << "8.0"
                                         << ""
                                         << "180" << HomeLoan::principal << "not a number";
        // Even a count too big for the calculation is still shown, in exponent form, and the fault
        // falls on the years box.
        QTest::newRow("huge number of payments") << "12"
                                                 << "1E+300"
                                                 << "8.0"
                                                 << "100000"
                                                 << "1.2E+301" << HomeLoan::years << "too big for this calculator";
    }
    void failedFindClearsWhatItDidNotWrite()
    {
        QFETCH(QString, perYear);
        QFETCH(QString, years);
        QFETCH(QString, rate);
        QFETCH(QString, principal);
        QFETCH(QString, payments);
        QFETCH(QString, box);
        QFETCH(QString, reason);
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::principal, "100000");
        // The first Find fills every result, so the second, failing Find has earlier results that
        // it must take away.
        v.find();
        v.set(HomeLoan::paymentsPerYear, perYear);
        v.set(HomeLoan::years, years);
        v.set(HomeLoan::rate, rate);
        v.set(HomeLoan::principal, principal);
        v.find();
        // After the failure only the count and the principal text exactly as typed remain; the
        // principal is not rewritten in currency form.
        QCOMPARE(v.all(), (QStringList{payments, "", "", "", principal}));
        // Only the box named in the row carries the reason; each of the other three inputs must
        // show no fault.
        for (const char* input : {HomeLoan::paymentsPerYear, HomeLoan::years, HomeLoan::rate, HomeLoan::principal})
            QCOMPARE(fault(v.w, input), QLatin1String(input) == box ? reason : QString());
        // The reason also becomes the tooltip of the box at fault.
        if (!box.isEmpty())
            QCOMPARE(get<QLineEdit>(v.w, box)->toolTip(), reason);
        v.find(); // again: the same view
        // Repeating Find on unchanged inputs gives the same view, so nothing from the earlier
        // success comes back.
        QCOMPARE(v.all(), (QStringList{payments, "", "", "", principal}));
    }

    // Inputs the program wrote (not edits, so nothing was cleared before Find): the failed Find
    // itself takes away the results of the earlier inputs.
    void failedFindAfterProgramWrites()
    {
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::principal, "100000");
        v.find();
        get<QLineEdit>(v.w, HomeLoan::years)->setText("15");
        get<QLineEdit>(v.w, HomeLoan::rate)->setText("abc");
        // setText alone leaves the old results in place until Find runs.
        QCOMPARE(v.monthly(), QString("$733.76"));
        v.find();
        // The count is 12 × 15 = 180 from the new years; the principal keeps the currency form
        // from the first Find because that box was not written again.
        QCOMPARE(v.all(), (QStringList{"180", "", "", "", "$100,000.00"}));
        QCOMPARE(fault(v.w, HomeLoan::rate), QString("not a number"));
        // Typing a new rate takes the fault mark away at once, before any Find.
        v.set(HomeLoan::rate, "8");
        QCOMPARE(fault(v.w, HomeLoan::rate), QString());
    }

    // Typing clears the results at once; the Find that rewrites the principal in currency form
    // is the program's own write and keeps them.
    void editClearsResultsRewriteDoesNot()
    {
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::principal, "100000");
        v.find();
        QCOMPARE(v.all(), (QStringList{"360", "$733.76", "$264,155.25", "$164,155.25", "$100,000.00"}));
        // For each input in turn: refill the results with Find, delete the last character, check
        // that the four result labels are empty, then type the old text back so the next turn
        // starts from the worked example.
        for (const char* box : {HomeLoan::paymentsPerYear, HomeLoan::years, HomeLoan::rate, HomeLoan::principal}) {
            // This Find also rewrites the principal in currency form, and the monthly payment
            // still shown proves that this write keeps the results.
            v.find();
            QCOMPARE(v.monthly(), QString("$733.76"));
            const QString was = text(get<QLineEdit>(v.w, box));
            QTest::keyClick(get<QLineEdit>(v.w, box), Qt::Key_End);
            QTest::keyClick(get<QLineEdit>(v.w, box), Qt::Key_Backspace); // one character less
            // mid(0, 4) leaves out the fifth entry, which is the input box itself.
            QCOMPARE(v.all().mid(0, 4), (QStringList{"", "", "", ""}));
            type(get<QLineEdit>(v.w, box), was);
        }
    }

    // Typed rates in a German locale, where the preset reads "8,0": "6,5" and "6.5" are both
    // 6.5 %.
    void ratesInGerman_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("payment");
        // "100.000" is German grouping for 100000; at 6.5 % over 360 payments both forms give
        // 632.07 for the same inputs.
        QTest::newRow("home loan 6,5") << HomeLoan::form << "6,5" << 632.07;
        QTest::newRow("home loan 6.5") << HomeLoan::form << "6.5" << 632.07;
        QTest::newRow("auto loan 6,5") << AutoLoan::form << "6,5" << 632.07;
        QTest::newRow("auto loan 6.5") << AutoLoan::form << "6.5" << 632.07;
    }
    void ratesInGerman()
    {
        QFETCH(QString, form);
        QFETCH(QString, rate);
        QFETCH(double, payment);
        LocaleScope guard(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        LoanView v{p.open(form)};
        // The preset rate shows with the German decimal comma.
        QCOMPARE(text(get<QLineEdit>(v.w, Loan::rate)), QString("8,0"));
        v.set(Loan::rate, rate);
        v.set(Loan::years, "30");
        v.set(Loan::amount, "100.000");
        v.find();
        QCOMPARE(v.pay(), QString("360"));
        // The expected text comes from formatCurrency under the same locale, so the comparison
        // does not depend on how that locale lays out the euro amount.
        QCOMPARE(v.monthly(), calc::formatCurrency(payment));
        QCOMPARE(fault(v.w, Loan::rate), QString());
        const QStringList first = v.all();
        v.find();
        QCOMPARE(v.all(), first);
    }

    // A German "6.875" is 6875 % by grouping: the loan is computed at that rate, and a notice
    // on the box says how it was read. A plausible rate has none; a changed text takes it away.
    void implausibleReadingIsTold_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("notice");
        // U+202F, the narrow no-break space, is the group separator inside the notice's reading,
        // for example 6 875.
        const QString nnbsp(QChar(0x202F));
        QTest::newRow("home loan rate 6.875") << HomeLoan::form << HomeLoan::rate << "6.875"
                                              << "read as 6" + nnbsp + "875 %";
        QTest::newRow("auto loan rate 6.875") << AutoLoan::form << AutoLoan::rate << "6.875"
                                              << "read as 6" + nnbsp + "875 %";
        // "1.500" is read by German grouping as 1500 years, which is also implausible and gets a
        // notice.
        QTest::newRow("years 1.500") << HomeLoan::form << HomeLoan::years << "1.500"
                                     << "read as 1" + nnbsp + "500";
        // "6,875" is the German decimal reading of 6.875 %, a plausible rate, so no notice is
        // expected.
        QTest::newRow("rate 6,875") << HomeLoan::form << HomeLoan::rate << "6,875"
                                    << "";
    }
    void implausibleReadingIsTold()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, notice);
        LocaleScope guard(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        LoanView v{p.open(form)};
        v.set(Loan::years, "30");
        v.set(Loan::amount, "100.000");
        // qPrintable's pointer lives only until the end of this statement, which is long enough
        // for set.
        v.set(qPrintable(box), typed);
        v.find();
        QVERIFY(!v.monthly().isEmpty()); // the computation ran
        auto* edit = get<QLineEdit>(v.w, box);
        // The notice is kept as a property of the edit and is separate from the fault, which stays
        // empty.
        QCOMPARE(edit->property(ui::NoticeProperty).toString(), notice);
        QCOMPARE(fault(edit), QString());
        QLabel* note = ui::markNote(edit);
        // markNote may return null; rows without a notice expect no note at all.
        QCOMPARE(note ? note->text() : QString(), notice);
        if (notice.isEmpty())
            return;
        QVERIFY(note->isVisible());
        QCOMPARE(edit->toolTip(), notice);
        // Taking away one character changes the text, and that must remove both the note and the
        // notice property.
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(!ui::markNote(edit));
        QVERIFY(edit->property(ui::NoticeProperty).isNull());
    }

    // A reading that makes the loan fail is the likely cause: the fault says how it was read.
    void failingReadingIsTold()
    {
        LocaleScope guard(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        LoanView v{p.open(QString(HomeLoan::form))};
        v.set(HomeLoan::rate, "12");
        v.set(HomeLoan::years, "6.875"); // 82,500 monthly payments: the growth is beyond a double
        v.set(HomeLoan::principal, "100.000");
        v.find();
        // With 12 % the monthly factor is 1.01, and raised to the 82,500th power it passes the
        // largest double, so no payment is shown.
        QVERIFY(v.monthly().isEmpty());
        auto* years = get<QLineEdit>(v.w, QString(HomeLoan::years));
        const QString reason = QStringLiteral("too big for this calculator (read as 6") + QChar(0x202F)
            + QStringLiteral("875)");
        // The fault reason carries the reading in parentheses, and the note under the box shows
        // the same text.
        QCOMPARE(fault(years), reason);
        QCOMPARE(ui::markNote(years)->text(), reason);
    }

    // The presets read back as what they say in every locale: Find with the preset rate and
    // payments per year gives the worked example.
    void presetsInEachLocale_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QLocale>("locale");
        // Two forms times six locales give twelve rows, each named after its form and locale.
        for (const char* form : {HomeLoan::form, AutoLoan::form})
            for (const char* name : {"en_US", "de_DE", "fr_FR", "de_CH", "hi_IN", "ar_EG"})
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(form, name))) << form << QLocale(name);
    }
    void presetsInEachLocale()
    {
        QFETCH(QString, form);
        QFETCH(QLocale, locale);
        LocaleScope guard(locale);
        Program p;
        LoanView v{p.open(form)};
        // The preset must equal 8.0 formatted with one decimal in this locale; years and amount
        // are typed in the locale's shortest form so that they parse in every locale.
        QCOMPARE(text(get<QLineEdit>(v.w, Loan::rate)), calc::formatGrouped(8.0, 1));
        v.set(Loan::years, calc::formatShortest(30));
        v.set(Loan::amount, calc::formatShortest(100000));
        v.find();
        QCOMPARE(v.pay(), calc::formatShortest(360));
        // Every locale must reproduce the en_US worked payment of 733.76.
        QCOMPARE(v.monthly(), calc::formatCurrency(733.76));
    }

    void initialTextsShowZeroPaymentsOnly()
    {
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.find();
        // The preset years are 0, so Find fails after writing a count of 0; the principal box
        // keeps its preset "0", not rewritten as currency.
        QCOMPARE(v.all(), (QStringList{"0", "", "", "", "0"}));
    }

    void paymentCounts_data()
    {
        QTest::addColumn<QString>("perYear");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QStringList>("shown");
        // 12 × 2.3 = 27.6 payments are used and shown unrounded; interest is 109,814.00 − 100,000
        // = 9,814.00.
        QTest::newRow("fractional years") << "12" << "2.3"
                                          << QStringList{"27.6", "$3,978.77", "$109,814.00", "$9,814.00"};
        // 26 × 30 = 780 biweekly payments lower the payment and the total interest compared with
        // monthly payments.
        QTest::newRow("biweekly") << "26" << "30"
                                  << QStringList{"780", "$338.52", "$264,041.75", "$164,041.75"};
    }
    void paymentCounts()
    {
        QFETCH(QString, perYear);
        QFETCH(QString, years);
        QFETCH(QStringList, shown);
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::paymentsPerYear, perYear);
        v.set(HomeLoan::years, years);
        v.set(HomeLoan::principal, "100000");
        v.find();
        QCOMPARE((QStringList{v.pay(), v.monthly(), v.due(), v.interest()}), shown);
    }

    void negativePrincipalInNegativeCurrencyForm()
    {
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::principal, "-100000");
        v.find();
        const QStringList first = v.all();
        QCOMPARE(calc::parseStrict(v.monthly()), -733.76);
        QCOMPARE(calc::parseStrict(v.due()), -264155.25);
        QCOMPARE(calc::parseStrict(v.interest()), -164155.25);
        QCOMPARE(calc::parseStrict(v.principal()), -100000.0);
        // Any minus sign must come first; a currency form with no minus sign at all also passes.
        QVERIFY(!v.monthly().contains(u'-') || v.monthly().startsWith(u'-'));
        v.find();
        QCOMPARE(v.all(), first);
    }

    void principalRoundedByCurrencyForm()
    {
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::principal, "100000.555");
        v.find();
        // The first Find computes from 100000.555 as typed and only then writes the amount rounded
        // to cents.
        QCOMPARE(v.principal(), QString("$100,000.56"));
        QCOMPARE(v.interest(), QString("$164,156.16"));
        v.find(); // now works with the rounded amount
        QCOMPARE(v.principal(), QString("$100,000.56"));
        // The second Find reads 100000.56 back, so its total due is a cent higher than the one
        // computed from the typed amount.
        QCOMPARE(v.due(), QString("$264,156.73"));
    }

    void clearThenCloseAndReopen()
    {
        Program p;
        LoanView v{p.open(HomeLoan::form)};
        v.set(HomeLoan::years, "30");
        v.set(HomeLoan::principal, "100000");
        v.find();
        // Clear empties all four inputs and all results and puts the focus on the principal box.
        click(get<QPushButton>(v.w, HomeLoan::clear));
        for (const char* box : {HomeLoan::paymentsPerYear, HomeLoan::years, HomeLoan::rate, HomeLoan::principal})
            QCOMPARE(text(get<QLineEdit>(v.w, box)), QString());
        QCOMPARE(v.all(), (QStringList{"", "", "", "", ""}));
        QCOMPARE(QApplication::focusWidget(), get<QLineEdit>(v.w, HomeLoan::principal));
        v.find(); // the empty rate fails: only the number of payments shows
        // The count is 0 from the empty years, and the principal stays empty because the failed
        // Find does not write it.
        QCOMPARE(v.all(), (QStringList{"0", "", "", "", ""}));

        click(get<QPushButton>(v.w, HomeLoan::close));
        QVERIFY(!p.find(HomeLoan::form));
        // Reopening after Close shows the presets 12, 0 and 8.0 and a principal of "0", not the
        // cleared texts.
        LoanView again{p.open(HomeLoan::form)};
        QCOMPARE(text(get<QLineEdit>(again.w, HomeLoan::paymentsPerYear)), QString("12"));
        QCOMPARE(text(get<QLineEdit>(again.w, HomeLoan::years)), QString("0"));
        QCOMPARE(text(get<QLineEdit>(again.w, HomeLoan::rate)), QString("8.0"));
        QCOMPARE(again.all(), (QStringList{"", "", "", "", "0"}));
    }

    void shoppingSideBarOpensItBesideTheBar()
    {
        Program p;
        QWidget* bar = p.open(SideBars::shopping);
        // The label text must match exactly, including its leading and trailing spaces.
        click(sideBarLabel(bar, " Home Loan   "));
        QWidget* w = p.find(HomeLoan::form);
        QVERIFY(w);
        // At 15 twips per pixel, 2,400 twips is 160 pixels.
        QCOMPARE(w->parentWidget()->x(), 160); // 2,400 twips
    }
};

class AutoLoanTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void workedExampleAndSecondFind()
    {
        Program p;
        LoanView v{p.choose(AutoLoan::menuItem)};
        QVERIFY(v.w);
        QCOMPARE(v.w->objectName(), QString(AutoLoan::form));
        v.set(AutoLoan::years, "5");
        v.set(AutoLoan::price, "20000");
        v.set(AutoLoan::salesTax, "1200");
        v.set(AutoLoan::downPayment, "2000");
        v.set(AutoLoan::tradeIn, "3000");
        v.set(AutoLoan::rebates, "500");
        v.find();
        // Financed amount is 20000 + 1200 − 2000 − 3000 − 500 = 15,700; 60 payments at 8 % give
        // 318.34, and 19,100.36 − 15,700 = 3,400.36 interest, while the fifth entry is still the
        // $20,000.00 price.
        const QStringList expected{"60", "$318.34", "$19,100.36", "$3,400.36", "$20,000.00"};
        QCOMPARE(v.all(), expected);
        v.find();
        QCOMPARE(v.all(), expected);
        // Unlike the price, the adjustment boxes keep their typed text after Find and are not
        // rewritten in currency form.
        for (const auto& [box, typed] : {std::pair{AutoLoan::salesTax, "1200"},
                                         {AutoLoan::downPayment, "2000"},
                                         {AutoLoan::tradeIn, "3000"},
                                         {AutoLoan::rebates, "500"}})
            QCOMPARE(text(get<QLineEdit>(v.w, box)), QString(typed));
    }

    // The adjustments are amounts of money: "$500" is 500 and "1,500" is 1500.
    void adjustmentsReadAsMoney()
    {
        Program p;
        LoanView v{p.open(AutoLoan::form)};
        v.set(AutoLoan::years, "5");
        v.set(AutoLoan::price, "17700");
        v.set(AutoLoan::downPayment, "$500");
        v.set(AutoLoan::tradeIn, "1,500");
        // 17700 − 500 − 1500 = 15,700, so the results must equal the worked example's.
        v.find(); // financed 15,700 as in the worked example
        QCOMPARE(v.monthly(), QString("$318.34"));
        QCOMPARE(v.interest(), QString("$3,400.36"));
    }

    // A failed Find shows no result of the earlier inputs and marks the box at fault; a bad cost
    // stops it before anything is written.
    void failedFind_data()
    {
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("years");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("payments");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("reason");
        // A bad cost is read before the count is written, so the expected count is empty, while
        // later faults still show 12 × years.
        QTest::newRow("empty cost: nothing shown") << ""
                                                   << "3"
                                                   << "8.0"
                                                   << "" << AutoLoan::price << "not a number";
        QTest::newRow("text cost: nothing shown") << "car"
                                                  << "3"
                                                  << "8.0"
                                                  << "" << AutoLoan::price << "not a number";
        QTest::newRow("no years") << "20000"
                                  << "0"
                                  << "8.0"
                                  << "0" << AutoLoan::years << "the number of years must be more than 0";
        QTest::newRow("rate 0") << "20000"
                                << "3"
                                << "0"
                                << "36" << AutoLoan::rate << "the rate must be more than 0 %";
        QTest::newRow("empty rate") << "20000"
                                    << "3"
                                    << ""
                                    << "36" << AutoLoan::rate << "not a number";
    }
    void failedFind()
    {
        QFETCH(QString, cost);
        QFETCH(QString, years);
        QFETCH(QString, rate);
        QFETCH(QString, payments);
        QFETCH(QString, box);
        QFETCH(QString, reason);
        Program p;
        LoanView v{p.open(AutoLoan::form)};
        v.set(AutoLoan::years, "5");
        v.set(AutoLoan::price, "15700");
        v.find();
        v.set(AutoLoan::price, cost);
        v.set(AutoLoan::years, years);
        v.set(AutoLoan::rate, rate);
        v.find();
        // The price box keeps the text as typed; with a bad cost even the count written by the
        // earlier Find is gone.
        QCOMPARE(v.all(), (QStringList{payments, "", "", "", cost}));
        QCOMPARE(fault(v.w, box), reason);
    }

    void initialTextsShowZeroPaymentsOnly()
    {
        Program p;
        LoanView v{p.open(AutoLoan::form)};
        v.find();
        QCOMPARE(v.all(), (QStringList{"0", "", "", "", "0"}));
    }

    void creditsAboveCostGiveNegativeAmounts()
    {
        Program p;
        LoanView v{p.open(AutoLoan::form)};
        v.set(AutoLoan::years, "5");
        v.set(AutoLoan::price, "5000");
        v.set(AutoLoan::tradeIn, "20700");
        // 5000 − 20700 = −15,700, the worked example's financed amount negated, so every result is
        // the worked one with its sign flipped.
        v.find(); // financed -15,700
        QCOMPARE(calc::parseStrict(v.monthly()), -318.34);
        QCOMPARE(calc::parseStrict(v.due()), -19100.36);
        QCOMPARE(calc::parseStrict(v.interest()), -3400.36);
    }

    void clearPutsZeroAdjustmentsBack()
    {
        Program p;
        LoanView v{p.open(AutoLoan::form)};
        v.set(AutoLoan::years, "5");
        v.set(AutoLoan::price, "20000");
        v.set(AutoLoan::salesTax, "1200");
        v.find();
        click(get<QPushButton>(v.w, AutoLoan::clear));
        // Clear sets the four adjustments to "0" but empties payments per year, years and rate.
        for (const char* box : {AutoLoan::salesTax, AutoLoan::downPayment, AutoLoan::tradeIn, AutoLoan::rebates})
            QCOMPARE(text(get<QLineEdit>(v.w, box)), QString("0"));
        for (const char* box : {AutoLoan::paymentsPerYear, AutoLoan::years, AutoLoan::rate})
            QCOMPARE(text(get<QLineEdit>(v.w, box)), QString());
        QCOMPARE(v.all(), (QStringList{"", "", "", "", ""}));
        QCOMPARE(QApplication::focusWidget(), get<QLineEdit>(v.w, AutoLoan::price));
        v.find(); // the empty cost fails first: nothing changes
        // The empty cost fails before anything is written, so even the count label stays empty.
        QCOMPARE(v.all(), (QStringList{"", "", "", "", ""}));
    }
};

NUMBRELLA_TEST(HomeLoanTest)
NUMBRELLA_TEST(AutoLoanTest)
#include "loan_test.moc"

using namespace calc;
