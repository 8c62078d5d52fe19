#include "support/harness.h"
#include "support/testmain.h"

#include "common/ui.h"

#include <QMdiSubWindow>

using namespace testsupport;

namespace {

QMdiSubWindow* host(QWidget* form)
{
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

// A control lies wholly inside the form's visible client area.
bool shows(QWidget* form, const char* name)
{
    QWidget* w = form->findChild<QWidget*>(QLatin1String(name));
    return w && form->rect().contains(w->geometry());
}

} // namespace

class EquationsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void opensFoldedFromTheMenu()
    {
        Program p;
        QWidget* w = p.choose("mnuEquat");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("frmEvalTest"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Equations                   by Orvandel"));
        QCOMPARE(host(w)->size(), QSize(ui::px(4530), ui::px(2715)));
        QCOMPARE(host(w)->x(), ui::px(4700));
        QVERIFY(shows(w, "Text1"));
        QVERIFY(shows(w, "Label3"));
        QVERIFY(shows(w, "cmdExec"));
        QVERIFY(shows(w, "cmdClose"));
        // The table of valid entries starts below the lower edge.
        QVERIFY(get<QWidget>(w, "Label5")->y() >= w->height());
        QVERIFY(text(get<QLabel>(w, "Label3")).isEmpty());
    }

    void calculate_data()
    {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "*ERR-?";
        QTest::newRow("the prompt's example") << "2 * (10 ^ 2) + 7" << "207";
        QTest::newRow("divide as the table writes it") << "4 \\ 7" << "*ERROR";
        QTest::newRow("divide") << "4 / 7" << ".5714";
        QTest::newRow("square root") << "100 ^ .5" << "10";
        QTest::newRow("parentheses") << "(2" << "*ERR-()";
        QTest::newRow("sign") << "2-*3" << "*ERR-SINAL";
        QTest::newRow("division by zero") << "1/(2-2)" << "*ERR-DIV";
    }
    void calculate()
    {
        QFETCH(QString, expression);
        QFETCH(QString, shown);
        Program p;
        QWidget* w = p.open(QStringLiteral("frmEvalTest"));
        QVERIFY(w);
        type(get<QLineEdit>(w, "Text1"), expression);
        click(get<QPushButton>(w, "cmdExec"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), shown);
        QCOMPARE(text(get<QLineEdit>(w, "Text1")), expression); // kept as typed
    }

    // The sum belongs to the expression shown: an edit clears it; the language keeps "." as
    // its decimal point in every locale.
    void editingTheExpressionClearsTheSum()
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        QWidget* w = p.open(QStringLiteral("frmEvalTest"));
        auto* t = get<QLineEdit>(w, "Text1");
        type(t, QStringLiteral("1.5*2"));
        click(get<QPushButton>(w, "cmdExec"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), QStringLiteral("3"));
        QTest::keyClick(t, Qt::Key_Backspace);
        QVERIFY(text(get<QLabel>(w, "Label3")).isEmpty());
        type(t, QStringLiteral("2^10"));
        click(get<QPushButton>(w, "cmdExec"));
        QCOMPARE(text(get<QLabel>(w, "Label3")), QStringLiteral("1024"));
    }

    void enterCalculates()
    {
        Program p;
        QWidget* w = p.open(QStringLiteral("frmEvalTest"));
        auto* t = get<QLineEdit>(w, "Text1");
        type(t, QStringLiteral("2^3^2"));
        QTest::keyClick(t, Qt::Key_Return);
        settle();
        QCOMPARE(text(get<QLabel>(w, "Label3")), QStringLiteral("64"));
        QVERIFY(get<QPushButton>(w, "cmdExec")->isDefault());
    }

    void validEntriesUnfoldsForGood()
    {
        Program p;
        QWidget* w = p.open(QStringLiteral("frmEvalTest"));
        click(get<QLabel>(w, "Label8"));
        const QSize unfolded(ui::px(4530), ui::px(4980));
        QCOMPARE(host(w)->size(), unfolded);
        for (const char* row : {"Label5", "Label6", "Label7", "Label9", "Label10", "Label11",
                                "Label12", "Label13"})
            QVERIFY2(shows(w, row), row);
        QCOMPARE(text(get<QLabel>(w, "Label11")),
                 QStringLiteral("Divide                        /                  4 \\ 7"));

        click(get<QLabel>(w, "Label8")); // again: no change
        QCOMPARE(host(w)->size(), unfolded);

        // Clear empties the entry and the result and keeps the height.
        type(get<QLineEdit>(w, "Text1"), QStringLiteral("4/7"));
        click(get<QPushButton>(w, "cmdExec"));
        click(get<QPushButton>(w, "Command1"));
        QVERIFY(text(get<QLineEdit>(w, "Text1")).isEmpty());
        QVERIFY(text(get<QLabel>(w, "Label3")).isEmpty());
        QCOMPARE(host(w)->size(), unfolded);

        // Closing and opening again starts folded.
        click(get<QPushButton>(w, "cmdClose"));
        QVERIFY(!p.find(QStringLiteral("frmEvalTest")));
        w = p.open(QStringLiteral("frmEvalTest"));
        QVERIFY(w);
        QCOMPARE(host(w)->size(), QSize(ui::px(4530), ui::px(2715)));
    }
};

NUMBRELLA_TEST(EquationsWindowTest)
#include "equations_window_test.moc"
