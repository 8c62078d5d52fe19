#pragma once
// The Knowledge Base: shows the help text of the side-bar entry clicked last.
#include "common/calcwindow.h"

class QLabel;
class QPlainTextEdit;

namespace shell {

class Khome : public calc::CalcWindow {
    Q_OBJECT
public:
    Khome();
    void Form_Load() override;
    void showTopic(const QString& text, const QString& title);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* title_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};

} // namespace shell
