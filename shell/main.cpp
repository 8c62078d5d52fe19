#include "shell/main_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("numbrella"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    shell::MainWindow::start();
    return app.exec();
}
