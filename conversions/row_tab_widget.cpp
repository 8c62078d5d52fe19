/*
 * Draws a QTabWidget's tab headers itself, in rows of perRow_ equal-width tabs, with the built-in
 * bar hidden. The headers take rowCount() times tabHeight() at the top and the page pane lies
 * below them. tabRect moves the chosen tab's row to the line nearest the pane. paintEvent draws
 * the frame and the tabs, mousePressEvent turns clicks into setCurrentIndex through tabAt, and the
 * event overrides keep fitting the widget's QStackedWidget into paneRect after the base class has
 * laid it out.
 */
#include "conversions/row_tab_widget.h"

#include <QMouseEvent>

#include <algorithm>
#include <QStackedWidget>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

namespace conversions {

RowTabWidget::RowTabWidget(int tabsPerRow, QWidget* parent)
    : QTabWidget(parent), perRow_(tabsPerRow > 0 ? tabsPerRow : 1)
{
    // The headers are drawn here, in rows; the single-row bar stays hidden.
    tabBar()->hide();
    // The row order depends on the current tab, so every change repaints.
    connect(this, &QTabWidget::currentChanged, this, [this] { update(); });
}

int RowTabWidget::rowCount() const
{
    // Rounds up: 7 tabs at 3 per row give 3 rows.
    return count() == 0 ? 0 : (count() + perRow_ - 1) / perRow_;
}

int RowTabWidget::tabHeight() const
{
    // 10 pixels of padding over the font's line height.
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
    // With no current tab, the chosen row is the last one, so every row keeps its own line.
    const int chosenRow = currentIndex() >= 0 ? currentIndex() / perRow_ : rowCount() - 1;
    const int line = row == chosenRow ? rowCount() - 1 : (row < chosenRow ? row : row - 1);
    // Integer width: at 4 per row, a width of 302 gives 75 each and leaves 2 pixels unused at the
    // right.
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
    // Only a direct child QStackedWidget is taken; without one, nothing is placed.
    auto* stack = findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!stack)
        return;
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    // Inset by the frame width, so the pages sit inside the frame that paintEvent draws.
    stack->setGeometry(paneRect().adjusted(frame, frame, -frame, -frame));
}

void RowTabWidget::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = paneRect();
    pane.shape = QTabBar::RoundedNorth;
    pane.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    p.drawPrimitive(QStyle::PE_FrameTabWidget, pane);

    auto drawTab = [&](int i) {
        QStyleOptionTab tab;
        tab.initFrom(this);
        tab.rect = tabRect(i);
        tab.text = tabText(i);
        tab.shape = QTabBar::RoundedNorth;
        tab.row = i / perRow_;
        const int col = i % perRow_;
        // Tabs in this row: with 7 tabs at 3 per row, row 2 holds min(3, 7 - 6) = 1, which gives
        // OnlyOneTab.
        const int inRow = std::min(perRow_, count() - tab.row * perRow_);
        tab.position = inRow == 1 ? QStyleOptionTab::OnlyOneTab
            : col == 0           ? QStyleOptionTab::Beginning
            : col == inRow - 1   ? QStyleOptionTab::End
                                 : QStyleOptionTab::Middle;
        // Focus and hover state are cleared, so no tab is drawn focused or hovered.
        tab.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (i == currentIndex())
            tab.state |= QStyle::State_Selected;
        if (!isTabEnabled(i))
            tab.state &= ~QStyle::State_Enabled;
        p.drawControl(QStyle::CE_TabBarTab, tab);
    };
    // The chosen tab last, so that it stands in front of its neighbours.
    for (int i = 0; i < count(); ++i)
        if (i != currentIndex())
            drawTab(i);
    // currentIndex() is -1 when there are no tabs.
    if (currentIndex() >= 0)
        drawTab(currentIndex());
}

void RowTabWidget::mousePressEvent(QMouseEvent* e)
{
    // Only the left button picks a tab; other buttons, and clicks outside the headers, go to the
    // base class.
    const int i = e->button() == Qt::LeftButton ? tabAt(e->position().toPoint()) : -1;
    if (i >= 0 && isTabEnabled(i)) {
        setCurrentIndex(i);
        e->accept();
        return;
    }
    QTabWidget::mousePressEvent(e);
}

void RowTabWidget::resizeEvent(QResizeEvent* e)
{
    // The stack is placed after the base handler, so it ends up in paneRect whatever the base did.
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
    // Font or style changes alter tabHeight and the frame width, so the pages are placed again.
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
    // The row count follows count(), so the header height and the pane can move.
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

} // namespace conversions
