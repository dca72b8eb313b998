// What the processor says of itself: vendor and maker, family, model and stepping, brand,
// feature flags, cache descriptors, serial number where it has one, a model name, and its clock
// measured against the steady clock.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/cpuid.h"

class ProcessorInfo {
public:
    // What the record is read from: the processor itself, or recorded answers in a test.
    using CpuidQuery = std::function<std::optional<platform::CpuidRegisters>(std::uint32_t nLeaf)>;

    // Reads the processor and measures its clock.
    ProcessorInfo();
    // Reads the given answers; the clock is not measured.
    explicit ProcessorInfo(const CpuidQuery& query);

    bool HasCpuid() const { return m_bCpuid; }
    QString GetVendorString() const { return m_strVendor; }
    QString GetMakerName() const;
    int GetCpuType() const { return m_nType; }
    int GetFamily() const { return m_nFamily; }
    int GetModel() const { return m_nModel; }
    int GetStepping() const { return m_nStepping; }
    int GetBrandId() const { return m_nBrand; }
    int GetExtendedFamily() const { return m_nExtFamily; }
    int GetExtendedModel() const { return m_nExtModel; }
    std::uint32_t GetFeatures() const { return m_nFeaturesEdx; }
    std::uint32_t GetFeaturesEcx() const { return m_nFeaturesEcx; }
    std::uint32_t GetExtendedFeatures() const { return m_nExtFeaturesEdx; }
    std::uint32_t GetExtendedFeaturesEcx() const { return m_nExtFeaturesEcx; }
    const std::array<std::uint8_t, 16>& GetCacheDescriptors() const { return m_cacheDescriptors; }
    bool HasSerialNumber() const { return m_bSerial; }
    // Twelve bytes in pairs, "%.2x%.2x-…"; empty without a serial number.
    QString GetSerialNumberText() const;
    // The name of the model by the makers' tables, or the fallback name of its family or maker.
    QString GetModelName() const;
    // The processor's own name, where it gives one.
    QString GetBrandString() const { return m_strBrand; }
    int GetClockMHz() const { return m_nClockMHz; }

    // The clock from two counts of cycles: around a wait of the given milliseconds, and around
    // a wait that returns at once (the cost of the call itself).
    static int ClockFromCycles(std::uint64_t nWaitCycles, std::uint64_t nCallCycles, int nWaitMs);

private:
    void Read(const CpuidQuery& query);
    void MeasureClock();

    bool m_bCpuid = false;
    QString m_strVendor;
    int m_nType = 0, m_nFamily = 0, m_nModel = 0, m_nStepping = 0, m_nBrand = 0;
    int m_nExtFamily = 0, m_nExtModel = 0;
    std::uint32_t m_nFeaturesEdx = 0, m_nFeaturesEcx = 0, m_nExtFeaturesEdx = 0, m_nExtFeaturesEcx = 0;
    std::array<std::uint8_t, 16> m_cacheDescriptors{};
    bool m_bSerial = false;
    std::array<std::uint8_t, 12> m_serial{};
    QString m_strBrand;
    int m_nClockMHz = 0;
};
