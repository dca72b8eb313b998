// The machine described in one text, from the reports of the machine-description functions.

#include "base/utils.h"
#include "sysinfo/machinetexts.h"

#include <array>

namespace {

using MachineReport = QString& (*)(QString&);

// The reports that read the machine without touching its disks, in the order they are joined.
constexpr std::array<MachineReport, 10> MACHINE_REPORTS = {
    GetMemoryInfoText, GetUserNameText,  GetComputerNameText, GetCpuCountText,        GetCpuClockText,
    GetCpuIdText,      GetOsVersionText, GetScreenText,       GetDisplaySettingsText, GetIpAddressText,
};

}  // namespace

QString CUtils::GetMachineDescription() const {
    QString description;
    for (const MachineReport report : MACHINE_REPORTS) {
        QString text;
        report(text);
        // Each report ends on one CR LF, whatever line end it brings of its own.
        while (text.endsWith(u'\n') || text.endsWith(u'\r')) {
            text.chop(1);
        }
        description += text + QLatin1String("\r\n");
    }
    return description;
}
