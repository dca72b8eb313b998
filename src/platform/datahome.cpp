#include "platform/datahome.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {

QString UserHomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return QDir::cleanPath(QString::fromLocal8Bit(home));
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        return QDir::cleanPath(QString::fromLocal8Bit(entry->pw_dir));
    }
    return QDir::rootPath();
}

QString UserDataHome() {
    // A relative value is to be ignored, so that the data never lands in whatever folder the program runs in.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') {
        return QDir::cleanPath(QString::fromLocal8Bit(dataHome));
    }
    return UserHomeFolder() + QStringLiteral("/.local/share");
}

}  // namespace platform
