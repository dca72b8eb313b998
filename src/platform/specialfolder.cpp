#include "platform/specialfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

std::optional<QString> SpecialFolderPath(SpecialFolder folder) {
    static constexpr QStandardPaths::StandardLocation kLocations[] = {
        QStandardPaths::HomeLocation,     QStandardPaths::DesktopLocation,     QStandardPaths::DocumentsLocation,
        QStandardPaths::PicturesLocation, QStandardPaths::MusicLocation,       QStandardPaths::MoviesLocation,
        QStandardPaths::DownloadLocation, QStandardPaths::GenericDataLocation, QStandardPaths::TempLocation,
        QStandardPaths::FontsLocation,
    };
    const QString strPath = QStandardPaths::writableLocation(kLocations[int(folder)]);
    if (strPath.isEmpty() || !QDir(strPath).exists()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(strPath);
}

}  // namespace platform
