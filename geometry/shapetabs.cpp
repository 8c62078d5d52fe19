/*
 * Builds the shared widgets of the shape windows: the tab control, its pages and, on each page,
 * input boxes, captions, a Compute button and a result box, plus a Close button on the form. Each
 * helper creates one widget under the form or page it is given, names it and returns it for the
 * caller to place and wire. The tab control must exist before addPage can attach pages to it.
 */
#include "geometry/shapetabs.h"

#include "common/ui.h"

#include <QApplication>
#include <QStyle>
#include <QTabBar>

namespace geometry {

QTabWidget* shapeTabs(QWidget* form, const char* name, QRect r)
{
    auto* tabs = new QTabWidget(form);
    tabs->setObjectName(QLatin1String(name));
    tabs->setGeometry(r);
    ui::useSystemColours(tabs);
    // With no scroll buttons and no eliding, every tab caption shows in full, and expanding
    // stretches the tabs across the bar's width.
    tabs->setUsesScrollButtons(false);
    tabs->setElideMode(Qt::ElideNone);
    tabs->tabBar()->setExpanding(true);
    tabs->tabBar()->setFont(ui::font());
    return tabs;
}

QWidget* addPage(QTabWidget* tabs, const QString& caption)
{
    auto* page = new QWidget;
    // Whitespace is collapsed, then spaces are dropped, so "Hollow Cylinder" gives
    // "pageHollowCylinder".
    page->setObjectName(QStringLiteral("page") + caption.simplified().remove(u' '));
    // The page is created without a parent; addTab reparents it to the tab control, which then
    // owns it.
    tabs->addTab(page, caption);
    return page;
}

QLineEdit* measureBox(QWidget* page, const char* name, QRect r, bool white)
{
    QLineEdit* box = ui::input(page, name, QString(), r, ui::font());
    // Without white, the box keeps the colours ui::input gave it.
    if (white)
        ui::setBackground(box, ui::bgr(0x00FFFFFF));
    return box;
}

QLabel* measureCaption(QWidget* page, const char* name, const QString& text, QRect r, QWidget* box)
{
    QLabel* l = ui::caption(page, name, text, r, box, ui::font(QStringLiteral("Arial"), 9.75, true));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

QPushButton* computeButton(QWidget* page, const char* name, QRect r)
{
    return ui::button(page, name, QStringLiteral("Compute"), r, ui::Icon::None, true,
                      ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
}

QLineEdit* resultBox(QWidget* page, const char* name, QRect r)
{
    QLineEdit* box = ui::result(page, name, r, ui::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    // Disabling stops typing, but Qt greys disabled text, so the palette sets the disabled text
    // and base colours to keep the value readable.
    box->setEnabled(false);
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::Text, ui::bgr(0x00800000));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF4, 0xF4, 0xF4));
    box->setPalette(p);
    return box;
}

QPushButton* tabsCloseButton(QWidget* form, const char* name, QRect r)
{
    QPushButton* b = ui::closeButton(form, name, r, QStringLiteral("Close"));
    ui::useSystemColours(b);
    // Raising keeps the button above the tab control, which was created earlier, so it stays
    // visible and clickable.
    b->raise();
    return b;
}

} // namespace geometry
