#include "sysinfo/processorinfo.h"

#include <QStringList>
#include <chrono>

namespace {

struct Maker {
    const char* vendor;
    const char* name;
};

constexpr Maker kMakers[] = {
    {"GenuineIntel", "Intel Corporation"},
    {"AuthenticAMD", "Advanced Micro Devices"},
    {"AMD ISBETTER", "Advanced Micro Devices"},
    {"Geode By NSC", "National Semiconductor"},
    {"CyrixInstead", "Cyrix Corp., VIA Inc."},
    {"NexGenDriven", "NexGen Inc., Advanced Micro Devices"},
    {"CentaurHauls", "IDT\\Centaur, Via Inc."},
    {"UMC UMC UMC ", "United Microelectronics Corp."},
    {"RiseRiseRise", "Rise"},
    {"GenuineTMx86", "Transmeta"},
    {"TransmetaCPU", "Transmeta"},
};

enum class Vendor { Intel, Amd, Cyrix, NexGen, Centaur, Umc, Rise, Transmeta, Other };

Vendor VendorOf(const QString& strVendor) {
    struct Entry {
        const char* vendor;
        Vendor kind;
    };
    static constexpr Entry kKinds[] = {
        {"GenuineIntel", Vendor::Intel},     {"AuthenticAMD", Vendor::Amd},    {"AMD ISBETTER", Vendor::Amd},
        {"CyrixInstead", Vendor::Cyrix},     {"NexGenDriven", Vendor::NexGen}, {"CentaurHauls", Vendor::Centaur},
        {"UMC UMC UMC ", Vendor::Umc},       {"RiseRiseRise", Vendor::Rise},   {"GenuineTMx86", Vendor::Transmeta},
        {"TransmetaCPU", Vendor::Transmeta},
    };
    for (const Entry& e : kKinds) {
        if (strVendor == QLatin1String(e.vendor)) {
            return e.kind;
        }
    }
    return Vendor::Other;
}

// One row of the model table: a maker's family and model (-1 matches any model).
struct ModelRow {
    Vendor vendor;
    int nFamily;
    int nModel;
    const char* name;
};

constexpr ModelRow kModels[] = {
    {Vendor::Intel, 3, -1, "Newer i80386 family"},
    {Vendor::Intel, 4, 0, "i80486DX-25/33"},
    {Vendor::Intel, 4, 1, "i80486DX-50"},
    {Vendor::Intel, 4, 2, "i80486SX"},
    {Vendor::Intel, 4, 3, "i80486DX2"},
    {Vendor::Intel, 4, 4, "i80486SL"},
    {Vendor::Intel, 4, 5, "i80486SX2"},
    {Vendor::Intel, 4, 7, "i80486DX2 WriteBack"},
    {Vendor::Intel, 4, 8, "i80486DX4"},
    {Vendor::Intel, 4, 9, "i80486DX4 WriteBack"},
    {Vendor::Intel, 5, 0, "P5 A-Step"},
    {Vendor::Intel, 5, 1, "P5"},
    {Vendor::Intel, 5, 2, "P54C"},
    {Vendor::Intel, 5, 3, "P24T OverDrive"},
    {Vendor::Intel, 5, 4, "P55C"},
    {Vendor::Intel, 5, 7, "P54C"},
    {Vendor::Intel, 5, 8, "P55C (0.25 micron)"},
    {Vendor::Intel, 6, 0, "P6 A-Step"},
    {Vendor::Intel, 6, 1, "P6"},
    {Vendor::Intel, 6, 3, "Pentium II (0.28 micron)"},
    {Vendor::Intel, 6, 5, "Pentium II (0.25 micron)"},
    {Vendor::Intel, 6, 6, "Pentium II with on-die L2 cache"},
    {Vendor::Intel, 6, 7, "Pentium III (0.25 micron)"},
    {Vendor::Intel, 6, 8, "Pentium III (0.18 micron) with 256 KB on-die L2 cache"},
    {Vendor::Intel, 6, 10, "Pentium III (0.18 micron) with 1 or 2 MB on-die L2 cache"},
    {Vendor::Intel, 6, 11, "Pentium III (0.13 micron) with 256 or 512 KB on-die L2 cache"},
    {Vendor::Intel, 7, -1, "Intel Merced (IA-64)"},
    {Vendor::Intel, 15, 0, "Pentium IV (0.18 micron)"},
    {Vendor::Intel, 15, 1, "Pentium IV (0.18 micron)"},
    {Vendor::Intel, 15, 2, "Pentium IV (0.13 micron)"},
    {Vendor::Amd, 4, 3, "80486DX2"},
    {Vendor::Amd, 4, 7, "80486DX2 WriteBack"},
    {Vendor::Amd, 4, 8, "80486DX4"},
    {Vendor::Amd, 4, 9, "80486DX4 WriteBack"},
    {Vendor::Amd, 4, 14, "5x86"},
    {Vendor::Amd, 4, 15, "5x86WB"},
    {Vendor::Amd, 5, 0, "SSA5 (PR75, PR90, PR100)"},
    {Vendor::Amd, 5, 1, "5k86 (PR120, PR133)"},
    {Vendor::Amd, 5, 2, "5k86 (PR166)"},
    {Vendor::Amd, 5, 3, "5k86 (PR200)"},
    {Vendor::Amd, 5, 6, "K6 (0.30 micron)"},
    {Vendor::Amd, 5, 7, "K6 (0.25 micron)"},
    {Vendor::Amd, 5, 8, "K6-2"},
    {Vendor::Amd, 5, 9, "K6-III"},
    {Vendor::Amd, 5, 13, "K6-2+ or K6-III+ (0.18 micron)"},
    {Vendor::Amd, 6, 1, "Athlon (0.25 micron)"},
    {Vendor::Amd, 6, 2, "Athlon (0.18 micron)"},
    {Vendor::Amd, 6, 3, "Duron (SF core)"},
    {Vendor::Amd, 6, 4, "Athlon (Thunderbird core)"},
    {Vendor::Amd, 6, 6, "Athlon (Palomino core)"},
    {Vendor::Amd, 6, 7, "Duron (Morgan core)"},
    {Vendor::Amd, 6, 8, "Athlon MP and Athlon XP (Thoroughbred core)"},
    {Vendor::Transmeta, 5, -1, "Crusoe TM3x00 and TM5x00"},
    {Vendor::Rise, 5, 0, "mP6 (0.25 micron)"},
    {Vendor::Rise, 5, 2, "mP6 (0.18 micron)"},
    {Vendor::Centaur, 5, 4, "WinChip C5A Core"},
    {Vendor::Centaur, 5, 8, "WinChip C5B\\C5C Core"},
    {Vendor::Centaur, 5, 9, "WinChip C5C-T Core"},
    {Vendor::Centaur, 6, 6, "VIA Cyrix III - Samuel"},
    {Vendor::Cyrix, 4, 0, "Cx486SLC \\ DLC \\ Cx486S A-Step"},
    {Vendor::Cyrix, 4, 4, "MediaGX GX, GXm"},
    {Vendor::Cyrix, 5, 2, "Cx6x86"},
    {Vendor::Cyrix, 5, 4, "MediaGX GXm"},
    {Vendor::Cyrix, 6, 0, "6x86MX"},
    {Vendor::Cyrix, 6, 5, "Cyrix M2 Core"},
    {Vendor::NexGen, 5, 0, "Nx586 or Nx586FPU"},
};

struct FamilyFallback {
    Vendor vendor;
    int nFamily;
    const char* name;
};

constexpr FamilyFallback kFamilyFallbacks[] = {
    {Vendor::Intel, 4, "Unknown 80486 family"},     {Vendor::Intel, 5, "Unknown P5 family"},
    {Vendor::Intel, 6, "Unknown P6 family"},        {Vendor::Intel, 15, "Unknown Pentium 4 family"},
    {Vendor::Amd, 4, "Unknown 80486 family"},       {Vendor::Amd, 5, "Unknown K5 or K6 family"},
    {Vendor::Amd, 6, "Unknown K7 family"},          {Vendor::Cyrix, 4, "Unknown Cx486 family"},
    {Vendor::Cyrix, 5, "Unknown Cx6x86 family"},    {Vendor::Cyrix, 6, "Unknown 6x86MX family"},
    {Vendor::Centaur, 5, "Unknown WinChip family"}, {Vendor::Rise, 5, "Unknown mP6 family"},
};

struct MakerFallback {
    Vendor vendor;
    const char* name;
};

constexpr MakerFallback kMakerFallbacks[] = {
    {Vendor::Intel, "Unknown Intel family"},
    {Vendor::Amd, "Unknown AMD family"},
    {Vendor::Transmeta, "Unknown Transmeta family"},
    {Vendor::Rise, "Unknown Rise family"},
    {Vendor::Umc, "Unknown UMC family"},
    {Vendor::Centaur, "Unknown IDT\\Centaur family"},
    {Vendor::Cyrix, "Unknown Cyrix family"},
    {Vendor::NexGen, "Unknown NexGen family"},
};

constexpr int kClockWaitMs = 50;

QString RegisterText(std::initializer_list<std::uint32_t> registers) {
    QByteArray bytes;
    for (std::uint32_t r : registers) {
        for (int i = 0; i < 4; ++i) {
            bytes += char(r >> (8 * i) & 0xFF);
        }
    }
    return QString::fromLatin1(bytes);
}

}  // namespace

ProcessorInfo::ProcessorInfo() {
    Read([](std::uint32_t nLeaf) { return platform::Cpuid(nLeaf); });
    MeasureClock();
}

ProcessorInfo::ProcessorInfo(const CpuidQuery& query) {
    Read(query);
}

void ProcessorInfo::Read(const CpuidQuery& query) {
    const std::optional<platform::CpuidRegisters> leaf0 = query(0);
    if (!leaf0) {
        return;  // no identification instruction: the record stays empty
    }
    m_bCpuid = true;
    m_strVendor = RegisterText({leaf0->ebx, leaf0->edx, leaf0->ecx});
    const std::uint32_t nMaxLeaf = leaf0->eax;

    if (nMaxLeaf >= 1) {
        if (const auto leaf1 = query(1)) {
            m_nStepping = int(leaf1->eax & 0xF);
            m_nModel = int(leaf1->eax >> 4 & 0xF);
            m_nFamily = int(leaf1->eax >> 8 & 0xF);
            m_nType = int(leaf1->eax >> 12 & 0x3);
            m_nExtModel = int(leaf1->eax >> 16 & 0xF);
            m_nExtFamily = int(leaf1->eax >> 20 & 0xFF);
            m_nBrand = int(leaf1->ebx & 0xFF);
            m_nFeaturesEdx = leaf1->edx;
            m_nFeaturesEcx = leaf1->ecx;
            // The serial number: the signature and the two halves of leaf 3.
            constexpr std::uint32_t kSerialFeature = 1u << 18;
            if ((leaf1->edx & kSerialFeature) && nMaxLeaf >= 3) {
                if (const auto leaf3 = query(3)) {
                    m_bSerial = true;
                    const std::uint32_t parts[] = {leaf1->eax, leaf3->edx, leaf3->ecx};
                    for (int p = 0; p < 3; ++p) {
                        for (int b = 0; b < 4; ++b) {
                            m_serial[p * 4 + b] = std::uint8_t(parts[p] >> (24 - 8 * b));
                        }
                    }
                }
            }
        }
    }
    if (nMaxLeaf >= 2) {
        if (const auto leaf2 = query(2)) {
            const std::uint32_t regs[] = {leaf2->eax, leaf2->ebx, leaf2->ecx, leaf2->edx};
            for (int r = 0; r < 4; ++r) {
                for (int b = 0; b < 4; ++b) {
                    m_cacheDescriptors[r * 4 + b] = std::uint8_t(regs[r] >> (8 * b));
                }
            }
        }
    }
    if (const auto ext0 = query(0x80000000u); ext0 && ext0->eax >= 0x80000001u) {
        if (const auto ext1 = query(0x80000001u)) {
            m_nExtFeaturesEdx = ext1->edx;
            m_nExtFeaturesEcx = ext1->ecx;
        }
        if (ext0->eax >= 0x80000004u) {
            QString strBrand;
            for (std::uint32_t nLeaf = 0x80000002u; nLeaf <= 0x80000004u; ++nLeaf) {
                if (const auto r = query(nLeaf)) {
                    strBrand += RegisterText({r->eax, r->ebx, r->ecx, r->edx});
                }
            }
            m_strBrand = strBrand.section(QChar(0), 0, 0).simplified();
        }
    }
}

QString ProcessorInfo::GetMakerName() const {
    for (const Maker& maker : kMakers) {
        if (m_strVendor == QLatin1String(maker.vendor)) {
            return QString::fromLatin1(maker.name);
        }
    }
    return QStringLiteral("Unknown Manufacturer");
}

QString ProcessorInfo::GetSerialNumberText() const {
    if (!m_bSerial) {
        return QString();
    }
    QStringList pairs;
    for (int i = 0; i < 12; i += 2) {
        pairs << QStringLiteral("%1%2").arg(m_serial[i], 2, 16, QChar('0')).arg(m_serial[i + 1], 2, 16, QChar('0'));
    }
    return pairs.join(u'-');
}

QString ProcessorInfo::GetModelName() const {
    const Vendor vendor = VendorOf(m_strVendor);
    // The IA-64 successor of the Pentium 4 line reports family 15 with an extended family.
    if (vendor == Vendor::Intel && m_nFamily == 15 && m_nExtFamily == 1) {
        return QStringLiteral("Intel McKinley (IA-64)");
    }
    for (const ModelRow& row : kModels) {
        if (row.vendor == vendor && row.nFamily == m_nFamily && (row.nModel < 0 || row.nModel == m_nModel)) {
            return QString::fromLatin1(row.name);
        }
    }
    for (const FamilyFallback& row : kFamilyFallbacks) {
        if (row.vendor == vendor && row.nFamily == m_nFamily) {
            return QString::fromLatin1(row.name);
        }
    }
    for (const MakerFallback& row : kMakerFallbacks) {
        if (row.vendor == vendor) {
            return QString::fromLatin1(row.name);
        }
    }
    return QStringLiteral("Unknown family");
}

int ProcessorInfo::ClockFromCycles(std::uint64_t nWaitCycles, std::uint64_t nCallCycles, int nWaitMs) {
    if (nWaitMs <= 0 || nWaitCycles <= nCallCycles) {
        return 0;
    }
    return int((nWaitCycles - nCallCycles) / std::uint64_t(nWaitMs) / 1000);
}

void ProcessorInfo::MeasureClock() {
    using Clock = std::chrono::steady_clock;
    const std::optional<std::uint64_t> start = platform::TimeStampCounter();
    if (!start) {
        return;  // no cycle counter: the clock stays 0
    }
    // Cycles around a busy wait on the steady clock, then around a wait that ends at once.
    auto wait = [](int nMs) {
        const Clock::time_point until = Clock::now() + std::chrono::milliseconds(nMs);
        while (Clock::now() < until) {
        }
    };
    const std::uint64_t nBefore = *platform::TimeStampCounter();
    wait(kClockWaitMs);
    const std::uint64_t nAfter = *platform::TimeStampCounter();
    const std::uint64_t nBeforeCall = *platform::TimeStampCounter();
    wait(0);
    const std::uint64_t nAfterCall = *platform::TimeStampCounter();
    m_nClockMHz = ClockFromCycles(nAfter - nBefore, nAfterCall - nBeforeCall, kClockWaitMs);
}
