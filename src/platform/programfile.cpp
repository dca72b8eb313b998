#include "platform/programfile.h"

#include <QCoreApplication>
#include <QFile>

namespace platform {

QString ProgramFilePath() {
    // The kernel's link to the running image names it even when the program was started through a link or by
    // a relative path.
    QString strImage = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    if (!strImage.isEmpty() || QCoreApplication::instance() == nullptr) {
        return strImage;
    }
    // Without the process file system (a bare root), the application finds itself from how it was started.
    return QCoreApplication::applicationFilePath();
}

}  // namespace platform
