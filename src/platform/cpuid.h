// The processor's own identification instruction and its time-stamp counter, where the processor
// has them (x86 and x86-64); elsewhere every query answers that there is none.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct CpuidRegisters {
    std::uint32_t eax = 0, ebx = 0, ecx = 0, edx = 0;
};

// The registers of one leaf (and sub-leaf); none on a processor without the instruction or for a
// leaf above the highest one it reports.
std::optional<CpuidRegisters> Cpuid(std::uint32_t nLeaf, std::uint32_t nSubLeaf = 0);
// The cycle counter; none where the processor has no time-stamp counter.
std::optional<std::uint64_t> TimeStampCounter();

}  // namespace platform
