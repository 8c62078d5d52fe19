#pragma once
// A tab control whose tabs stand in rows of a fixed number, all of one width: a page is shown
// when its tab is clicked, as with any tab widget. The pages are the tab widget's own, so
// currentIndex(), setCurrentIndex() and tabText() work as usual.
//
// The headers take the keyboard focus as a tab bar does: Tab reaches them, Left and Right (Home
// and End) choose the tab, and Ctrl+Tab or Ctrl+Shift+Tab choose the next or previous tab from
// anywhere on the pages. A screen reader sees a list of page tabs named by their captions.
#include <QTabWidget>

class QPushButton;

namespace ui {

class RowTabWidget : public QTabWidget {
    Q_OBJECT
public:
    RowTabWidget(int tabsPerRow, QWidget* parent = nullptr);

    int rowCount() const;
    // The place of a tab's header in the widget; the row of the current tab is the lowest.
    QRect tabRect(int index) const;
    // The tab whose header is at pos, or -1.
    int tabAt(QPoint pos) const;
    // Shows the next (step 1) or previous (step -1) enabled page, round from the last to the
    // first: what Ctrl+Tab and Ctrl+Shift+Tab do.
    void showAdjacentPage(int step);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    int tabHeight() const;
    int headerHeight() const;
    QRect paneRect() const;
    void placePages();
    // Chooses the nearest enabled tab from `from` in steps of `step` (+1 or -1), if any.
    void chooseFrom(int from, int step);
    // Tells a screen reader which tab is chosen (and has the focus, when the headers have it).
    void announceCurrent();

    int perRow_;
};

// Ctrl+Tab and Ctrl+Shift+Tab on a row tab control choose its pages before a multiple-document
// work area sees them: a work area takes these keys for itself, to step through its windows,
// through an application event filter it installs when it is made. The row tab controls' own
// filter for them is installed once, when the first row tab control is made; a window that makes
// a work area calls this once the area exists, which puts that filter in front of the area's.
void putPageKeysInFront();

// The "Close" of a tabbed window, standing over its tab control in front of the pages: a plain
// caption in the system's colours, alike on every tabbed window. It closes the window.
QPushButton* tabbedCloseButton(QWidget* form, const char* name, QRect r);

} // namespace ui
