// The machine's physical disks as the kernel lists them, and the raw bytes at the start of one.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace platform {

struct PhysicalDisk {
    QString strName;    // "sda", "nvme0n1"
    QString strDevice;  // "/dev/sda"
    std::uint64_t nSizeBytes = 0;
    std::uint32_t nSectorBytes = 512;
    bool bRemovable = false;
    bool bOptical = false;  // a CD or DVD drive
};

// Disks that store data: loop, memory and compressed-memory devices are left out. Empty when
// the kernel lists none.
QList<PhysicalDisk> ListPhysicalDisks();
// The first bytes of a disk's device, or the system's error number.
std::variant<QByteArray, int> ReadDiskStart(const PhysicalDisk& disk, int nBytes);

}  // namespace platform
