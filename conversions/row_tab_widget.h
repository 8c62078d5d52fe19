#pragma once
// A tab control whose tabs stand in rows of a fixed number, all of one width: a page is shown
// when its tab is clicked, as with any tab widget. The pages are the tab widget's own, so
// currentIndex(), setCurrentIndex() and tabText() work as usual.
#include <QTabWidget>

namespace conversions {

class RowTabWidget : public QTabWidget {
    Q_OBJECT
public:
    RowTabWidget(int tabsPerRow, QWidget* parent = nullptr);

    int rowCount() const;
    // The place of a tab's header in the widget; the row of the current tab is the lowest.
    QRect tabRect(int index) const;
    // The tab whose header is at pos, or -1.
    int tabAt(QPoint pos) const;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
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

    int perRow_;
};

} // namespace conversions
