// Number to binary, the prime test and percentages, driven as a user does.
#include "core/number_text.h"
#include "numbers_support.h"
#include "support/harness.h"
#include "numbers/forms.h"
#include "support/testmain.h"

#include <QPushButton>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include <memory>

using namespace testsupport;
using numbertests::fault;
using numbertests::LocaleScope;

using numbertests::money;

namespace {

// Clicks a button; a message box it shows is read and closed. Returns the box's text and icon,
// or an empty text when no box came up.
struct Shown {
    // Filled only by the queued check in clickReadingBox; stays empty when no message box was the
    // active modal widget as that check ran.
    QString text;
    // Left at NoIcon when no box was found, so it only means something once the text shows a box
    // came up.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};
// The check is queued on a zero timer before the click, so if the click opens a modal box the
// timer fires inside that box's own event loop, and accepting the box ends the loop and lets click
// return. The lambda holds a reference to the local shown, so the timer has to fire before this
// function returns.
Shown clickReadingBox(QAbstractButton* b)
{
    Shown shown;
    QTimer::singleShot(0, [&shown] {
        // A modal widget that is not a QMessageBox casts to null and is left open and unread.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown.text = box->text();
            shown.icon = box->icon();
            // Accepting closes the box, which is what lets the blocked click return.
            box->accept();
        }
    });
    click(b);
    // Gives the queued check its turn when no box opened, so it runs while shown still exists.
    settle();
    return shown;
}
} // namespace

// One Program serves every row and every test function, and its windows stay open between them, so
// each test first puts the window into a known state (a known entry, or Clear) before its own
// input.
class ToolsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Program> p;

private slots:
    void initTestCase()
    {
        // Stored settings are cleared before the program is made, so it starts from none.
        clearSettings();
        p = std::make_unique<Program>();
    }
    // The program is destroyed once, after all tests have run, not between them.
    void cleanupTestCase() { p.reset(); }

    // Each row starts from the binary text of 5. A refused entry is marked and leaves no binary
    // text of an earlier entry beside it; only a number above 255 also brings the message.
    void binary_data()
    {
        // The fault for entries that are no whole byte but not over 255: negatives, fractions and
        // the empty box.
        const QString wholeByte = QStringLiteral("whole numbers 0 to 255 only");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("fault");
        QTest::newRow("0 despite the caption") << "0" << "00000000" << false << "";
        QTest::newRow("1") << "1" << "00000001" << false << "";
        QTest::newRow("100") << "100" << "01100100" << false << "";
        QTest::newRow("128") << "128" << "10000000" << false << "";
        QTest::newRow("255") << "255" << "11111111" << false << "";
        // Blanks around a number are read past, and the box keeps the entry with its blanks.
        QTest::newRow("blanks around") << " 7 " << "00000111" << false << "";
        QTest::newRow("-1") << "-1" << "" << false << wholeByte;
        QTest::newRow("-5") << "-5" << "" << false << wholeByte;
        QTest::newRow("2.5") << "2.5" << "" << false << wholeByte;
        // Only values above 255 bring the Number too big! box; 255.5 is expected as too big rather
        // than as a fraction, while 2.5 gets the whole-byte fault.
        QTest::newRow("256") << "256" << "" << true << "too big for this calculator";
        QTest::newRow("255.5") << "255.5" << "" << true << "too big for this calculator";
        QTest::newRow("empty") << "" << "" << false << wholeByte;
        // Text after a number is refused here, whereas the prime test reads 7abc as 7.
        QTest::newRow("abc") << "abc" << "" << false << "not a number";
        QTest::newRow("7abc") << "7abc" << "" << false << "not a number";
    }
    void binary()
    {
        QFETCH(QString, entry);
        QFETCH(QString, binary);
        QFETCH(bool, refused);
        QFETCH(QString, fault);
        // choose goes through the menu item, and the window it returns must be the binary form.
        QWidget* w = p->choose(Binary::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(Binary::form));
        auto* find = get<QPushButton>(w, Binary::find);
        auto* box = get<QLineEdit>(w, Binary::number);
        // A good answer for 5 comes first, so a row expecting an empty label shows that Find
        // cleared an old answer, not that the label was never written.
        type(box, "5");
        QCOMPARE(clickReadingBox(find).text, QString());
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString("00000101"));

        type(box, entry);
        const Shown shown = clickReadingBox(find);
        // Rows not marked refused expect no box at all; a box there makes the text non-empty and
        // fails the row.
        QCOMPARE(shown.text, refused ? QString("Number too big!") : QString());
        if (refused)
            QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), binary);
        // Find leaves the entry as typed, blanks included.
        QCOMPARE(text(box), entry);
        // Good rows expect an empty fault, so a good Find after a failed one also unmarks the box.
        QCOMPARE(numbertests::fault(box), fault);
    }

    // A refused entry clears the binary text of the entry before it, even when the entry was
    // put there by the program rather than typed; the next good entry unmarks the box.
    void binaryRefusalClearsAndMarks()
    {
        // open takes the form's name instead of a menu item; the program from the earlier tests is
        // reused.
        QWidget* w = p->open(Binary::form);
        auto* box = get<QLineEdit>(w, Binary::number);
        auto* find = get<QPushButton>(w, Binary::find);
        type(box, "9");
        clickReadingBox(find);
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString("00001001"));
        box->setText(QStringLiteral("300")); // a program write: no edit clears the result
        // Still the answer for 9 here, so the emptying that follows is Find's doing, not an
        // edit's.
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString("00001001"));
        QCOMPARE(clickReadingBox(find).text, QString("Number too big!"));
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString());
        QCOMPARE(fault(box), QString("too big for this calculator"));
        // The fault text is also put into the box's tooltip.
        QCOMPARE(box->toolTip(), QString("too big for this calculator"));
        type(box, "3");
        // Typing alone unmarks the box, before any Find.
        QCOMPARE(fault(box), QString());
        clickReadingBox(find);
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString("00000011"));
    }

    // Typing, unlike a program write, counts as an edit and empties the previous answer at once,
    // without Find.
    void binaryEditClearsTheResult()
    {
        QWidget* w = p->open(Binary::form);
        type(get<QLineEdit>(w, Binary::number), "9");
        clickReadingBox(get<QPushButton>(w, Binary::find));
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString("00001001"));
        type(get<QLineEdit>(w, Binary::number), "10");
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString());
    }

    // Grouped numbers and pasted money read as the locale writes them; what is no whole byte is
    // marked in either locale.
    void binaryReadsTheLocale_data()
    {
        const QString wholeByte = QStringLiteral("whole numbers 0 to 255 only");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("binary");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("fault");
        // money writes 200 as calc::formatCurrency does in that locale, so the entry is exactly
        // what a user would copy from a money result.
        QTest::newRow("en pasted $200.00") << "en_US" << money("en_US", 200) << "11001000" << false << "";
        QTest::newRow("en 1,000 is too big") << "en_US" << "1,000" << "" << true << "too big for this calculator";
        // In en_US a two-digit group after the comma is wrong grouping: it is read neither as 255
        // nor as 2.55.
        QTest::newRow("en 2,55 is not grouped") << "en_US" << "2,55" << "" << false
                                                << "grouped wrongly; write 1,234,567.89 or 1234567.89";
        QTest::newRow("en -5") << "en_US" << "-5" << "" << false << wholeByte;
        QTest::newRow("en abc") << "en_US" << "abc" << "" << false << "not a number";
        QTest::newRow("de pasted 200,00 EUR") << "de_DE" << money("de_DE", 200) << "11001000" << false << "";
        // In de_DE the comma is the decimal mark, so 128,0 is the whole number 128.
        QTest::newRow("de 128,0") << "de_DE" << "128,0" << "10000000" << false << "";
        // The dot groups thousands in de_DE, so 1.000 is 1000 and refused as over 255.
        QTest::newRow("de 1.000 is too big") << "de_DE" << "1.000" << "" << true << "too big for this calculator";
        QTest::newRow("de 2,5") << "de_DE" << "2,5" << "" << false << wholeByte;
        QTest::newRow("de -5") << "de_DE" << "-5" << "" << false << wholeByte;
        QTest::newRow("de abc") << "de_DE" << "abc" << "" << false << "not a number";
        QTest::newRow("de_CH pasted CHF 17.00") << "de_CH" << money("de_CH", 17) << "00010001" << false << "";
    }
    void binaryReadsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(QString, binary);
        QFETCH(bool, refused);
        QFETCH(QString, fault);
        // The locale holds for the whole function, so the window reads the entry under it.
        LocaleScope scope{locale};
        QWidget* w = p->open(Binary::form);
        auto* box = get<QLineEdit>(w, Binary::number);
        numbertests::typeOrPaste(box, entry);
        const Shown shown = clickReadingBox(get<QPushButton>(w, Binary::find));
        QCOMPARE(shown.text, refused ? QString("Number too big!") : QString());
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), binary);
        QCOMPARE(numbertests::fault(box), fault);
    }

    void binaryClear()
    {
        QWidget* w = p->open(Binary::form);
        type(get<QLineEdit>(w, Binary::number), "9");
        clickReadingBox(get<QPushButton>(w, Binary::find));
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString("00001001"));
        click(get<QPushButton>(w, Binary::clear));
        QCOMPARE(text(get<QLineEdit>(w, Binary::number)), QString());
        QCOMPARE(text(get<QLabel>(w, Binary::binary)), QString());
    }

    void prime_data()
    {
        // When not empty, before is found first and leaves the verdict prime, so the below-2 and
        // out-of-range rows, which set it to 7, show that their own Find replaced or cleared that
        // verdict.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("fault");
        for (const char* n : {"2", "3", "5", "7", "97", "32749", "40009", "65537", "2147483647",
                              "2305843009213693951", "9223372036854775783"})
            QTest::newRow(n) << "" << n << "prime" << "";
        // 9223372036854775807 is the largest signed 64-bit value and is expected not prime;
        // 9223372036854775807.5 rounds half to even to one past it and is refused as too big.
        for (const char* n : {"4", "9", "91", "32767", "40000", "561", "3825123056546413051",
                              "9223371994482243049", "9223372036854775807"})
            QTest::newRow(n) << "" << n << "not prime" << "";
        // Fractions round to the nearest whole, halves to the even one: 2.5 to 2, 3.5 to 4,
        // 32767.5 to 32768, 40008.5 to 40008, while 40008.51, just above the half, goes up to
        // 40009.
        QTest::newRow("2.5 rounds to 2") << "" << "2.5" << "prime" << "";
        QTest::newRow("3.5 rounds to 4") << "" << "3.5" << "not prime" << "";
        QTest::newRow("32767.5 rounds to 32768") << "" << "32767.5" << "not prime" << "";
        QTest::newRow("40008.5 rounds to 40008") << "" << "40008.5" << "not prime" << "";
        QTest::newRow("40008.51 rounds to 40009") << "" << "40008.51" << "prime" << "";
        // Unlike the binary window, trailing letters are dropped and the leading number is read.
        QTest::newRow("7abc reads 7") << "" << "7abc" << "prime" << "";
        // 4.0009E4 is 40009.
        QTest::newRow("exponent form 4.0009E4") << "" << "4.0009E4" << "prime" << "";
        // The 19 digits are read exactly, not through a double (which would make this 2^63).
        QTest::newRow("9223372036854775783 not rounded") << "" << "9223372036854775783.4" << "prime" << "";
        // Below 2.
        for (const char* n : {"0", "1", "-7", "-40000", "", "abc"})
            QTest::newRow(qPrintable(QStringLiteral("below 2: '%1'").arg(n))) << "7" << n << "not prime" << "";
        // Beyond the 64-bit range: no verdict, the entry marked.
        for (const char* n : {"9223372036854775808", "9223372036854775807.5", "1E19", "-1E19"})
            QTest::newRow(n) << "7" << n << "" << "too big for this calculator";
    }
    void prime()
    {
        QFETCH(QString, before);
        QFETCH(QString, entry);
        QFETCH(QString, verdict);
        QFETCH(QString, fault);
        QWidget* w = p->choose(Prime::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(Prime::form));
        auto* box = get<QLineEdit>(w, Prime::number);
        // Clear empties the verdict left by the previous row, and the comparison checks that it
        // did.
        click(get<QPushButton>(w, Prime::clear));
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), QString());
        if (!before.isEmpty()) {
            type(box, before);
            click(get<QPushButton>(w, Prime::find));
        }
        type(box, entry);
        // Only the Find click is timed, not the typing; every row, up to 19 digits, must be
        // answered within 250 ms.
        QElapsedTimer clock;
        clock.start();
        click(get<QPushButton>(w, Prime::find));
        QVERIFY2(clock.elapsed() < 250, "the prime test must answer at once");
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), verdict);
        QCOMPARE(numbertests::fault(box), fault);
    }

    // A failed Find leaves no verdict of the entry before it, even when the entry was put there
    // by the program rather than typed; a good entry unmarks the box.
    void primeFailureClearsAndMarks()
    {
        QWidget* w = p->open(Prime::form);
        auto* box = get<QLineEdit>(w, Prime::number);
        type(box, "40009");
        click(get<QPushButton>(w, Prime::find));
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), QString("prime"));
        // A program write, which does not clear the verdict; 1E30 lies beyond the 64-bit range.
        box->setText(QStringLiteral("1E30"));
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), QString("prime"));
        click(get<QPushButton>(w, Prime::find));
        // Find fails, removes the earlier prime verdict and marks the box.
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), QString());
        QCOMPARE(fault(box), QString("too big for this calculator"));
        type(box, "40009");
        QCOMPARE(fault(box), QString());
        click(get<QPushButton>(w, Prime::find));
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), QString("prime"));
    }

    void primeEditClearsTheVerdict()
    {
        QWidget* w = p->open(Prime::form);
        type(get<QLineEdit>(w, Prime::number), "97");
        click(get<QPushButton>(w, Prime::find));
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), QString("prime"));
        // Deleting one key is an edit: it leaves 9 and empties the verdict without Find.
        QTest::keyClick(get<QLineEdit>(w, Prime::number), Qt::Key_Backspace);
        QCOMPARE(text(get<QLineEdit>(w, Prime::number)), QString("9"));
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), QString());
    }

    // Grouped numbers and pasted money read as the locale writes them.
    void primeReadsTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("verdict");
        // Grouping is read per locale: commas in en_US, dots in de_DE, and in hi_IN groups of two
        // before the last three digits, so 10,00,003 is 1000003.
        QTest::newRow("en 32,749") << "en_US" << "32,749" << "prime";
        QTest::newRow("en 1,000,003") << "en_US" << "1,000,003" << "prime";
        QTest::newRow("en pasted $40,009.00") << "en_US" << money("en_US", 40009) << "prime";
        QTest::newRow("en pasted $32,767.00") << "en_US" << money("en_US", 32767) << "not prime";
        QTest::newRow("de 32.749") << "de_DE" << "32.749" << "prime";
        QTest::newRow("de pasted 40.009,00 EUR") << "de_DE" << money("de_DE", 40009) << "prime";
        // fr_FR money is grouped with a space and uses a decimal comma.
        QTest::newRow("fr pasted 40 009,00 EUR") << "fr_FR" << money("fr_FR", 40009) << "prime";
        QTest::newRow("hi 10,00,003") << "hi_IN" << "10,00,003" << "prime";
        QTest::newRow("ar pasted 40009") << "ar_EG" << money("ar_EG", 40009) << "prime";
    }
    void primeReadsTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QString, entry);
        QFETCH(QString, verdict);
        // Set before the window opens, so the entry is read under this locale.
        LocaleScope scope{locale};
        QWidget* w = p->open(Prime::form);
        numbertests::typeOrPaste(get<QLineEdit>(w, Prime::number), entry);
        click(get<QPushButton>(w, Prime::find));
        QCOMPARE(text(get<QLabel>(w, Prime::verdict)), verdict);
    }

    void percentages_data()
    {
        // The columns list part, percent, whole, which is not the Text1, Text2, Text3 order of the
        // boxes.
        QTest::addColumn<QStringList>("given");    // part, percent, whole
        QTest::addColumn<QStringList>("expected"); // after Find
        // Worked: 25 of 200 is 12.5 %, 15 % of 200 is 30, and 30 at 15 % needs a whole of 200.
        QTest::newRow("percent") << QStringList{"25", "", "200"} << QStringList{"25", "12.5", "200"};
        QTest::newRow("part") << QStringList{"", "15", "200"} << QStringList{"30", "15", "200"};
        QTest::newRow("whole") << QStringList{"30", "15", ""} << QStringList{"30", "15", "200"};
        // With two boxes empty both are written, an empty box reading as 0: only whole gives part
        // 0, and percent 0 of 200 is 0.
        QTest::newRow("only whole") << QStringList{"", "", "200"} << QStringList{"0", "0", "200"};
        QTest::newRow("only percent") << QStringList{"", "20", ""} << QStringList{"0", "20", "0"};
        // The part is written 0, but the whole would need a division by the percent 0, so it stays
        // empty.
        QTest::newRow("only percent 0") << QStringList{"", "0", ""} << QStringList{"0", "0", ""};
        QTest::newRow("all three") << QStringList{"10", "10", "10"} << QStringList{"10", "10", "10"};
        // With the whole empty nothing can be solved and the boxes stay as given.
        QTest::newRow("only part") << QStringList{"25", "", ""} << QStringList{"25", "", ""};
        QTest::newRow("all empty") << QStringList{"", "", ""} << QStringList{"", "", ""};
        // A blank is text, so no box counts as empty and Find solves nothing.
        QTest::newRow("a blank is not empty") << QStringList{" ", "15", "200"}
                                              << QStringList{" ", "15", "200"};
        // 1 of 3 gives 33.3333333333333, fifteen significant digits.
        QTest::newRow("shortest text") << QStringList{"1", "", "3"}
                                       << QStringList{"1", "33.3333333333333", "3"};
    }
    void percentages()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        QWidget* w = p->choose(Percentages::menuItem);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString(Percentages::form));
        // Ordered part, percent, whole so that index i matches the row columns.
        const char* boxes[] = {Percentages::part, Percentages::percent, Percentages::whole};
        for (int i = 0; i < 3; ++i)
            type(get<QLineEdit>(w, boxes[i]), given[i]);
        click(get<QPushButton>(w, Percentages::find));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(text(get<QLineEdit>(w, boxes[i])), expected[i]);
        // Clear empties all three boxes, given and solved alike.
        click(get<QPushButton>(w, Percentages::clear));
        for (const char* b : boxes)
            QCOMPARE(text(get<QLineEdit>(w, b)), QString());
    }

    // The box Find filled belongs to the numbers it came from: editing another box empties it,
    // so the next Find solves from what the user gave; a box the user typed into stays.
    void percentagesSolveFromWhatTheUserGave()
    {
        QWidget* w = p->open(Percentages::form);
        auto* part = get<QLineEdit>(w, Percentages::part);
        auto* percent = get<QLineEdit>(w, Percentages::percent);
        auto* whole = get<QLineEdit>(w, Percentages::whole);
        auto* find = get<QPushButton>(w, Percentages::find);
        click(get<QPushButton>(w, Percentages::clear));
        type(percent, "15");
        type(whole, "80");
        click(find);
        // 15 % of 80 is 12, written into the empty part box.
        QCOMPARE(text(part), QString("12"));
        click(find); // the same givens give the same answer
        QCOMPARE(text(part), QString("12"));

        type(whole, "200");
        // Editing the whole empties the part that Find filled, and keeps the typed percent.
        QCOMPARE(text(part), QString());
        QCOMPARE(text(percent), QString("15"));
        click(find);
        // 15 % of 200.
        QCOMPARE(text(part), QString("30"));

        // The filled box typed over is the user's now; the box emptied is the one solved.
        type(part, "45");
        // The part typed over is the user's, and percent is emptied, so 45 of 200 gives 22.5.
        type(percent, "");
        click(find);
        QCOMPARE(text(percent), QString("22.5"));
        type(whole, "300");
        // The percent Find filled is emptied by the edit of the whole while the typed part stays;
        // 45 of 300 is 15 %.
        QCOMPARE(text(percent), QString());
        QCOMPARE(text(part), QString("45"));
        click(find);
        QCOMPARE(text(percent), QString("15"));
        QCOMPARE(text(part), QString("45"));
        QCOMPARE(text(whole), QString("300"));

        // A program write (Clear) is not an edit: nothing filled is remembered after it.
        click(get<QPushButton>(w, Percentages::clear));
        // After Clear only part and whole are given, so percent is solved: 5 of 50 is 10.
        type(part, "5");
        type(whole, "50");
        click(find);
        QCOMPARE(text(percent), QString("10"));
    }

    // A division by a box that reads as 0 marks that box; what the click wrote before stays.
    void percentagesFailure_data()
    {
        QTest::addColumn<QStringList>("given");    // part, percent, whole
        QTest::addColumn<QStringList>("expected"); // after Find
        QTest::addColumn<QStringList>("faults");
        // The part is written 0 before the division by the percent 0 fails, and stays.
        QTest::newRow("only percent 0") << QStringList{"", "0", ""} << QStringList{"0", "0", ""}
                                        << QStringList{"", "the percent must not be 0", ""};
        QTest::newRow("only part") << QStringList{"25", "", ""} << QStringList{"25", "", ""}
                                   << QStringList{"", "", "the whole must not be 0"};
        // A typed 0 whole fails the same way as an empty one.
        QTest::newRow("typed 0 whole") << QStringList{"25", "", "0"} << QStringList{"25", "", "0"}
                                       << QStringList{"", "", "the whole must not be 0"};
        // With all three empty, the whole is the box marked.
        QTest::newRow("all empty") << QStringList{"", "", ""} << QStringList{"", "", ""}
                                   << QStringList{"", "", "the whole must not be 0"};
    }
    void percentagesFailure()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, faults);
        // open returns the window as the last row left it; every box is typed, so the row's givens
        // replace what was there.
        QWidget* w = p->open(Percentages::form);
        const char* boxes[] = {Percentages::part, Percentages::percent, Percentages::whole};
        for (int i = 0; i < 3; ++i)
            type(get<QLineEdit>(w, boxes[i]), given[i]);
        click(get<QPushButton>(w, Percentages::find));
        // A second click solves again from the same givens and shows the same.
        for (int click2 = 0; click2 < 2; ++click2) {
            if (click2)
                click(get<QPushButton>(w, Percentages::find));
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(text(get<QLineEdit>(w, boxes[i])), expected[i]);
                QCOMPARE(fault(get<QLineEdit>(w, boxes[i])), faults[i]);
            }
        }
        // The next good Find unmarks the boxes.
        type(get<QLineEdit>(w, Percentages::part), "1");
        // Percent is emptied so it is the box solved: 1 of 4 is 25 %, and every mark is removed.
        type(get<QLineEdit>(w, Percentages::percent), "");
        type(get<QLineEdit>(w, Percentages::whole), "4");
        click(get<QPushButton>(w, Percentages::find));
        QCOMPARE(text(get<QLineEdit>(w, Percentages::percent)), QString("25"));
        for (const char* b : boxes)
            QCOMPARE(fault(get<QLineEdit>(w, b)), QString());
    }

    // Grouped numbers and pasted money read as the locale writes them.
    void percentagesReadTheLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("given");    // part, percent, whole
        QTest::addColumn<QStringList>("expected"); // after Find
        // Both strings are 1580.17 as money in their locale; 1580.17 of 10,000 is 15.8017 %.
        const QString enMoney = money("en_US", 1580.17);
        const QString deMoney = money("de_DE", 1580.17);
        QTest::newRow("en pasted part") << "en_US" << QStringList{enMoney, "", "10,000"}
                                        << QStringList{enMoney, "15.8017", "10,000"};
        QTest::newRow("en grouped whole") << "en_US" << QStringList{"", "15", "1,000"}
                                          << QStringList{"150", "15", "1,000"};
        // The solved percent is written in the locale's own form, with a decimal comma in de_DE.
        QTest::newRow("de pasted part") << "de_DE" << QStringList{deMoney, "", "10.000"}
                                        << QStringList{deMoney, "15,8017", "10.000"};
        QTest::newRow("de 12,5 percent") << "de_DE" << QStringList{"", "12,5", "1.000"}
                                         << QStringList{"125", "12,5", "1.000"};
        // de_CH groups with an apostrophe and uses a decimal dot: 2.5 % of 1000 is 25.
        QTest::newRow("de_CH grouped whole") << "de_CH" << QStringList{"", "2.5", "1'000"}
                                             << QStringList{"25", "2.5", "1'000"};
    }
    void percentagesReadTheLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, given);
        QFETCH(QStringList, expected);
        LocaleScope scope{locale};
        QWidget* w = p->open(Percentages::form);
        // Clear first, since the window keeps the previous row's boxes and what Find filled in
        // them.
        click(get<QPushButton>(w, Percentages::clear));
        const char* boxes[] = {Percentages::part, Percentages::percent, Percentages::whole};
        for (int i = 0; i < 3; ++i)
            numbertests::typeOrPaste(get<QLineEdit>(w, boxes[i]), given[i]);
        click(get<QPushButton>(w, Percentages::find));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(text(get<QLineEdit>(w, boxes[i])), expected[i]);
    }
};

NUMBRELLA_TEST(ToolsTest)
#include "tools_test.moc"

using namespace calc;
