#include "common/row_tab_widget.h"

#include "common/ui.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace ui {

namespace {

QStackedWidget* pageStack(const QTabWidget* tabs)
{
    return tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// What a screen reader sees of one tab header: a page tab named by its caption, selected when
// its page is shown, pressed to show its page.
class RowTabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    RowTabAccessible(RowTabWidget* tabs, int index) : tabs_(tabs), index_(index) {}

    bool isValid() const override { return tabs_ && index_ < tabs_->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(tabs_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            return tabs_->tabText(index_).remove(u'&');
        case QAccessible::Description:
            return tabs_->tabToolTip(index_);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = tabs_->tabRect(index_);
        return QRect(tabs_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.selected = index_ == tabs_->currentIndex();
        s.focused = s.selected && tabs_->hasFocus();
        s.invisible = !tabs_->isVisible();
        s.disabled = !tabs_->isEnabled() || !tabs_->isTabEnabled(index_);
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction() && isValid() && tabs_->isTabEnabled(index_))
            tabs_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<RowTabWidget> tabs_;
    int index_;
};

// What a screen reader sees of the whole control: a list of page tabs, one child per tab in
// the order of the tabs, then the pages.
class RowTabListAccessible : public QAccessibleWidget {
public:
    explicit RowTabListAccessible(RowTabWidget* tabs) : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~RowTabListAccessible() override
    {
        for (QAccessible::Id id : std::as_const(tabIds_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return tabs()->count() + (pageStack(tabs()) ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0)
            return nullptr;
        if (index < tabs()->count())
            return tab(index);
        if (index == tabs()->count())
            return QAccessible::queryAccessibleInterface(pageStack(tabs()));
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->role() == QAccessible::PageTab) {
            for (auto it = tabIds_.cbegin(); it != tabIds_.cend(); ++it)
                if (QAccessible::accessibleInterface(it.value()) == child)
                    return it.key() < tabs()->count() ? it.key() : -1;
            return -1;
        }
        QWidget* stack = pageStack(tabs());
        return stack && child->object() == stack ? tabs()->count() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int i = tabs()->tabAt(tabs()->mapFromGlobal(QPoint(x, y)));
        return i >= 0 ? tab(i) : QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface* focusChild() const override
    {
        if (tabs()->hasFocus() && tabs()->currentIndex() >= 0)
            return tab(tabs()->currentIndex());
        return QAccessibleWidget::focusChild();
    }

private:
    RowTabWidget* tabs() const { return static_cast<RowTabWidget*>(widget()); }
    QAccessibleInterface* tab(int index) const
    {
        if (auto it = tabIds_.constFind(index); it != tabIds_.cend())
            return QAccessible::accessibleInterface(it.value());
        QAccessibleInterface* made = new RowTabAccessible(tabs(), index);
        tabIds_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    mutable QHash<int, QAccessible::Id> tabIds_;
};

// Ctrl+Tab and Ctrl+Shift+Tab pressed anywhere on a row tab control (its headers or a control
// of its pages) choose its next or previous page: one application event filter for every row tab
// control (see putPageKeysInFront).
class PageKeys : public QObject {
public:
    static PageKeys* instance()
    {
        static PageKeys* one = [] {
            auto* k = new PageKeys;
            k->setParent(QCoreApplication::instance());
            return k;
        }();
        return one;
    }
    // Installs the filter at the application, in front of those installed so far.
    void putInFront()
    {
        QCoreApplication* app = QCoreApplication::instance();
        if (installed_)
            app->removeEventFilter(this);
        app->installEventFilter(this);
        installed_ = true;
    }
    bool installed() const { return installed_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType())
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) || !(k->modifiers() & Qt::ControlModifier)
            || (k->modifiers() & (Qt::AltModifier | Qt::MetaModifier)))
            return false;
        for (auto* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
            if (auto* tabs = qobject_cast<RowTabWidget*>(w)) {
                if (tabs->count() < 2)
                    return false;
                const bool back = k->key() == Qt::Key_Backtab || (k->modifiers() & Qt::ShiftModifier);
                tabs->showAdjacentPage(back ? -1 : 1);
                return true;
            }
            if (w->isWindow())
                break;
        }
        return false;
    }

private:
    bool installed_ = false;
};

QAccessibleInterface* accessibleRowTabs(const QString& className, QObject* object)
{
    if (className == QLatin1String("ui::RowTabWidget"))
        return new RowTabListAccessible(static_cast<RowTabWidget*>(object));
    return nullptr;
}

} // namespace

void putPageKeysInFront()
{
    PageKeys::instance()->putInFront();
}

RowTabWidget::RowTabWidget(int tabsPerRow, QWidget* parent)
    : QTabWidget(parent), perRow_(tabsPerRow > 0 ? tabsPerRow : 1)
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleRowTabs);
        return true;
    }();
    Q_UNUSED(accessible);
    if (!PageKeys::instance()->installed())
        PageKeys::instance()->putInFront();

    // The headers are drawn here, in rows; the single-row bar stays hidden, and the focus that
    // a tab widget hands on to its bar stays with the headers.
    tabBar()->hide();
    setFocusProxy(nullptr);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QTabWidget::currentChanged, this, [this] {
        update();
        announceCurrent();
    });
}

int RowTabWidget::rowCount() const
{
    return count() == 0 ? 0 : (count() + perRow_ - 1) / perRow_;
}

int RowTabWidget::tabHeight() const
{
    return fontMetrics().height() + 10;
}

int RowTabWidget::headerHeight() const
{
    return rowCount() * tabHeight();
}

QRect RowTabWidget::paneRect() const
{
    return rect().adjusted(0, headerHeight(), 0, 0);
}

// Every tab is a row's width over the number per row, so a short last row leaves room at its
// right. The row holding the chosen tab stands next to the pages; the other rows keep their
// order above it.
QRect RowTabWidget::tabRect(int index) const
{
    if (index < 0 || index >= count())
        return {};
    const int row = index / perRow_;
    const int chosenRow = currentIndex() >= 0 ? currentIndex() / perRow_ : rowCount() - 1;
    const int line = row == chosenRow ? rowCount() - 1 : (row < chosenRow ? row : row - 1);
    const int w = width() / perRow_;
    return QRect((index % perRow_) * w, line * tabHeight(), w, tabHeight());
}

int RowTabWidget::tabAt(QPoint pos) const
{
    for (int i = 0; i < count(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return -1;
}

void RowTabWidget::placePages()
{
    QStackedWidget* stack = pageStack(this);
    if (!stack)
        return;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    stack->setGeometry(paneRect().adjusted(frame, frame, -frame, -frame));
}

void RowTabWidget::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = paneRect();
    pane.shape = QTabBar::RoundedNorth;
    pane.lineWidth = frame;
    p.drawPrimitive(QStyle::PE_FrameTabWidget, pane);

    auto drawTab = [&](int i) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = tabRect(i);
        tab.text = tabText(i);
        tab.shape = QTabBar::RoundedNorth;
        tab.row = i / perRow_;
        const int col = i % perRow_;
        const int inRow = std::min(perRow_, count() - tab.row * perRow_);
        tab.position = inRow == 1 ? QStyleOptionTab::OnlyOneTab
            : col == 0           ? QStyleOptionTab::Beginning
            : col == inRow - 1   ? QStyleOptionTab::End
                                 : QStyleOptionTab::Middle;
        tab.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        const bool chosen = i == currentIndex();
        if (chosen)
            tab.state |= QStyle::State_Selected;
        if (!isTabEnabled(i))
            tab.state &= ~QStyle::State_Enabled;
        // A style may draw a chosen tab's face well below the rectangle it is given (it expects
        // the pages right under a bar of one row): each face stays within its header, the
        // chosen one reaching over the pane's top edge so that it joins its page.
        p.save();
        p.setClipRect(chosen ? tab.rect.adjusted(0, 0, 0, frame) : tab.rect);
        p.drawControl(QStyle::CE_TabBarTab, tab);
        p.restore();
        if (chosen && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = tab.rect.adjusted(3, 3, -3, -3);
            // The headers take the focus from the keyboard alone: always show it.
            focus.state |= QStyle::State_KeyboardFocusChange;
            p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
        }
    };
    // The chosen tab last, so that it stands in front of its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            drawTab(i);
    if (currentIndex() >= 0)
        drawTab(currentIndex());
}

void RowTabWidget::mousePressEvent(QMouseEvent* e)
{
    const int i = e->button() == Qt::LeftButton ? tabAt(e->position().toPoint()) : -1;
    if (i >= 0 && isTabEnabled(i)) {
        setCurrentIndex(i);
        e->accept();
        return;
    }
    QTabWidget::mousePressEvent(e);
}

void RowTabWidget::chooseFrom(int from, int step)
{
    for (int i = from; i >= 0 && i < count(); i += step)
        if (isTabEnabled(i)) {
            setCurrentIndex(i);
            return;
        }
}

void RowTabWidget::showAdjacentPage(int step)
{
    for (int pass = 1; pass <= count(); ++pass) {
        const int i = ((currentIndex() + pass * step) % count() + count()) % count();
        if (isTabEnabled(i)) {
            setCurrentIndex(i);
            return;
        }
    }
}

// Left and Right move along the tabs in their order (the order of the rows as the tabs were
// added, whichever row stands next to the pages), stopping at the ends as a tab bar does.
// Ctrl+Tab and the other keys are the tab widget's.
void RowTabWidget::keyPressEvent(QKeyEvent* e)
{
    if (hasFocus() && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        switch (e->key()) {
        case Qt::Key_Left:
            chooseFrom(currentIndex() + (rtl ? 1 : -1), rtl ? 1 : -1);
            return;
        case Qt::Key_Right:
            chooseFrom(currentIndex() + (rtl ? -1 : 1), rtl ? -1 : 1);
            return;
        case Qt::Key_Home:
            chooseFrom(0, 1);
            return;
        case Qt::Key_End:
            chooseFrom(count() - 1, -1);
            return;
        default:
            break;
        }
    }
    QTabWidget::keyPressEvent(e);
}

void RowTabWidget::focusInEvent(QFocusEvent* e)
{
    QTabWidget::focusInEvent(e);
    update();
    announceCurrent();
}

void RowTabWidget::focusOutEvent(QFocusEvent* e)
{
    QTabWidget::focusOutEvent(e);
    update();
}

void RowTabWidget::announceCurrent()
{
    if (!QAccessible::isActive() || currentIndex() < 0)
        return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    selection.setChild(currentIndex());
    QAccessible::updateAccessibility(&selection);
    if (hasFocus()) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(currentIndex());
        QAccessible::updateAccessibility(&focus);
    }
}

void RowTabWidget::resizeEvent(QResizeEvent* e)
{
    QTabWidget::resizeEvent(e);
    placePages();
}

void RowTabWidget::showEvent(QShowEvent* e)
{
    QTabWidget::showEvent(e);
    placePages();
}

void RowTabWidget::changeEvent(QEvent* e)
{
    QTabWidget::changeEvent(e);
    placePages();
}

bool RowTabWidget::event(QEvent* e)
{
    const bool done = QTabWidget::event(e);
    if (e->type() == QEvent::LayoutRequest)
        placePages();
    return done;
}

void RowTabWidget::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    placePages();
    update();
}

void RowTabWidget::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    placePages();
    update();
}

QPushButton* tabbedCloseButton(QWidget* form, const char* name, QRect r)
{
    QPushButton* b = closeButton(form, name, r, QCoreApplication::translate("Button", "Close"));
    b->setIcon(QIcon());
    useSystemColours(b);
    b->raise();
    return b;
}

} // namespace ui
