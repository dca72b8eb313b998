#include "sysinfo/processorinfo.h"

#include <gtest/gtest.h>

#include "qstringprinter.h"

#include <QMap>

#include "sysinfo/machinetexts.h"

namespace {

using platform::CpuidRegisters;

ProcessorInfo::CpuidQuery Recorded(const QMap<std::uint32_t, CpuidRegisters>& leaves) {
    return [leaves](std::uint32_t nLeaf) -> std::optional<CpuidRegisters> {
        if (!leaves.contains(nLeaf)) {
            return std::nullopt;
        }
        return leaves.value(nLeaf);
    };
}

constexpr std::uint32_t Chars(const char (&s)[5]) {
    return std::uint32_t(std::uint8_t(s[0])) | std::uint32_t(std::uint8_t(s[1])) << 8 |
           std::uint32_t(std::uint8_t(s[2])) << 16 | std::uint32_t(std::uint8_t(s[3])) << 24;
}

TEST(ProcessorInfo, RecordedPentiumThreeWithSerialNumber) {
    // Leaf 0: vendor in EBX, EDX, ECX; leaf 1: family 6, model 7, stepping 3, serial feature set.
    const ProcessorInfo cpu(Recorded({
        {0, {3, Chars("Genu"), Chars("ntel"), Chars("ineI")}},
        {1, {0x0673, 0x02, 0, 1u << 18 | 1u << 4}},
        {3, {0, 0, 0x11223344, 0x55667788}},
    }));
    ASSERT_TRUE(cpu.HasCpuid());
    EXPECT_EQ(cpu.GetVendorString(), "GenuineIntel");
    EXPECT_EQ(cpu.GetMakerName(), "Intel Corporation");
    EXPECT_EQ(cpu.GetFamily(), 6);
    EXPECT_EQ(cpu.GetModel(), 7);
    EXPECT_EQ(cpu.GetStepping(), 3);
    EXPECT_EQ(cpu.GetBrandId(), 2);
    EXPECT_EQ(cpu.GetModelName(), "Pentium III (0.25 micron)");
    EXPECT_EQ(cpu.GetSerialNumberText(), "0000-0673-5566-7788-1122-3344");
    QString strText;
    EXPECT_EQ(
        GetCpuIdText(strText, cpu),
        "Vendor ID: GenuineIntel\r\nCPU Type ID: 0\r\nFamily ID: 6\r\nModel ID: 7\r\nStepping Code: 3\r\nBrand ID: 2");
    EXPECT_EQ(GetCpuVendorBrandText(strText, cpu), "Vendor ID: GenuineIntel\r\nBrand ID: 2");
}

TEST(ProcessorInfo, MakersAndFallbackNames) {
    struct Case {
        CpuidRegisters vendor;
        std::uint32_t nSignature;
        const char *maker, *model;
    };
    const Case cases[] = {
        {{1, Chars("Auth"), Chars("cAMD"), Chars("enti")},
         0x0640,
         "Advanced Micro Devices",
         "Athlon (Thunderbird core)"},
        {{1, Chars("Auth"), Chars("cAMD"), Chars("enti")}, 0x06F0, "Advanced Micro Devices", "Unknown K7 family"},
        {{1, Chars("Genu"), Chars("ntel"), Chars("ineI")}, 0x0F70, "Intel Corporation", "Unknown Pentium 4 family"},
        {{1, Chars("Genu"), Chars("ntel"), Chars("ineI")}, 0x100F00, "Intel Corporation", "Intel McKinley (IA-64)"},
        {{1, Chars("Cent"), Chars("auls"), Chars("aurH")}, 0x0540, "IDT\\Centaur, Via Inc.", "WinChip C5A Core"},
        {{1, Chars("Some"), Chars("Chip"), Chars("Else")}, 0x0540, "Unknown Manufacturer", "Unknown family"},
    };
    for (const Case& c : cases) {
        const ProcessorInfo cpu(Recorded({{0, c.vendor}, {1, {c.nSignature, 0, 0, 0}}}));
        EXPECT_EQ(cpu.GetMakerName(), c.maker) << c.model;
        EXPECT_EQ(cpu.GetModelName(), c.model);
    }
}

TEST(ProcessorInfo, NoIdentificationGivesTheErrorText) {
    const ProcessorInfo cpu(Recorded({}));
    EXPECT_FALSE(cpu.HasCpuid());
    QString strText;
    EXPECT_EQ(GetCpuIdText(strText, cpu), "Error: CPU does not support CPUID.");
    EXPECT_EQ(GetCpuVendorBrandText(strText, cpu), "Error: CPU does not support CPUID.");
    EXPECT_EQ(GetCpuClockText(strText, cpu), "Clock Frequency: 0 MHz");
}

TEST(ProcessorInfo, ClockIsTheCyclesOfTheWaitLessTheCall) {
    EXPECT_EQ(ProcessorInfo::ClockFromCycles(150'000'000 + 400, 400, 50), 3000);
    EXPECT_EQ(ProcessorInfo::ClockFromCycles(100, 400, 50), 0);
}

TEST(ProcessorInfo, ThisMachineAnswersForItself) {
    const ProcessorInfo cpu;
#if defined(__x86_64__) || defined(__i386__)
    ASSERT_TRUE(cpu.HasCpuid());
    EXPECT_EQ(cpu.GetVendorString().size(), 12);
    EXPECT_GT(cpu.GetClockMHz(), 100);  // any processor that runs this program
    EXPECT_FALSE(cpu.GetModelName().isEmpty());
#else
    EXPECT_FALSE(cpu.HasCpuid());
#endif
}

}  // namespace
