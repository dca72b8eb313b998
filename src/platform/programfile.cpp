#include "platform/programfile.h"

#include <QFile>

namespace platform {

QString ProgramFilePath() {
    // The kernel's link to the running image names it even when the program was started through a link or by
    // a relative path.
    return QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
}

}  // namespace platform
