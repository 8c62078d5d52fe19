#pragma once
// The Tip of the Day: a random line of TIPOFDAY.TXT at start, another on request.
#include "common/calcwindow.h"

#include <QRandomGenerator>
#include <QStringList>

class QCheckBox;
class QLabel;
class QPushButton;

namespace shell {

class frmTip : public calc::CalcWindow {
    Q_OBJECT
public:
    frmTip();
    void Form_Load() override;

    bool LoadTips(const QString& fileName);
    void ShowRandomTip();
    void DisplayCurrentTip();

    static QString missingFileMessage();
    const QStringList& tips() const { return tips_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void chkLoadTipsAtStartup_Click();

    QLabel* tipText_ = nullptr;
    QPushButton* ok_ = nullptr;
    QCheckBox* check_ = nullptr;
    QStringList tips_;
    int current_ = 1;
    QRandomGenerator random_;
};

} // namespace shell
