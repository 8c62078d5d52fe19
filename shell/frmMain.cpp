/*
 * The main window: an MDI work area that hosts each form in a fixed-size child window, under menus
 * built from the catalogue's tables. Main() creates it, records it in g_main, runs Form_Load,
 * which opens the ButtonBar and the tip window and fixes the window's size, and then shows it.
 * open() reuses a child already tracked under its form name in open_; create() makes the form,
 * wraps it in a Host, runs the form's Form_Load and places it, and the Host's close hook takes the
 * name out of open_. Closing the main window sets exiting_, closes every child and writes the
 * placement to the settings.
 */
#include "shell/frmMain.h"

#include "common/art.h"
#include "common/calcwindow.h"
#include "core/number_text.h"
#include "common/ui.h"
#include "shell/Khome.h"
#include "shell/catalogue.h"
#include "shell/frmAbout.h"
#include "shell/frmHelp.h"
#include "shell/frmTip.h"
#include "shell/sidebar.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>

namespace shell {

// The window deletes itself on close (WA_DeleteOnClose). QPointer then turns null, so mainWindow()
// returns nullptr instead of a dangling pointer.
static QPointer<frmMain> g_main;

frmMain* mainWindow() { return g_main; }

frmMain* Main()
{
    auto* w = new frmMain;
    // Set before Form_Load, so code run while the first forms load can already reach the window
    // through mainWindow().
    g_main = w;
    w->Form_Load();
    w->show();
    return w;
}

namespace {

// A hosted child window. Closing it unloads its form at once, so that the next opening of the
// form starts afresh even before Qt has deleted the old window.
class Host : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    // Set only for tracked windows, by create().
    std::function<void()> onClosed;

protected:
    // The base handler runs first and decides whether the close is accepted; only an accepted
    // close runs the hook. The hook is moved out and cleared before the call, so it runs at most
    // once even if further close events arrive.
    void closeEvent(QCloseEvent* e) override
    {
        QMdiSubWindow::closeEvent(e);
        if (e->isAccepted() && onClosed) {
            auto f = std::move(onClosed);
            onClosed = nullptr;
            f();
        }
    }
};

// CustomizeWindowHint makes Qt show only the hints named here. Tool gets a title bar without a
// close button; ToolWithClose and Dialog also get the system menu and a close button; None gets no
// frame at all. The return after the switch covers values outside the enumeration.
Qt::WindowFlags flagsFor(calc::CalcWindow::Border b)
{
    using B = calc::CalcWindow::Border;
    Qt::WindowFlags f = Qt::SubWindow | Qt::CustomizeWindowHint;
    switch (b) {
    case B::Tool:
        return f | Qt::WindowTitleHint;
    case B::ToolWithClose:
    case B::Dialog:
        return f | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    case B::None:
        return f | Qt::FramelessWindowHint;
    }
    return f;
}

} // namespace

QString frmMain::captionText()
{
    // The runs of 3, 51 and 4 blanks are part of the caption text and set where its parts fall in
    // the title bar.
    return QStringLiteral("Numbrella") + QString(3, u' ') + QStringLiteral("version 3.2")
        + QString(51, u' ') + QStringLiteral("by Orvandel") + QString(4, u' ');
}

frmMain::frmMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(captionText());
    setWindowIcon(art::programIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    mdi_ = new QMdiArea(this);
    mdi_->setObjectName(QStringLiteral("workArea"));
    mdi_->setBackground(ui::bgr(0x00404040));
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdi_);

    buildMenus();

    // Design size, centred on the screen; the stored placement is never read back.
    const QSize size = ui::size(12510, 6810);
    resize(size);
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect avail = s->availableGeometry();
        // The top-left corner is the centre of the free area minus half the design size. For a
        // 1920×1040 area at the origin and a size of 834×454, the window moves to (543, 293).
        move(avail.center() - QPoint(size.width() / 2, size.height() / 2));
    }
    // The destructor clears this registration only while it still points here, so it never
    // unregisters another window registered later.
    Workspace::setInstance(this);
}

frmMain::~frmMain()
{
    if (Workspace::instance() == this)
        Workspace::setInstance(nullptr);
}

void frmMain::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QMap<QString, QMenu*> menus;
    for (const TopMenu& t : topMenus()) {
        const QString name = QLatin1String(t.name);
        // File, Window and Help always become menus because items are added to them below. Any
        // other entry becomes a menu only if some catalogue item names it; otherwise it stays a
        // plain action on the bar.
        const bool hasItems = name == QLatin1String("mnuFile") || name == QLatin1String("mnuWindow")
            || name == QLatin1String("mnuHelp")
            || std::any_of(menuItems().begin(), menuItems().end(),
                           [&](const MenuItem& m) { return name == QLatin1String(m.menu); });
        if (hasItems) {
            auto* m = new QMenu(QString::fromUtf8(t.caption), bar);
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            bar->addMenu(m);
            menus.insert(name, m);
        } else {
            // A spacer, or "Exit" which acts at once.
            QAction* a = bar->addAction(QString::fromUtf8(t.caption));
            a->setObjectName(name);
            if (name == QLatin1String("mnuExit"))
                connect(a, &QAction::triggered, this, &QWidget::close);
        }
    }

    // The top menus are built first so that this lookup and the item loop below find their menus
    // in the map.
    QMenu* file = menus.value(QStringLiteral("mnuFile"));
    mnuTip_ = file->addAction(QStringLiteral("Show Tips at Startup"));
    mnuTip_->setObjectName(QStringLiteral("mnuTip"));
    mnuTip_->setCheckable(true);
    // Checked only as a starting state: each opening of the File menu sets the mark from the
    // stored setting through mnuFile_Click.
    mnuTip_->setChecked(true);
    connect(mnuTip_, &QAction::triggered, this, [this] { mnuTip_Click(); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(file, &QMenu::aboutToShow, this, [this] { mnuFile_Click(); });

    for (const MenuItem& it : menuItems()) {
        QMenu* m = menus.value(QLatin1String(it.menu));
        QAction* a = m->addAction(QString::fromUtf8(it.caption));
        a->setObjectName(QLatin1String(it.name));
        const QString form = QLatin1String(it.form);
        // An item stays disabled when no factory exists for its form. The item named mnuViewViewer
        // uses openNew, so each choice opens another window; every other item goes through open
        // and reuses a window already open.
        a->setEnabled(hasFactory(form));
        if (QLatin1String(it.name) == QLatin1String("mnuViewViewer"))
            connect(a, &QAction::triggered, this, [this, form] { openNew(form); });
        else
            connect(a, &QAction::triggered, this, [this, form] { open(form); });
    }

    windowMenu_ = menus.value(QStringLiteral("mnuWindow"));
    struct W {
        const char* name;
        const char* caption;
        std::function<void()> act;
    };
    const W windowItems[] = {
        {"mnuWindowCascade", "&Cascade", [this] { mdi_->cascadeSubWindows(); }},
        {"mnuWindowTileHorizontal", "Tile &Horizontal", [this] { mdi_->tileSubWindows(); }},
        {"mnuWindowTileVertical", "Tile &Vertical",
         [this] {
             // Side by side: each window gets the full height and an equal share of the width.
             const auto subs = mdi_->subWindowList(QMdiArea::StackingOrder);
             QList<QMdiSubWindow*> shown;
             for (auto* s : subs)
                 if (s->isVisible() && !s->isMinimized())
                     shown << s;
             if (shown.isEmpty())
                 return;
             const QRect area = mdi_->viewport()->rect();
             // Children have a fixed size, so only their position changes. With three shown
             // windows and a viewport 900 wide, w is 300 and the windows move to x = 0, 300 and
             // 600 at the top.
             const int w = area.width() / int(shown.size());
             for (int i = 0; i < shown.size(); ++i)
                 shown[i]->move(i * w, 0);
         }},
        {"mnuAll", "Close All", [this] { closeAll(); }},
        {"mnuWindowArrangeIcons", "&Arrange Icons",
         [this] {
             // Line up the minimized windows along the bottom of the work area.
             int x = 0;
             // Each minimized window sits on the bottom edge, left of the next one. Three
             // minimized windows 160 wide go to x = 0, 160 and 320.
             const int bottom = mdi_->viewport()->height();
             for (auto* s : mdi_->subWindowList(QMdiArea::CreationOrder))
                 if (s->isMinimized()) {
                     s->move(x, bottom - s->height());
                     x += s->width();
                 }
         }},
    };
    for (const W& w : windowItems) {
        QAction* a = windowMenu_->addAction(QString::fromUtf8(w.caption));
        a->setObjectName(QLatin1String(w.name));
        connect(a, &QAction::triggered, this, w.act);
    }
    // rebuildWindowList hides this separator when it lists no windows.
    windowListSeparator_ = windowMenu_->addSeparator();
    // The list is rebuilt each time the menu opens, so it always matches the windows open at that
    // moment.
    connect(windowMenu_, &QMenu::aboutToShow, this, [this] { rebuildWindowList(); });

    QMenu* help = menus.value(QStringLiteral("mnuHelp"));
    QAction* helpMe = help->addAction(QStringLiteral("Help"));
    helpMe->setObjectName(QStringLiteral("mnuHelpMe"));
    connect(helpMe, &QAction::triggered, this, [this] { showHelp(); });
    mnuKhome_ = help->addAction(QStringLiteral("Knowledge"));
    mnuKhome_->setObjectName(QStringLiteral("mnuKhome"));
    mnuKhome_->setCheckable(true);
    mnuKhome_->setChecked(false);
    connect(mnuKhome_, &QAction::triggered, this, [this] { mnuKhome_Click(); });
    QAction* about = help->addAction(QStringLiteral("&About "));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { open(QStringLiteral("frmAbout")); });
}

// The Window menu lists the open child windows by caption; the active one is checked.
void frmMain::rebuildWindowList()
{
    // The old list entries are taken off the menu, and their deletion is left to the event loop.
    for (QAction* a : windowListActions_) {
        windowMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    const auto subs = mdi_->subWindowList(QMdiArea::CreationOrder);
    int n = 0;
    for (QMdiSubWindow* s : subs) {
        // Hidden windows are left out unless minimized: the Knowledge Base hidden by
        // mnuKhome_Click is not listed.
        if (!s->isVisible() && !s->isMinimized())
            continue;
        QWidget* w = s->widget();
        if (!w)
            continue;
        ++n;
        // Only the first nine entries get an accelerator. Entry 3 reads "&3 Area", while entry 10
        // reads "10 Area".
        const QString text = n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(w->windowTitle())
                                    : QStringLiteral("%1 %2").arg(n).arg(w->windowTitle());
        QAction* a = windowMenu_->addAction(text);
        a->setObjectName(QStringLiteral("mnuWindowList%1").arg(n));
        a->setCheckable(true);
        a->setChecked(s == mdi_->activeSubWindow());
        // The QPointer turns null if the window is closed before the entry is chosen, and the
        // action then does nothing.
        QPointer<QMdiSubWindow> target(s);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) {
                if (target->isMinimized())
                    target->showNormal();
                mdi_->setActiveSubWindow(target);
                target->raise();
            }
        });
        windowListActions_ << a;
    }
    windowListSeparator_->setVisible(n > 0);
}

// A missing key counts as on. The stored text is trimmed and read as an integer: "-1" gives -1
// (on), "0" gives 0 (off), and unreadable text gives 1 (on).
static int tipsSetting()
{
    QSettings s(QStringLiteral("numbrella"));
    const QVariant v = s.value(QStringLiteral("File/Show Tips at Startup"));
    if (!v.isValid())
        return 1;
    bool ok = false;
    const int n = v.toString().trimmed().toInt(&ok);
    return ok ? n : 1; // only the program writes it; anything unreadable counts as on
}

void frmMain::mnuFile_Click()
{
    mnuTip_->setChecked(tipsSetting() != 0);
}

void frmMain::mnuTip_Click()
{
    // QAction has already flipped the check mark.
    QSettings s(QStringLiteral("numbrella"));
    // Writes "-1" or "0", which tipsSetting reads back as nonzero or zero.
    s.setValue(QStringLiteral("File/Show Tips at Startup"),
               mnuTip_->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
}

bool frmMain::knowledgeMode() const
{
    return mnuKhome_->isChecked();
}

void frmMain::setKnowledgeMode(bool on)
{
    mnuKhome_->setChecked(on);
}

void frmMain::mnuKhome_Click()
{
    // The check mark is already flipped; the Knowledge Base follows it.
    if (mnuKhome_->isChecked()) {
        open(QStringLiteral("Khome"));
    } else if (QMdiSubWindow* s = open_.value(QStringLiteral("Khome"))) {
        // Unchecking hides the window rather than closing it. The window stays in open_, so the
        // next open shows the same window again.
        s->hide();
    }
}

frmHelp* frmMain::showHelp()
{
    // The Help window is made once as a top-level window outside the work area. Later calls
    // restore it if minimized and bring it to the front.
    if (!help_) {
        help_ = new frmHelp;
        help_->show();
    } else {
        if (help_->isMinimized())
            help_->showNormal();
        help_->show();
        help_->raise();
        help_->activateWindow();
    }
    return help_;
}

QWidget* frmMain::createForm(const QString& name) const
{
    // Category side bars and the ButtonBar are all SideBar widgets, told apart by name. Then come
    // the shell forms, and last the calculator factory map. An unknown name gives nullptr, which
    // create passes on.
    for (const Category& c : categories())
        if (name == QLatin1String(c.bar))
            return new SideBar(name);
    if (name == QLatin1String("frmBar"))
        return new SideBar(name);
    if (name == QLatin1String("Khome"))
        return new Khome;
    if (name == QLatin1String("frmTip"))
        return new frmTip;
    if (name == QLatin1String("frmAbout"))
        return new frmAbout;
    const auto& f = calculatorFactories();
    auto it = f.find(name);
    return it == f.end() ? nullptr : it->second();
}

QWidget* frmMain::find(const QString& formName) const
{
    // Only tracked windows are found; windows opened through openNew are never in open_.
    QMdiSubWindow* s = open_.value(formName);
    return s ? s->widget() : nullptr;
}

QWidget* frmMain::open(const QString& formName)
{
    // show() also brings back a window hidden without being closed, such as the Knowledge Base.
    if (QMdiSubWindow* s = open_.value(formName)) {
        if (s->isMinimized())
            s->showNormal();
        s->show();
        mdi_->setActiveSubWindow(s);
        s->raise();
        return s->widget();
    }
    return create(formName, true);
}

QWidget* frmMain::openNew(const QString& formName)
{
    return create(formName, false);
}

QWidget* frmMain::create(const QString& formName, bool tracked)
{
    QWidget* form = createForm(formName);
    if (!form)
        return nullptr;
    auto* calcForm = qobject_cast<calc::CalcWindow*>(form);
    // Forms that are not CalcWindows get the Tool border.
    const auto border = calcForm ? calcForm->border() : calc::CalcWindow::Border::Tool;

    auto* host = new Host;
    host->setAttribute(Qt::WA_DeleteOnClose);
    host->setWidget(form);
    host->setWindowIcon(form->windowIcon().isNull() ? art::programIcon() : form->windowIcon());
    host->setWindowTitle(form->windowTitle());
    mdi_->addSubWindow(host, flagsFor(border));
    host->adjustSize();
    // The size comes from the form's size hint and is then fixed, so the user cannot resize the
    // child.
    host->setFixedSize(host->size());
    if (tracked) {
        // Registered before Form_Load runs, so the form can already be found under its name while
        // it loads.
        open_.insert(formName, host);
        QPointer<Host> guard(host);
        host->onClosed = [this, formName, guard] {
            // The hook removes the name only while open_ still maps it to this host. A newer
            // window opened under the same name keeps its entry.
            if (open_.value(formName) == guard)
                open_.remove(formName);
        };
    }

    if (calcForm) {
        calcForm->Form_Load();
        // A form that asks to be unloaded during Form_Load is never shown. Its host is deleted
        // later and callers get nullptr.
        if (calcForm->unloadRequested()) {
            open_.remove(formName);
            host->deleteLater();
            return nullptr;
        }
    }
    host->show();
    if (calcForm) {
        const int left = ui::px(calcForm->loadLeft());
        // loadLeft is converted with ui::px. Without a loadTop, the window keeps the y position
        // the work area gave it.
        const int top = calcForm->loadTop() ? ui::px(*calcForm->loadTop()) : host->y();
        host->move(left, top);
    }
    mdi_->setActiveSubWindow(host);
    host->raise();
    return form;
}

// Unloads every child window (their unload handlers run), then shows the ButtonBar afresh.
// The Help window is a window of its own and stays.
void frmMain::closeAll()
{
    // Each close runs the Host hooks and the forms' own close handling.
    for (QMdiSubWindow* s : mdi_->subWindowList(QMdiArea::CreationOrder))
        s->close();
    // open_ is emptied whatever each close did.
    open_.clear();
    if (!exiting_)
        open(QStringLiteral("frmBar"));
}

void frmMain::Form_Load()
{
    // The ButtonBar opens before the flags change. Changing a window's flags in Qt hides it, and
    // Main shows the window only after this returns.
    open(QStringLiteral("frmBar"));
    // The plain caption style: a title bar, no system menu, no buttons, no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Fixes the design size set in the constructor, so the user cannot resize the main window.
    setFixedSize(size());
    open(QStringLiteral("frmTip"));
}

void frmMain::savePlacement()
{
    // Nothing is written while minimized, so the last normal placement is kept.
    if (isMinimized())
        return;
    const QRect g = frameGeometry();
    QSettings s(QStringLiteral("Numbrella"));
    s.beginGroup(QStringLiteral("Settings"));
    // Pixels times 15 give twips: a left edge of 200 pixels is stored as the number 3000, written
    // by calc::format_shortest.
    auto twips = [](int pixels) { return calc::format_shortest(double(float(pixels * 15))); };
    s.setValue(QStringLiteral("MainLeft"), twips(g.left()));
    s.setValue(QStringLiteral("MainTop"), twips(g.top()));
    s.setValue(QStringLiteral("MainWidth"), twips(g.width()));
    s.setValue(QStringLiteral("MainHeight"), twips(g.height()));
}

// Both exit commands and a close request from the window manager end here.
void frmMain::closeEvent(QCloseEvent* e)
{
    // Set first, so that closeAll does not reopen the ButtonBar. Once accepted, WA_DeleteOnClose
    // deletes the window; g_main turns null and the destructor clears the Workspace registration.
    exiting_ = true;
    closeAll();
    savePlacement();
    e->accept();
}

} // namespace shell
