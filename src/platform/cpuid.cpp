#include "platform/cpuid.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <x86intrin.h>
#define MORAVEL_HAS_CPUID 1
#endif

namespace platform {

std::optional<CpuidRegisters> Cpuid(std::uint32_t nLeaf, std::uint32_t nSubLeaf) {
#ifdef MORAVEL_HAS_CPUID
    // The highest leaf of the range (standard or extended) tells whether this one exists.
    const unsigned nRange = nLeaf & 0x80000000u;
    const unsigned nMax = __get_cpuid_max(nRange, nullptr);
    if (nMax == 0 || nLeaf > nMax) {
        return std::nullopt;
    }
    CpuidRegisters r;
    __cpuid_count(nLeaf, nSubLeaf, r.eax, r.ebx, r.ecx, r.edx);
    return r;
#else
    (void)nLeaf;
    (void)nSubLeaf;
    return std::nullopt;
#endif
}

std::optional<std::uint64_t> TimeStampCounter() {
#ifdef MORAVEL_HAS_CPUID
    const std::optional<CpuidRegisters> features = Cpuid(1);
    if (!features || !(features->edx & (1u << 4))) {
        return std::nullopt;
    }
    return __rdtsc();
#else
    return std::nullopt;
#endif
}

}  // namespace platform
