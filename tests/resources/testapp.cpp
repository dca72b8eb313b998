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

// The system's font library keeps its caches until the process ends, which the leak checker of the
// sanitizer builds would report as leaks of ours; the checker asks this hook what to pass over.
// NOLINTBEGIN(bugprone-reserved-identifier): the checker looks the hook up by this very name.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
// NOLINTEND(bugprone-reserved-identifier)
