/*
 * Finds calculators by typed words and opens the chosen one. CalculatorIndex is built lazily,
 * once, from the catalogue's calculator forms. For each form it keeps the folded words of its
 * captions and, when there is a help file, of its help text. find returns forms whose captions
 * match every typed word first, then those matched with the help words as well. CalculatorSearch
 * is a popup under the menu bar: each edit of its field rebuilds the list from the index, the
 * arrow keys move the selection while focus stays in the field, and Enter or a click opens the
 * form. addCalculatorSearch adds the shortcut action and the corner button that pop it up.
 */
#include "shell/calculator_search.h"

#include "common/art.h"
#include "common/ui.h"
#include "shell/catalogue.h"
#include "shell/help_text.h"
#include "shell/main_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace shell {

namespace {

// Lower case, without accents, ß as ss: what a user types without caring.
QString folded(const QString& text)
{
    // Lower-casing comes first, then NFKD splits accented letters into a base letter plus
    // non-spacing marks, which the loop then drops. "É" becomes "e", and compatibility forms such
    // as ligatures are split into their letters.
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_KD);
    QString out;
    out.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (c == u'ß')
            out += QStringLiteral("ss");
        else
            out += c;
    }
    return out;
}

// Splits folded text into runs of letters and digits, with every other character ending a word.
// "Fraction-to Decimal!" gives "fraction", "to", "decimal".
QStringList wordsOf(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : folded(text)) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    // Keeps a word that runs up to the end of the text.
    if (!word.isEmpty())
        words << word;
    return words;
}

bool beginsAWord(const QStringList& words, const QString& typed)
{
    // A prefix test, so "dec" matches "decimal". An empty typed word would match any word, but
    // wordsOf never produces one.
    return std::any_of(words.begin(), words.end(), [&](const QString& w) { return w.startsWith(typed); });
}

std::optional<CalculatorIndex>& instance()
{
    // A function-local static holds the one shared index. It stays empty until current first
    // builds it and again after reset.
    static std::optional<CalculatorIndex> index;
    return index;
}

} // namespace

namespace {
// A catalogue caption in the program's language, without the blanks it is laid out with.
QString plainCaption(const char* caption)
{
    return catalogueText(caption).trimmed();
}
} // namespace

const CalculatorIndex& CalculatorIndex::current()
{
    // Built on first use. After reset, the next call builds the index again from the catalogue.
    if (!instance())
        instance().emplace(CalculatorIndex());
    return *instance();
}

void CalculatorIndex::reset()
{
    instance().reset();
}

CalculatorIndex::CalculatorIndex()
{
    // Only calculator forms get a row, kept in catalogue order. find keeps that order within each
    // group of results.
    for (const Form& f : forms()) {
        if (!isCalculator(f))
            continue;
        Row row{&f, {}, {}};
        // The words of all four captions are pooled into one list, then duplicates are removed.
        for (const char* caption : {f.menu.caption, f.sideBar.caption, f.caption, f.sideBar.title})
            row.captionWords += wordsOf(plainCaption(caption));
        row.captionWords.removeDuplicates();
        if (f.sideBar.helpFile) {
            row.helpWords = wordsOf(readHelpText(QLatin1String(f.sideBar.helpFile)));
            row.helpWords.removeDuplicates();
            // Words of one or two letters match nearly everything.
            row.helpWords.removeIf([](const QString& w) { return w.size() < 3; });
        }
        rows_.push_back(std::move(row));
    }
}

// Each row must match every typed word, where a typed word matches when it is the start of a word.
// An empty query has no typed words, so all_of holds and every calculator is listed, in catalogue
// order.
std::vector<const Form*> CalculatorIndex::find(const QString& query) const
{
    const QStringList typed = wordsOf(query);
    std::vector<const Form*> byCaption, byHelp;
    for (const Row& row : rows_) {
        const bool inCaptions = std::all_of(typed.begin(), typed.end(),
                                            [&](const QString& t) { return beginsAWord(row.captionWords, t); });
        // A row that matches by captions alone goes only into the first group and is not checked
        // again against its help.
        if (inCaptions) {
            byCaption.push_back(row.form);
            continue;
        }
        // A typed word may be found in either the captions or the help, so "loan interest" matches
        // a row with "loan" in its caption and "interest" only in its help.
        const bool inHelp = std::all_of(typed.begin(), typed.end(), [&](const QString& t) {
            return beginsAWord(row.captionWords, t) || beginsAWord(row.helpWords, t);
        });
        if (inHelp)
            byHelp.push_back(row.form);
    }
    // Caption matches come first, followed by the rows that needed the help words.
    byCaption.insert(byCaption.end(), byHelp.begin(), byHelp.end());
    return byCaption;
}

// Uses the menu caption, or the side-bar caption when there is none. If the window caption is
// empty or equal after folding, the single name is shown. Otherwise both names are joined with a
// dash, as in "Percentages — Percent Calculator".
QString CalculatorIndex::shownName(const Form& form)
{
    const QString menu = plainCaption(form.menu.caption ? form.menu.caption : form.sideBar.caption);
    const QString window = plainCaption(form.caption);
    if (menu.isEmpty())
        return window;
    if (window.isEmpty() || folded(window) == folded(menu))
        return menu;
    return QCoreApplication::translate("shell::CalculatorSearch", "%1 — %2").arg(menu, window);
}

CalculatorSearch::CalculatorSearch(MainWindow* main)
    : QFrame(main, Qt::Popup)
    , main_(main)
{
    setObjectName(QStringLiteral("frmFindCalculator"));
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAccessibleName(tr("Find a Calculator"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("txtFindCalculator"));
    field_->setPlaceholderText(tr("Find a calculator"));
    field_->setAccessibleName(tr("Find a calculator"));
    field_->setClearButtonEnabled(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstFindCalculator"));
    list_->setAccessibleName(tr("Calculators found"));
    list_->setFocusPolicy(Qt::NoFocus); // the keys stay in the field: Up and Down choose
    layout->addWidget(field_);
    layout->addWidget(list_);
    resize(ui::px(5400), ui::px(4200));
    // The filter on the field handles the list navigation keys before the field sees them.
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textChanged, this, &CalculatorSearch::refresh);
    connect(field_, &QLineEdit::returnPressed, this, &CalculatorSearch::openChosen);
    // A click first makes the item current, because openChosen opens the current item.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        list_->setCurrentItem(item);
        openChosen();
    });
}

void CalculatorSearch::popUp()
{
    // The field is emptied, and refresh is called directly because clear emits textChanged only
    // when there was text to remove.
    field_->clear();
    refresh();
    // The point is the main window's right edge just below the menu bar, so the popup's top-right
    // corner sits under the bar's right end.
    const QPoint topRight = main_->mapToGlobal(QPoint(main_->width(), main_->menuBar()->geometry().bottom() + 1));
    move(topRight.x() - width(), topRight.y());
    show();
    raise();
    activateWindow();
    field_->setFocus(Qt::PopupFocusReason);
}

void CalculatorSearch::refresh()
{
    list_->clear();
    for (const Form* f : CalculatorIndex::current().find(field_->text())) {
        auto* item = new QListWidgetItem(CalculatorIndex::shownName(*f), list_);
        // The form's name is stored with the item, and openChosen looks the form up again by that
        // name.
        item->setData(Qt::UserRole, QString::fromLatin1(f->name));
    }
    // The first row is selected, so Enter opens the best match without any arrow key.
    if (list_->count() > 0)
        list_->setCurrentRow(0);
}

void CalculatorSearch::openChosen()
{
    QListWidgetItem* item = list_->currentItem();
    if (!item)
        return;
    const Form* form = formNamed(item->data(Qt::UserRole).toString());
    // The popup is hidden before the form opens, including when the name no longer names a form.
    hide();
    if (form)
        main_->openForm(*form);
}

bool CalculatorSearch::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == field_ && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // currentRow is -1 when nothing is selected, so Down then goes to row 0.
        const int row = list_->currentRow();
        int to = row;
        switch (k->key()) {
        case Qt::Key_Down: to = row + 1; break;
        case Qt::Key_Up: to = row - 1; break;
        case Qt::Key_PageDown: to = row + 8; break;
        case Qt::Key_PageUp: to = row - 8; break;
        default: return QFrame::eventFilter(watched, e);
        }
        // The target is clamped to the list: on row 2, Page Up gives -6 and lands on row 0. The
        // key is consumed even when the list is empty, so the field never receives it.
        if (list_->count() > 0)
            list_->setCurrentRow(std::clamp(to, 0, list_->count() - 1));
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

namespace {
// The corner button: the menu bar sizes itself by its corner widget's size hint, which a fixed
// size does not change.
class CornerButton : public QToolButton {
public:
    CornerButton(int side, QWidget* parent)
        : QToolButton(parent)
        , side_(side)
    {
        setFixedSize(side, side);
    }
    // The hint reports the fixed side, so the menu bar lays out the button at exactly that size.
    QSize sizeHint() const override { return {side_, side_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int side_;
};
} // namespace

void addCalculatorSearch(MainWindow* main)
{
    auto* search = new CalculatorSearch(main);
    auto* find = new QAction(CalculatorSearch::tr("Find a Calculator"), main);
    find->setObjectName(QStringLiteral("actFindCalculator"));
    // Two shortcuts, Ctrl+K and F3, trigger the same action.
    find->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_K), QKeySequence(Qt::Key_F3)});
    // From every window of the program: the Help window and the Knowledge Base stand apart.
    find->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(find, &QAction::triggered, search, &CalculatorSearch::popUp);
    // Adding the action to the main window is what makes its shortcuts active.
    main->addAction(find);

    // As tall as the menu bar's entries, so that the bar (and the work area under it) keeps its
    // height.
    QMenuBar* bar = main->menuBar();
    // Takes the height of the first menu entry, or the bar's own hint when it has no entries yet.
    const int itemHeight = bar->actions().isEmpty() ? bar->sizeHint().height()
                                                    : bar->actionGeometry(bar->actions().constFirst()).height();
    // The bar adds its frame and margins around a corner widget.
    const int side = std::max(itemHeight - 4, 12);
    auto* button = new CornerButton(side, bar);
    button->setObjectName(QStringLiteral("cmdFindCalculator"));
    button->setDefaultAction(find);
    button->setIcon(ui::icon(ui::Icon::Find));
    button->setToolTip(CalculatorSearch::tr("Find a Calculator (Ctrl+K)"));
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(side - 2, side - 2));
    bar->setCornerWidget(button, Qt::TopRightCorner);
    // A widget added to a bar that is already visible is not shown on its own, so it is shown
    // explicitly.
    button->show();
}

} // namespace shell
