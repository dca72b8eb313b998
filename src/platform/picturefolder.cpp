#include "platform/picturefolder.h"

#include "platform/datahome.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

QString UserPictureFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!folder.isEmpty()) {
        return QDir::cleanPath(folder);
    }
    return UserHomeFolder() + QStringLiteral("/Pictures");
}

}  // namespace platform
