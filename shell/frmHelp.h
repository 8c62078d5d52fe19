#pragma once
// The Help window: a window of its own with a contents list and one page.
#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace shell {

class frmHelp : public QWidget {
    Q_OBJECT
public:
    frmHelp();
    static QString featuresText();
    void showFeatures();
    void showFileTopic(const QString& fileName);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* features_ = nullptr;
    QPlainTextEdit* page_ = nullptr;
};

} // namespace shell
