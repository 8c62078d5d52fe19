// The License program's two windows, driven as a user would: their look, the texts they show,
// and how each way of answering ends the program without writing anything.
#include "core/translations.h"
#include "terms/pictures.h"
#include "terms/terms_window.h"
#include "terms/uninstall_notice_window.h"
#include "terms/window.h"
#include "forms.h"

#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTimer>
#include "support/marked_texts.h"
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file and folder under the user's home and settings folders, with size and time.
using Snapshot = QMap<QString, QString>;

// The two roots that snapshot walks. When one lies inside the other, its entries are reached twice
// but inserted under the same path key, so each file is held once.
QStringList watchedFolders()
{
    return {QDir::homePath(),
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)};
}

// Declared ahead so that snapshot, defined first, can call it.
bool privateHome();

// Empty unless the home folder is a private one: the user's own home is left alone.
Snapshot snapshot()
{
    Snapshot s;
    // Without a private home the snapshot is empty, so two snapshots then compare equal and the
    // user's real home is never walked or judged.
    if (!privateHome())
        return s;
    for (const QString& root : watchedFolders()) {
        // Hidden and System take in dot-files and special entries such as sockets and FIFOs.
        // NoDotAndDotDot keeps the walk from re-entering the folder itself or its parent.
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo fi = it.fileInfo();
            // The value is the size, a space and the modification time with milliseconds, e.g. "12
            // " and then the time for a 12-byte file. A rewrite that keeps the size still changes
            // the value when the time moves.
            s.insert(fi.filePath(), QString::number(fi.size()) + u' '
                                        + fi.lastModified().toString(Qt::ISODateWithMs));
        }
    }
    return s;
}

// The home folder is a private one (as CTest gives), not the user's own.
bool privateHome()
{
    // getpwuid reads the home from the password database, while QDir::homePath follows HOME, so
    // the two differ only when the run points HOME elsewhere. canonicalPath resolves links before
    // comparing. A missing entry counts as not private.
    const passwd* pw = getpwuid(getuid());
    return pw && QDir(QString::fromLocal8Bit(pw->pw_dir)).canonicalPath()
        != QDir(QDir::homePath()).canonicalPath();
}

void flushDeletes()
{
    // Running deferred deletes can post more of them, so a few rounds give deletions posted during
    // a round their turn.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// The program's windows that exist, shown or not.
QList<QWidget*> forms()
{
    QList<QWidget*> r;
    // topLevelWidgets includes hidden windows, so a window that is closed but not yet deleted
    // still counts. denyLeavesOnlyTheNotice relies on this to tell gone from hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(Terms::form) || w->objectName() == QLatin1String(UninstallNotice::form))
            r << w;
    return r;
}

QStringList visibleWindows()
{
    QStringList r;
    // Every visible top-level window is listed, not only the program's forms, so a stray extra
    // window fails the comparisons that use this list.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            r << w->objectName();
    return r;
}

// Returns the first visible form with this name, or null when none is shown. endings stops its
// steps on null.
QWidget* form(const QString& name)
{
    for (QWidget* w : forms())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

void click(QWidget* f, const char* button)
{
    auto* b = f->findChild<QPushButton*>(QLatin1String(button));
    // A failed QVERIFY here returns from click only. The calling test records the failure and
    // carries on with its next line.
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

QPoint screenCentre(QWidget* w)
{
    // The available geometry leaves out task bars and docks, so centring is measured against the
    // usable area.
    return w->screen()->availableGeometry().center();
}

// A translator that marks every text it is asked for, installed for its lifetime.
using MarkingTranslator = testsupport::MarkedTexts;

bool marked(const QString& s)
{
    return testsupport::MarkedTexts::isMarked(s);
}

} // namespace

// The snapshot taken in initTestCase is compared again in cleanupTestCase, so every test must
// leave the home and settings folders as it found them. appearance removes what it writes for this
// reason.
class TermsTest : public QObject {
    Q_OBJECT
    Snapshot atStart_;

private slots:
    void initTestCase()
    {
        atStart_ = snapshot();
    }

    void cleanup()
    {
        // Deletes every window a test made, shown or not, and runs their deferred deletes, so the
        // next test's visibleWindows and forms start empty. Tests that create windows with new
        // rely on this.
        qDeleteAll(forms());
        flushDeletes();
    }

    void startShowsTheTerms()
    {
        terms::start();
        // terms::start must show exactly the terms window and nothing else.
        QCOMPARE(visibleWindows(), QStringList{QString(Terms::form)});
        QWidget* f = form(QString(Terms::form));
        QCOMPARE(f->windowTitle(), QStringLiteral("Orvandel Software Agreement"));
        QVERIFY(!f->findChild<QLabel*>(Terms::icon)->pixmap().isNull());

        // The ownership notice is composed at load: a word, the sign (169), a year, the maker.
        const QString notice = f->findChild<QLabel*>(Terms::copyright)->text();
        // The pattern requires a word, a space, the sign, a space, a year from 1900 to 2099, a
        // space, then the maker's name ending at a word boundary.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\w+ \u00A9 (19|20)\\d\\d Orvandel\\b"))
                     .match(notice).hasMatch(),
                 qPrintable(notice));

        const QString text = f->findChild<QLabel*>(Terms::text)->text();
        // Each fragment must appear in the agreement text. A failure message names the missing
        // fragment.
        for (const char* clause : {"single computer", "another party", "30 days", "\"as is\"",
                                   "whole risk", "consequential damages", "fully liable"})
            QVERIFY2(text.contains(QLatin1String(clause)), clause);
    }

    void exactTexts_data()
    {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("welcome") << Terms::form << Terms::welcome << "Welcome";
        QTest::newRow("heading") << Terms::form << Terms::heading << "Software License Agreement";
        QTest::newRow("agree") << Terms::form << Terms::agree << "Agree";
        QTest::newRow("deny") << Terms::form << Terms::deny << "Deny";
        QTest::newRow("uninstall 1") << UninstallNotice::form << UninstallNotice::first
            << "Since you do not agree to the terms, you are hereby required to uninstall and "
               "delete all files associated with this program.";
        QTest::newRow("uninstall 2") << UninstallNotice::form << UninstallNotice::second
            << "Go to your Control Panel, click the program name, and choose Uninstall.";
        QTest::newRow("ok") << UninstallNotice::form << UninstallNotice::ok << "OK";
    }
    void exactTexts()
    {
        QFETCH(QString, formName);
        QFETCH(QString, control);
        QFETCH(QString, text);
        QWidget* f = formName == QLatin1String(Terms::form) ? static_cast<QWidget*>(new terms::TermsWindow)
                                                        : new terms::UninstallNoticeWindow;
        f->show();
        QWidget* c = f->findChild<QWidget*>(control);
        QVERIFY(c);
        // Labels are compared by their text. Every other row names a button.
        if (auto* l = qobject_cast<QLabel*>(c))
            QCOMPARE(l->text(), text);
        else
            QCOMPARE(qobject_cast<QPushButton*>(c)->text(), text);
    }

    // Each text fits the box it is shown in: nothing is cut off at the bottom or the right.
    void textsFit_data()
    {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("control");
        for (const char* c : {Terms::welcome, Terms::heading, Terms::text, Terms::copyright, Terms::web})
            QTest::newRow(qPrintable(QLatin1String(Terms::form) + u' ' + QLatin1String(c))) << Terms::form << c;
        for (const char* c : {UninstallNotice::first, UninstallNotice::second})
            QTest::newRow(qPrintable(QLatin1String(UninstallNotice::form) + u' ' + QLatin1String(c))) << UninstallNotice::form << c;
    }
    void textsFit()
    {
        QFETCH(QString, formName);
        QFETCH(QString, control);
        QWidget* f = formName == QLatin1String(Terms::form) ? static_cast<QWidget*>(new terms::TermsWindow)
                                                        : new terms::UninstallNoticeWindow;
        f->show();
        auto* l = f->findChild<QLabel*>(control);
        // Fails as well when the label is missing or shows nothing.
        QVERIFY(l && !l->text().isEmpty());
        QVERIFY(f->rect().contains(l->geometry()));
        // A wrapped label needs the height its text takes at its current width; an unwrapped one
        // needs its one-line size hint. For example, a wrapped text of three 16 px lines needs 48
        // px and fails in a box 40 px tall.
        const int needed = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        QVERIFY2(needed <= l->height(), qPrintable(QStringLiteral("needs %1 px, has %2")
                                                       .arg(needed).arg(l->height())));
        // Width is checked only without wrapping, since a wrapped label breaks lines instead of
        // running past its right edge.
        if (!l->wordWrap())
            QVERIFY(l->sizeHint().width() <= l->width());
    }

    // In another language every text is the translator's but the web address, and the names stay.
    void everyTextTranslated()
    {
        // Drawn before the translator is installed, so the picture drawn later can be compared to
        // show that it changed.
        const QImage plainPicture = terms::uninstallPicture(292, 200).toImage();
        // The translator stays installed until the function returns. The windows are built after
        // it, so their texts pass through it.
        const MarkingTranslator marking;
        const QList<QWidget*> windows{new terms::TermsWindow, new terms::UninstallNoticeWindow};
        for (QWidget* f : windows) {
            QVERIFY2(marked(f->windowTitle()), qPrintable(f->windowTitle()));
            for (QWidget* c : f->findChildren<QWidget*>()) {
                // Object names must stay untranslated, since tests find controls by them.
                QVERIFY2(!c->objectName().contains(u'\u00AB'), qPrintable(c->objectName()));
                QString text;
                if (auto* l = qobject_cast<QLabel*>(c))
                    text = l->text();
                else if (auto* b = qobject_cast<QPushButton*>(c))
                    text = b->text();
                // The web address on the terms window is the only shown text exempt from
                // translation.
                const bool address = f->objectName() == QLatin1String(Terms::form)
                    && c->objectName() == QLatin1String(Terms::web);
                if (text.isEmpty() || address)
                    continue;
                QVERIFY2(marked(text), qPrintable(c->objectName() + u' ' + text));
            }
        }
        // The control panel drawn in the notice speaks the same language.
        QVERIFY(terms::uninstallPicture(292, 200).toImage() != plainPicture);
    }

    // Each button's caption fits the room its face leaves for it.
    void captionsFit()
    {
        const QList<QWidget*> windows{new terms::TermsWindow, new terms::UninstallNoticeWindow};
        for (QWidget* f : windows) {
            // Shown before measuring so that style and font are applied to the buttons.
            f->show();
            for (QPushButton* b : f->findChildren<QPushButton*>()) {
                QStyleOptionButton opt;
                opt.initFrom(b);
                opt.text = b->text();
                // SE_PushButtonContents is the button's face less its frame and margins: the width
                // left for the caption.
                const int room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b).width();
                const int need = b->fontMetrics().horizontalAdvance(b->text());
                QVERIFY2(need <= room, qPrintable(QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                                                      .arg(b->objectName(), b->text()).arg(need).arg(room)));
            }
        }
    }

    void windows_data()
    {
        QTest::addColumn<QString>("formName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("size"); // design size, 15 twips to the pixel
        QTest::newRow("terms") << Terms::form << "Orvandel Software Agreement" << QSize(507, 296);
        QTest::newRow("notice") << UninstallNotice::form << "Orvandel" << QSize(327, 405);
    }
    // Fixed tool windows out of the task bar, close button only, centred on the screen.
    void windows()
    {
        QFETCH(QString, formName);
        QFETCH(QString, caption);
        QFETCH(QSize, size);
        QWidget* f = formName == QLatin1String(Terms::form) ? static_cast<QWidget*>(new terms::TermsWindow)
                                                        : new terms::UninstallNoticeWindow;
        f->show();
        // Waits for the window to be exposed so its frame and position are settled before the
        // centre is measured.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QCOMPARE(f->windowTitle(), caption);
        QVERIFY(f->isWindow() && !f->parentWidget());
        QCOMPARE(f->windowType(), Qt::Tool);
        const Qt::WindowFlags flags = f->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes fix the window's size.
        QCOMPARE(f->minimumSize(), size);
        QCOMPARE(f->maximumSize(), size);
        const QPoint off = f->frameGeometry().center() - screenCentre(f);
        // Allows 2 px for rounding when odd sizes are halved. For example, an offset of (1,1) has
        // length 2 and passes.
        QVERIFY2(off.manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2 off centre")
                                                            .arg(off.x()).arg(off.y())));
    }

    void denyLeavesOnlyTheNotice()
    {
        terms::start();
        click(form(QString(Terms::form)), Terms::deny);
        // Runs the terms window's deferred deletion so forms no longer finds it.
        flushDeletes();
        QCOMPARE(visibleWindows(), QStringList{QString(UninstallNotice::form)});
        QCOMPARE(forms().size(), 1); // the terms window is gone, not hidden
        QWidget* notice = forms().first();
        QVERIFY(QTest::qWaitForWindowExposed(notice));
        QVERIFY((notice->frameGeometry().center() - screenCentre(notice)).manhattanLength() <= 2);
        const QPixmap picture = notice->findChild<QLabel*>(UninstallNotice::picture)->pixmap();
        // deviceIndependentSize divides by the pixmap's pixel ratio, so a high-density screen
        // still gives 292 by 200.
        QCOMPARE(picture.deviceIndependentSize().toSize(), QSize(292, 200));
    }

    // Every way of answering ends the program the same way: the event loop returns 0 when the
    // last window goes, and not before; nothing is written to the home or settings folders.
    void endings_data()
    {
        QTest::addColumn<QStringList>("steps"); // "Form/Button" clicks, or "Form/close"
        auto step = [](const char* form, const char* control) {
            return QLatin1String(form) + u'/' + QLatin1String(control);
        };
        const QString closeTerms = step(Terms::form, "close"), closeNotice = step(UninstallNotice::form, "close");
        QTest::newRow("agree") << QStringList{step(Terms::form, Terms::agree)};
        QTest::newRow("close the terms") << QStringList{closeTerms};
        QTest::newRow("deny, ok") << QStringList{step(Terms::form, Terms::deny),
                                                 step(UninstallNotice::form, UninstallNotice::ok)};
        QTest::newRow("deny, close the notice") << QStringList{step(Terms::form, Terms::deny), closeNotice};
    }
    void endings()
    {
        QFETCH(QStringList, steps);
        const Snapshot before = snapshot();
        // Counts each time the last window closes during the run.
        QSignalSpy ended(qApp, &QGuiApplication::lastWindowClosed);
        QList<int> endedAfter; // how often the program had ended after each step
        terms::start();
        // The steps run from a zero timer so they happen inside exec's event loop, where closing
        // the last window can end that loop.
        QTimer::singleShot(0, qApp, [&] {
            for (const QString& step : steps) {
                const QStringList s = step.split(u'/');
                QWidget* f = form(s[0]);
                // A missing form ends the steps early. endedAfter then has fewer entries than
                // expected and the comparison below fails.
                if (!f)
                    break;
                if (s[1] == QLatin1String("close"))
                    f->close();
                else
                    click(f, qPrintable(s[1]));
                // Lets close and delete events take effect before the count is read.
                QCoreApplication::processEvents();
                endedAfter << int(ended.count());
            }
        });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        // After 5 s the loop is ended with 99, so a program that never ends fails the status check
        // instead of hanging.
        connect(&watchdog, &QTimer::timeout, qApp, [] { QCoreApplication::exit(99); });
        watchdog.start(5000);
        const int status = QApplication::exec();
        watchdog.stop();
        flushDeletes();

        QList<int> expected(steps.size(), 0);
        // Only the last step may end the program. For "deny, ok" the expected list is {0, 1]: the
        // notice is still open after deny, and the program ends only after OK.
        expected.last() = 1;
        QCOMPARE(endedAfter, expected);
        QCOMPARE(status, 0);
        QVERIFY(forms().isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // The calculator program's "Appearance" choice in its settings file gives the windows their
    // palette and their coloured texts; a FIFO in the file's place is not waited on.
    void appearance_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << QByteArray("Dark") << false << true;
        QTest::newRow("light") << QByteArray("Light") << false << false;
        QTest::newRow("follow a light desktop") << QByteArray("Follow") << false << false;
        QTest::newRow("a FIFO for a file") << QByteArray() << true << false;
    }
    void appearance()
    {
        QFETCH(QByteArray, stored);
        QFETCH(bool, fifo);
        QFETCH(bool, dark);
        // Skipped when the home is the user's own, because this test writes a settings file.
        if (!privateHome())
            QSKIP("the home folder is the user's own: run through ctest");
        const QString folder =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Numbrella");
        const QString path = folder + QStringLiteral("/Numbrella.conf");
        QVERIFY(QDir().mkpath(folder));
        const QPalette before = QApplication::palette();
        // The guard restores the palette and removes the file and folder on every exit, including
        // a failed check. This keeps later tests and the final snapshot comparison unaffected.
        const auto restore = qScopeGuard([&] {
            QApplication::setPalette(before);
            QFile::remove(path);
            QDir().rmdir(folder);
        });
        if (fifo) {
            // Opening a FIFO for reading waits for a writer, so the one-second limit below catches
            // any such wait.
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Writes, for example, "Appearance=Dark" under a [File] group.
            f.write("[File]\nAppearance=" + stored + "\n");
        }
        QElapsedTimer clock;
        clock.start();
        terms::applyAppearance();
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(terms::darkLook(), dark);
        // A window colour with lightness under 128 counts as dark.
        QCOMPARE(QApplication::palette().color(QPalette::Window).lightness() < 128, dark);
        terms::TermsWindow w;
        auto* welcome = w.findChild<QLabel*>(QLatin1String(Terms::welcome));
        QVERIFY(welcome);
        // In the dark look the welcome text must be light, and in the light look dark.
        QCOMPARE(welcome->palette().color(QPalette::WindowText).lightness() >= 128, dark);
    }

    void cleanupTestCase()
    {
        if (!privateHome())
            QSKIP("the home folder is the user's own: run through ctest to check it stays untouched");
        // Any file created, changed or removed under the watched folders during the whole run
        // fails here.
        QCOMPARE(snapshot(), atStart_);
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Fusion gives fixed widget metrics, so the size and fit checks do not depend on the desktop's
    // style.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The user's language, as the program loads it: English unless the run asks for another.
    const QString language = calc::loadUserTranslations();
    // Takes the first entry and drops the region: "de_DE:fr" becomes "de".
    const QString asked = qEnvironmentVariable("LANGUAGE").section(u':', 0, 0).section(u'_', 0, 0);
    // Ends the run with 1 when a language other than English is asked for but not loaded, so the
    // checks do not quietly run in English.
    if (!asked.isEmpty() && asked != QLatin1String("en") && language != asked) {
        qWarning("no catalogue for the language asked: %s", qPrintable(asked));
        return 1;
    }
    TermsTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "terms_test.moc"
