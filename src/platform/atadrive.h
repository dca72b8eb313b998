// Commands to an ATA hard drive: identify it, and switch on and read its self-monitoring
// (SMART) data. Opening a drive needs the rights to its device.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

inline constexpr std::size_t kAtaSectorBytes = 512;
using AtaSector = std::array<std::uint8_t, kAtaSectorBytes>;

// The registers the drive answered a command with.
struct AtaStatus {
    std::uint8_t nStatus = 0, nError = 0, nSectorCount = 0;
};

class CAtaDrive {
public:
    CAtaDrive() = default;
    ~CAtaDrive();
    CAtaDrive(const CAtaDrive&) = delete;
    CAtaDrive& operator=(const CAtaDrive&) = delete;

    // 0 on success, else the system's error number.
    int Open(const QString& strDevice);
    bool IsOpen() const { return m_fd >= 0; }
    // Each gives the drive's answer, or none when the command failed (the registers then say why).
    bool EnableSmart(AtaStatus& status);
    std::optional<AtaSector> Identify(AtaStatus& status);
    std::optional<AtaSector> ReadSmartValues(AtaStatus& status);
    std::optional<AtaSector> ReadSmartThresholds(AtaStatus& status);

private:
    std::optional<AtaSector> SmartCommand(std::uint8_t nFeature, std::uint8_t nSector, std::uint8_t nCount,
                                          AtaStatus& status);
    int m_fd = -1;
};

}  // namespace platform
