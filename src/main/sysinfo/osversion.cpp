#include "sysinfo/osversion.h"

COsVersionSource::~COsVersionSource() = default;

namespace {

bool IsNtKind(OsKind kind) {
    return kind == OsKind::NtWorkstation || kind == OsKind::NtStandaloneServer ||
           kind == OsKind::NtPrimaryDomainController || kind == OsKind::NtBackupDomainController;
}

}  // namespace

bool IsWindows95(const OsVersionInfo& v) {
    return v.kind == OsKind::Windows9x && v.nMajor == 4 && v.nMinor == 0 && v.nBuild == 950;
}
bool IsWindows95SP1(const OsVersionInfo& v) {
    return v.kind == OsKind::Windows9x && v.nMajor == 4 && v.nBuild > 950 && v.nBuild <= 1080;
}
bool IsWindows95OSR2(const OsVersionInfo& v) {
    return v.kind == OsKind::Windows9x && v.nMajor == 4 && v.nMinor < 10 && v.nBuild > 1080;
}
bool IsWindows98(const OsVersionInfo& v) {
    return v.kind == OsKind::Windows9x && v.nMajor == 4 && v.nMinor == 10 && v.nBuild == 1998;
}
bool IsWindows98SP1(const OsVersionInfo& v) {
    return v.kind == OsKind::Windows9x && v.nMajor == 4 && v.nMinor == 10 && v.nBuild > 1998 && v.nBuild < 2183;
}
bool IsWindows98SE(const OsVersionInfo& v) {
    return v.kind == OsKind::Windows9x && (v.nMajor > 4 || (v.nMajor == 4 && v.nBuild >= 2183));
}
bool IsNt31(const OsVersionInfo& v) {
    return IsNtKind(v.kind) && v.nMajor == 3 && v.nMinor == 10;
}
bool IsNt35(const OsVersionInfo& v) {
    return IsNtKind(v.kind) && v.nMajor == 3 && v.nMinor == 50;
}
bool IsNt351(const OsVersionInfo& v) {
    return IsNtKind(v.kind) && v.nMajor == 3 && v.nMinor == 51;
}
bool IsNt4(const OsVersionInfo& v) {
    return IsNtKind(v.kind) && v.nMajor == 4;
}
bool IsWindows2000(const OsVersionInfo& v) {
    return IsNtKind(v.kind) && v.nMajor == 5;
}

int ParseServicePack(const QString& strText) {
    int i = 0;
    while (i < strText.size() && !strText[i].isDigit()) {
        ++i;
    }
    int nValue = 0;
    for (; i < strText.size() && strText[i].isDigit(); ++i) {
        nValue = nValue * 10 + strText[i].digitValue();
    }
    return nValue;
}

std::optional<int> GetServicePackFromRegistry(const COsVersionSource& source) {
    const auto csd = source.ReadCsdVersion();
    if (!csd) {
        return std::nullopt;
    }
    if (const QString* pText = std::get_if<QString>(&*csd)) {
        return ParseServicePack(*pText);
    }
    return int(std::get<std::uint32_t>(*csd) >> 8 & 0xFF);
}

std::optional<OsKind> GetNtProductType(const COsVersionSource& source) {
    const std::optional<QString> type = source.ReadProductType();
    if (!type) {
        return std::nullopt;
    }
    struct Entry {
        const char* text;
        OsKind kind;
    };
    static constexpr Entry kTypes[] = {
        {"WINNT", OsKind::NtWorkstation},
        {"SERVERNT", OsKind::NtStandaloneServer},
        {"LANMANNT", OsKind::NtPrimaryDomainController},
        {"LANSECNT", OsKind::NtBackupDomainController},
    };
    for (const Entry& e : kTypes) {
        if (type->compare(QLatin1String(e.text), Qt::CaseInsensitive) == 0) {
            return e.kind;
        }
    }
    return std::nullopt;
}

bool IsProductSuite(const COsVersionSource& source, const QString& strName) {
    const std::optional<QStringList> suite = source.ReadProductSuite();
    return suite && suite->contains(strName);
}

bool GetOsVersion(const COsVersionSource& source, OsVersionPair& info) {
    if (!source.HasSystemLibrary()) {
        return false;
    }
    const auto versionEx = source.GetVersionEx();
    if (!versionEx) {
        // Only the plain call: an NT system whose kind the registry names.
        const std::uint32_t nVersion = source.GetVersion();
        OsVersionInfo v;
        v.nMajor = int(nVersion & 0xFF);
        v.nMinor = int(nVersion >> 8 & 0xFF);
        v.kind = OsKind::NtWorkstation;
        v.strCsd = QStringLiteral("Microsoft Windows NT");
        v.nServicePack = GetServicePackFromRegistry(source).value_or(0);
        const std::optional<OsKind> product = GetNtProductType(source);
        if (!product) {
            return false;
        }
        v.kind = *product;
        info.emulated = info.underlying = v;
        return true;
    }
    if (!versionEx->first) {
        return false;
    }
    const COsVersionSource::VersionEx& ex = versionEx->second;
    OsVersionInfo v;
    v.nMajor = ex.nMajor;
    v.nMinor = ex.nMinor;
    v.nBuild = ex.nBuild;
    v.strCsd = ex.strCsd;
    switch (ex.nPlatform) {
        case COsVersionSource::PlatformWin32s:
            v.kind = OsKind::Win32s;
            info.emulated = v;
            // Win32s runs on 16-bit Windows 3.1.
            info.underlying = OsVersionInfo{3, 10, 0, OsKind::Windows3x, QStringLiteral("Microsoft Windows"), 0};
            return true;
        case COsVersionSource::PlatformWindows:
            v.kind = OsKind::Windows9x;
            // The 95/98 family has a low word of build and service packs named by their builds.
            v.nBuild = ex.nBuild & 0xFFFF;
            if (IsWindows95SP1(v) || IsWindows98SP1(v)) {
                v.nServicePack = 1;
            } else if (IsWindows95OSR2(v)) {
                v.nServicePack = 2;
            }
            info.emulated = info.underlying = v;
            return true;
        case COsVersionSource::PlatformNt: {
            v.kind = OsKind::NtWorkstation;
            v.nServicePack = ParseServicePack(ex.strCsd);
            info.emulated = info.underlying = v;
            if (IsProductSuite(source, QStringLiteral("Terminal Server"))) {
                info.underlying.kind = OsKind::NtTerminalServer;
            } else if (IsProductSuite(source, QStringLiteral("Enterprise"))) {
                info.emulated.kind = info.underlying.kind = OsKind::NtEnterprise;
            } else {
                const std::optional<OsKind> product = GetNtProductType(source);
                if (!product) {
                    return false;
                }
                info.emulated.kind = info.underlying.kind = *product;
            }
            return true;
        }
        case COsVersionSource::PlatformCe:
            v.kind = OsKind::WindowsCe;
            info.emulated = info.underlying = v;
            return true;
        default:
            return false;
    }
}

QString OsKindName(const OsVersionInfo& v) {
    const bool b2000 = v.nMajor == 5;
    switch (v.kind) {
        case OsKind::Win32s:
            return QStringLiteral("Win32s");
        case OsKind::Windows9x:
            if (IsWindows95(v))
                return QStringLiteral("Windows 95");
            if (IsWindows95SP1(v))
                return QStringLiteral("Windows 95 SP1");
            if (IsWindows95OSR2(v))
                return QStringLiteral("Windows 95 OSR2");
            if (IsWindows98(v))
                return QStringLiteral("Windows 98");
            if (IsWindows98SP1(v))
                return QStringLiteral("Windows 98 SP1");
            if (IsWindows98SE(v))
                return QStringLiteral("Windows 98 Second Edition");
            return QStringLiteral("Windows ??");
        case OsKind::NtWorkstation:
            return b2000 ? QStringLiteral("Windows 2000 Professional") : QStringLiteral("Windows NT Workstation");
        case OsKind::Windows3x:
            return QStringLiteral("Windows");
        case OsKind::WindowsForWorkgroups:
            return QStringLiteral("Windows For Workgroups");
        case OsKind::Dos:
            return QStringLiteral("Dos");
        case OsKind::NtStandaloneServer:
            return b2000 ? QStringLiteral("Windows 2000 Server (Acting as Standalone Sever)")
                         : QStringLiteral("Windows NT Server (Acting as Standalone Sever)");
        case OsKind::NtPrimaryDomainController:
            return b2000 ? QStringLiteral("Windows 2000 Server (Acting as Primary Domain Controller)")
                         : QStringLiteral("Windows NT Server (Acting as Primary Domain Controller)");
        case OsKind::NtBackupDomainController:
            return b2000 ? QStringLiteral("Windows 2000 Server (Acting as Backup Domain Controller)")
                         : QStringLiteral("Windows NT Server (Acting as Backup Domain Controller)");
        case OsKind::WindowsCe:
            return QStringLiteral("Windows CE");
        case OsKind::NtTerminalServer:
            return QStringLiteral("Windows NT Terminal Server");
        case OsKind::NtEnterprise:
            return QStringLiteral("Windows NT Enterprise Edition");
    }
    return QStringLiteral("Unknown OS");
}
