// The partition layout of each physical disk as text: read from the partition tables at the
// start of the disk through a small source, so that recorded disk images can stand in for disks.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <variant>

enum class PartitionStyle { Mbr, Gpt, Raw, Unknown };

struct PartitionEntry {
    int nNumber = 0;  // 1-based, as the table orders them
    PartitionStyle style = PartitionStyle::Raw;
};

struct DriveLayout {
    PartitionStyle style = PartitionStyle::Raw;
    std::uint32_t nSignature = 0;    // MBR
    QString strDiskId;               // GPT, as a GUID text
    std::int64_t nUsableStart = 0;   // GPT, bytes
    std::int64_t nUsableLength = 0;  // GPT, bytes
    int nMaxPartitions = 0;          // GPT
    QList<PartitionEntry> partitions;
};

// The bytes a layout is read from: the first sectors of each physical disk.
class CPartitionSource {
public:
    // How many sectors of the start of a disk a layout needs: the master boot record, the GPT
    // header and the first 128 GPT entries.
    static constexpr int kSectorsNeeded = 34;
    virtual ~CPartitionSource();
    virtual int GetDiskCount() const = 0;
    virtual std::uint32_t GetSectorBytes(int nDisk) const = 0;
    // The disk's first bytes, or the system's error number.
    virtual std::variant<QByteArray, int> ReadDiskStart(int nDisk, int nBytes) const = 0;
};

// This machine's disks.
class CThisMachinePartitionSource : public CPartitionSource {
public:
    CThisMachinePartitionSource();
    int GetDiskCount() const override;
    std::uint32_t GetSectorBytes(int nDisk) const override;
    std::variant<QByteArray, int> ReadDiskStart(int nDisk, int nBytes) const override;

private:
    QList<int> m_disks;  // indexes of the data disks among the machine's physical disks
};

// The layout in the first sectors of a disk; RAW when neither table is there, Unknown when the
// bytes are too few to tell.
DriveLayout ParseDriveLayout(const QByteArray& bytes, std::uint32_t nSectorBytes);
QString BuildPartitionsText(const CPartitionSource& source);
