#pragma once
// The base of every form hosted in the main window's work area: calculators, side bars, the
// Knowledge Base, the Tip of the Day and the About box. It carries what the shell needs to host
// it (caption, fixed size in twips, border kind, load placement) and the common look.
#include <QWidget>

#include <optional>

namespace calc {

class CalcWindow : public QWidget {
    Q_OBJECT
public:
    enum class Background { Gradient, Grey, None };
    enum class Border {
        Tool,          // fixed tool-window border, no buttons in the title bar
        ToolWithClose, // the same with a close button
        Dialog,        // fixed dialog border with a close button
        None,          // no border and no title bar
    };

    // name: the form's objectName; caption: its title; size: outer design size in twips.
    CalcWindow(const QString& name, const QString& caption, int widthTwips, int heightTwips,
               QWidget* parent = nullptr);

    Border border() const { return border_; }
    void setBorder(Border b) { border_ = b; }
    Background backgroundKind() const { return background_; }
    void setBackground(Background b);

    // Where the load puts the window: left edge in twips (2,400 unless the form says otherwise)
    // and, when set, the top edge; without a top the work area's default placement stands.
    void setLoadPlacement(int leftTwips, std::optional<int> topTwips = std::nullopt);
    int loadLeft() const { return loadLeft_; }
    std::optional<int> loadTop() const { return loadTop_; }

    // The form's load handler: the shell calls it once the window is hosted, before showing it.
    virtual void Form_Load() {}

    // Closes (unloads) the window: the next opening starts from the design-time texts.
    void unload();
    bool unloadRequested() const { return unloadRequested_; }

signals:
    void unloaded();

protected:
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void wireEnterKeys();

    Border border_ = Border::Tool;
    Background background_ = Background::Gradient;
    int loadLeft_ = 2400;
    std::optional<int> loadTop_;
    bool unloadRequested_ = false;
    bool wired_ = false;
};

} // namespace calc
