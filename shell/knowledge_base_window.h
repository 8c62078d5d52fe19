#pragma once
// The Knowledge Base: shows the help text of the side-bar entry clicked last.
#include "common/hosted_window.h"

class QLabel;
class QPlainTextEdit;

namespace shell {

class KnowledgeBaseWindow : public ui::HostedWindow {
    Q_OBJECT
public:
    KnowledgeBaseWindow();
    void load() override;
    void showTopic(const QString& text, const QString& title);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QLabel* titleLabel_ = nullptr;
    QPlainTextEdit* topicText_ = nullptr;
};

QWidget* newKnowledgeBaseWindow();

} // namespace shell
