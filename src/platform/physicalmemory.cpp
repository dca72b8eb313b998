#include "platform/physicalmemory.h"

#include <fstream>
#include <sstream>
#include <string>

namespace platform {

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
    memory.nTotalBytes = nTotalKb * 1024;
    memory.nAvailableBytes = nAvailableKb * 1024;
    memory.nLoadPercent = int(100 - (nAvailableKb * 100 + nTotalKb / 2) / nTotalKb);
    return memory;
}

}  // namespace platform
