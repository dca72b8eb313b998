// How much physical memory the machine has, how much is free, and how much of it is in use.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct PhysicalMemory {
    std::uint64_t nTotalBytes = 0;
    std::uint64_t nAvailableBytes = 0;
    int nLoadPercent = 0;  // the share in use, 0 to 100
};

// None when the system does not say.
std::optional<PhysicalMemory> ReadPhysicalMemory();

}  // namespace platform
