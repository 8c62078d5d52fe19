#pragma once
// The main window: the menu bar, the work area that hosts every child window, and the
// operations on them (open, arrange, Close All, Knowledge mode, exit).
#include "common/workspace.h"

#include <QMainWindow>
#include <QMap>
#include <QPointer>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;

namespace shell {

class frmHelp;

class frmMain : public QMainWindow, public calc::Workspace {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    static QString captionText();

    // Workspace
    QWidget* open(const QString& formName) override;
    QWidget* find(const QString& formName) const override;
    // A further, independent window of a form (the menu's "Price Mark-Down").
    QWidget* openNew(const QString& formName);

    QMdiArea* workArea() const { return mdi_; }
    bool knowledgeMode() const;
    void setKnowledgeMode(bool on); // sets the check mark only
    void closeAll();
    frmHelp* showHelp();

    // The main-window load steps: ButtonBar, plain caption style, Tip of the Day.
    void Form_Load();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenus();
    void rebuildWindowList();
    void mnuFile_Click();
    void mnuTip_Click();
    void mnuKhome_Click();
    void savePlacement();
    QWidget* create(const QString& formName, bool tracked);
    QWidget* createForm(const QString& formName) const;

    QMdiArea* mdi_ = nullptr;
    QMenu* windowMenu_ = nullptr;
    QAction* windowListSeparator_ = nullptr;
    QList<QAction*> windowListActions_;
    QAction* mnuTip_ = nullptr;
    QAction* mnuKhome_ = nullptr;
    QMap<QString, QPointer<QMdiSubWindow>> open_;
    QPointer<frmHelp> help_;
    bool exiting_ = false;
};

// The program-wide main-window reference, set by the start-up procedure.
frmMain* mainWindow();
// Start-up: creates the main window, keeps the reference to it, loads and shows it.
frmMain* Main();

} // namespace shell
