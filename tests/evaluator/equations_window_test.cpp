#include "support/harness.h"
#include "evaluator/forms.h"
#include "support/testmain.h"

#include "common/ui.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>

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

// The share of the pixels of a part of the form (in its own coordinates) that the screen shows
// as the form draws them. A grab of the form alone paints it afresh and would hide a part the
// screen never got.
double shareOnScreen(QWidget* form, QRect part)
{
    const QImage drawn = form->grab(part).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = form->mapToGlobal(part.topLeft());
    QScreen* screen = form->screen();
    const QImage shown = screen->grabWindow(0, at.x() - screen->geometry().x(),
                                            at.y() - screen->geometry().y(), part.width(), part.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    if (shown.size() != drawn.size() || drawn.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            same += drawn.pixel(x, y) == shown.pixel(x, y);
    return double(same) / (qint64(drawn.width()) * drawn.height());
}

} // namespace

class EquationsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void opensFoldedFromTheMenu()
    {
        Program p;
        QWidget* w = p.choose(Equations::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(Equations::form));
        QCOMPARE(w->windowTitle(), QStringLiteral("Equations                   by Orvandel"));
        QCOMPARE(host(w)->size(), QSize(ui::px(4530), ui::px(2715)));
        QCOMPARE(host(w)->x(), ui::px(4700));
        QVERIFY(shows(w, Equations::expression));
        QVERIFY(shows(w, Equations::sum));
        QVERIFY(shows(w, Equations::calculate));
        QVERIFY(shows(w, Equations::close));
        // The table of valid entries starts below the lower edge.
        QVERIFY(get<QWidget>(w, Equations::entriesFrame)->y() >= w->height());
        QVERIFY(text(get<QLabel>(w, Equations::sum)).isEmpty());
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
        QWidget* w = p.open(QString(Equations::form));
        QVERIFY(w);
        type(get<QLineEdit>(w, Equations::expression), expression);
        click(get<QPushButton>(w, Equations::calculate));
        QCOMPARE(text(get<QLabel>(w, Equations::sum)), shown);
        QCOMPARE(text(get<QLineEdit>(w, Equations::expression)), expression); // kept as typed
    }

    // The sum belongs to the expression shown: an edit clears it; the language keeps "." as
    // its decimal point in every locale.
    void editingTheExpressionClearsTheSum()
    {
        LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
        Program p;
        QWidget* w = p.open(QString(Equations::form));
        auto* t = get<QLineEdit>(w, Equations::expression);
        type(t, QStringLiteral("1.5*2"));
        click(get<QPushButton>(w, Equations::calculate));
        QCOMPARE(text(get<QLabel>(w, Equations::sum)), QStringLiteral("3"));
        QTest::keyClick(t, Qt::Key_Backspace);
        QVERIFY(text(get<QLabel>(w, Equations::sum)).isEmpty());
        type(t, QStringLiteral("2^10"));
        click(get<QPushButton>(w, Equations::calculate));
        QCOMPARE(text(get<QLabel>(w, Equations::sum)), QStringLiteral("1024"));
    }

    void enterCalculates()
    {
        Program p;
        QWidget* w = p.open(QString(Equations::form));
        auto* t = get<QLineEdit>(w, Equations::expression);
        type(t, QStringLiteral("2^3^2"));
        QTest::keyClick(t, Qt::Key_Return);
        settle();
        QCOMPARE(text(get<QLabel>(w, Equations::sum)), QStringLiteral("64"));
        QVERIFY(get<QPushButton>(w, Equations::calculate)->isDefault());
    }

    // The entry is a white text box; each button holds its picture and caption side by side
    // within its margins, as the style lays them out.
    void entryAndButtonsAreDrawnWhole()
    {
        Program p;
        QWidget* w = p.open(QString(Equations::form));
        auto* entry = get<QLineEdit>(w, Equations::expression);
        QCOMPARE(entry->palette().color(QPalette::Base), QColor(Qt::white));
        const QImage shown = w->grab().toImage();
        const QPoint inside(entry->geometry().left() + 4, entry->geometry().center().y());
        QCOMPARE(QColor(shown.pixel(inside * shown.devicePixelRatio())), QColor(Qt::white));
        for (const char* name : {Equations::calculate, Equations::clear, Equations::close}) {
            auto* b = get<QPushButton>(w, name);
            QVERIFY2(!b->icon().isNull(), name);
            QVERIFY2(b->width() >= b->sizeHint().width() && b->height() >= b->sizeHint().height(), name);
            QVERIFY2(w->rect().contains(b->geometry()), name);
        }
    }

    void validEntriesUnfoldsForGood()
    {
        Program p;
        QWidget* w = p.open(QString(Equations::form));
        click(get<QLabel>(w, Equations::validEntries));
        const QSize unfolded(ui::px(4530), ui::px(4980));
        QCOMPARE(host(w)->size(), unfolded);
        for (const char* row :
             {Equations::entriesFrame, Equations::tableHeading, Equations::additionRow, Equations::subtractionRow,
              Equations::multiplyRow, Equations::divideRow, Equations::exponentRow, Equations::squareRootRow})
            QVERIFY2(shows(w, row), row);
        QCOMPARE(text(get<QLabel>(w, Equations::divideRow)),
                 QStringLiteral("Divide                        /                  4 \\ 7"));

        // The sub-window holds the grown form, and the screen shows what the form draws down
        // to its new lower edge, the table included.
        QVERIFY(host(w)->contentsRect().contains(w->geometry()));
        QVERIFY(get<QWidget>(w, Equations::entriesFrame)->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(p.main()));
        const int folded = ui::px(2715) - (host(w)->height() - w->height());
        const QRect grown(0, folded, w->width(), w->height() - folded);
        // What of it the work area shows within the screen (a small screen at 200 % holds only
        // a part).
        QWidget* workArea = host(w)->mdiArea()->viewport();
        const QRect shownArea = QRect(workArea->mapToGlobal(QPoint(0, 0)), workArea->size())
            & w->screen()->geometry();
        const QRect onScreen = grown & shownArea.translated(-w->mapToGlobal(QPoint(0, 0)));
        // The offscreen platform reads its screen back at 100 % only.
        if (w->devicePixelRatioF() == 1) {
            QVERIFY(onScreen.height() >= grown.height() / 2);
            QTRY_VERIFY2(shareOnScreen(w, onScreen) > 0.99, "the unfolded part is not on the screen");
        }

        click(get<QLabel>(w, Equations::validEntries)); // again: no change
        QCOMPARE(host(w)->size(), unfolded);

        // Clear empties the entry and the result and keeps the height.
        type(get<QLineEdit>(w, Equations::expression), QStringLiteral("4/7"));
        click(get<QPushButton>(w, Equations::calculate));
        click(get<QPushButton>(w, Equations::clear));
        QVERIFY(text(get<QLineEdit>(w, Equations::expression)).isEmpty());
        QVERIFY(text(get<QLabel>(w, Equations::sum)).isEmpty());
        QCOMPARE(host(w)->size(), unfolded);

        // Closing and opening again starts folded.
        click(get<QPushButton>(w, Equations::close));
        QVERIFY(!p.find(QString(Equations::form)));
        w = p.open(QString(Equations::form));
        QVERIFY(w);
        QCOMPARE(host(w)->size(), QSize(ui::px(4530), ui::px(2715)));
    }
};

NUMBRELLA_TEST(EquationsWindowTest)
#include "equations_window_test.moc"
