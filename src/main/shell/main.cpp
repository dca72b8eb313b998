#include "shell/moravel.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Moravel"));
    QCoreApplication::setApplicationName(QStringLiteral("Moravel"));
    // The window is closed only by the quit question; the program ends with it.
    QApplication::setQuitOnLastWindowClosed(true);
    CMoravelProgram program;
    return program.Run();
}
