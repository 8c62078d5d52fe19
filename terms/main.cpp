// The License program: shows the terms of use and ends when its last window is closed. It
// records nothing, and its exit status is the same whichever button was pressed.
#include "terms/pictures.h"
#include "terms/terms_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("License"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(terms::programIcon());
    terms::start();
    return app.exec();
}
