#include "sysinfo/partitionreport.h"

#include <QtEndian>

#include "platform/physicaldisks.h"

CPartitionSource::~CPartitionSource() = default;

namespace {

constexpr int kMbrSignatureOffset = 0x1B8;
constexpr int kMbrEntriesOffset = 0x1BE;
constexpr int kMbrEntrySize = 16;
constexpr int kMbrEntryCount = 4;
constexpr int kBootMarkOffset = 510;
constexpr std::uint8_t kProtectiveType = 0xEE;
constexpr char kGptMagic[] = "EFI PART";

std::uint32_t U32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint32_t>(reinterpret_cast<const uchar*>(b.constData() + at));
}
std::uint64_t U64(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<std::uint64_t>(reinterpret_cast<const uchar*>(b.constData() + at));
}

// A GUID as its mixed-endian text: three little-endian fields, then eight bytes as they stand.
QString GuidText(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const uchar*>(b.constData() + at);
    QString strText = QStringLiteral("{%1-%2-%3-")
                          .arg(qFromLittleEndian<std::uint32_t>(p), 8, 16, QChar('0'))
                          .arg(qFromLittleEndian<std::uint16_t>(p + 4), 4, 16, QChar('0'))
                          .arg(qFromLittleEndian<std::uint16_t>(p + 6), 4, 16, QChar('0'));
    for (int i = 8; i < 16; ++i) {
        if (i == 10) {
            strText += u'-';
        }
        strText += QStringLiteral("%1").arg(p[i], 2, 16, QChar('0'));
    }
    return (strText + u'}').toUpper();
}

bool ParseGpt(const QByteArray& bytes, std::uint32_t nSectorBytes, DriveLayout& layout) {
    const qsizetype nHeader = nSectorBytes;
    if (bytes.size() < nHeader + 92 || bytes.mid(nHeader, 8) != QByteArray(kGptMagic)) {
        return false;
    }
    const std::uint64_t nFirstUsable = U64(bytes, nHeader + 40);
    const std::uint64_t nLastUsable = U64(bytes, nHeader + 48);
    const std::uint64_t nEntriesLba = U64(bytes, nHeader + 72);
    const std::uint32_t nEntryCount = U32(bytes, nHeader + 80);
    const std::uint32_t nEntrySize = U32(bytes, nHeader + 84);
    layout.style = PartitionStyle::Gpt;
    layout.strDiskId = GuidText(bytes, nHeader + 56);
    layout.nUsableStart = std::int64_t(nFirstUsable * nSectorBytes);
    layout.nUsableLength =
        nLastUsable >= nFirstUsable ? std::int64_t((nLastUsable - nFirstUsable + 1) * nSectorBytes) : 0;
    layout.nMaxPartitions = int(nEntryCount);
    if (nEntrySize < 128 || nEntriesLba == 0) {
        return true;
    }
    // The entries that are in use have a type; what lies beyond the bytes read is not counted. A
    // damaged header may name any place at all, so the place is checked before it is computed.
    const std::uint64_t nRead = std::uint64_t(bytes.size());
    if (nEntriesLba >= nRead / nSectorBytes) {
        return true;
    }
    const std::uint64_t nTable = nEntriesLba * nSectorBytes;
    for (std::uint32_t i = 0; i < nEntryCount && std::uint64_t(i) * nEntrySize + 16 <= nRead - nTable; ++i) {
        const std::uint64_t nAt = nTable + std::uint64_t(i) * nEntrySize;
        if (bytes.mid(qsizetype(nAt), 16) != QByteArray(16, '\0')) {
            layout.partitions << PartitionEntry{int(i) + 1, PartitionStyle::Gpt};
        }
    }
    return true;
}

QString StyleLines(const DriveLayout& layout, PartitionStyle style) {
    switch (style) {
        case PartitionStyle::Mbr:
            return QStringLiteral("Partition Style: MBR (standard AT-style master boot records)\r\n") +
                   QStringLiteral("Signature: %1\r\n").arg(std::int32_t(layout.nSignature));
        case PartitionStyle::Gpt:
            return QStringLiteral("Partition Style: GPT\r\n") +
                   QStringLiteral("Disk ID: %1\r\n").arg(layout.strDiskId) +
                   QStringLiteral("Starting byte offset of the first usable block: %1\r\n").arg(layout.nUsableStart) +
                   QStringLiteral("Size of the usable blocks on the disk (bytes): %1\r\n").arg(layout.nUsableLength) +
                   QStringLiteral("Maximum number of partitions that can be defined in the usable block: %1")
                       .arg(layout.nMaxPartitions);
        case PartitionStyle::Raw:
            return QStringLiteral(
                "Partition Style: RAW (Partition not formatted in either of the recognized formats-MBR or GPT\r\n");
        case PartitionStyle::Unknown:
            break;
    }
    return QStringLiteral("Not recognized\r\n");
}

}  // namespace

DriveLayout ParseDriveLayout(const QByteArray& bytes, std::uint32_t nSectorBytes) {
    DriveLayout layout;
    if (bytes.size() < 512 || nSectorBytes < 512) {
        layout.style = PartitionStyle::Unknown;
        return layout;
    }
    const bool bBootMark = uchar(bytes[kBootMarkOffset]) == 0x55 && uchar(bytes[kBootMarkOffset + 1]) == 0xAA;
    if (!bBootMark) {
        return layout;  // RAW
    }
    bool bProtective = false;
    QList<PartitionEntry> primaries;
    for (int i = 0; i < kMbrEntryCount; ++i) {
        const qsizetype nAt = kMbrEntriesOffset + i * kMbrEntrySize;
        const std::uint8_t nType = std::uint8_t(bytes[nAt + 4]);
        bProtective = bProtective || nType == kProtectiveType;
        if (nType != 0) {
            primaries << PartitionEntry{i + 1, PartitionStyle::Mbr};
        }
    }
    if (bProtective && ParseGpt(bytes, nSectorBytes, layout)) {
        return layout;
    }
    layout.style = PartitionStyle::Mbr;
    layout.nSignature = U32(bytes, kMbrSignatureOffset);
    layout.partitions = primaries;
    return layout;
}

QString BuildPartitionsText(const CPartitionSource& source) {
    const int nDisks = source.GetDiskCount();
    if (nDisks == 0) {
        return QStringLiteral("Error: Can not Query Partitions.");
    }
    QString strText;
    bool bAny = false;
    for (int d = 0; d < nDisks; ++d) {
        const std::uint32_t nSectorBytes = source.GetSectorBytes(d);
        const auto bytes = source.ReadDiskStart(d, int(nSectorBytes) * CPartitionSource::kSectorsNeeded);
        if (!std::holds_alternative<QByteArray>(bytes)) {
            continue;  // a disk that cannot be read has no layout to tell
        }
        bAny = true;
        const DriveLayout layout = ParseDriveLayout(std::get<QByteArray>(bytes), nSectorBytes);
        strText +=
            QStringLiteral("Number of partitions in physical disk %1 is %2\r\n").arg(d).arg(layout.partitions.size());
        for (const PartitionEntry& entry : layout.partitions) {
            strText += QStringLiteral("\r\nPartition No.: %1").arg(entry.nNumber);
            strText += StyleLines(layout, entry.style);
        }
        if (layout.partitions.isEmpty()) {
            strText += StyleLines(layout, layout.style);
        }
    }
    return bAny ? strText : QStringLiteral("Error: Can not Query Partitions.");
}

CThisMachinePartitionSource::CThisMachinePartitionSource() {
    const QList<platform::PhysicalDisk> disks = platform::ListPhysicalDisks();
    for (int i = 0; i < disks.size(); ++i) {
        if (!disks[i].bOptical) {
            m_disks << i;
        }
    }
}

int CThisMachinePartitionSource::GetDiskCount() const {
    return int(m_disks.size());
}

std::uint32_t CThisMachinePartitionSource::GetSectorBytes(int nDisk) const {
    const QList<platform::PhysicalDisk> disks = platform::ListPhysicalDisks();
    const int i = m_disks.value(nDisk, -1);
    return i >= 0 && i < disks.size() ? disks[i].nSectorBytes : 512;
}

std::variant<QByteArray, int> CThisMachinePartitionSource::ReadDiskStart(int nDisk, int nBytes) const {
    const QList<platform::PhysicalDisk> disks = platform::ListPhysicalDisks();
    const int i = m_disks.value(nDisk, -1);
    if (i < 0 || i >= disks.size()) {
        return 6;  // no such device
    }
    return platform::ReadDiskStart(disks[i], nBytes);
}
