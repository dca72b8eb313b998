#include "sysinfo/smartreport.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/atadrive.h"
#include "platform/physicaldisks.h"

CSmartSource::~CSmartSource() = default;

namespace {

constexpr int kMaxIdeDrives = 4;
constexpr int kAttributeCount = 30;
constexpr int kAttributeSize = 12;
constexpr int kFirstAttribute = 2;  // after the structure's revision
constexpr std::uint8_t kAtapiBit = 0x10;

__attribute__((format(printf, 1, 2))) std::string Printf(const char* format, ...) {
    // The arguments are walked twice: once to measure the text, once to write it.
    va_list args;
    va_start(args, format);
    const int nLength = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> buffer(std::size_t(std::max(nLength, 0)) + 1);
    va_start(args, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    return std::string(buffer.data(), std::size_t(std::max(nLength, 0)));
}

std::string RegisterLines(const IdeRegisters& r) {
    return std::string("\tIDE TASK FILE REGISTERS:\r\n") + Printf("\t\tbFeaturesReg     = 0x%X\r\n", r.nFeatures) +
           Printf("\t\tbSectorCountReg  = 0x%X\r\n", r.nSectorCount) +
           Printf("\t\tbSectorNumberReg = 0x%X\r\n", r.nSectorNumber) +
           Printf("\t\tbCylLowReg       = 0x%X\r\n", r.nCylLow) +
           Printf("\t\tbCylHighReg      = 0x%X\r\n", r.nCylHigh) +
           Printf("\t\tbDriveHeadReg    = 0x%X\r\n", r.nDriveHead) +
           Printf("\t\tStatus           = 0x%X\r\n", r.nStatus);
}

int Word(const std::array<std::uint8_t, 512>& data, int nWord) {
    const std::size_t nAt = 2 * std::size_t(nWord);
    return data[nAt] | data[nAt + 1] << 8;
}

struct AttributeName {
    int nId;
    const char* name;
};

// The meanings drive makers agree on for the common attribute numbers.
constexpr AttributeName kAttributeNames[] = {
    {1, "Raw Read Error Rate"},
    {2, "Throughput Performance"},
    {3, "Spin Up Time"},
    {4, "Start/Stop Count"},
    {5, "Reallocated Sector Count"},
    {6, "Read Channel Margin"},
    {7, "Seek Error Rate"},
    {8, "Seek Time Performance"},
    {9, "Power On Hours Count"},
    {10, "Spin Retry Count"},
    {11, "Calibration Retry Count"},
    {12, "Power Cycle Count"},
    {13, "Soft Read Error Rate"},
    {184, "End-to-End Error"},
    {187, "Reported Uncorrectable"},
    {188, "Command Timeout"},
    {189, "High Fly Writes"},
    {190, "Airflow Temperature"},
    {191, "G-Sense Error Rate"},
    {192, "Power-Off Retract Count"},
    {193, "Load/Unload Cycle Count"},
    {194, "Temperature"},
    {195, "Hardware ECC Recovered"},
    {196, "Reallocation Event Count"},
    {197, "Current Pending Sectors"},
    {198, "Offline Uncorrectable"},
    {199, "UltraDMA CRC Error Count"},
    {200, "Write Error Rate"},
    {201, "Soft Read Error Rate"},
    {202, "Data Address Mark Errors"},
    {203, "Run Out Cancel"},
    {220, "Disk Shift"},
    {222, "Loaded Hours"},
    {223, "Load/Unload Retry Count"},
    {224, "Load Friction"},
    {226, "Load-in Time"},
    {240, "Head Flying Hours"},
    {241, "Total LBAs Written"},
    {242, "Total LBAs Read"},
};

std::string AttributeTable(int nDrive, const SmartReply& values, const SmartReply& thresholds) {
    std::string text = Printf("\r\nData for Drive Number %d\n", nDrive);
    text += "Attribute Structure Revision          Threshold Structure Revision\r\n";
    text += Printf("             %d                                      %d\r\n\r\n", Word(values.data, 0),
                   Word(thresholds.data, 0));
    text += "   -Attribute Name-      -Attribute Value-     -Threshold Value-\r\n";
    for (int i = 0; i < kAttributeCount; ++i) {
        const int nAt = kFirstAttribute + i * kAttributeSize;
        const int nId = values.data[nAt];
        if (nId == 0) {
            continue;
        }
        const int nValue = values.data[nAt + 3];
        // The thresholds are in their own table, in the same order, matched by number.
        int nThreshold = 0;
        for (int k = 0; k < kAttributeCount; ++k) {
            if (thresholds.data[kFirstAttribute + k * kAttributeSize] == nId) {
                nThreshold = thresholds.data[kFirstAttribute + k * kAttributeSize + 1];
                break;
            }
        }
        text += Printf("%2X %-29s%d%20c%d\r\n", nId, SmartAttributeName(nId), nValue, ' ', nThreshold);
    }
    return text;
}

}  // namespace

const char* SmartAttributeName(int nId) {
    for (const AttributeName& a : kAttributeNames) {
        if (a.nId == nId) {
            return a.name;
        }
    }
    return "Unknown attribute";
}

std::string IdentifyString(const std::array<std::uint8_t, 512>& data, int nFirstWord, int nWords) {
    std::string text;
    for (std::size_t w = std::size_t(nFirstWord);
         w < std::size_t(nFirstWord) + std::size_t(nWords) && 2 * w + 1 < data.size(); ++w) {
        text += char(data[2 * w + 1]);
        text += char(data[2 * w]);
    }
    const std::size_t nBegin = text.find_first_not_of(' ');
    if (nBegin == std::string::npos) {
        return std::string();
    }
    const std::size_t nEnd = text.find_last_not_of(' ');
    return text.substr(nBegin, nEnd - nBegin + 1);
}

std::string BuildSmartText(CSmartSource& source) {
    std::string text;
    // 1. The way to the drives.
    const std::uint32_t nOpenError = source.Open();
    if (source.UsesSmartDriver()) {
        if (nOpenError != 0) {
            return Printf("Unable to open SMARTVSD, error code: 0x%lX\r\n", static_cast<unsigned long>(nOpenError));
        }
        text += "SMARTVSD opened successfully\r\n";
    } else if (nOpenError != 0) {
        return Printf("Unable to open physical drive, error code: 0x%lX\r\n", static_cast<unsigned long>(nOpenError));
    }

    // 2. What the driver can do, and which drives it sees.
    const std::optional<SmartVersion> version = source.GetVersion();
    if (!version) {
        return text + "DFP_GET_VERSION failed.\r\n";
    }
    text += "DFP_GET_VERSION returned:\r\n";
    text += Printf("\tbVersion        = %d\r\n", version->nVersion);
    text += Printf("\tbRevision       = %d\r\n", version->nRevision);
    text += Printf("\tfCapabilities   = 0x%lx\r\n", static_cast<unsigned long>(version->nCapabilities));
    text += Printf("\tbReserved       = 0x%x\r\n", version->nReserved);
    text += Printf("\tbIDEDeviceMap   = 0x%x\r\n", version->nIdeDeviceMap);
    text += Printf("\tcbBytesReturned = %d\r\n\r\n", int(version->nBytesReturned));

    // 3. Each drive: switch monitoring on, identify it, read its attributes and thresholds.
    for (int nDrive = 0; nDrive < kMaxIdeDrives; ++nDrive) {
        if (!(version->nIdeDeviceMap >> nDrive & 1)) {
            continue;
        }
        const bool bAtapi = (version->nIdeDeviceMap >> nDrive) & kAtapiBit;
        bool bSmart = false;
        if (!bAtapi) {
            const SmartReply enable = source.EnableSmart(nDrive);
            bSmart = enable.bOk;
            if (bSmart) {
                text += Printf("SMART Enabled on Drive: %d\r\n", nDrive);
            } else {
                text += Printf("SMART Enable Command Failed, Drive: %d.\r\n", nDrive);
                text += Printf(" DriverStatus: bDriverError=0x%X, bIDEStatus=0x%X\r\n\r\n", enable.nDriverError,
                               enable.nIdeStatus);
            }
            text += Printf("\tcbBytesReturned: %d\r\n\r\n", int(enable.nBytesReturned));
        }

        const SmartReply identify = source.Identify(nDrive, bAtapi);
        if (!identify.bOk) {
            text += Printf("Identify Command Failed on Drive: %d\r\n", nDrive) + RegisterLines(identify.registers);
            continue;
        }
        if (bAtapi) {
            text += Printf("Drive %d is an ATAPI device.\r\n", nDrive);
        } else {
            text += Printf("Drive %d is an IDE Hard drive%s\r\n", nDrive, bSmart ? " that supports SMART" : "");
            text += Printf("\t#Cylinders: %d, #Heads: %d, #Sectors per Track: %d\r\n", Word(identify.data, 1),
                           Word(identify.data, 3), Word(identify.data, 6));
        }
        text += Printf("\tModel number: %s\r\n", IdentifyString(identify.data, 27, 20).c_str());
        text += Printf("\tFirmware rev: %s\r\n", IdentifyString(identify.data, 23, 4).c_str());
        text += Printf("\tSerial number: %s\r\n", IdentifyString(identify.data, 10, 10).c_str());

        if (bAtapi || !bSmart) {
            continue;
        }
        const SmartReply values = source.ReadAttributes(nDrive);
        if (!values.bOk) {
            text += Printf("\r\nSMART Read Attr Command Failed on Drive: %d.\r\n", nDrive) +
                    RegisterLines(values.registers);
            continue;
        }
        const SmartReply thresholds = source.ReadThresholds(nDrive);
        if (!thresholds.bOk) {
            text += Printf("\r\nSMART Read Thrsh Command Failed on Drive: %d.\r\n", nDrive) +
                    RegisterLines(thresholds.registers);
            continue;
        }
        text += AttributeTable(nDrive, values, thresholds);
    }
    return text;
}

// --- This machine ----------------------------------------------------------------------------------------

namespace {

// The first hard disk, through the kernel's drive commands. The kernel has no separate driver
// version to report: the answer describes what these commands reach, one drive with
// identification and monitoring.
class CThisMachineSmartSource : public CSmartSource {
public:
    bool UsesSmartDriver() const override { return false; }
    std::uint32_t Open() override {
        for (const platform::PhysicalDisk& disk : platform::ListPhysicalDisks()) {
            if (!disk.bOptical && !disk.bRemovable) {
                return std::uint32_t(m_drive.Open(disk.strDevice));
            }
        }
        return 2;  // no hard disk: not found
    }
    std::optional<SmartVersion> GetVersion() override {
        if (!m_drive.IsOpen()) {
            return std::nullopt;
        }
        constexpr std::uint32_t kIdentifyAndSmart = 0x1 | 0x4;
        constexpr std::uint32_t kVersionRecordBytes = 24;
        return SmartVersion{1, 1, 0, 0x01, kIdentifyAndSmart, kVersionRecordBytes};
    }
    SmartReply EnableSmart(int) override {
        platform::AtaStatus status;
        SmartReply reply;
        reply.bOk = m_drive.EnableSmart(status);
        Fill(reply, status);
        return reply;
    }
    SmartReply Identify(int, bool) override { return Answer(&platform::CAtaDrive::Identify); }
    SmartReply ReadAttributes(int) override { return Answer(&platform::CAtaDrive::ReadSmartValues); }
    SmartReply ReadThresholds(int) override { return Answer(&platform::CAtaDrive::ReadSmartThresholds); }

private:
    using Command = std::optional<platform::AtaSector> (platform::CAtaDrive::*)(platform::AtaStatus&);
    SmartReply Answer(Command command) {
        platform::AtaStatus status;
        SmartReply reply;
        if (const auto sector = (m_drive.*command)(status)) {
            reply.bOk = true;
            reply.data = *sector;
            reply.nBytesReturned = std::uint32_t(sector->size());
        }
        Fill(reply, status);
        return reply;
    }
    static void Fill(SmartReply& reply, const platform::AtaStatus& status) {
        reply.nDriverError = status.nError;
        reply.nIdeStatus = status.nStatus;
        reply.registers.nFeatures = status.nError;
        reply.registers.nSectorCount = status.nSectorCount;
        reply.registers.nStatus = status.nStatus;
    }
    platform::CAtaDrive m_drive;
};

}  // namespace

std::unique_ptr<CSmartSource> MakeThisMachineSmartSource() {
    return std::make_unique<CThisMachineSmartSource>();
}
