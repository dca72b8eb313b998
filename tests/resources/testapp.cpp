#include "testapp.h"

#include "base/languagelibrary.h"
#include "base/picturelibrary.h"

QApplication& TestApp() {
    static int argc = 1;
    static char name[] = "resources_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        theLanguageLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
        thePictureLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
        return created;
    }();
    return *app;
}
