#include "platform/browsercommand.h"

#include <QtGlobal>

namespace platform {

std::optional<QString> RegisteredBrowserCommand() {
    // The variable may list several browsers separated by colons; the first is the user's choice.
    const QString strList = qEnvironmentVariable("BROWSER").trimmed();
    const QString strFirst = strList.section(u':', 0, 0).trimmed();
    if (strFirst.isEmpty()) {
        return std::nullopt;
    }
    return strFirst;
}

}  // namespace platform
