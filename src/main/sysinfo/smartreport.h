// The self-monitoring (SMART) report of the IDE hard drives, as 8-bit text: the driver's version,
// each drive's identity, and its attributes against their thresholds. The drive is asked through
// a small source, so that recorded answers can stand in for a drive.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct SmartVersion {
    std::uint8_t nVersion = 0, nRevision = 0, nReserved = 0, nIdeDeviceMap = 0;
    std::uint32_t nCapabilities = 0;
    std::uint32_t nBytesReturned = 0;
};

// The IDE task-file registers a drive answered a request with.
struct IdeRegisters {
    std::uint8_t nFeatures = 0, nSectorCount = 0, nSectorNumber = 0, nCylLow = 0, nCylHigh = 0, nDriveHead = 0,
                 nStatus = 0;
};

struct SmartReply {
    bool bOk = false;
    std::array<std::uint8_t, 512> data{};
    std::uint8_t nDriverError = 0, nIdeStatus = 0;
    std::uint32_t nBytesReturned = 0;
    IdeRegisters registers;
};

class CSmartSource {
public:
    virtual ~CSmartSource();
    // The older family of the system reaches the drives through a driver of its own.
    virtual bool UsesSmartDriver() const = 0;
    // 0 when the drive (or the driver) is open, else the system's error code.
    virtual std::uint32_t Open() = 0;
    virtual std::optional<SmartVersion> GetVersion() = 0;
    virtual SmartReply EnableSmart(int nDrive) = 0;
    virtual SmartReply Identify(int nDrive, bool bAtapi) = 0;
    virtual SmartReply ReadAttributes(int nDrive) = 0;
    virtual SmartReply ReadThresholds(int nDrive) = 0;
};

// This machine's first hard disk, asked through the kernel's drive commands.
std::unique_ptr<CSmartSource> MakeThisMachineSmartSource();

std::string BuildSmartText(CSmartSource& source);
// The usual name of an attribute number, or "Unknown attribute".
const char* SmartAttributeName(int nId);
// An identify text: each byte pair swapped, blanks trimmed at both ends.
std::string IdentifyString(const std::array<std::uint8_t, 512>& data, int nFirstWord, int nWords);
