// Where the program keeps its files: the program's own folder and what lies beside it, and the user's data
// folder with the settings, the engine list, the logs, the saved records and the engine pictures.

#include "base/settings.h"
#include "base/utils.h"
#include "platform/datahome.h"
#include "platform/memorystatus.h"
#include "platform/picturefolder.h"
#include "platform/programfile.h"
#include "platform/shortpath.h"
#include "platform/systemerror.h"

#include <QDateTime>
#include <QFileInfo>

#include <thread>

namespace {

// Plain constants, so that globals of other files may ask for paths while they are being built.
constexpr QLatin1String DATA_FOLDER_NAME("Moravel");
constexpr QLatin1String DEFAULT_ENGINE_NAME("Orlo");

QString Join(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

// A name inside the resource folder; without a resource folder there is nothing to name.
QString BelowResDir(const QString& name) {
    const QString res = theUtils.GetResDir();
    return res.isEmpty() ? QString() : Join(res, name);
}

}  // namespace

CUtils theUtils;

QString CUtils::GetModulePath() const {
    return platform::ProgramFilePath();
}

QString CUtils::GetAppDir() const {
    const QString path = GetModulePath();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

QString CUtils::GetDataDir() const {
    return Join(platform::UserDataHome(), DATA_FOLDER_NAME);
}

QString CUtils::GetSettingsXmlPath() const {
    return Join(GetDataDir(), QStringLiteral("settings.xml"));
}

QString CUtils::GetEnginesXmlPath() const {
    return Join(GetDataDir(), QStringLiteral("engines.xml"));
}

QString CUtils::GetLogDir() const {
    return Join(GetDataDir(), QStringLiteral("Log"));
}

QString CUtils::GetManualsDir() const {
    return Join(GetDataDir(), QStringLiteral("Manuals"));
}

QString CUtils::GetCacheDir() const {
    return Join(GetDataDir(), QStringLiteral("cached"));
}

QString CUtils::GetResDir() const {
    // Installed, "res" sits beside the program; in a build tree one level up.
    const QString appDir = GetAppDir();
    QString beside = Join(appDir, QStringLiteral("res"));
    if (DirExists(beside)) {
        return beside;
    }
    const QString above = MakeAbsolutePath(QStringLiteral("../res"), appDir);
    return DirExists(above) ? above : QString();
}

QString CUtils::GetMusicDir() const {
    return BelowResDir(QStringLiteral("Music"));
}

QString CUtils::GetSoundDir() const {
    return BelowResDir(QStringLiteral("sound"));
}

QString CUtils::GetDefaultEnginePath() const {
    return GetEnginesDir(QString(DEFAULT_ENGINE_NAME));
}

QString CUtils::GetEnginesDir(const QString& name) const {
    // Beside the program first; then three levels up, where a program run from inside a build tree finds the
    // engines of the tree's root.
    const QString appDir = GetAppDir();
    for (const QString& relative : {QStringLiteral("./Engines/"), QStringLiteral("../../../Engines/")}) {
        QString path = MakeAbsolutePath(relative + name, appDir);
        if (!path.isEmpty() && FileExists(path)) {
            return path;
        }
    }
    return QString();
}

QString CUtils::GetSpecialFolder() const {
    return platform::ShortPathForm(platform::UserPictureFolder());
}

QString CUtils::GetPlayerPhotoPath() const {
    return theSettings.general.playerCustomAvatar;
}

QString CUtils::GetComputerPhotoPath() const {
    return BelowResDir(QStringLiteral("profile_computer.bmp"));
}

QString CUtils::GetTimeStampLogPath() const {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return Join(GetLogDir(), now.toString(QStringLiteral("yyyyMMdd_HHmmss")) + QStringLiteral(".log"));
}

QString CUtils::GetScreenShotFileName() const {
    return QStringLiteral("ScreenShot") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString CUtils::GetLastErrorText() const {
    return QStringLiteral("Error: %1\r\n").arg(platform::LastSystemErrorText());
}

std::uint64_t CUtils::GetAvailPhysMemory() const {
    return platform::AvailablePhysicalMemory();
}

int CUtils::GetProcessorCount() const {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : static_cast<int>(count);
}
