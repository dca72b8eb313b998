// The kind and version of a Windows system, as the system reports itself to the program
// ("emulated") and as it really is ("underlying"), read through a small source of the answers
// the system gives. Here, on Linux, the source has none of them, and the classification fails.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <variant>

// The twelve kinds of system.
enum class OsKind {
    Win32s = 0,
    Windows9x = 1,
    NtWorkstation = 2,
    Windows3x = 3,
    WindowsForWorkgroups = 4,
    Dos = 5,
    NtStandaloneServer = 6,
    NtPrimaryDomainController = 7,
    NtBackupDomainController = 8,
    WindowsCe = 9,
    NtTerminalServer = 10,
    NtEnterprise = 11,
};

struct OsVersionInfo {
    int nMajor = 0, nMinor = 0, nBuild = 0;
    OsKind kind = OsKind::Win32s;
    QString strCsd;  // the service-pack text
    int nServicePack = 0;
};

struct OsVersionPair {
    OsVersionInfo emulated;
    OsVersionInfo underlying;
};

// The answers the system gives about itself.
class COsVersionSource {
public:
    // The family the extended version call names, by its number.
    enum Platform : int {
        PlatformWin32s = 0,   // the 32-bit layer on 16-bit Windows
        PlatformWindows = 1,  // the 95/98 family
        PlatformNt = 2,
        PlatformCe = 3,
    };
    // What the extended version call reports.
    struct VersionEx {
        int nPlatform = PlatformWin32s;  // a Platform; any other number is a family unknown here
        int nMajor = 0, nMinor = 0, nBuild = 0;
        QString strCsd;
    };
    virtual ~COsVersionSource();
    // False when the system library that answers these questions is missing.
    virtual bool HasSystemLibrary() const = 0;
    // None when the extended call is missing; a failed call gives false in the pair.
    virtual std::optional<std::pair<bool, VersionEx>> GetVersionEx() const = 0;
    // The plain version call: major in the low byte, minor in the next.
    virtual std::uint32_t GetVersion() const = 0;
    // The service pack as the system keeps it: a text, or a number whose second byte it is.
    virtual std::optional<std::variant<QString, std::uint32_t>> ReadCsdVersion() const = 0;
    virtual std::optional<QString> ReadProductType() const = 0;
    virtual std::optional<QStringList> ReadProductSuite() const = 0;
};

// This machine's answers: it is not Windows, so it has no system library to ask.
class CThisSystemOsVersionSource : public COsVersionSource {
public:
    bool HasSystemLibrary() const override { return false; }
    std::optional<std::pair<bool, VersionEx>> GetVersionEx() const override { return std::nullopt; }
    std::uint32_t GetVersion() const override { return 0; }
    std::optional<std::variant<QString, std::uint32_t>> ReadCsdVersion() const override { return std::nullopt; }
    std::optional<QString> ReadProductType() const override { return std::nullopt; }
    std::optional<QStringList> ReadProductSuite() const override { return std::nullopt; }
};

bool GetOsVersion(const COsVersionSource& source, OsVersionPair& info);
// The first number in the text after any non-digits; 0 when there is none.
int ParseServicePack(const QString& strText);
std::optional<int> GetServicePackFromRegistry(const COsVersionSource& source);
std::optional<OsKind> GetNtProductType(const COsVersionSource& source);
bool IsProductSuite(const COsVersionSource& source, const QString& strName);

bool IsWindows95(const OsVersionInfo& v);
bool IsWindows95SP1(const OsVersionInfo& v);
bool IsWindows95OSR2(const OsVersionInfo& v);
bool IsWindows98(const OsVersionInfo& v);
bool IsWindows98SP1(const OsVersionInfo& v);
bool IsWindows98SE(const OsVersionInfo& v);
bool IsNt31(const OsVersionInfo& v);
bool IsNt35(const OsVersionInfo& v);
bool IsNt351(const OsVersionInfo& v);
bool IsNt4(const OsVersionInfo& v);
bool IsWindows2000(const OsVersionInfo& v);

// The name of the kind, as the machine description writes it.
QString OsKindName(const OsVersionInfo& v);
