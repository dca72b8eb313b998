#include "platform/memorystatus.h"

#include <QFile>

#include <unistd.h>

namespace platform {

namespace {

constexpr std::uint64_t BYTES_PER_KIB = 1024;

// The kernel's own estimate, which counts reclaimable caches as available.
std::uint64_t MemAvailableFromProc() {
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return 0;
    }
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith("MemAvailable:")) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() >= 2) {
                return words[1].toULongLong() * BYTES_PER_KIB;
            }
        }
    }
    return 0;
}

}  // namespace

std::uint64_t AvailablePhysicalMemory() {
    if (const std::uint64_t bytes = MemAvailableFromProc(); bytes != 0) {
        return bytes;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 0;
    }
    return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace platform
