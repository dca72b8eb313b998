#pragma once

// How much physical memory the machine has free for new work.

#include <cstdint>

namespace platform {

// The memory that programs can still take without the system swapping, in bytes; 0 when unknown.
std::uint64_t AvailablePhysicalMemory();

}  // namespace platform
