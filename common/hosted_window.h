#pragma once
// The base of every form hosted in the main window's work area: calculators, side bars, the
// Knowledge Base, the Tip of the Day and the About box. It carries what the shell needs to host
// it (fixed size in twips, border kind, load placement, icon) and the window's background. The
// form's name and caption come from its catalogue row: the shell sets them when it builds it.
#include "common/report.h"

#include <QWidget>

#include <optional>

namespace ui {

enum class Shade : int;

class HostedWindow : public QWidget {
    Q_OBJECT
public:
    enum class Background { Gradient, Grey, None };
    enum class Border {
        Tool,          // fixed tool-window border, no buttons in the title bar
        ToolWithClose, // the same with a close button
        Dialog,        // fixed dialog border with a close button
        None,          // no border and no title bar
    };

    // size: outer design size in twips.
    HostedWindow(int widthTwips, int heightTwips, QWidget* parent = nullptr);

    Border border() const { return border_; }
    void setBorder(Border b) { border_ = b; }
    void setBackground(Background b);

    // Where the load puts the window: left edge in twips (2,400 unless the form says otherwise)
    // and, when set, the top edge; without a top the work area's default placement stands.
    void setLoadPlacement(int leftTwips, std::optional<int> topTwips = std::nullopt);
    int loadLeft() const { return loadLeft_; }
    std::optional<int> loadTop() const { return loadTop_; }

    // The form's load handler: the shell calls it once the window is hosted, before showing it.
    virtual void load() {}

    // Closes (unloads) the window: the next opening starts from the design-time texts.
    void unload();
    bool unloadRequested() const { return unloadRequested_; }

    // Lets the texts drawn straight on the gradient (labels, options and check boxes without a
    // background of their own, hidden ones included) choose the gradient's shade, and makes a
    // text the shade cannot serve just dark or light enough to read on it. The shell does this
    // once for every form it hosts, after its load and before it is shown.
    void fitTextColours();
    // Whether the texts were fitted: a change of appearance fits them anew.
    bool textColoursFitted() const { return fitted_; }

    // What the File menu's Print, Export and Copy commands take from the window. A window with
    // nothing to print keeps these defaults.
    virtual bool hasReport() const { return false; }
    virtual Report report() const { return {}; }
    // The window's calculation or table as text for the clipboard.
    virtual QString copyText() const { return {}; }
    // Whether the window has a table to export as CSV; its CSV, and a name to suggest for its file.
    virtual bool hasCsv() const { return false; }
    virtual QByteArray csvData() const { return {}; }
    virtual QString csvName() const { return windowTitle(); }

    // The commands on what the window offers, from its own buttons or the File menu: copy to the
    // clipboard, print preview, PDF and CSV files (each does nothing where there is nothing).
    void copyToClipboard() const;
    void printReport();
    void exportReportPdf();
    void exportCsvFile();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Border border_ = Border::Tool;
    Background background_ = Background::Gradient;
    Shade shade_{};
    int loadLeft_ = 2400;
    std::optional<int> loadTop_;
    bool unloadRequested_ = false;
    bool fitted_ = false;
};

} // namespace ui
