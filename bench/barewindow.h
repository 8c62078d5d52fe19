#pragma once
// The bare Qt reference of the start-up benchmark: a QMainWindow with a menu bar of six menus
// and a QMdiArea holding one sub-window with a label, of the calculators' main window size. It
// pays what any such program pays: the libraries, the application, the font database, a font,
// the sub-window frame.
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace barewindow {

inline QMainWindow* create()
{
    auto* w = new QMainWindow;
    w->setAttribute(Qt::WA_DeleteOnClose);
    auto* area = new QMdiArea(w);
    w->setCentralWidget(area);
    for (const char* m : {"&File", "&Home", "&Finance", "&Tools", "&Window", "&Help"})
        w->menuBar()->addMenu(QString::fromLatin1(m));
    QMdiSubWindow* s = area->addSubWindow(new QLabel(QStringLiteral("Did you know...")));
    s->resize(300, 150);
    s->show();
    w->resize(834, 476);
    w->show();
    return w;
}

} // namespace barewindow
