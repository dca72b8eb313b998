#include "platform/browsercommand.h"

#include <QtGlobal>

namespace platform {

QStringList BrowserCommands() {
    // The variable lists browsers separated by colons, the user's first choice first.
    QStringList commands;
    for (const QString& strCommand : qEnvironmentVariable("BROWSER").split(u':')) {
        if (!strCommand.trimmed().isEmpty()) {
            commands << strCommand.trimmed();
        }
    }
    return commands;
}

}  // namespace platform
