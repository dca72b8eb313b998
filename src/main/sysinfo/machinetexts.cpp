#include "sysinfo/machinetexts.h"

#include <thread>

#include "platform/computername.h"
#include "platform/displaymode.h"
#include "platform/hostaddress.h"
#include "platform/systemerror.h"
#include "platform/username.h"
#include "sysinfo/osversion.h"
#include "sysinfo/partitionreport.h"
#include "sysinfo/processorinfo.h"
#include "sysinfo/smartreport.h"

namespace {

constexpr std::uint64_t kKiB = 1024;
constexpr std::uint64_t kMiB = kKiB * 1024;
constexpr std::uint64_t kGiB = kMiB * 1024;
// The geometry a disk of this size is addressed by: the usual translation of large disks.
constexpr int kTracksPerCylinder = 255;
constexpr int kSectorsPerTrack = 63;
constexpr int kWholePercent = 100;

const char kNoCpuid[] = "Error: CPU does not support CPUID.";

QString OsViewText(const OsVersionInfo& v) {
    QString strText =
        OsKindName(v) + QStringLiteral(" v%1.").arg(v.nMajor) + QStringLiteral("%1 ").arg(v.nMinor, 2, 10, QChar('0'));
    if (v.nBuild != 0) {
        strText += QStringLiteral("Build:%1").arg(v.nBuild);
    }
    if (v.nServicePack != 0) {
        strText += QStringLiteral(" Service Pack:%1").arg(v.nServicePack);
    }
    return strText;
}

}  // namespace

QString& GetMemoryInfoText(QString& strOut) {
    return GetMemoryInfoText(strOut, platform::ReadPhysicalMemory().value_or(platform::PhysicalMemory{}));
}

QString& GetMemoryInfoText(QString& strOut, const platform::PhysicalMemory& memory) {
    const std::uint64_t nMb = (memory.nTotalBytes + kMiB / 2) / kMiB;
    strOut = QStringLiteral("Installed RAM: %1MB").arg(nMb) +
             QStringLiteral("\r\nMemory Available: %1KB").arg(memory.nAvailableBytes / kKiB) +
             QStringLiteral("\r\nPrecent of used RAM: %%1").arg(memory.nLoadPercent);
    return strOut;
}

QString& GetFreeMemoryText(QString& strOut) {
    return GetFreeMemoryText(strOut, platform::ReadPhysicalMemory().value_or(platform::PhysicalMemory{}));
}

QString& GetFreeMemoryText(QString& strOut, const platform::PhysicalMemory& memory) {
    strOut = QStringLiteral("Free RAM: %%1").arg(kWholePercent - memory.nLoadPercent);
    return strOut;
}

QString& GetUserNameText(QString& strOut) {
    const std::optional<QString> name = platform::LoggedOnUserName();
    strOut = name ? QStringLiteral("User Name: %1").arg(*name) : QStringLiteral("Error: Cannot recognize user name.");
    return strOut;
}

QString& GetComputerNameText(QString& strOut) {
    const std::optional<QString> name = platform::ComputerName();
    strOut = name ? QStringLiteral("Computer Name: %1").arg(*name)
                  : QStringLiteral("Error: Cannot recognize computer name.");
    return strOut;
}

QString& GetCpuCountText(QString& strOut) {
    strOut = QStringLiteral("Number of CPU(s): %1").arg(std::max(1u, std::thread::hardware_concurrency()));
    return strOut;
}

QString& GetCpuClockText(QString& strOut) {
    return GetCpuClockText(strOut, ProcessorInfo());
}

QString& GetCpuClockText(QString& strOut, const ProcessorInfo& processor) {
    strOut = QStringLiteral("Clock Frequency: %1 MHz").arg(processor.GetClockMHz());
    return strOut;
}

QString& GetCpuIdText(QString& strOut) {
    return GetCpuIdText(strOut, ProcessorInfo());
}

QString& GetCpuIdText(QString& strOut, const ProcessorInfo& processor) {
    if (!processor.HasCpuid()) {
        strOut = QString::fromLatin1(kNoCpuid);
        return strOut;
    }
    strOut = QStringLiteral("Vendor ID: ") + processor.GetVendorString() +
             QStringLiteral("\r\nCPU Type ID: %1").arg(processor.GetCpuType()) +
             QStringLiteral("\r\nFamily ID: %1").arg(processor.GetFamily()) +
             QStringLiteral("\r\nModel ID: %1").arg(processor.GetModel()) +
             QStringLiteral("\r\nStepping Code: %1").arg(processor.GetStepping()) +
             QStringLiteral("\r\nBrand ID: %1").arg(processor.GetBrandId());
    return strOut;
}

QString& GetCpuVendorBrandText(QString& strOut) {
    return GetCpuVendorBrandText(strOut, ProcessorInfo());
}

QString& GetCpuVendorBrandText(QString& strOut, const ProcessorInfo& processor) {
    if (!processor.HasCpuid()) {
        strOut = QString::fromLatin1(kNoCpuid);
        return strOut;
    }
    strOut = QStringLiteral("Vendor ID: ") + processor.GetVendorString() +
             QStringLiteral("\r\nBrand ID: %1").arg(processor.GetBrandId());
    return strOut;
}

QString& GetOsVersionText(QString& strOut) {
    return GetOsVersionText(strOut, CThisSystemOsVersionSource());
}

QString& GetOsVersionText(QString& strOut, const COsVersionSource& source) {
    OsVersionPair info;
    if (!GetOsVersion(source, info)) {
        strOut = QStringLiteral("Failed in call to GetOSVersion\n");
        return strOut;
    }
    strOut = QStringLiteral("Emulated OS: ") + OsViewText(info.emulated) + QStringLiteral(" \r\n") +
             QStringLiteral("Underlying OS: ") + OsViewText(info.underlying) + QStringLiteral(" \n");
    return strOut;
}

QString& GetScreenText(QString& strOut) {
    const platform::DisplayMode mode = platform::CurrentDisplayMode().value_or(platform::DisplayMode{});
    strOut = QStringLiteral("Screen resolution: %1x%2\r\nWidth: %1 pixels\r\nHeight: %2 pixels")
                 .arg(mode.nWidth)
                 .arg(mode.nHeight);
    return strOut;
}

QString& GetDisplaySettingsText(QString& strOut) {
    const std::optional<platform::DisplayMode> mode = platform::CurrentDisplayMode();
    if (!mode) {
        strOut = QStringLiteral("Error: can not enumerate display settings.");
        return strOut;
    }
    strOut = QStringLiteral("Color depth: %1 Bits per pixel.").arg(mode->nBitsPerPixel) +
             QStringLiteral("\r\nPixel Width: %1").arg(mode->nWidth) +
             QStringLiteral("\r\nPixel Height: %1").arg(mode->nHeight) +
             QStringLiteral("\r\nRefresh frequency: %1 Hz").arg(mode->nRefreshHz);
    return strOut;
}

QString& GetIpAddressText(QString& strOut) {
    strOut = QStringLiteral("IP Address: ") + platform::FirstHostAddress().value_or(QString());
    return strOut;
}

QString& GetSpecialFolderText(QString& strOut, platform::SpecialFolder folder, const QString& strLabel) {
    const std::optional<QString> path = platform::SpecialFolderPath(folder);
    strOut = path ? QStringLiteral("%1 Directory=\r\n   %2\r\n").arg(strLabel, *path)
                  : QStringLiteral("Error: Folder not found.");
    return strOut;
}

QString& GetLastErrorText(QString& strOut) {
    strOut = QStringLiteral("Error: %1\r\n").arg(platform::LastSystemErrorText());
    return strOut;
}

QString& GetInternetExplorerVersionText(QString& strOut) {
    // No such browser library exists on this system to ask for its version.
    strOut = QStringLiteral("Cannot extract version number of Internet Explorer");
    return strOut;
}

QString& GetDiskGeometryText(QString& strOut) {
    return GetDiskGeometryText(strOut, platform::ListPhysicalDisks());
}

QString& GetDiskGeometryText(QString& strOut, const QList<platform::PhysicalDisk>& disks) {
    strOut.clear();
    int nDrives = 0;
    for (const platform::PhysicalDisk& disk : disks) {
        if (disk.bOptical || disk.nSizeBytes == 0) {
            continue;
        }
        const std::uint64_t nCylinderBytes = std::uint64_t(kTracksPerCylinder) * kSectorsPerTrack * disk.nSectorBytes;
        const std::int64_t nCylinders = std::int64_t(disk.nSizeBytes / nCylinderBytes);
        const std::int64_t nTotal = std::int64_t(nCylinders * nCylinderBytes);
        strOut += QStringLiteral("--- Hard Disk No. %1 ---\r\n").arg(nDrives) +
                  QStringLiteral("Cylinders: %1\r\n").arg(nCylinders) +
                  QStringLiteral("Tracks per cylinder: %1\r\n").arg(kTracksPerCylinder) +
                  QStringLiteral("Sectors per track: %1\r\n").arg(kSectorsPerTrack) +
                  QStringLiteral("Bytes per sector: %1\r\n").arg(disk.nSectorBytes) +
                  QStringLiteral("Total size: %1 (Bytes) -> %2 (MB) -> %3 (GB)\r\n\r\n")
                      .arg(nTotal)
                      .arg(nTotal / std::int64_t(kMiB))
                      .arg(nTotal / std::int64_t(kGiB));
        ++nDrives;
    }
    if (nDrives == 0) {
        strOut = QStringLiteral("Error: Can not Query Hard Disk Drives.");
        return strOut;
    }
    strOut += QStringLiteral("Number of Hard Disk Drives: %1\r\n\r\n").arg(nDrives);
    return strOut;
}

QString& GetDriveSpaceText(QString& strOut) {
    return GetDriveSpaceText(strOut, platform::ListFixedVolumes());
}

QString& GetDriveSpaceText(QString& strOut, const QList<platform::MountedVolume>& volumes) {
    strOut.clear();
    for (const platform::MountedVolume& v : volumes) {
        strOut +=
            QStringLiteral("*** Hard Disk: (%1) ***\r\n").arg(v.strMountPoint) +
            QStringLiteral("Total size: %1 (MB)\r\n").arg(v.nTotalBytes / kMiB) +
            QStringLiteral("Used: %1 (MB)\r\n").arg((v.nTotalBytes - std::min(v.nFreeBytes, v.nTotalBytes)) / kMiB) +
            QStringLiteral("Free: %1 (MB)\r\n").arg(v.nFreeBytes / kMiB) + QStringLiteral("Serial Number: ") +
            v.strSerial + QStringLiteral("\r\n") +
            QStringLiteral("Max of File Length Support: %1\r\n").arg(v.nMaxNameLength) +
            QStringLiteral("File System: %1\r\n\r\n").arg(v.strFileSystem);
    }
    return strOut;
}

QString& GetCdDrivesText(QString& strOut) {
    return GetCdDrivesText(strOut, platform::ListOpticalDrives());
}

QString& GetCdDrivesText(QString& strOut, const QList<QString>& drives) {
    strOut.clear();
    if (drives.isEmpty()) {
        strOut = QStringLiteral("No CD drive found.\r\n");
        return strOut;
    }
    for (const QString& strDrive : drives) {
        strOut += QStringLiteral("CD Drive letter: (%1)\r\n").arg(strDrive);
    }
    strOut += QStringLiteral("Number of CD Drive(s) found: %1\r\n").arg(drives.size());
    return strOut;
}

QString& GetPartitionsText(QString& strOut) {
    return GetPartitionsText(strOut, CThisMachinePartitionSource());
}

QString& GetPartitionsText(QString& strOut, const CPartitionSource& source) {
    strOut = BuildPartitionsText(source);
    return strOut;
}

std::string& GetSmartText(std::string& strOut) {
    const std::unique_ptr<CSmartSource> source = MakeThisMachineSmartSource();
    return GetSmartText(strOut, *source);
}

std::string& GetSmartText(std::string& strOut, CSmartSource& source) {
    strOut = BuildSmartText(source);
    return strOut;
}
