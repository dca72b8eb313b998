#include "platform/physicaldisks.h"

#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>

namespace platform {

namespace {

// The kernel counts a disk's size in sectors of this many bytes, whatever the drive's own sector.
constexpr std::uint64_t kKernelSectorBytes = 512;
// The SCSI peripheral type of an optical drive.
constexpr char kOpticalDeviceType[] = "5";

QString ReadLine(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readLine()).trimmed() : QString();
}

bool IsVirtualDevice(const QString& strName) {
    static const char* const kPrefixes[] = {"loop", "ram", "zram", "dm-", "md", "nbd"};
    for (const char* prefix : kPrefixes) {
        if (strName.startsWith(QLatin1String(prefix))) {
            return true;
        }
    }
    return false;
}

}  // namespace

QList<PhysicalDisk> ListPhysicalDisks() {
    QList<PhysicalDisk> disks;
    const QDir block("/sys/block");
    for (const QString& strName : block.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (IsVirtualDevice(strName)) {
            continue;
        }
        const QString strBase = block.filePath(strName);
        PhysicalDisk disk;
        disk.strName = strName;
        disk.strDevice = "/dev/" + strName;
        const std::uint64_t nSectors = ReadLine(strBase + "/size").toULongLong();
        disk.nSizeBytes = nSectors * kKernelSectorBytes;
        const std::uint32_t nLogical = ReadLine(strBase + "/queue/logical_block_size").toUInt();
        disk.nSectorBytes = nLogical ? nLogical : kKernelSectorBytes;
        disk.bRemovable = ReadLine(strBase + "/removable") == "1";
        disk.bOptical = strName.startsWith("sr") || ReadLine(strBase + "/device/type") == kOpticalDeviceType;
        disks << disk;
    }
    return disks;
}

std::variant<QByteArray, int> ReadDiskStart(const PhysicalDisk& disk, int nBytes) {
    const int fd = ::open(disk.strDevice.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    QByteArray bytes(nBytes, '\0');
    qsizetype nDone = 0;
    while (nDone < nBytes) {
        const ssize_t n = ::read(fd, bytes.data() + nDone, size_t(nBytes - nDone));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        nDone += n;
    }
    const int nError = errno;
    ::close(fd);
    if (nDone == 0) {
        return nError ? nError : EIO;
    }
    bytes.truncate(nDone);
    return bytes;
}

}  // namespace platform
