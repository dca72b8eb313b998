#include "platform/mountedvolumes.h"

#include <sys/statvfs.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/physicaldisks.h"

namespace platform {

namespace {

// The identifier the system gives a file system on a device: the name of its link under
// /dev/disk/by-uuid.
QString SerialOf(const QString& strDevice) {
    const QString strTarget = QFileInfo(strDevice).canonicalFilePath();
    const QDir byUuid("/dev/disk/by-uuid");
    for (const QFileInfo& link : byUuid.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (link.canonicalFilePath() == strTarget) {
            return link.fileName();
        }
    }
    return QString();
}

// Mount fields escape blanks and the like as a backslash and three octal digits.
constexpr int kEscapeDigits = 3;
constexpr int kOctal = 8;

QString Unescape(const QByteArray& field) {
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + kEscapeDigits < field.size()) {
            out += char(field.mid(i + 1, kEscapeDigits).toInt(nullptr, kOctal));
            i += kEscapeDigits;
        } else {
            out += field[i];
        }
    }
    return QString::fromUtf8(out);
}

}  // namespace

QList<MountedVolume> ListFixedVolumes() {
    QList<MountedVolume> volumes;
    QFile mounts("/proc/self/mounts");
    if (!mounts.open(QIODevice::ReadOnly)) {
        return volumes;
    }
    for (const QByteArray& line : mounts.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 3 || !fields[0].startsWith("/dev/") || fields[0].startsWith("/dev/loop")) {
            continue;
        }
        MountedVolume volume;
        volume.strDevice = Unescape(fields[0]);
        volume.strMountPoint = Unescape(fields[1]);
        volume.strFileSystem = QString::fromLatin1(fields[2]);
        struct statvfs stats {};
        if (statvfs(volume.strMountPoint.toLocal8Bit().constData(), &stats) != 0) {
            continue;
        }
        volume.nTotalBytes = std::uint64_t(stats.f_blocks) * stats.f_frsize;
        volume.nFreeBytes = std::uint64_t(stats.f_bavail) * stats.f_frsize;
        volume.nMaxNameLength = int(stats.f_namemax);
        volume.strSerial = SerialOf(volume.strDevice);
        volumes << volume;
    }
    return volumes;
}

QList<QString> ListOpticalDrives() {
    QList<QString> drives;
    for (const PhysicalDisk& disk : ListPhysicalDisks()) {
        if (disk.bOptical) {
            drives << disk.strDevice;
        }
    }
    return drives;
}

}  // namespace platform
