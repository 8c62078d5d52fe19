// The program in another language: every text of the shell's windows, the menus, the side bars,
// the window captions and the common buttons goes through the installed translation, while the
// objectNames stay; a calculation in the history keeps the captions it was shown with.
#include "common/ui.h"
#include "core/failure.h"
#include "core/history_store.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/history.h"
#include "shell/history_window.h"
#include "support/harness.h"
#include "shell/forms.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTranslator>

#include <memory>

using namespace testsupport;

namespace {

// Shows every text of the program's own as «text», so that a text shown without going through
// the translation stands out. Qt's own texts pass unchanged.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (!source || !*source || (context && context[0] == 'Q'))
            return {};
        return marked(QString::fromUtf8(source));
    }
    static QString marked(const QString& text) { return u'«' + text + u'»'; }
};

QString marked(const char* text)
{
    return MarkingTranslator::marked(QString::fromUtf8(text));
}

// The translation for the length of a scope.
class Translated {
public:
    Translated() { QCoreApplication::installTranslator(&translator_); }
    ~Translated() { QCoreApplication::removeTranslator(&translator_); }
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;

private:
    MarkingTranslator translator_;
};

// The labels and buttons of a window whose text was not translated, but for the texts that
// are no words of the program (a name, a number, a file's text).
QStringList untranslated(QWidget* w, const QStringList& exempt = {})
{
    QStringList out;
    const auto check = [&](QWidget* c, const QString& text) {
        if (!text.isEmpty() && !text.startsWith(u'«') && !exempt.contains(c->objectName()))
            out << c->objectName() + QStringLiteral(": ") + text;
    };
    for (QLabel* l : w->findChildren<QLabel*>()) {
        check(l, l->text());
        check(l, l->toolTip());
    }
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        check(b, b->text());
    return out;
}

// The history afresh, as at a program's start with no history file: another test may have
// left one, or a store that keeps its history in memory only.
void startHistoryAfresh()
{
    delete &shell::history();
    const QFileInfo file(shell::historyPath());
    QDir dir = file.absoluteDir();
    for (const QString& name : dir.entryList({file.fileName() + QLatin1Char('*')},
                                             QDir::AllEntries | QDir::System | QDir::Hidden)) {
        const QString path = dir.filePath(name);
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
}

} // namespace

class TranslationTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        clearSettings();
        startHistoryAfresh();
    }

    // The menus: the catalogue's captions, the File, Window and Help commands, and the main
    // window's caption, each under its objectName.
    void menus()
    {
        Translated german;
        Program p;
        p.main()->setKnowledgeMode(false); // the menus are filled
        QVERIFY(p.main()->windowTitle().startsWith(u'«'));
        for (const shell::TopMenu& t : shell::topMenus()) {
            auto* a = p.main()->menuBar()->findChild<QAction*>(QLatin1String(t.name));
            QVERIFY2(a, t.name);
            QCOMPARE(a->text(), *t.caption ? marked(t.caption) : QString());
        }
        for (const shell::Form& f : shell::forms()) {
            if (!f.menu.menu)
                continue;
            auto* a = p.main()->findChild<QAction*>(QLatin1String(f.menu.name));
            QVERIFY2(a, f.menu.name);
            QCOMPARE(a->text(), marked(f.menu.caption));
        }
        for (const char* name : {MainMenu::history, MainMenu::keepHistory, MainMenu::showTips,
                                 MainMenu::fileExit, MainMenu::cascade, MainMenu::closeAll,
                                 MainMenu::helpContents, MainMenu::about, MainMenu::terms}) {
            auto* a = p.main()->findChild<QAction*>(QLatin1String(name));
            QVERIFY2(a, name);
            QVERIFY2(a->text().startsWith(u'«'), qPrintable(a->text()));
        }
    }

    // The shell's windows show no text of their own untranslated; a calculator's caption and
    // its common buttons are translated.
    void windows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("exempt"); // controls showing no words of the program
        QTest::newRow("ButtonBar") << QString(ButtonBar::form) << QStringList();
        for (const shell::Category& c : shell::categories())
            QTest::newRow(c.bar) << QString::fromLatin1(c.bar) << QStringList();
        QTest::newRow("Knowledge Base") << QStringLiteral("Khome") << QStringList{"Label5"};
        QTest::newRow("Tip of the Day") << QString(TipOfTheDay::form) << QStringList{TipOfTheDay::tip};
        QTest::newRow("About") << QString(About::form)
                               << QStringList{About::product, About::version, "lblWeb"};
        QTest::newRow("History") << QStringLiteral("frmHistory") << QStringList();
        QTest::newRow("Debt Indicator") << QStringLiteral("danger") << QStringList();
    }
    void windows()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, exempt);
        Translated german;
        Program p;
        QWidget* w = p.open(form);
        QVERIFY(w);
        QCOMPARE(w->objectName(), form);
        QCOMPARE(w->windowTitle(), shell::catalogueText(shell::formNamed(form)->caption));
        QVERIFY(w->windowTitle().startsWith(u'«'));
        if (shell::isCalculator(*shell::formNamed(form))) {
            // The family's own texts are not this test's: only the common buttons.
            QCOMPARE(get<QPushButton>(w, "Command1")->text(), marked(" Find"));
            QCOMPARE(get<QPushButton>(w, "Command3")->text(), marked(" Clear"));
            QCOMPARE(get<QPushButton>(w, "Command2")->text(), marked(" Close"));
            return;
        }
        const QStringList missed = untranslated(w, exempt);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(" | ")));
    }

    void helpWindow()
    {
        Translated german;
        Program p;
        shell::HelpWindow* help = p.main()->showHelp();
        QVERIFY(help->windowTitle().startsWith(u'«'));
        const QStringList missed = untranslated(help);
        QVERIFY2(missed.isEmpty(), qPrintable(missed.join(" | ")));
    }

    // A fault is marked with a reason in the user's language.
    void faultReasons()
    {
        Translated german;
        QCOMPARE(ui::faultReason(calc::TypeMismatch), marked("not a number"));
        QCOMPARE(ui::faultReason(calc::DivisionByZero), marked("cannot divide by zero"));
    }

    // A caption longer than its control's room is set smaller (then narrower), never below
    // 7 pt, until it shows whole; one that fits keeps the control's font.
    void longCaptions_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("widthTwips");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("button fits") << "button" << " Find" << 1095 << false;
        QTest::newRow("button a little long") << "button" << " Schließen" << 1095 << true;
        QTest::newRow("button long") << "button" << " Berechnen" << 960 << true;
        QTest::newRow("option fits") << "option" << "Monthly" << 1500 << false;
        QTest::newRow("option long") << "option" << "Jährlich gezahlt" << 1200 << true;
        QTest::newRow("check long") << "check" << "Tipps beim Start anzeigen" << 2000 << true;
    }
    void longCaptions()
    {
        QFETCH(QString, kind);
        QFETCH(QString, caption);
        QFETCH(int, widthTwips);
        QFETCH(bool, shrinks);
        QWidget window;
        const QRect r = ui::rect(150, 150, widthTwips, 375);
        QAbstractButton* b = kind == QLatin1String("button") ? ui::button(&window, "Command1", caption, r, ui::Icon::Find)
            : kind == QLatin1String("option")                ? static_cast<QAbstractButton*>(ui::option(&window, "Option1", caption, r))
                                                              : ui::check(&window, "Check1", caption, r);
        const QFont own = ui::font(QStringLiteral("MS Sans Serif"), 8.25, kind == QLatin1String("button"));
        QCOMPARE(b->font() != own, shrinks);
        QVERIFY(b->font().pointSizeF() >= 7.0);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->geometry(), r);
        // The caption's letters (and a button's picture) inside the room the style gives them.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const auto room = kind == QLatin1String("button") ? QStyle::SE_PushButtonContents
            : kind == QLatin1String("option")             ? QStyle::SE_RadioButtonContents
                                                          : QStyle::SE_CheckBoxContents;
        const int need = b->fontMetrics().horizontalAdvance(caption)
            + (kind == QLatin1String("button") ? b->iconSize().width() + 4 : 0);
        QVERIFY2(need <= b->style()->subElementRect(room, &opt, b).width() + 1, qPrintable(b->font().toString()));
    }

    // An entry keeps the captions it was shown with: one made before the language changed
    // shows as it was, and still reopens; the next one is in the new language.
    void recordKeepsItsCaptions()
    {
        Program p;
        QWidget* w = p.openActive(QStringLiteral("PercX"));
        type(get<QLineEdit>(w, "Text1"), QStringLiteral("12"));
        type(get<QLineEdit>(w, "Text2"), QStringLiteral("48"));
        click(get<QPushButton>(w, "Command2"));
        p.main()->closeAll();
        settle();
        QCOMPARE(shell::history().entries().size(), qsizetype(1));
        const calc::Record english = shell::history().entries().first();
        QCOMPARE(english.caption, QStringLiteral("Percentages"));

        Translated german;
        w = p.openActive(QStringLiteral("PercX"));
        type(get<QLineEdit>(w, "Text1"), QStringLiteral("12"));
        type(get<QLineEdit>(w, "Text2"), QStringLiteral("50"));
        click(get<QPushButton>(w, "Command2"));
        p.main()->closeAll();
        settle();
        QCOMPARE(shell::history().entries().size(), qsizetype(2));
        QCOMPARE(shell::history().entries().last().caption, marked("Percentages"));

        QWidget* h = p.choose(MainMenu::history);
        QVERIFY(h);
        auto* list = get<QTableView>(h, "lstHistory");
        QCOMPARE(list->model()->headerData(shell::HistoryModel::Calculator, Qt::Horizontal).toString(),
                 marked("Calculator"));
        // Newest first: the German entry, then the English one as it was shown.
        QCOMPARE(list->model()->index(0, shell::HistoryModel::Calculator).data().toString(),
                 marked("Percentages"));
        QCOMPARE(list->model()->index(1, shell::HistoryModel::Calculator).data().toString(),
                 QStringLiteral("Percentages"));
        QCOMPARE(list->model()->index(1, shell::HistoryModel::Inputs).data().toString(),
                 shell::HistoryModel::fieldsLine(english.inputs));
        QCOMPARE(text(get<QLabel>(h, "lblCount")), marked("%Ln entries").replace("%Ln", "2"));

        list->setCurrentIndex(list->model()->index(1, 0));
        settle();
        QVERIFY(get<QPushButton>(h, "cmdReopen")->isEnabled());
        click(get<QPushButton>(h, "cmdReopen"));
        QWidget* again = p.find(QStringLiteral("PercX"));
        QVERIFY(again);
        QCOMPARE(text(get<QLabel>(h, "lblNotice")), QString());
        QCOMPARE(get<QLineEdit>(again, "Text2")->text(), QStringLiteral("48"));
    }
};

NUMBRELLA_TEST(TranslationTest)
#include "translation_test.moc"
