#pragma once
// The Tip of the Day: a random line of TIPOFDAY.TXT at start, another on request.
#include "common/hosted_window.h"

#include <QRandomGenerator>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace shell {

class TipOfTheDayWindow : public ui::HostedWindow {
    Q_OBJECT
public:
    TipOfTheDayWindow();
    void load() override;

    // Reads the tips of a file, one a line, and shows one at random; false when there is no
    // regular file of that name that can be read.
    bool loadTips(const QString& fileName);
    void showRandomTip();
    void showCurrentTip();

    static QString missingFileMessage();
    // The most of one tip that is shown.
    static constexpr qsizetype longestShownTip = 1000;
    const QStringList& tips() const { return tips_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void storeTipsChoice();
    void showMissingFileMessage();

    QLabel* tipText_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QCheckBox* showAtStartupBox_ = nullptr;
    QStringList tips_;
    int current_ = 1;
    QRandomGenerator random_;
};

QWidget* newTipOfTheDayWindow();

} // namespace shell
