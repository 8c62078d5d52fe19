#pragma once
// The Help window: a window of its own with a contents list and one page.
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace shell {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
    static QString featuresText();
    void showFeatures();
    void showFileTopic(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* featuresPage_ = nullptr;
    QPlainTextEdit* filePage_ = nullptr;
};

} // namespace shell
