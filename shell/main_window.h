#pragma once
// The main window: the menu bar, the work area that hosts every child window, and the
// operations on them (open, arrange, Close All, Knowledge mode, exit).
#include "common/workspace.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QAction;
class QMenu;

namespace ui {
class HostedWindow;
}

namespace shell {

// Where a window's frame goes to lie wholly on the available area of a screen, as near its
// wanted place as that allows; when it is wider or taller than the area, its left or top edge
// is the area's (the title and the menu bar stay on screen).
QPoint keptOnScreen(const QRect& frame, const QRect& available);

// The License program that shows the terms of use: beside this program (a build) or among its
// installed helpers; empty when there is none.
QString termsProgram();

struct Form;
class HelpWindow;

class MainWindow : public QMainWindow, public ui::Workspace {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The program's start: creates the main window, loads it (the ButtonBar and the Tip of the
    // Day) and shows it.
    static MainWindow* start();
    // The program's main window (the workspace the windows reach), or nullptr.
    static MainWindow* instance();
    static QString captionText();

    // Workspace: the one window of a form, by its factory.
    QWidget* open(ui::WindowFactory make) override;
    // The same by the form's objectName, and the open window of a form by its objectName (or
    // nullptr), for the tests and tools that reach windows by name.
    QWidget* open(const QString& formName);
    QWidget* find(const QString& formName) const;

    enum class Opening {
        OneWindow, // the form's one window: created on first use, else brought to the front
        NewWindow, // a further, independent window of the form
    };
    // Every opening ends here. Returns the form's widget, or nullptr when its window closed
    // itself during its load. A window opened from another (a side bar's entry) brings that
    // one to the front again when it closes.
    QWidget* openForm(const Form& form, Opening how = Opening::OneWindow,
                      QWidget* openedFrom = nullptr);

    QMdiArea* workArea() const { return workArea_; }
    bool knowledgeMode() const;
    void setKnowledgeMode(bool on); // sets the check mark only
    void closeAll();
    HelpWindow* showHelp();

    // The Window menu's arrange commands.
    void cascade();
    void tileHorizontally();
    void tileVertically();
    void arrangeIcons();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The load: the ButtonBar, the plain caption style, the Tip of the Day.
    void load();
    // The menu bar's entries, which the first picture shows.
    void buildMenus();
    // The rest of the start, once the first picture is on screen: the menus' items. Runs once.
    void finishStart();
    void fillMenus();
    // File's Copy Calculation, Print, Export as PDF and Export as CSV, on the active window.
    void addWindowCommands(QMenu* file);
    ui::HostedWindow* activeForm() const;
    bool activeReports() const;
    bool activeHasCsv() const;
    void copyActive();
    void printActive();
    void exportActivePdf();
    void exportActiveCsv();
    // Help > Terms of Use: starts the License program.
    void showTermsOfUse();
    void listOpenWindows();
    void showTipsChoice();
    void toggleTipsAtStartup();
    void toggleKnowledgeMode();
    void savePlacement();
    // Puts the window where it was at the last exit, or centred at the first start, wholly on
    // the available area of its screen.
    void placeOnScreen();
    void keepOnScreen();
    QWidget* create(const Form& form, Opening how, QWidget* openedFrom);
    // Where a newly loaded window goes: its load place, moved on by cascade steps while another
    // window sits there (its corner within a few pixels; starting again at the top or left edge
    // of the work area where a step would leave it).
    QPoint freePlace(const QMdiSubWindow* host, QPoint wanted) const;
    QPoint cascadeStep() const;
    void fitToWorkArea(QWidget* sideBar) const;
    // Moves each window back inside the visible work area where it fits.
    void keepInsideWorkArea(const QList<QMdiSubWindow*>& windows);

    QMdiArea* workArea_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* windowListSeparator_ = nullptr;
    QList<QAction*> windowListActions_;
    QAction* tipsItem_ = nullptr;
    QAction* knowledgeItem_ = nullptr;
    QMap<QString, QMenu*> menus_; // the menu bar's menus by objectName
    QMap<const Form*, QPointer<QMdiSubWindow>> open_;
    QPointer<HelpWindow> help_;
    bool exiting_ = false;
    bool started_ = false; // finishStart() has run
};

} // namespace shell
