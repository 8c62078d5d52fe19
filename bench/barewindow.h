#pragma once
// The bare Qt references of the start-up benchmark: a QMainWindow whose central widget is an
// empty QMdiArea, of the calculators' main window size (12,510 by 6,810 twips), and the same
// with text on screen: a menu bar of six menus and two sub-windows holding a label. The first
// draws no text at all, so it never loads a font; the second pays what any program showing
// text pays (the font database, a font, the sub-window frames).
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace barewindow {

inline QMainWindow* create(bool withText)
{
    auto* w = new QMainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto* area = new QMdiArea(w);
    w->setCentralWidget(area);
    if (withText) {
        for (const char* m : {"&File", "&Home", "&Finance", "&Tools", "&Window", "&Help"})
            w->menuBar()->addMenu(QString::fromLatin1(m));
        for (int i = 0; i < 2; ++i) {
            QMdiSubWindow* s = area->addSubWindow(new QLabel(QStringLiteral("Did you know...")));
            s->resize(300, 150);
            s->show();
        }
    }
    w->resize(834, 454);
    w->show();
    return w;
}

} // namespace barewindow
