// The file systems mounted from the machine's disks, with their space, and its optical drives.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

namespace platform {

struct MountedVolume {
    QString strMountPoint;  // "/", "/home"
    QString strDevice;      // "/dev/sda2"
    QString strFileSystem;  // "ext4"
    std::uint64_t nTotalBytes = 0;
    std::uint64_t nFreeBytes = 0;
    QString strSerial;  // the file system's identifier, or empty
    int nMaxNameLength = 0;
};

// Volumes on fixed disks, in mount order; pseudo and network file systems are left out.
QList<MountedVolume> ListFixedVolumes();
// The device paths of the optical drives ("/dev/sr0").
QList<QString> ListOpticalDrives();

}  // namespace platform
