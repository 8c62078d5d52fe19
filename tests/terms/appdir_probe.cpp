// Prints the folder the running program reports as its own, the folder every text is read from.
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("%s\n", qPrintable(QCoreApplication::applicationDirPath()));
    return 0;
}
