// The windows that show the help texts, as a reader meets them: the texts flow in their boxes,
// the Knowledge Base is dark to its scroll bar, and the Help window works from the keyboard and
// for a screen reader.
#include "shell/help_text.h"
#include "shell/help_window.h"
#include "support/harness.h"
#include "shell/forms.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>

using namespace testsupport;

namespace {

shell::HelpWindow* helpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<shell::HelpWindow*>(w); h && h->isVisible())
            return h;
    return nullptr;
}

shell::HelpWindow* openHelp(Program& p)
{
    p.main()->findChild<QAction*>(MainMenu::helpContents)->trigger();
    settle();
    shell::HelpWindow* h = helpWindow();
    if (h) {
        h->activateWindow();
        QApplication::setActiveWindow(h);
        settle();
    }
    return h;
}

double luminance(QColor c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

class HelpTextFlowTest : public QObject {
    Q_OBJECT
private slots:
    // Each paragraph is one line, which the box wraps at its own width: a paragraph line is never
    // followed by a line that goes on with its sentence (lists and their indented lines aside).
    void paragraphsAreLines()
    {
        const QDir program(QCoreApplication::applicationDirPath());
        const QStringList names = program.entryList({"*.ajs", "*.srt"}, QDir::Files);
        QVERIFY(names.size() >= 44);
        for (const QString& name : names) {
            QFile f(program.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                const QString& a = lines[i];
                const QString& b = lines[i + 1];
                const bool prose = !a.isEmpty() && !b.isEmpty() && !a[0].isSpace() && !b[0].isSpace();
                QVERIFY2(!(prose && b[0].isLower()),
                         qPrintable(QString("%1:%2: \"%3\" goes on in the next line")
                                        .arg(name).arg(i + 1).arg(a.right(30))));
            }
        }
    }
};

// The texts tell what the program does today: none of these phrases, each of which once
// described a behaviour the program no longer has, appears in any of them.
class HelpTextClaimsTest : public QObject {
    Q_OBJECT
private slots:
    void noStaleClaims_data()
    {
        QTest::addColumn<QString>("phrase");
        const char* const phrases[] = {
            // Decimals are no longer read as repeating their last four digits.
            "1250/9999", "472/3333", "last four digits", "five characters or more",
            // A failure empties the results and marks the box; it leaves nothing as it was.
            "as it was", "as they were", "as it is", "as they are", "stays on screen", "nothing new",
            "changes nothing.", "nothing is filled in",
            // Binary tells a text that is not a number from one that is too big.
            "text that is not a number shows",
            // Results follow the entries while an option is chosen.
            "until you click", "only when you click", "click the speed again", "click the project again",
            "click an operation again",
            // Calculations reads grouping and currency in every box of money.
            "stops the reading there", "1,000 is read as 1.",
            // Calculations says what happens to a mistake without a beep for every one.
            "beeps and shows",
        };
        for (const char* phrase : phrases)
            QTest::newRow(phrase) << QString::fromLatin1(phrase);
    }
    void noStaleClaims()
    {
        QFETCH(QString, phrase);
        const QDir program(QCoreApplication::applicationDirPath());
        const QStringList names = program.entryList({"*.ajs", "*.srt"}, QDir::Files);
        QVERIFY(names.size() >= 44);
        for (const QString& name : names) {
            QFile f(program.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromLatin1(f.readAll()).replace("\r\n", " ");
            QVERIFY2(!text.contains(phrase, Qt::CaseInsensitive), qPrintable(name));
        }
    }
};

class KnowledgeBaseLookTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // A text longer than the box: its scroll bar is dark like the box, with a handle and arrows
    // that stand out from the groove.
    void darkScrollBar()
    {
        Program p;
        p.main()->findChild<QAction*>(MainMenu::knowledgeBase)->trigger();
        settle();
        QWidget* kb = p.find(KnowledgeBase::form);
        QVERIFY(kb);
        auto* box = get<QPlainTextEdit>(kb, KnowledgeBase::topic);
        box->setPlainText(QString("A line of the text.\n").repeated(200));
        settle();
        QScrollBar* bar = box->verticalScrollBar();
        QVERIFY(bar->isVisible());
        const QImage image = bar->grab().toImage();
        double lightest = 0, sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const double l = luminance(image.pixelColor(x, y));
                lightest = qMax(lightest, l);
                sum += l;
                ++n;
            }
        const double mean = sum / n;
        // Mostly dark (the box's grey has a luminance of 0.05; a light bar is above 0.6) ...
        QVERIFY2(mean < 0.15, qPrintable(QString::number(mean)));
        // ... with something on it clearly lighter than that.
        QVERIFY2(lightest > 3 * mean, qPrintable(QString("%1 %2").arg(lightest).arg(mean)));
    }
};

class HelpKeyboardTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    // Tab goes through the topics in their order, then Close.
    void tabOrder()
    {
        Program p;
        shell::HelpWindow* h = openHelp(p);
        QVERIFY(h);
        QWidget* first = get<QLabel>(h, Help::features);
        first->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), first);
        QStringList visited{first->objectName()};
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(
            visited,
            QStringList({Help::features, Help::usingNumbrella, Help::tabbedDialogs, Help::sideBar, Help::calculations,
                         Help::optionButtons, Help::knowledgeBase, Help::support, Help::close}));
    }

    void keysPress_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void keysPress()
    {
        QFETCH(int, key);
        Program p;
        shell::HelpWindow* h = openHelp(p);
        QVERIFY(h);
        auto* page = get<QPlainTextEdit>(h, Help::page);
        auto* features = get<QLabel>(h, Help::featuresPage);
        QLabel* using_ = get<QLabel>(h, Help::usingNumbrella);
        using_->setFocus(Qt::TabFocusReason);
        QTest::keyClick(using_, Qt::Key(key));
        settle();
        QVERIFY(page->isVisible() && !features->isVisible());
        QCOMPARE(page->toPlainText(), shell::readHelpText("\\using.srt").replace("\r\n", "\n"));
        QLabel* featuresTopic = get<QLabel>(h, Help::features);
        featuresTopic->setFocus(Qt::TabFocusReason);
        QTest::keyClick(featuresTopic, Qt::Key(key));
        settle();
        QVERIFY(features->isVisible() && !page->isVisible());
        QLabel* close = get<QLabel>(h, Help::close);
        close->setFocus(Qt::TabFocusReason);
        QTest::keyClick(close, Qt::Key(key));
        settle();
        QVERIFY(!helpWindow());
    }

    // A screen reader sees each topic and Close as a button named by its caption, and can
    // press it.
    void screenReader()
    {
        Program p;
        shell::HelpWindow* h = openHelp(p);
        QVERIFY(h);
        const struct {
            const char* name;
            const char* caption;
        } controls[] = {{Help::features, "Features"},
                        {Help::usingNumbrella, "Using Numbrella"},
                        {Help::tabbedDialogs, "Tabbed Dialogs"},
                        {Help::sideBar, "Side Bar"},
                        {Help::calculations, "Calculations"},
                        {Help::optionButtons, "Option Buttons"},
                        {Help::knowledgeBase, "KnowledgeBase"},
                        {Help::support, "Support"},
                        {Help::close, "Close"}};
        for (const auto& c : controls) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(get<QLabel>(h, c.name));
            QVERIFY2(a, c.name);
            QVERIFY2(a->role() == QAccessible::Button || a->role() == QAccessible::Link, c.name);
            QCOMPARE(a->text(QAccessible::Name), QString(c.caption));
            QVERIFY2(a->state().focusable, c.name);
            QAccessibleActionInterface* act = a->actionInterface();
            QVERIFY2(act && act->actionNames().contains(QAccessibleActionInterface::pressAction()),
                     c.name);
        }
        // Pressing "Side Bar" the way a screen reader does shows its topic.
        QAccessible::queryAccessibleInterface(get<QLabel>(h, Help::sideBar))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        settle();
        QCOMPARE(get<QPlainTextEdit>(h, Help::page)->toPlainText(),
                 shell::readHelpText("\\sideBar.srt").replace("\r\n", "\n"));
    }
};

NUMBRELLA_TEST(HelpTextFlowTest)
NUMBRELLA_TEST(HelpTextClaimsTest)
NUMBRELLA_TEST(KnowledgeBaseLookTest)
NUMBRELLA_TEST(HelpKeyboardTest)
#include "help_windows_test.moc"
