#include "shell/main_window.h"

#include "shell/calculator_search.h"

#include "common/art.h"
#include "common/hosted_window.h"
#include "common/row_tab_widget.h"
#include "common/message.h"
#include "common/ui.h"
#include "shell/about_window.h"
#include "shell/catalogue.h"
#include "shell/help_window.h"
#include "shell/history.h"
#include "shell/history_window.h"
#include "shell/knowledge_base_window.h"
#include "shell/settings.h"
#include "shell/side_bar.h"
#include "shell/tip_of_the_day_window.h"
#include "shell/tips_setting.h"
#include "version.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <functional>

namespace shell {

MainWindow* MainWindow::start()
{
    ProgramSettings::instance().load();
    ui::setAppearance(storedAppearance());
    auto* w = new MainWindow;
    w->load();
    w->QMainWindow::show();
    // What the first picture does not show follows once it is on screen, or shortly anyway
    // should the window not be shown at once.
    if (QWindow* window = w->windowHandle(); window && !window->isExposed())
        window->installEventFilter(w);
    else
        QTimer::singleShot(0, w, &MainWindow::finishStart);
    QTimer::singleShot(250, w, &MainWindow::finishStart);
    return w;
}

QPoint keptOnScreen(const QRect& frame, const QRect& available)
{
    auto along = [](int at, int length, int start, int room) {
        return length >= room ? start : std::clamp(at, start, start + room - length);
    };
    return {along(frame.x(), frame.width(), available.x(), available.width()),
            along(frame.y(), frame.height(), available.y(), available.height())};
}

MainWindow* MainWindow::instance()
{
    return dynamic_cast<MainWindow*>(ui::Workspace::instance());
}

namespace {

// A hosted child window. Closing it unloads its form at once, so that the next opening of the
// form starts afresh even before Qt has deleted the old window.
class Host : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    std::function<void()> onClosed;

protected:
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

Qt::WindowFlags flagsFor(ui::HostedWindow::Border b)
{
    using B = ui::HostedWindow::Border;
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

// The side bars (the ButtonBar and the category bars) stand at the left of the work area, one
// over another.
bool isSideBar(const QMdiSubWindow* s)
{
    return s && qobject_cast<const SideBar*>(s->widget());
}

// Moves a window inside an area where it fits, else to the area's left or top edge.
void keepInside(QMdiSubWindow* s, const QRect& area)
{
    const QPoint at = keptOnScreen(s->geometry(), area);
    if (at != s->pos())
        s->move(at);
}

} // namespace

QString MainWindow::captionText()
{
    // The blanks set the maker's name well apart from the version, as the title bar shows it.
    return tr("%1   version %2                                                   by Orvandel    ")
        .arg(QString::fromLatin1(calc::programName), QString::fromLatin1(calc::programVersion));
}

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(captionText());
    setWindowIcon(ui::programIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    workArea_ = new QMdiArea(this);
    // The work area takes Ctrl+Tab for itself: the tabbed windows' pages take it first.
    ui::putPageKeysInFront();
    workArea_->setObjectName(QStringLiteral("workArea"));
    workArea_->setBackground(ui::bgr(ui::colour::darkGrey));
    workArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    workArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(workArea_);

    buildMenus();
    resize(ui::size(12510, 6810));
    Workspace::setInstance(this);
}

MainWindow::~MainWindow()
{
    if (Workspace::instance() == this)
        Workspace::setInstance(nullptr);
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    QMap<QString, QMenu*>& menus = menus_;
    for (const TopMenu& t : topMenus()) {
        const QString name = QLatin1String(t.name);
        const bool hasItems = name == QLatin1String("mnuFile") || name == QLatin1String("mnuWindow")
            || name == QLatin1String("mnuHelp")
            || std::any_of(forms().begin(), forms().end(), [&](const Form& f) {
                   return f.menu.menu && name == QLatin1String(f.menu.menu);
               });
        if (hasItems) {
            auto* m = new QMenu(catalogueText(t.caption), bar);
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            bar->addMenu(m);
            menus.insert(name, m);
        } else {
            // A spacer, or "Exit" which acts at once. A spacer is disabled: arrowing along the
            // menu bar passes over it and choosing it does nothing.
            QAction* a = bar->addAction(catalogueText(t.caption));
            a->setObjectName(name);
            if (name == QLatin1String("mnuExit"))
                connect(a, &QAction::triggered, this, &QWidget::close);
            else
                a->setEnabled(false);
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == windowHandle() && e->type() == QEvent::Expose && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // Runs after this first picture is painted.
        QTimer::singleShot(0, this, &MainWindow::finishStart);
    }
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::finishStart()
{
    if (started_)
        return;
    started_ = true;
    fillMenus();
    addCalculatorSearch(this);
    startHistory(this);
    keepOnScreen(); // now that the window frame's size is known
}

void MainWindow::fillMenus()
{
    const QMap<QString, QMenu*>& menus = menus_;
    QMenu* file = menus.value(QStringLiteral("mnuFile"));
    QAction* historyItem = file->addAction(tr("History"));
    historyItem->setObjectName(QStringLiteral("mnuHistory"));
    historyItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(historyItem, &QAction::triggered, this, [this] { open(newHistoryWindow); });
    QAction* keepItem = file->addAction(tr("Keep History"));
    keepItem->setObjectName(QStringLiteral("mnuKeepHistory"));
    keepItem->setCheckable(true);
    connect(keepItem, &QAction::triggered, this, [](bool on) { storeKeepHistory(on); });
    connect(file, &QMenu::aboutToShow, keepItem, [keepItem] { keepItem->setChecked(keepHistory()); });
    keepItem->setChecked(keepHistory());
    addWindowCommands(file);
    {
        // Light, Dark or as the desktop is, shown at once on every window.
        auto paintWorkArea = [this] { workArea_->setBackground(ui::paper(ui::bgr(ui::colour::darkGrey))); };
        paintWorkArea();
        connect(ui::AppearanceNotifier::instance(), &ui::AppearanceNotifier::changed, workArea_, paintWorkArea);
        QMenu* look = file->addMenu(tr("Appearance"));
        look->setObjectName(QStringLiteral("mnuAppearance"));
        auto* choices = new QActionGroup(look);
        const std::pair<const char*, ui::Appearance> items[] = {
            {"mnuAppearanceLight", ui::Appearance::Light},
            {"mnuAppearanceDark", ui::Appearance::Dark},
            {"mnuAppearanceFollow", ui::Appearance::Follow}};
        const QString captions[] = {tr("Light"), tr("Dark"), tr("Follow the Desktop")};
        for (int i = 0; i < 3; ++i) {
            QAction* a = look->addAction(captions[i]);
            a->setObjectName(QLatin1String(items[i].first));
            a->setCheckable(true);
            a->setChecked(items[i].second == ui::appearance());
            choices->addAction(a);
            connect(a, &QAction::triggered, this, [which = items[i].second] {
                ui::setAppearance(which);
                storeAppearance(which);
            });
            connect(look, &QMenu::aboutToShow, a, [a, which = items[i].second] { a->setChecked(which == ui::appearance()); });
        }
    }
    tipsItem_ = file->addAction(tr("Show Tips at Startup"));
    tipsItem_->setObjectName(QStringLiteral("mnuTip"));
    tipsItem_->setCheckable(true);
    tipsItem_->setChecked(true);
    connect(tipsItem_, &QAction::triggered, this, &MainWindow::toggleTipsAtStartup);
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSep"));
    QAction* exit = file->addAction(tr("E&xit"));
    exit->setObjectName(QStringLiteral("mnuFileExit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    connect(file, &QMenu::aboutToShow, this, &MainWindow::showTipsChoice);

    for (const Form& f : forms()) {
        if (!f.menu.menu)
            continue;
        QAction* a = menus.value(QLatin1String(f.menu.menu))->addAction(catalogueText(f.menu.caption));
        a->setObjectName(QLatin1String(f.menu.name));
        const Opening how = f.menu.newWindowEachTime ? Opening::NewWindow : Opening::OneWindow;
        connect(a, &QAction::triggered, this, [this, &f, how] { openForm(f, how); });
    }

    windowMenu_ = menus.value(QStringLiteral("mnuWindow"));
    struct Command {
        const char* name;
        const char* caption;
        void (MainWindow::*act)();
    };
    const Command windowCommands[] = {
        {"mnuWindowCascade", QT_TR_NOOP("&Cascade"), &MainWindow::cascade},
        {"mnuWindowTileHorizontal", QT_TR_NOOP("Tile &Horizontal"), &MainWindow::tileHorizontally},
        {"mnuWindowTileVertical", QT_TR_NOOP("Tile &Vertical"), &MainWindow::tileVertically},
        {"mnuAll", QT_TR_NOOP("Close All"), &MainWindow::closeAll},
        {"mnuWindowArrangeIcons", QT_TR_NOOP("&Arrange Icons"), &MainWindow::arrangeIcons},
    };
    for (const Command& c : windowCommands) {
        QAction* a = windowMenu_->addAction(tr(c.caption));
        a->setObjectName(QLatin1String(c.name));
        connect(a, &QAction::triggered, this, c.act);
    }
    windowListSeparator_ = windowMenu_->addSeparator();
    connect(windowMenu_, &QMenu::aboutToShow, this, &MainWindow::listOpenWindows);

    QMenu* help = menus.value(QStringLiteral("mnuHelp"));
    QAction* helpMe = help->addAction(tr("Help"));
    helpMe->setObjectName(QStringLiteral("mnuHelpMe"));
    connect(helpMe, &QAction::triggered, this, [this] { showHelp(); });
    knowledgeItem_ = help->addAction(tr("Knowledge"));
    knowledgeItem_->setObjectName(QStringLiteral("mnuKhome"));
    knowledgeItem_->setCheckable(true);
    knowledgeItem_->setChecked(false);
    connect(knowledgeItem_, &QAction::triggered, this, &MainWindow::toggleKnowledgeMode);
    QAction* about = help->addAction(tr("&About "));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    connect(about, &QAction::triggered, this, [this] { open(newAboutWindow); });
    QAction* terms = help->addAction(tr("Terms of Use"));
    terms->setObjectName(QStringLiteral("mnuTerms"));
    connect(terms, &QAction::triggered, this, &MainWindow::showTermsOfUse);
}

QString termsProgram()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& path : {dir + QStringLiteral("/License"),
                                dir + QStringLiteral("/../") + QLatin1String(calc::programHelperDir)
                                    + QStringLiteral("/License")})
        if (QFileInfo(path).isFile() && QFileInfo(path).isExecutable())
            return QFileInfo(path).canonicalFilePath();
    return {};
}

void MainWindow::showTermsOfUse()
{
    const QString program = termsProgram();
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        ui::message(this, QMessageBox::Warning, tr("Terms of Use"),
                    tr("The terms of use could not be shown: the License program is not "
                       "installed beside Numbrella."));
}

void MainWindow::addWindowCommands(QMenu* file)
{
    // The commands act on the active window, through what it offers (HostedWindow's report,
    // text and CSV); they are enabled as the menu opens.
    struct Command {
        const char* name;
        const char* caption;
        QKeySequence keys;
        void (MainWindow::*act)();
        bool (MainWindow::*enabled)() const;
    };
    const Command commands[] = {
        {"mnuCopyCalculation", QT_TR_NOOP("Copy Calculation"), {}, &MainWindow::copyActive,
         &MainWindow::activeReports},
        {"mnuPrint", QT_TR_NOOP("Print…"), QKeySequence::Print, &MainWindow::printActive,
         &MainWindow::activeReports},
        {"mnuExportPdf", QT_TR_NOOP("Export as PDF…"), {}, &MainWindow::exportActivePdf,
         &MainWindow::activeReports},
        {"mnuExportCsv", QT_TR_NOOP("Export as CSV…"), {}, &MainWindow::exportActiveCsv,
         &MainWindow::activeHasCsv},
    };
    QList<std::pair<QAction*, bool (MainWindow::*)() const>> items;
    for (const Command& c : commands) {
        QAction* a = file->addAction(tr(c.caption));
        a->setObjectName(QLatin1String(c.name));
        a->setShortcut(c.keys);
        connect(a, &QAction::triggered, this, c.act);
        items.append({a, c.enabled});
    }
    // A calculator's own Ctrl+Shift+C copies its calculation; the menu item only names the keys
    // (one shortcut on both would be ambiguous).
    items.first().first->setText(tr("Copy Calculation") + QLatin1Char('\t')
                                 + QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
    file->addSeparator()->setObjectName(QStringLiteral("mnuFileSepCommands"));
    connect(file, &QMenu::aboutToShow, this, [this, items] {
        for (const auto& [a, enabled] : items)
            a->setEnabled((this->*enabled)());
    });
}

ui::HostedWindow* MainWindow::activeForm() const
{
    QMdiSubWindow* s = workArea_ ? workArea_->activeSubWindow() : nullptr;
    return s ? qobject_cast<ui::HostedWindow*>(s->widget()) : nullptr;
}

bool MainWindow::activeReports() const
{
    const ui::HostedWindow* w = activeForm();
    return w && w->hasReport();
}

bool MainWindow::activeHasCsv() const
{
    const ui::HostedWindow* w = activeForm();
    return w && w->hasCsv();
}

void MainWindow::copyActive()
{
    if (const ui::HostedWindow* w = activeForm())
        w->copyToClipboard();
}

void MainWindow::printActive()
{
    if (ui::HostedWindow* w = activeForm())
        w->printReport();
}

void MainWindow::exportActivePdf()
{
    if (ui::HostedWindow* w = activeForm())
        w->exportReportPdf();
}

void MainWindow::exportActiveCsv()
{
    if (ui::HostedWindow* w = activeForm())
        w->exportCsvFile();
}

namespace {
QList<QMdiSubWindow*> shownWindows(const QMdiArea* area)
{
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* s : area->subWindowList(QMdiArea::StackingOrder))
        if (s->isVisible() && !s->isMinimized())
            shown << s;
    return shown;
}
} // namespace

// The step from one window to the next of a cascade: about a title bar down and right.
QPoint MainWindow::cascadeStep() const
{
    QStyleOptionTitleBar title;
    title.initFrom(workArea_);
    const int bar = workArea_->style()->pixelMetric(QStyle::PM_TitleBarHeight, &title, workArea_);
    const int text = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).height();
    const int step = std::max(bar - (bar - text) / 2, 8);
    return {step, step};
}

void MainWindow::keepInsideWorkArea(const QList<QMdiSubWindow*>& windows)
{
    const QRect room = workArea_->viewport()->rect();
    for (QMdiSubWindow* s : windows)
        keepInside(s, room);
}

// The side bars stay at the left, uncovered; the other windows cascade from the top to their
// right, the one in front last. A run that reaches the bottom starts again at the top.
void MainWindow::cascade()
{
    QList<QMdiSubWindow*> bars, others;
    for (QMdiSubWindow* s : shownWindows(workArea_))
        (isSideBar(s) ? bars : others) << s;
    int left = 0;
    for (QMdiSubWindow* b : bars) {
        b->move(0, 0);
        left = std::max(left, b->width());
    }
    const QRect room = workArea_->viewport()->rect();
    const QRect beside(left, 0, std::max(room.width() - left, 0), room.height());
    const QPoint step = cascadeStep();
    QPoint at(left, 0);
    for (QMdiSubWindow* s : others) {
        if (at.y() > 0 && at.y() + s->height() > room.height())
            at.setY(0);
        s->move(at);
        // Where it does not fit beside the side bars it may cover them, but stays inside.
        keepInside(s, s->width() <= beside.width() ? beside : room);
        s->raise();
        at += step;
    }
}

void MainWindow::tileHorizontally()
{
    workArea_->tileSubWindows();
    keepInsideWorkArea(shownWindows(workArea_));
}

// Side by side: each window gets the full height and an equal share of the width.
void MainWindow::tileVertically()
{
    const QList<QMdiSubWindow*> shown = shownWindows(workArea_);
    if (shown.isEmpty())
        return;
    const int w = workArea_->viewport()->rect().width() / int(shown.size());
    for (int i = 0; i < shown.size(); ++i)
        shown[i]->move(i * w, 0);
    keepInsideWorkArea(shown);
}

// Lines up the minimized windows along the bottom of the work area.
void MainWindow::arrangeIcons()
{
    int x = 0;
    const int bottom = workArea_->viewport()->height();
    for (QMdiSubWindow* s : workArea_->subWindowList(QMdiArea::CreationOrder))
        if (s->isMinimized()) {
            s->move(x, bottom - s->height());
            x += s->width();
        }
}

// The Window menu lists the open child windows by caption; the active one is checked.
void MainWindow::listOpenWindows()
{
    for (QAction* a : windowListActions_) {
        windowMenu_->removeAction(a);
        a->deleteLater();
    }
    windowListActions_.clear();
    int n = 0;
    for (QMdiSubWindow* s : workArea_->subWindowList(QMdiArea::CreationOrder)) {
        if (!s->isVisible() && !s->isMinimized())
            continue;
        QWidget* w = s->widget();
        if (!w)
            continue;
        ++n;
        const QString text = n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(w->windowTitle())
                                    : QStringLiteral("%1 %2").arg(n).arg(w->windowTitle());
        QAction* a = windowMenu_->addAction(text);
        a->setObjectName(QStringLiteral("mnuWindowList%1").arg(n));
        a->setCheckable(true);
        a->setChecked(s == workArea_->activeSubWindow());
        QPointer<QMdiSubWindow> target(s);
        connect(a, &QAction::triggered, this, [this, target] {
            if (target) {
                if (target->isMinimized())
                    target->showNormal();
                workArea_->setActiveSubWindow(target);
                target->raise();
            }
        });
        windowListActions_ << a;
    }
    windowListSeparator_->setVisible(n > 0);
}

void MainWindow::showTipsChoice()
{
    tipsItem_->setChecked(tipsAtStartup());
}

void MainWindow::toggleTipsAtStartup()
{
    // QAction has already flipped the check mark.
    storeTipsAtStartup(tipsItem_->isChecked(), TipsSwitch::MenuItem);
}

bool MainWindow::knowledgeMode() const
{
    return knowledgeItem_ && knowledgeItem_->isChecked();
}

void MainWindow::setKnowledgeMode(bool on)
{
    finishStart();
    knowledgeItem_->setChecked(on);
}

void MainWindow::toggleKnowledgeMode()
{
    // The check mark is already flipped; the Knowledge Base follows it.
    if (knowledgeItem_->isChecked())
        open(newKnowledgeBaseWindow);
    else if (QMdiSubWindow* s = open_.value(formMadeBy(newKnowledgeBaseWindow)))
        s->hide();
}

HelpWindow* MainWindow::showHelp()
{
    if (!help_) {
        help_ = new HelpWindow;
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

QWidget* MainWindow::find(const QString& formName) const
{
    QMdiSubWindow* s = open_.value(formNamed(formName));
    return s ? s->widget() : nullptr;
}

QWidget* MainWindow::open(const QString& formName)
{
    const Form* f = formNamed(formName);
    return f ? openForm(*f) : nullptr;
}

QWidget* MainWindow::open(ui::WindowFactory make)
{
    const Form* f = formMadeBy(make);
    return f ? openForm(*f) : nullptr;
}

QWidget* MainWindow::openForm(const Form& form, Opening how, QWidget* openedFrom)
{
    if (how == Opening::OneWindow) {
        if (QMdiSubWindow* s = open_.value(&form)) {
            if (s->isMinimized())
                s->showNormal();
            s->show();
            workArea_->setActiveSubWindow(s);
            s->raise();
            return s->widget();
        }
    }
    return create(form, how, openedFrom);
}

QPoint MainWindow::freePlace(const QMdiSubWindow* host, QPoint wanted) const
{
    const QPoint step = cascadeStep();
    auto taken = [&](QPoint at) {
        for (QMdiSubWindow* s : workArea_->subWindowList())
            if (s != host && s->isVisible() && !isSideBar(s)) {
                const QPoint d = s->pos() - at;
                if (std::abs(d.x()) < step.x() / 4 && std::abs(d.y()) < step.y() / 4)
                    return true;
            }
        return false;
    };
    const QRect room = workArea_->viewport()->rect();
    QPoint at = wanted;
    for (int k = 0; k < 64 && taken(at); ++k) {
        at += step;
        if (at.y() + host->height() > room.bottom() + 1)
            at.setY(0);
        if (at.x() + host->width() > room.right() + 1)
            at.setX(0);
    }
    return at;
}

// A side bar taller than the shown work area is cut to its height where its labels end above
// that: below them it is only background, which no scroll bar should offer.
void MainWindow::fitToWorkArea(QWidget* sideBar) const
{
    if (!workArea_->isVisible())
        return;
    const int room = workArea_->viewport()->height();
    const int used = sideBar->childrenRect().bottom() + 1 + ui::px(120);
    if (sideBar->height() > room && used <= room)
        sideBar->setFixedHeight(room);
}

QWidget* MainWindow::create(const Form& form, Opening how, QWidget* openedFrom)
{
    QWidget* window = form.make();
    if (!window)
        return nullptr;
    window->setObjectName(QLatin1String(form.name));
    if (auto* bar = qobject_cast<SideBar*>(window))
        fitToWorkArea(bar);
    auto* hosted = qobject_cast<ui::HostedWindow*>(window);
    const auto border = hosted ? hosted->border() : ui::HostedWindow::Border::Tool;

    auto* host = new Host;
    host->setAttribute(Qt::WA_DeleteOnClose);
    host->setWidget(window);
    host->setWindowIcon(window->windowIcon().isNull() ? ui::programIcon() : window->windowIcon());
    workArea_->addSubWindow(host, flagsFor(border));
    host->adjustSize();
    host->setFixedSize(host->size());
    const Form* key = how == Opening::OneWindow ? &form : nullptr;
    if (key)
        open_.insert(key, host);
    QPointer<Host> guard(host);
    QPointer<QMdiSubWindow> opener =
        openedFrom ? qobject_cast<QMdiSubWindow*>(openedFrom->parentWidget()) : nullptr;
    host->onClosed = [this, key, guard, opener] {
        if (key && open_.value(key) == guard)
            open_.remove(key);
        if (opener && !exiting_ && opener->isVisible()) {
            workArea_->setActiveSubWindow(opener);
            opener->raise();
        }
    };

    if (hosted) {
        hosted->load();
        if (hosted->unloadRequested()) {
            open_.remove(&form);
            host->deleteLater();
            return nullptr;
        }
        hosted->fitTextColours();
    }
    host->show();
    if (hosted) {
        const int left = ui::px(hosted->loadLeft());
        const int top = hosted->loadTop() ? ui::px(*hosted->loadTop()) : host->y();
        host->move(isSideBar(host) ? QPoint(left, top) : freePlace(host, QPoint(left, top)));
    }
    // The caption comes last: a sub-window fits its title to its title bar anew (laying out
    // the text) whenever it works out its frame, a dozen times as it is set up and placed.
    window->setWindowTitle(catalogueText(form.caption));
    host->setWindowTitle(window->windowTitle());
    workArea_->setActiveSubWindow(host);
    host->raise();
    return window;
}

// Unloads every child window (their unload handlers run), then shows the ButtonBar afresh.
// The Help window is a window of its own and stays.
void MainWindow::closeAll()
{
    for (QMdiSubWindow* s : workArea_->subWindowList(QMdiArea::CreationOrder))
        s->close();
    open_.clear();
    if (!exiting_)
        open(newButtonBar);
}

void MainWindow::load()
{
    QWidget* bar = open(newButtonBar);
    // The work area holds the whole ButtonBar, so that nothing lies outside it at start.
    if (bar && bar->parentWidget()) {
        const int work = bar->parentWidget()->height() + 2 * workArea_->frameWidth();
        const int menu = menuBar()->heightForWidth(width());
        resize(width(), std::max(height(), menu + work));
    }
    // The plain caption style: a title bar, no system menu, no buttons, no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    placeOnScreen();
    open(newTipOfTheDayWindow);
}

void MainWindow::placeOnScreen()
{
    const QSize size = frameGeometry().size();
    const std::optional<QPoint> stored = storedMainPlacement();
    QScreen* screen = stored ? QGuiApplication::screenAt(QRect(*stored, size).center()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect avail = screen->availableGeometry();
    const QPoint wanted =
        stored ? *stored : avail.center() - QPoint(size.width() / 2, size.height() / 2);
    move(keptOnScreen(QRect(wanted, size), avail));
}

void MainWindow::keepOnScreen()
{
    if (QScreen* s = screen()) {
        const QRect frame = frameGeometry();
        const QPoint at = keptOnScreen(frame, s->availableGeometry());
        if (at != frame.topLeft())
            move(at);
    }
}

void MainWindow::savePlacement()
{
    if (!isMinimized())
        storeMainPlacement(frameGeometry());
}

// Both exit commands and a close request from the window manager end here.
void MainWindow::closeEvent(QCloseEvent* e)
{
    exiting_ = true;
    closeAll();
    saveHistory();
    savePlacement();
    ProgramSettings::instance().storeNow();
    e->accept();
}

} // namespace shell
