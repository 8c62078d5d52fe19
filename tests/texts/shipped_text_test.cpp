// The shipped texts (help texts, the welcome text, the tips) as a damaged or tampered install
// would have them: each case starts the program with the file in place and opens the text.
#include "core/shipped_text.h"
#include "shell/help_text.h"
#include "shell/help_window.h"
#include "shell/knowledge_base_window.h"
#include "shell/tip_of_the_day_window.h"
#include "support/harness.h"
#include "shell/forms.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// Opening a text must stay well within this, start-up of the program included for the tips. The
// benchmark holds the opening of a topic to 100 ms; this limit leaves room for a sanitizer build
// on a busy machine, and is still missed by far by a layout that grows with the square of a line.
constexpr qint64 limitMs = 2000;
// The tips are read during start-up: that limit holds for the whole start of the program.
constexpr qint64 startLimitMs = 2 * limitMs;

// A folder holding copies of the shipped texts, which the program reads instead of its own
// folder for the life of the object.
class TextFolder {
public:
    TextFolder()
    {
        const QDir program(QCoreApplication::applicationDirPath());
        const QStringList names =
            program.entryList({"*.ajs", "*.srt", "TIPOFDAY.TXT"}, QDir::Files);
        for (const QString& n : names)
            QFile::copy(program.filePath(n), dir_.filePath(n));
        shell::setTextFolders({dir_.path()});
    }
    ~TextFolder() { shell::setTextFolders({}); }
    TextFolder(const TextFolder&) = delete;
    TextFolder& operator=(const TextFolder&) = delete;

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Should a FIFO ever be opened for reading again, the open waits for a writer: this one comes
// after a few seconds and goes at once, so that the test fails on its time instead of hanging.
class FifoWatch {
public:
    explicit FifoWatch(const QString& fifo) : path_(QFile::encodeName(fifo))
    {
        thread_ = std::thread([this] {
            for (int i = 0; i < 50 && !done_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            while (!done_) {
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~FifoWatch()
    {
        done_ = true;
        thread_.join();
    }
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;

private:
    QByteArray path_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

enum class Hostile { Fifo, ZeroDevice, Directory, Unreadable, LongLine, ManyLines, Markup, Bytes };

// The bytes a hostile file of that kind holds, for the kinds that hold some.
QByteArray hostileBytes(Hostile kind)
{
    switch (kind) {
    case Hostile::LongLine:
        return QByteArray(calc::readLimit, 'x');
    case Hostile::ManyLines:
        return QByteArray("abc\r\n").repeated(200000);
    case Hostile::Markup:
        return "<b>bold</b> <font size=7 color=red>big</font>\r\n";
    case Hostile::Bytes:
        return QByteArray("\xff\xfe\x00\x80\x9f\xc3( caf\xe9\r\n", 14);
    case Hostile::Unreadable:
        return "A tip that cannot be read\r\n";
    default:
        return {};
    }
}

// Puts the hostile file in place of `path`; false (with the reason) when it cannot be made.
bool makeHostile(const QString& path, Hostile kind, QString* why)
{
    QFile::remove(path);
    switch (kind) {
    case Hostile::Fifo:
        if (::mkfifo(QFile::encodeName(path).constData(), 0644) == 0)
            return true;
        *why = "mkfifo failed";
        return false;
    case Hostile::ZeroDevice:
        return QFile::link("/dev/zero", path);
    case Hostile::Directory:
        return QDir().mkdir(path);
    default:
        break;
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(hostileBytes(kind)) < 0)
        return false;
    f.close();
    if (kind == Hostile::Unreadable) {
        if (::geteuid() == 0) {
            *why = "root reads every file";
            return false;
        }
        return f.setPermissions({});
    }
    return true;
}

// What a text box shows of a file of that kind (LF line ends); no file is an empty text.
QString expectedText(Hostile kind)
{
    switch (kind) {
    case Hostile::LongLine:
    case Hostile::ManyLines:
    case Hostile::Markup:
        return QString::fromLatin1(hostileBytes(kind)).replace("\r\n", "\n");
    case Hostile::Bytes: // Windows-1252: 0x80 is the euro sign, 0x9F a capital Y with diaeresis
        return QString::fromLatin1(hostileBytes(kind))
            .replace(QChar(0x80), QChar(0x20AC))
            .replace(QChar(0x9F), QChar(0x0178))
            .replace("\r\n", "\n");
    default:
        return QString();
    }
}

bool isReadable(Hostile kind)
{
    return !expectedText(kind).isEmpty();
}

shell::HelpWindow* helpWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<shell::HelpWindow*>(w); h && h->isVisible())
            return h;
    return nullptr;
}

void knowledgeMode(Program& p)
{
    auto* k = p.main()->findChild<QAction*>(MainMenu::knowledgeBase);
    QVERIFY(k);
    k->trigger();
    settle();
}

} // namespace

class HostileTextTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void opens_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Hostile>("kind");
        const struct {
            const char* name;
            Hostile kind;
        } kinds[] = {
            {"FIFO", Hostile::Fifo},
            {"link to /dev/zero", Hostile::ZeroDevice},
            {"directory", Hostile::Directory},
            {"unreadable", Hostile::Unreadable},
            {"1 MiB single line", Hostile::LongLine},
            {"200,000 lines", Hostile::ManyLines},
            {"markup", Hostile::Markup},
            {"invalid bytes", Hostile::Bytes},
        };
        for (const char* file : {"using.srt", "AutoCosts.ajs", "welcome.ajs", "TIPOFDAY.TXT"})
            for (const auto& k : kinds)
                QTest::addRow("%s, %s", file, k.name) << QString(file) << k.kind;
    }
    void opens()
    {
        QFETCH(QString, file);
        QFETCH(Hostile, kind);
        TextFolder folder;
        QString why;
        if (!makeHostile(folder.path(file), kind, &why)) {
            if (!why.isEmpty() && kind == Hostile::Unreadable)
                QSKIP(qPrintable(why));
            QFAIL(qPrintable("cannot make the file: " + why));
        }
        std::optional<FifoWatch> watch;
        if (kind == Hostile::Fifo)
            watch.emplace(folder.path(file));

        QElapsedTimer clock;
        clock.start();
        Program p;
        if (file == "TIPOFDAY.TXT") {
            auto* tip = qobject_cast<shell::TipOfTheDayWindow*>(p.find(TipOfTheDay::form));
            QVERIFY(tip);
            auto* label = get<QLabel>(tip, TipOfTheDay::tip);
            label->grab();
            QVERIFY2(clock.elapsed() < startLimitMs, qPrintable(QString::number(clock.elapsed())));
            QCOMPARE(label->textFormat(), Qt::PlainText);
            if (!isReadable(kind)) {
                QCOMPARE(label->text(), shell::TipOfTheDayWindow::missingFileMessage());
                QVERIFY(tip->tips().isEmpty());
            } else if (kind == Hostile::ManyLines) {
                QCOMPARE(tip->tips().size(), 200000);
                QCOMPARE(label->text(), QString("abc"));
            } else {
                const QString line = expectedText(kind).section(u'\n', 0, 0);
                QCOMPARE(tip->tips().first(), line);
                QCOMPARE(label->text(), line.left(shell::TipOfTheDayWindow::longestShownTip));
            }
            return;
        }

        QPlainTextEdit* box = nullptr;
        clock.restart();
        if (file == "using.srt") {
            p.main()->findChild<QAction*>(MainMenu::helpContents)->trigger();
            settle();
            QVERIFY(helpWindow());
            click(get<QLabel>(helpWindow(), Help::usingNumbrella));
            box = get<QPlainTextEdit>(helpWindow(), Help::page);
        } else {
            knowledgeMode(p);
            if (file == "AutoCosts.ajs")
                click(sideBarLabel(p.open(SideBars::home), "Auto Costs"));
            box = get<QPlainTextEdit>(p.find(KnowledgeBase::form), KnowledgeBase::topic);
        }
        box->grab();
        QVERIFY2(clock.elapsed() < limitMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(box->isVisible());
        const QString shown = box->toPlainText();
        if (kind == Hostile::LongLine) {
            // Broken into lines before layout, but every character is there, in order.
            QCOMPARE(QString(shown).remove(u'\n'), expectedText(kind));
        } else {
            QCOMPARE(shown, expectedText(kind));
        }
    }
};

// Where the texts are found: beside the program, then ../share/numbrella, then the desktop's
// data folders; the first file of the name wins, even a damaged one.
class TextSearchTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        home_ = qgetenv("XDG_DATA_HOME");
        dirs_ = qgetenv("XDG_DATA_DIRS");
    }
    void cleanup()
    {
        qputenv("XDG_DATA_HOME", home_);
        qputenv("XDG_DATA_DIRS", dirs_);
    }

    void folders()
    {
        qputenv("XDG_DATA_HOME", "/data/home");
        qputenv("XDG_DATA_DIRS", "/data/one:/data/two");
        QCOMPARE(calc::shippedTextFolders("/opt/n/bin"),
                 QStringList({"/opt/n/bin", "/opt/n/share/numbrella", "/data/home/numbrella",
                              "/data/one/numbrella", "/data/two/numbrella"}));
        // The build tree finds them beside the program.
        shell::setTextFolders({});
        QCOMPARE(shell::programFile("\\welcome.ajs"),
                 QCoreApplication::applicationDirPath() + "/welcome.ajs");
    }

    void firstFound_data()
    {
        QTest::addColumn<QStringList>("present"); // where copies of the file lie
        QTest::addColumn<QString>("found");
        QTest::newRow("beside the program") << QStringList({"bin", "share/numbrella", "xdg/numbrella"})
                                            << "bin";
        QTest::newRow("relocated install") << QStringList({"share/numbrella", "xdg/numbrella"})
                                           << "share/numbrella";
        QTest::newRow("data folder") << QStringList({"xdg/numbrella"}) << "xdg/numbrella";
        QTest::newRow("nowhere") << QStringList() << "bin";
    }
    void firstFound()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, found);
        QTemporaryDir root;
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("xdg")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath("none")));
        QVERIFY(QDir(root.path()).mkdir("bin"));
        for (const QString& d : present) {
            QVERIFY(QDir(root.path()).mkpath(d));
            QFile f(root.filePath(d + "/TIPOFDAY.TXT"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(d.toLatin1() + "\r\n");
        }
        const QString path =
            calc::locateShippedText(calc::shippedTextFolders(root.filePath("bin")), "TIPOFDAY.TXT");
        QCOMPARE(QDir::cleanPath(path), QDir::cleanPath(root.filePath(found + "/TIPOFDAY.TXT")));
        // The tips window reads what is found.
        shell::TipOfTheDayWindow tip;
        QCOMPARE(tip.loadTips(path), !present.isEmpty());
        if (!present.isEmpty())
            QCOMPARE(tip.tips(), QStringList({found}));
    }

private:
    QByteArray home_;
    QByteArray dirs_;
};

// What the reader reads, and how a text is prepared for a text box.
class TextReadingTest : public QObject {
    Q_OBJECT
private slots:
    void readsAtMostTheLimit()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("big.ajs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(calc::readLimit, 'a') + QByteArray(100, 'b'));
        f.close();
        const std::optional<QString> text = calc::readShippedText(f.fileName());
        QVERIFY(text);
        QCOMPARE(text->size(), calc::readLimit);
        QVERIFY(!text->contains(u'b'));
        QCOMPARE(calc::readShippedText(f.fileName(), 3), QString("aaa"));
        QVERIFY(!calc::readShippedText(dir.filePath("none.ajs")));
        QVERIFY(!calc::readShippedText(QString()));
    }

    // The texts were written in Windows-1252: its punctuation in 0x80-0x9F is shown as such,
    // the five bytes it leaves undefined as the replacement character, never as controls;
    // Latin-1 letters and ASCII around them stay what they were.
    void decodesWindows1252()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath("Decf.ajs"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QByteArray bytes("A");
        for (int b = 0x80; b <= 0x9F; ++b)
            bytes.append(char(b));
        bytes.append("\xE9\xA0z\r\n");
        f.write(bytes);
        f.close();
        const QString expected = QString::fromUtf8(
            "A"
            "\u20AC\uFFFD\u201A\u0192\u201E\u2026\u2020\u2021\u02C6\u2030\u0160\u2039\u0152\uFFFD\u017D\uFFFD"
            "\uFFFD\u2018\u2019\u201C\u201D\u2022\u2013\u2014\u02DC\u2122\u0161\u203A\u0153\uFFFD\u017E\u0178"
            "\u00E9\u00A0z\r\n");
        const std::optional<QString> text = calc::readShippedText(f.fileName());
        QVERIFY(text);
        QCOMPARE(*text, expected);
        for (QChar c : *text)
            QVERIFY2(c.category() != QChar::Other_Control || c == u'\r' || c == u'\n',
                     qPrintable(QString::number(c.unicode(), 16)));
        // The limit still counts bytes: each one is one character.
        QCOMPARE(calc::readShippedText(f.fileName(), 3), expected.left(3));
    }

    // A socket is no text either (the table of hostile files has the other kinds).
    void socketIsNoText()
    {
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.filePath("TIPOFDAY.TXT"));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        const std::optional<QString> text = calc::readShippedText(QFile::decodeName(path));
        ::close(fd);
        QVERIFY(bound);
        QVERIFY(!text);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unchanged");
        QTest::addColumn<int>("mostParagraphs"); // at most this many lines after the change
        const QString blanks = QString("word ").repeated(2000);
        QTest::newRow("help text") << QString("Title\r\n\r\nA paragraph of words.\r\n") << true << 0;
        QTest::newRow("line of words") << blanks << false << 3;
        QTest::newRow("unbroken line") << QString(10000, u'x') << false << 3;
        QTest::newRow("many lines") << QString("abc\n").repeated(5000) << false << 10;
        QTest::newRow("pairs") << QString::fromUtf8("\xF0\x9F\x98\x80").repeated(3000) << false << 2;
    }
    void layout()
    {
        QFETCH(QString, text);
        QFETCH(bool, unchanged);
        QFETCH(int, mostParagraphs);
        const QString shown = calc::forLayout(text);
        if (unchanged) {
            QCOMPARE(shown, text);
            return;
        }
        const QStringList paragraphs = shown.split(u'\n');
        QVERIFY2(paragraphs.size() <= mostParagraphs, qPrintable(QString::number(paragraphs.size())));
        for (const QString& p : paragraphs) {
            for (const QString& line : p.split(QChar(QChar::LineSeparator)))
                QVERIFY(line.size() <= calc::longestLine);
            QVERIFY(p.isEmpty() || !p.back().isHighSurrogate());
        }
        // Where a line was broken at a blank, the blank ends the line before.
        if (text.contains(u' ')) {
            for (qsizetype i = 0; i + 1 < paragraphs.size(); ++i)
                QVERIFY(paragraphs[i].endsWith(u' '));
        }
        // The line separators read back as the line ends they stand for.
        QString back = QString(shown).replace(QChar(QChar::LineSeparator), u'\n');
        if (text.count(u'\n') == shown.count(u'\n') + shown.count(QChar(QChar::LineSeparator)))
            QCOMPARE(back, text);
        else
            QCOMPARE(back.remove(u'\n'), QString(text).remove(u'\n'));
    }
};

// The Tip of the Day without its file says how to make one, wholly inside its box.
class TipBoxTest : public QObject {
    Q_OBJECT
private slots:
    void init() { clearSettings(); }

    void missingFileMessageFits()
    {
        QTemporaryDir empty;
        shell::setTextFolders({empty.path()});
        Program p;
        shell::setTextFolders({});
        QWidget* tip = p.find(TipOfTheDay::form);
        QVERIFY(tip);
        auto* label = get<QLabel>(tip, TipOfTheDay::tip);
        QCOMPARE(label->text(), shell::TipOfTheDayWindow::missingFileMessage());
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                 qPrintable(QString("needs %1 px, has %2").arg(label->heightForWidth(label->width()))
                                .arg(label->height())));
        // The box lies inside the white frame.
        QVERIFY(label->parentWidget()->contentsRect().contains(label->geometry()));
    }
};

NUMBRELLA_TEST(HostileTextTest)
NUMBRELLA_TEST(TipBoxTest)
NUMBRELLA_TEST(TextSearchTest)
NUMBRELLA_TEST(TextReadingTest)
#include "shipped_text_test.moc"

using namespace calc;
