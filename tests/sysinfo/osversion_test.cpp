#include "sysinfo/osversion.h"

#include <gtest/gtest.h>

#include "qstringprinter.h"

#include "sysinfo/machinetexts.h"

namespace {

// Answers recorded from systems of each kind.
class RecordedOsVersion : public COsVersionSource {
public:
    bool bLibrary = true;
    std::optional<std::pair<bool, VersionEx>> versionEx;
    std::uint32_t nVersion = 0;
    std::optional<std::variant<QString, std::uint32_t>> csd;
    std::optional<QString> productType;
    std::optional<QStringList> suite;

    bool HasSystemLibrary() const override { return bLibrary; }
    std::optional<std::pair<bool, VersionEx>> GetVersionEx() const override { return versionEx; }
    std::uint32_t GetVersion() const override { return nVersion; }
    std::optional<std::variant<QString, std::uint32_t>> ReadCsdVersion() const override { return csd; }
    std::optional<QString> ReadProductType() const override { return productType; }
    std::optional<QStringList> ReadProductSuite() const override { return suite; }
};

RecordedOsVersion Ex(int nPlatform, int nMajor, int nMinor, int nBuild, const char* csd = "",
                     const std::optional<QString>& type = std::nullopt, const QStringList& suite = {}) {
    RecordedOsVersion source;
    source.versionEx = std::make_pair(true, COsVersionSource::VersionEx{nPlatform, nMajor, nMinor, nBuild, csd});
    source.productType = type;
    source.suite = suite;
    return source;
}

TEST(OsVersion, RecordedSystemsAreNamedByKindVersionBuildAndServicePack) {
    struct Case {
        RecordedOsVersion source;
        const char* text;
    };
    const Case cases[] = {
        {Ex(1, 4, 0, 950), "Emulated OS: Windows 95 v4.00 Build:950 \r\nUnderlying OS: Windows 95 v4.00 Build:950 \n"},
        {Ex(1, 4, 0, 1111),
         "Emulated OS: Windows 95 OSR2 v4.00 Build:1111 Service Pack:2 \r\n"
         "Underlying OS: Windows 95 OSR2 v4.00 Build:1111 Service Pack:2 \n"},
        {Ex(1, 4, 10, 2000),
         "Emulated OS: Windows 98 SP1 v4.10 Build:2000 Service Pack:1 \r\n"
         "Underlying OS: Windows 98 SP1 v4.10 Build:2000 Service Pack:1 \n"},
        {Ex(1, 4, 10, 2222),
         "Emulated OS: Windows 98 Second Edition v4.10 Build:2222 \r\n"
         "Underlying OS: Windows 98 Second Edition v4.10 Build:2222 \n"},
        {Ex(2, 5, 0, 2195, "Service Pack 4", "WinNT"),
         "Emulated OS: Windows 2000 Professional v5.00 Build:2195 Service Pack:4 \r\n"
         "Underlying OS: Windows 2000 Professional v5.00 Build:2195 Service Pack:4 \n"},
        {Ex(2, 4, 0, 1381, "Service Pack 6", "LANMANNT"),
         "Emulated OS: Windows NT Server (Acting as Primary Domain Controller) v4.00 Build:1381 Service Pack:6 \r\n"
         "Underlying OS: Windows NT Server (Acting as Primary Domain Controller) v4.00 Build:1381 Service Pack:6 \n"},
        {Ex(2, 4, 0, 1381, "", "SERVERNT", {"Terminal Server"}),
         "Emulated OS: Windows NT Workstation v4.00 Build:1381 \r\n"
         "Underlying OS: Windows NT Terminal Server v4.00 Build:1381 \n"},
        {Ex(2, 4, 0, 1381, "", "SERVERNT", {"Enterprise"}),
         "Emulated OS: Windows NT Enterprise Edition v4.00 Build:1381 \r\n"
         "Underlying OS: Windows NT Enterprise Edition v4.00 Build:1381 \n"},
        {Ex(0, 1, 30, 0), "Emulated OS: Win32s v1.30  \r\nUnderlying OS: Windows v3.10  \n"},
        {Ex(3, 3, 0, 126), "Emulated OS: Windows CE v3.00 Build:126 \r\nUnderlying OS: Windows CE v3.00 Build:126 \n"},
        {Ex(2, 5, 0, 2195, "", "Unheard"), "Failed in call to GetOSVersion\n"},
        {Ex(7, 5, 0, 1), "Failed in call to GetOSVersion\n"},
    };
    for (const Case& c : cases) {
        QString strText;
        EXPECT_EQ(GetOsVersionText(strText, c.source), c.text);
    }
}

TEST(OsVersion, PlainVersionCallTakesTheKindAndServicePackFromTheRegistry) {
    RecordedOsVersion source;
    source.nVersion = 0x0A03;  // 3.10
    source.csd = std::uint32_t(0x0300);
    source.productType = "lansecnt";
    OsVersionPair info;
    ASSERT_TRUE(GetOsVersion(source, info));
    EXPECT_EQ(info.emulated.kind, OsKind::NtBackupDomainController);
    EXPECT_EQ(info.emulated.nServicePack, 3);
    EXPECT_TRUE(IsNt31(info.underlying));
    source.productType.reset();
    EXPECT_FALSE(GetOsVersion(source, info));
}

TEST(OsVersion, ThisSystemIsNotWindows) {
    QString strText;
    EXPECT_EQ(GetOsVersionText(strText), "Failed in call to GetOSVersion\n");
    EXPECT_EQ(ParseServicePack("Service Pack 12a"), 12);
    EXPECT_EQ(ParseServicePack(""), 0);
}

}  // namespace
