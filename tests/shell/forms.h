#pragma once
// The objectNames of the main window's menus and of the shell's own windows and their controls,
// one namespace per window, so that tests reach a control by what it is. The calculators' names
// are in the header of their family (tests/finance/forms.h and the others).

namespace MainMenu {
// The entries of the menu bar, left to right; those without a caption are spacers.
inline constexpr const char* file = "mnuFile";
inline constexpr const char* spacerTwo = "mnuTwo";
inline constexpr const char* spacerThree = "mnuThree";
inline constexpr const char* home = "mnuView";
inline constexpr const char* geometry = "mnuGeom";
inline constexpr const char* trigonometry = "mnuA1Trig";
inline constexpr const char* mass = "mnuWeights";
inline constexpr const char* conversions = "mnuconv";
inline constexpr const char* misc = "mnuOne";
inline constexpr const char* window = "mnuWindow";
inline constexpr const char* spacerFour = "mnuFour";
inline constexpr const char* help = "mnuHelp";
inline constexpr const char* trailingSpacers[] = {"mnud",   "mnuk",  "mnuaa",  "mnubb", "mnucc",  "mnudd",  "mnuee",
                                                  "mnufff", "mnull", "mnummm", "mnunn", "mnuitu", "mnuvzas"};
inline constexpr const char* exit = "mnuExit";
// The items of the File, Window and Help menus.
inline constexpr const char* history = "mnuHistory";
inline constexpr const char* keepHistory = "mnuKeepHistory";
inline constexpr const char* showTips = "mnuTip";
inline constexpr const char* fileExit = "mnuFileExit";
inline constexpr const char* cascade = "mnuWindowCascade";
inline constexpr const char* tileHorizontally = "mnuWindowTileHorizontal";
inline constexpr const char* tileVertically = "mnuWindowTileVertical";
inline constexpr const char* arrangeIcons = "mnuWindowArrangeIcons";
inline constexpr const char* closeAll = "mnuAll";
inline constexpr const char* windowListPrefix = "mnuWindowList"; // followed by the window's place
inline constexpr const char* helpContents = "mnuHelpMe";
inline constexpr const char* knowledgeBase = "mnuKhome";
inline constexpr const char* about = "mnuHelpAbout";
inline constexpr const char* terms = "mnuTerms";
} // namespace MainMenu

// The side bars, one form per category.
namespace SideBars {
inline constexpr const char* home = "home";
inline constexpr const char* shopping = "Shop";
inline constexpr const char* energy = "Engin";
inline constexpr const char* measurement = "Meas";
inline constexpr const char* englishMetric = "English";
inline constexpr const char* computer = "Computer";
inline constexpr const char* geometry = "Geometry";
inline constexpr const char* trigonometry = "TrigFunc";
inline constexpr const char* fractions = "Fraction";
inline constexpr const char* mass = "Mass";
inline constexpr const char* closeAll = "lblCloseAll";
} // namespace SideBars

namespace ButtonBar {
inline constexpr const char* form = "frmBar";
} // namespace ButtonBar

namespace TipOfTheDay {
inline constexpr const char* form = "frmTip";
inline constexpr const char* tip = "lblTipText";
inline constexpr const char* ok = "cmdOK";
inline constexpr const char* nextTip = "cmdNextTip";
inline constexpr const char* showAtStartup = "chkLoadTipsAtStartup";
inline constexpr const char* frame = "Picture1";
} // namespace TipOfTheDay

namespace About {
inline constexpr const char* form = "frmAbout";
inline constexpr const char* icon = "Image1";
inline constexpr const char* product = "lblProductName";
inline constexpr const char* version = "lblVersion";
} // namespace About

namespace KnowledgeBase {
inline constexpr const char* form = "Khome";
inline constexpr const char* title = "Label1";
inline constexpr const char* exit = "Label3";
inline constexpr const char* arrow = "Label5";
inline constexpr const char* heading = "Label6";
inline constexpr const char* topic = "Text1";
} // namespace KnowledgeBase

namespace Help {
inline constexpr const char* form = "frmHelp";
inline constexpr const char* heading = "Label1";
inline constexpr const char* features = "Label4";
inline constexpr const char* usingNumbrella = "Label5";
inline constexpr const char* tabbedDialogs = "Label6";
inline constexpr const char* sideBar = "Label8";
inline constexpr const char* calculations = "Label22";
inline constexpr const char* optionButtons = "Label7";
inline constexpr const char* knowledgeBase = "Label21";
inline constexpr const char* support = "Label19";
inline constexpr const char* close = "Label9";
inline constexpr const char* featuresPage = "Label12";
inline constexpr const char* page = "Text1";
} // namespace Help

// The File menu's commands on the active window.
namespace FileCommands {
inline constexpr const char* copyCalculation = "mnuCopyCalculation";
inline constexpr const char* print = "mnuPrint";
inline constexpr const char* exportPdf = "mnuExportPdf";
inline constexpr const char* exportCsv = "mnuExportCsv";
// A calculator's own commands, in its context menu.
inline constexpr const char* windowCopy = "actCopyCalculation";
inline constexpr const char* windowPrint = "actPrintCalculation";
} // namespace FileCommands

namespace History {
inline constexpr const char* form = "frmHistory";
inline constexpr const char* filter = "txtFilter";
inline constexpr const char* count = "lblCount";
inline constexpr const char* list = "lstHistory";
inline constexpr const char* notice = "lblNotice";
inline constexpr const char* reopen = "cmdReopen";
inline constexpr const char* copy = "cmdCopy";
inline constexpr const char* remove = "cmdDelete";
inline constexpr const char* clearAll = "cmdClearAll";
inline constexpr const char* exportCsv = "cmdExport";
inline constexpr const char* print = "cmdPrint";
inline constexpr const char* close = "cmdClose";
} // namespace History
