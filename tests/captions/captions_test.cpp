// Every caption, option, button and tab of every window shows its whole text inside its control,
// and no text runs into another text or control: in the language the run is started in (the
// ctest entries run it in English and German, at 100 % and 200 %). Results are the fit test's.
#include "common/row_tab_widget.h"
#include "common/ui.h"
#include "core/translations.h"
#include "shell/catalogue.h"
#include "support/harness.h"
#include "support/testmain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>

#include <cmath>
#include <optional>

using namespace testsupport;

namespace {

// A label's text as drawn: a mnemonic's & is not drawn.
QString drawnText(const QString& text, bool mnemonic)
{
    if (!mnemonic)
        return text;
    QString out;
    // Each & is dropped and the character after it kept, so "&&" gives one "&" and "Save &As"
    // gives "Save As". A trailing & is kept.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// Where a label draws its text inside the room it has, and whether the text needs more room
// than that.
struct Ink {
    // Positioned in the label's own coordinates. Its size is the size the text needs, even when
    // that is larger than the room.
    QRect rect;
    // Turns false when the text needs more than one pixel beyond the room in either direction.
    bool fits = true;
};

Ink labelInk(const QLabel* l)
{
    // The room starts as the contents rectangle, shrinks by the margin on all sides, and shrinks
    // by the indent on the aligned side only.
    QRect room = l->contentsRect();
    const int margin = l->margin();
    room.adjust(margin, margin, -margin, -margin);
    if (l->indent() > 0) {
        if (l->alignment() & Qt::AlignLeft)
            room.setLeft(room.left() + l->indent());
        if (l->alignment() & Qt::AlignRight)
            room.setRight(room.right() - l->indent());
    }
    // & is treated as a mnemonic only when the label has a buddy.
    const QString text = drawnText(l->text(), l->buddy() != nullptr);
    QSize need;
    // AutoText counts as rich when Qt's rich-text heuristic says the text might be rich.
    const bool rich = l->textFormat() == Qt::RichText
                      || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        // Without word wrap the document is laid out unbounded, so idealWidth is the width of one
        // line.
        if (l->wordWrap())
            doc.setTextWidth(room.width());
        need = QSize(int(std::ceil(doc.idealWidth())), int(std::ceil(doc.size().height())));
    } else {
        const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        // The bounding rectangle within the room, using the label's alignment and wrap flag. With
        // wrapping, a single long word can still be wider than the room.
        const QRectF drawn = QFontMetricsF(l->font()).boundingRect(QRectF(room), flags, text);
        // Subtracting 0.01 before rounding up keeps 40.000001 at 40 px, while 40.3 still becomes
        // 41.
        need = QSize(int(std::ceil(drawn.width() - 0.01)), int(std::ceil(drawn.height() - 0.01)));
    }
    Ink ink;
    // A pixel of slack for the rounding of fractional advances.
    ink.fits = need.width() <= room.width() + 1 && need.height() <= room.height() + 1;
    QRect r(QPoint(), need.boundedTo(room.size().expandedTo(need)));
    // Visual alignment maps leading and trailing to left and right for the layout direction, so
    // the ink is placed on the side it is drawn.
    const Qt::Alignment a = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    int x = room.left(), y = room.top();
    // Example: room x 10..109 (width 100) and need 60. Right-aligned, x = 109 + 1 − 60 = 50;
    // centred, x = 10 + 20 = 30. An over-wide centred text gets an offset that sticks out on both
    // sides.
    if (a & Qt::AlignRight)
        x = room.right() + 1 - need.width();
    else if (a & Qt::AlignHCenter)
        x = room.left() + (room.width() - need.width()) / 2;
    if (a & Qt::AlignBottom)
        y = room.bottom() + 1 - need.height();
    else if (a & Qt::AlignVCenter)
        y = room.top() + (room.height() - need.height()) / 2;
    r.moveTo(x, y);
    ink.rect = r;
    return ink;
}

// The room a button, option or check box has for its caption, and the width its caption needs.
std::pair<int, int> buttonRoom(const QAbstractButton* b)
{
    // Button captions always treat & as a mnemonic, so the width is measured without it.
    const QString text = drawnText(b->text(), true);
    const int textWidth = b->fontMetrics().horizontalAdvance(text);
    QStyle* style = b->style();
    // For radio buttons and check boxes, the room is the style's contents rectangle beside the
    // indicator.
    if (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b)) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool radio = qobject_cast<const QRadioButton*>(b);
        const QRect contents =
            style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
        return {contents.width(), textWidth};
    }
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    // For push buttons, the room is the style's contents rectangle. An icon next to text adds its
    // width plus a 4 px gap: a 16 px icon with 50 px of text needs 70 px.
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    int need = textWidth;
    if (!b->icon().isNull() && !text.isEmpty())
        need += b->iconSize().width() + 4;
    return {contents.width(), need};
}

QString nameOf(const QWidget* w)
{
    // Unnamed widgets are reported by class name, so every fault names something.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool isControl(const QWidget* w)
{
    // These widgets take part in the overlap test only. Classes past QLineEdit are matched by name
    // through inherits.
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
           || w->inherits("QComboBox") || w->inherits("QAbstractSpinBox") || w->inherits("QListWidget")
           || w->inherits("QPlainTextEdit") || w->inherits("QTextEdit");
}

// What does not fit on the page shown now.
QStringList faultsOnPage(QWidget* window)
{
    QStringList faults;
    struct Placed {
        const QWidget* w;
        QRect rect; // in window coordinates
        bool text;  // a text's ink (else a control's face)
    };
    std::vector<Placed> placed;
    // Moves the rectangle's top-left into window coordinates and keeps its size.
    const auto inWindow = [&](const QWidget* w, QRect r) { return QRect(w->mapTo(window, r.topLeft()), r.size()); };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets are skipped, including those on tab pages not shown now, as are widgets
        // marked with ui::ResultProperty.
        if (!w->isVisibleTo(window) || w->property(ui::ResultProperty).toBool())
            continue;
        // A control placed wholly outside its window is never seen.
        if (!inWindow(w, w->rect()).intersects(window->rect()))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // A picture drawn from a symbol font is not a text.
            if (l->text().isEmpty() || l->font().family().startsWith(QLatin1String("Wingdings")))
                continue;
            // The ink, not the whole label rectangle, goes into the overlap test, so a wide label
            // counts only where its text actually reaches.
            const Ink ink = labelInk(l);
            // The message compares the needed size with the contents rectangle, not with the room
            // left after margin and indent.
            if (!ink.fits)
                faults << QStringLiteral("%1: \"%2\" needs %3×%4 px, has %5×%6")
                              .arg(nameOf(l), l->text())
                              .arg(ink.rect.width()).arg(ink.rect.height())
                              .arg(l->contentsRect().width()).arg(l->contentsRect().height());
            placed.push_back({l, inWindow(l, ink.rect), true});
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // The face is recorded before the text check, so buttons without a caption still count
            // for overlaps.
            placed.push_back({b, inWindow(b, b->rect()), false});
            if (b->text().isEmpty())
                continue;
            const auto [room, need] = buttonRoom(b);
            // Allows the same one pixel of slack as labels.
            if (need > room + 1)
                faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(nameOf(b), b->text()).arg(need).arg(room);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The title may be at most the box width less 8 px.
            if (g->fontMetrics().horizontalAdvance(g->title()) > g->width() - 8)
                faults << QStringLiteral("%1: title \"%2\" wider than the frame").arg(nameOf(g), g->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                const int need = bar->fontMetrics().horizontalAdvance(drawnText(bar->tabText(i), true));
                // Each tab's text plus 4 px must fit in its tab rectangle.
                if (need > bar->tabRect(i).width() - 4)
                    faults << QStringLiteral("%1: tab \"%2\" needs %3 px, has %4")
                                  .arg(nameOf(bar), bar->tabText(i)).arg(need).arg(bar->tabRect(i).width());
            }
        } else if (auto* rows = qobject_cast<ui::RowTabWidget*>(w)) {
            // Tab captions are measured in the bold form of the widget's font.
            QFont bold = rows->font();
            bold.setBold(true);
            const QFontMetrics fm(bold);
            for (int i = 0; i < rows->count(); ++i) {
                const int need = fm.horizontalAdvance(drawnText(rows->tabText(i), true));
                if (need > rows->tabRect(i).width() - 4)
                    faults << QStringLiteral("%1: tab \"%2\" needs %3 px, has %4")
                                  .arg(nameOf(rows), rows->tabText(i)).arg(need).arg(rows->tabRect(i).width());
            }
        } else if (isControl(w)) {
            // Other controls count only in the overlap test; their text is not measured.
            placed.push_back({w, inWindow(w, w->rect()), false});
        }
    }
    // A text running into another text or into a control (its own buddy or container aside).
    for (size_t i = 0; i < placed.size(); ++i) {
        // Each unordered pair is tested once.
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            // Two control faces may overlap each other; only pairs that include a text count.
            if (!a.text && !b.text)
                continue;
            // A widget always overlaps its ancestors and descendants, so those pairs are skipped.
            if (a.w->isAncestorOf(b.w) || b.w->isAncestorOf(a.w))
                continue;
            const QRect overlap = a.rect.intersected(b.rect);
            // Touching by a pixel is the rounding of twips, not a collision.
            if (overlap.width() > 1 && overlap.height() > 1)
                faults << QStringLiteral("%1 and %2 overlap").arg(nameOf(a.w), nameOf(b.w));
        }
    }
    return faults;
}

} // namespace

// fixture and overlap check the measure itself on hand-built windows with known results;
// everyWindow applies it to each form of the program.
class Captions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Loads the translations for the user's language and keeps the language code. Failure
        // messages print an empty code as "en".
        language_ = calc::loadUserTranslations();
        // A value such as "de_DE:en" must give "de": the first entry before ':', cut at '_'.
        const QString asked = qEnvironmentVariable("LANGUAGE");
        // A run asked for in a language must not pass in English because a catalogue is missing.
        if (!asked.isEmpty() && !asked.startsWith(QLatin1String("en")))
            QCOMPARE(language_, asked.section(u':', 0, 0).section(u'_', 0, 0));
        // German runs use the German locale and all others US English, so numbers in captions are
        // formatted as users of that language see them.
        QLocale::setDefault(language_ == QLatin1String("de") ? QLocale(QLocale::German, QLocale::Germany)
                                                             : QLocale(QLocale::English, QLocale::UnitedStates));
        // The program is built only after the translations and locale are set, so its windows come
        // up in that language.
        program_.emplace();
    }
    void cleanupTestCase() { program_.reset(); }

    // The measure itself, on a window of a few controls, each with room for its text or not.
    void fixture_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        // Each control kind gets the same rectangle, once with a short word that fits and once
        // with a long German compound that does not.
        for (const char* kind : {"label", "button", "option", "check"}) {
            QTest::addRow("%s fits", kind) << kind << "Rate" << true;
            QTest::addRow("%s cut", kind) << kind << "Gesamtzinsbelastung pro Jahr" << false;
        }
        // The wrapped label has a taller rectangle: the short text fits in it, and the long
        // sentence overflows it even when wrapped.
        QTest::addRow("wrapped label fits") << "wrapped" << "Zahl eingeben" << true;
        QTest::addRow("wrapped label cut") << "wrapped" << "Geben Sie hier bitte die Zahl ein, die umgerechnet werden soll" << false;
    }
    void fixture()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QWidget window;
        window.resize(400, 200);
        const QRect r = ui::rect(150, 150, 1500, 285);
        if (kind == QLatin1String("label") || kind == QLatin1String("wrapped")) {
            QLabel* l = ui::label(&window, "Label1", text, kind == QLatin1String("wrapped") ? ui::rect(150, 150, 1500, 450) : r);
            l->setWordWrap(kind == QLatin1String("wrapped"));
        } else if (kind == QLatin1String("button")) {
            // The button carries an icon, so the icon's width counts toward what its caption
            // needs.
            ui::button(&window, "Command1", text, r, ui::Icon::Find);
        } else if (kind == QLatin1String("option")) {
            ui::option(&window, "Option1", text, r);
        } else {
            ui::check(&window, "Check1", text, r);
        }
        // Shown, so that the children are visible to the window and can be measured.
        window.show();
        // A fitting case must give no faults at all; a cut case must give at least one.
        QCOMPARE(faultsOnPage(&window).isEmpty(), fits);
    }
    // A caption running under a box beside it.
    void overlap()
    {
        QWidget window;
        window.resize(400, 200);
        // The label's rectangle covers the box beside it either way, so only the label's ink
        // decides whether they overlap.
        QLabel* l = ui::label(&window, "Label1", QStringLiteral("Zahlungen pro Jahr insgesamt"), ui::rect(150, 150, 3000, 285));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui::input(&window, "Text1", QString(), ui::rect(1500, 150, 900, 285));
        window.show();
        QCOMPARE(faultsOnPage(&window), QStringList{QStringLiteral("Label1 and Text1 overlap")});
        // With a short text the ink ends before the box, so the same rectangles give no fault.
        l->setText(QStringLiteral("Rate"));
        QCOMPARE(faultsOnPage(&window), QStringList());
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("form");
        // One data row for each form in the shell's catalogue.
        for (const shell::Form& f : shell::forms())
            QTest::newRow(f.name) << QString::fromLatin1(f.name);
    }
    void everyWindow()
    {
        QFETCH(QString, form);
        // Returns null when the form could not be opened.
        QWidget* w = program_->open(form);
        QVERIFY2(w, qPrintable(form + QStringLiteral(" did not open")));
        settle();
        QStringList faults = faultsOnPage(w);
        // faultsOnPage skips hidden pages, so each tab page is shown in turn. Faults from controls
        // outside the tabs repeat on every page, so only new ones are added.
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                settle();
                for (const QString& f : faultsOnPage(w))
                    if (!faults.contains(f))
                        faults << f;
            }
            // Puts back the tab that was current before the loop.
            tabs->setCurrentIndex(current);
        }
        // Every window is closed before the verdict, so a failing row leaves none open for the
        // next one.
        program_->main()->closeAll();
        settle();
        // The message names the form and the language, then lists each fault on its own indented
        // line.
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("in %1 (%2):\n  ")
                                                  .arg(form, language_.isEmpty() ? QStringLiteral("en") : language_)
                                              + faults.join(QStringLiteral("\n  "))));
    }

private:
    QString language_;
    // optional, so the program is built in initTestCase after the language is set and released in
    // cleanupTestCase.
    std::optional<Program> program_;
};

NUMBRELLA_TEST(Captions)
#include "captions_test.moc"
