#include "platform/physicalmemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

namespace {

constexpr std::uint64_t kBytesPerKb = 1024;  // the kernel's "kB" are kibibytes
constexpr std::uint64_t kPercent = 100;

}  // namespace

std::optional<PhysicalMemory> ReadPhysicalMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::uint64_t nTotalKb = 0, nAvailableKb = 0;
    bool bTotal = false, bAvailable = false;
    for (std::string line; std::getline(meminfo, line);) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t nKb = 0;
        fields >> key >> nKb;
        if (key == "MemTotal:") {
            nTotalKb = nKb;
            bTotal = true;
        } else if (key == "MemAvailable:") {
            nAvailableKb = nKb;
            bAvailable = true;
        }
    }
    if (!bTotal || !bAvailable || nTotalKb == 0) {
        return std::nullopt;
    }
    PhysicalMemory memory;
    memory.nTotalBytes = nTotalKb * kBytesPerKb;
    memory.nAvailableBytes = nAvailableKb * kBytesPerKb;
    // The share in use, rounded to the nearest whole percent.
    memory.nLoadPercent = int(kPercent - (nAvailableKb * kPercent + nTotalKb / 2) / nTotalKb);
    return memory;
}

}  // namespace platform
