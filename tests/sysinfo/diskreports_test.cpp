// The partition and self-monitoring reports, over recorded disk images and drive answers.
#include <gtest/gtest.h>

#include "qstringprinter.h"

#include <QtEndian>
#include <cstring>

#include "sysinfo/machinetexts.h"
#include "sysinfo/partitionreport.h"
#include "sysinfo/smartreport.h"

namespace {

constexpr int kSector = 512;

void Put32(QByteArray& b, int at, std::uint32_t v) {
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data() + at));
}
void Put64(QByteArray& b, int at, std::uint64_t v) {
    qToLittleEndian(v, reinterpret_cast<uchar*>(b.data() + at));
}

QByteArray EmptyDisk() {
    return QByteArray(qsizetype(CPartitionSource::kSectorsNeeded) * kSector, '\0');
}

QByteArray MbrDisk() {
    QByteArray b = EmptyDisk();
    Put32(b, 0x1B8, 0x12345678);
    b[0x1BE + 4] = char(0x83);
    b[0x1CE + 4] = char(0x07);
    b[510] = char(0x55);
    b[511] = char(0xAA);
    return b;
}

QByteArray GptDisk() {
    QByteArray b = EmptyDisk();
    b[0x1BE + 4] = char(0xEE);  // the protective entry
    b[510] = char(0x55);
    b[511] = char(0xAA);
    std::memcpy(b.data() + kSector, "EFI PART", 8);
    Put64(b, kSector + 40, 34);
    Put64(b, kSector + 48, 976773134);
    const uchar guid[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                            0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    std::memcpy(b.data() + kSector + 56, guid, 16);
    Put64(b, kSector + 72, 2);
    Put32(b, kSector + 80, 128);
    Put32(b, kSector + 84, 128);
    b[2 * kSector + 0] = 1;        // entry 1 in use
    b[2 * kSector + 2 * 128] = 1;  // entry 3 in use
    return b;
}

class RecordedDisks : public CPartitionSource {
public:
    QList<std::variant<QByteArray, int>> disks;
    int GetDiskCount() const override { return int(disks.size()); }
    std::uint32_t GetSectorBytes(int) const override { return kSector; }
    std::variant<QByteArray, int> ReadDiskStart(int nDisk, int nBytes) const override {
        const auto& disk = disks[nDisk];
        if (const QByteArray* p = std::get_if<QByteArray>(&disk)) {
            return p->left(nBytes);
        }
        return disk;
    }
};

TEST(PartitionReport, MbrGptAndRawLayouts) {
    RecordedDisks source;
    source.disks = {MbrDisk(), GptDisk(), EmptyDisk(), 13};
    QString strText;
    EXPECT_EQ(
        GetPartitionsText(strText, source),
        "Number of partitions in physical disk 0 is 2\r\n"
        "\r\nPartition No.: 1Partition Style: MBR (standard AT-style master boot records)\r\nSignature: 305419896\r\n"
        "\r\nPartition No.: 2Partition Style: MBR (standard AT-style master boot records)\r\nSignature: 305419896\r\n"
        "Number of partitions in physical disk 1 is 2\r\n"
        "\r\nPartition No.: 1Partition Style: GPT\r\nDisk ID: {00112233-4455-6677-8899-AABBCCDDEEFF}\r\n"
        "Starting byte offset of the first usable block: 17408\r\n"
        "Size of the usable blocks on the disk (bytes): 500107827712\r\n"
        "Maximum number of partitions that can be defined in the usable block: 128"
        "\r\nPartition No.: 3Partition Style: GPT\r\nDisk ID: {00112233-4455-6677-8899-AABBCCDDEEFF}\r\n"
        "Starting byte offset of the first usable block: 17408\r\n"
        "Size of the usable blocks on the disk (bytes): 500107827712\r\n"
        "Maximum number of partitions that can be defined in the usable block: 128"
        "Number of partitions in physical disk 2 is 0\r\n"
        "Partition Style: RAW (Partition not formatted in either of the recognized formats-MBR or GPT\r\n");
}

TEST(PartitionReport, NoReadableDiskIsAnError) {
    RecordedDisks source;
    QString strText;
    EXPECT_EQ(GetPartitionsText(strText, source), "Error: Can not Query Partitions.");
    source.disks = {13, 2};
    EXPECT_EQ(GetPartitionsText(strText, source), "Error: Can not Query Partitions.");
    EXPECT_EQ(ParseDriveLayout(QByteArray(100, '\0'), kSector).style, PartitionStyle::Unknown);
}

TEST(PartitionReport, DamagedGptHeaderNamesNoEntryOutsideTheBytesRead) {
    struct Damage {
        std::uint64_t nEntriesLba;
        std::uint32_t nEntryCount, nEntrySize;
    };
    const Damage kDamages[] = {
        {std::uint64_t(1) << 54, 0xFFFFFFFF, 128},  // a byte offset beyond a signed 64-bit number
        {std::uint64_t(1) << 55, 128, 128},         // one that wraps round to the disk's first byte
        {2, 0xFFFFFFFF, 0x80000000},                // entries so large that the second lies past the end
        {40, 128, 128},                             // a table past the sectors read
    };
    for (const Damage& damage : kDamages) {
        QByteArray disk = GptDisk();
        Put64(disk, kSector + 72, damage.nEntriesLba);
        Put32(disk, kSector + 80, damage.nEntryCount);
        Put32(disk, kSector + 84, damage.nEntrySize);
        const DriveLayout layout = ParseDriveLayout(disk, kSector);
        EXPECT_EQ(layout.style, PartitionStyle::Gpt);
        EXPECT_LE(layout.partitions.size(), 1) << damage.nEntriesLba;
    }
}

// A drive's answers: an IDE hard drive with two attributes.
class RecordedDrive : public CSmartSource {
public:
    bool bSmartDriver = false;
    std::uint32_t nOpenError = 0;
    bool bVersion = true;
    bool bEnable = true, bIdentify = true, bAttributes = true, bThresholds = true;
    std::uint8_t nDeviceMap = 0x01;

    bool UsesSmartDriver() const override { return bSmartDriver; }
    std::uint32_t Open() override { return nOpenError; }
    std::optional<SmartVersion> GetVersion() override {
        return bVersion ? std::optional(SmartVersion{1, 1, 0, nDeviceMap, 0x7, 24}) : std::nullopt;
    }
    SmartReply EnableSmart(int) override {
        SmartReply r;
        r.bOk = bEnable;
        r.nDriverError = bEnable ? 0 : 1;
        r.nIdeStatus = bEnable ? 0x50 : 0x51;
        r.nBytesReturned = 16;
        return r;
    }
    SmartReply Identify(int, bool) override {
        SmartReply r;
        r.bOk = bIdentify;
        Word(r, 1, 16383);
        Word(r, 3, 16);
        Word(r, 6, 63);
        Text(r, 10, 10, "     WD-WCAYUJ123456");
        Text(r, 23, 4, "01.01V01");
        Text(r, 27, 20, "WDC WD5000AAKX-001CA0");
        r.registers = {0, 1, 2, 3, 4, 0xA0, 0x51};
        return r;
    }
    SmartReply ReadAttributes(int) override {
        SmartReply r;
        r.bOk = bAttributes;
        r.data[0] = 16;
        Attribute(r, 0, 1, 200);
        Attribute(r, 1, 194, 110);
        return r;
    }
    SmartReply ReadThresholds(int) override {
        SmartReply r;
        r.bOk = bThresholds;
        r.data[0] = 16;
        r.data[2] = 1;
        r.data[3] = 51;
        r.data[14] = 194;
        r.data[15] = 0;
        return r;
    }

private:
    static void Word(SmartReply& r, std::size_t w, int v) {
        r.data[2 * w] = std::uint8_t(v);
        r.data[2 * w + 1] = std::uint8_t(v >> 8);
    }
    // Identify texts hold two characters a word, the first in the high byte.
    static void Text(SmartReply& r, std::size_t w, std::size_t nWords, const char* text) {
        std::string padded(text);
        padded.resize(2 * nWords, ' ');
        for (std::size_t i = 0; i < nWords; ++i) {
            r.data[2 * (w + i)] = std::uint8_t(padded[2 * i + 1]);
            r.data[2 * (w + i) + 1] = std::uint8_t(padded[2 * i]);
        }
    }
    static void Attribute(SmartReply& r, int k, int nId, int nValue) {
        r.data[2 + 12 * k] = std::uint8_t(nId);
        r.data[2 + 12 * k + 3] = std::uint8_t(nValue);
    }
};

const char kVersionBlock[] =
    "DFP_GET_VERSION returned:\r\n"
    "\tbVersion        = 1\r\n"
    "\tbRevision       = 1\r\n"
    "\tfCapabilities   = 0x7\r\n"
    "\tbReserved       = 0x0\r\n"
    "\tbIDEDeviceMap   = 0x1\r\n"
    "\tcbBytesReturned = 24\r\n\r\n";

TEST(SmartReport, WholeReportOfAnIdeDrive) {
    RecordedDrive drive;
    std::string text;
    EXPECT_EQ(GetSmartText(text, drive), std::string(kVersionBlock) +
                                             "SMART Enabled on Drive: 0\r\n"
                                             "\tcbBytesReturned: 16\r\n\r\n"
                                             "Drive 0 is an IDE Hard drive that supports SMART\r\n"
                                             "\t#Cylinders: 16383, #Heads: 16, #Sectors per Track: 63\r\n"
                                             "\tModel number: WDC WD5000AAKX-001CA0\r\n"
                                             "\tFirmware rev: 01.01V01\r\n"
                                             "\tSerial number: WD-WCAYUJ123456\r\n"
                                             "\r\nData for Drive Number 0\n"
                                             "Attribute Structure Revision          Threshold Structure Revision\r\n"
                                             "             16                                      16\r\n\r\n"
                                             "   -Attribute Name-      -Attribute Value-     -Threshold Value-\r\n"
                                             " 1 Raw Read Error Rate          200                    51\r\n"
                                             "C2 Temperature                  110                    0\r\n");
}

TEST(SmartReport, EachFailureSaysWhereItStopped) {
    std::string text;
    {
        RecordedDrive drive;
        drive.nOpenError = 5;
        EXPECT_EQ(GetSmartText(text, drive), "Unable to open physical drive, error code: 0x5\r\n");
        drive.bSmartDriver = true;
        EXPECT_EQ(GetSmartText(text, drive), "Unable to open SMARTVSD, error code: 0x5\r\n");
    }
    {
        RecordedDrive drive;
        drive.bSmartDriver = true;
        drive.bVersion = false;
        EXPECT_EQ(GetSmartText(text, drive), "SMARTVSD opened successfully\r\nDFP_GET_VERSION failed.\r\n");
    }
    {
        RecordedDrive drive;
        drive.bEnable = false;
        drive.bIdentify = false;
        EXPECT_EQ(GetSmartText(text, drive), std::string(kVersionBlock) +
                                                 "SMART Enable Command Failed, Drive: 0.\r\n"
                                                 " DriverStatus: bDriverError=0x1, bIDEStatus=0x51\r\n\r\n"
                                                 "\tcbBytesReturned: 16\r\n\r\n"
                                                 "Identify Command Failed on Drive: 0\r\n"
                                                 "\tIDE TASK FILE REGISTERS:\r\n"
                                                 "\t\tbFeaturesReg     = 0x0\r\n"
                                                 "\t\tbSectorCountReg  = 0x1\r\n"
                                                 "\t\tbSectorNumberReg = 0x2\r\n"
                                                 "\t\tbCylLowReg       = 0x3\r\n"
                                                 "\t\tbCylHighReg      = 0x4\r\n"
                                                 "\t\tbDriveHeadReg    = 0xA0\r\n"
                                                 "\t\tStatus           = 0x51\r\n");
    }
    {
        RecordedDrive drive;
        drive.bThresholds = false;
        EXPECT_NE(GetSmartText(text, drive).find("\r\nSMART Read Thrsh Command Failed on Drive: 0.\r\n\tIDE TASK"),
                  std::string::npos);
        drive.bAttributes = false;
        EXPECT_NE(GetSmartText(text, drive).find("\r\nSMART Read Attr Command Failed on Drive: 0.\r\n"),
                  std::string::npos);
    }
    {
        RecordedDrive drive;
        drive.nDeviceMap = 0x11;  // an ATAPI device: identified, never monitored
        GetSmartText(text, drive);
        EXPECT_NE(text.find("Drive 0 is an ATAPI device.\r\n\tModel number: WDC WD5000AAKX-001CA0\r\n"),
                  std::string::npos);
        EXPECT_EQ(text.find("SMART Enabled"), std::string::npos);
    }
}

}  // namespace
