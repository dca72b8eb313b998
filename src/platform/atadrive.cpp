#include "platform/atadrive.h"

#include <fcntl.h>
#include <linux/hdreg.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint8_t kSmartCommand = 0xB0;
constexpr std::uint8_t kSmartReadValues = 0xD0;
constexpr std::uint8_t kSmartReadThresholds = 0xD1;
constexpr std::uint8_t kSmartEnable = 0xD8;

// The drive-command request: command, sector number, feature, sector count, then the data.
enum RequestByte : std::size_t {
    REQUEST_COMMAND,
    REQUEST_SECTOR,
    REQUEST_FEATURE,
    REQUEST_COUNT,
    REQUEST_HEADER_BYTES
};
// After the call the first three bytes hold the drive's answer.
enum AnswerByte : std::size_t { ANSWER_STATUS, ANSWER_ERROR, ANSWER_SECTOR_COUNT };

}  // namespace

CAtaDrive::~CAtaDrive() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int CAtaDrive::Open(const QString& strDevice) {
    m_fd = ::open(strDevice.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    return m_fd >= 0 ? 0 : errno;
}

std::optional<AtaSector> CAtaDrive::SmartCommand(std::uint8_t nFeature, std::uint8_t nSector, std::uint8_t nCount,
                                                 AtaStatus& status) {
    std::array<std::uint8_t, REQUEST_HEADER_BYTES + kAtaSectorBytes> args{};
    args[REQUEST_COMMAND] = kSmartCommand;
    args[REQUEST_SECTOR] = nSector;
    args[REQUEST_FEATURE] = nFeature;
    args[REQUEST_COUNT] = nCount;
    const int nResult = ioctl(m_fd, HDIO_DRIVE_CMD, args.data());
    status.nStatus = args[ANSWER_STATUS];
    status.nError = args[ANSWER_ERROR];
    status.nSectorCount = args[ANSWER_SECTOR_COUNT];
    if (nResult != 0) {
        return std::nullopt;
    }
    AtaSector sector{};
    std::memcpy(sector.data(), args.data() + REQUEST_HEADER_BYTES, sector.size());
    return sector;
}

bool CAtaDrive::EnableSmart(AtaStatus& status) {
    return m_fd >= 0 && SmartCommand(kSmartEnable, 0, 0, status).has_value();
}

std::optional<AtaSector> CAtaDrive::Identify(AtaStatus& status) {
    if (m_fd < 0) {
        return std::nullopt;
    }
    AtaSector sector{};
    if (ioctl(m_fd, HDIO_GET_IDENTITY, sector.data()) != 0) {
        status.nError = std::uint8_t(errno);
        return std::nullopt;
    }
    return sector;
}

std::optional<AtaSector> CAtaDrive::ReadSmartValues(AtaStatus& status) {
    return m_fd >= 0 ? SmartCommand(kSmartReadValues, 0, 1, status) : std::nullopt;
}

std::optional<AtaSector> CAtaDrive::ReadSmartThresholds(AtaStatus& status) {
    return m_fd >= 0 ? SmartCommand(kSmartReadThresholds, 1, 1, status) : std::nullopt;
}

}  // namespace platform
