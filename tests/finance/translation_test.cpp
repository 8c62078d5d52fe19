// The finance windows show their texts in the user's language: every caption, option, button,
// accessible name, tooltip and fault reason of theirs goes through the translator.
#include "support/harness.h"
#include "finance/forms.h"
#include "support/testmain.h"

#include "core/download_time.h"
#include "core/hourly_pay.h"
#include "core/remodeling.h"
#include "finance/core_texts.h"
#include "finance/years_owned_help_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableView>
#include "support/marked_texts.h"

using namespace testsupport;

namespace {

// Translates every text into itself in brackets, so that a text that bypassed the translator
// shows as the bare English.
bool translated(const QString& text)
{
    return testsupport::MarkedTexts::isMarked(text);
}

// The push buttons' default captions are the shared builders' own, translated there.
bool sharedCaption(const QString& text)
{
    const QString t = text.trimmed();
    return t == u"Find" || t == u"Clear" || t == u"Close";
}

// Every text of a window (and its children) a user reads or hears that is not translated.
QStringList untranslatedTexts(const QWidget* window)
{
    QStringList out;
    auto check = [&](const QWidget* w, const char* what, const QString& text) {
        if (!text.isEmpty() && !translated(text) && !sharedCaption(text))
            out << QStringLiteral("%1 %2: %3").arg(w->objectName(), QLatin1String(what), text);
    };
    QList<const QWidget*> widgets{window};
    for (const QWidget* w : window->findChildren<QWidget*>())
        widgets << w;
    for (const QWidget* w : widgets) {
        // The hidden option that holds the selection while none is chosen is never seen.
        if (qobject_cast<const QRadioButton*>(w) && w->isHidden())
            continue;
        if (auto* l = qobject_cast<const QLabel*>(w))
            check(w, "text", l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            check(w, "text", b->text());
        if (auto* t = qobject_cast<const QTableView*>(w)) {
            for (int c = 0; c < t->model()->columnCount(); ++c)
                check(w, "column", t->model()->headerData(c, Qt::Horizontal).toString());
        }
        check(w, "accessible name", w->accessibleName());
        check(w, "accessible description", w->accessibleDescription());
        check(w, "tooltip", w->toolTip());
    }
    return out;
}

// Every text through the marking translator for the length of a scope.
using Translating = testsupport::MarkedTexts;

} // namespace

class FinanceTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // The texts of core's tables that the windows show are all marked for the translators.
    void coreTablesMarked()
    {
        QStringList shown;
        for (const calc::HourlyPayInputText& t : calc::hourlyPayInputTexts())
            shown << QString::fromLatin1(t.caption) << QString::fromLatin1(t.help);
        for (const calc::RemodelingProject& p : calc::remodelingProjects())
            shown << QString::fromLatin1(p.caption);
        for (const calc::ConnectionSpeed& s : calc::connectionSpeeds())
            shown << QString::fromLatin1(s.caption);
        const QStringList marked = finance::markedCoreTexts();
        for (const QString& text : std::as_const(shown))
            QVERIFY2(marked.contains(text), qPrintable(text));
    }

    void windowTexts_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* form : {HomeLoan::form, AutoLoan::form, HourlyPay::form, HourlyPayHelp::form, SalesTax::form,
                                 AutoCosts::form, MarkDown::form, DebtIndicator::form, RemodelingValue::form,
                                 DownloadTime::form, WageStats::form, Schedule::form})
            QTest::newRow(form) << QString::fromLatin1(form);
    }
    void windowTexts()
    {
        QFETCH(QString, form);
        Translating german;
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        const QStringList left = untranslatedTexts(w);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    void yearsOwnedHelp()
    {
        Translating german;
        QPointer<finance::YearsOwnedHelpDialog> d = finance::YearsOwnedHelpDialog::showFor(nullptr);
        QVERIFY(d);
        const QString title = d->windowTitle();
        const QStringList left = untranslatedTexts(d);
        d->close();
        QVERIFY2(translated(title), qPrintable(title));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(u'\n')));
    }

    // A box's own name in a fault reason is the window's, translated with it.
    void faultNamesTheBoxTranslated()
    {
        Translating german;
        Program p;
        QWidget* w = p.openActive(HomeLoan::form);
        QVERIFY(w);
        fill(w, {typed(HomeLoan::paymentsPerYear, "0"), typed(HomeLoan::years, "30"),
                 typed(HomeLoan::principal, "100000")});
        click(get<QAbstractButton>(w, HomeLoan::find));
        QVERIFY2(fault(w, HomeLoan::paymentsPerYear).contains(testsupport::MarkedTexts::mark(QStringLiteral("the number of payments per year"))),
                 qPrintable(fault(w, HomeLoan::paymentsPerYear)));
    }
};

NUMBRELLA_TEST(FinanceTranslationTest)
#include "translation_test.moc"
