#include "platform/username.h"

#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace platform {

std::optional<QString> LoggedOnUserName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* pFound = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &pFound) == 0 && pFound && pFound->pw_name &&
        *pFound->pw_name) {
        return QString::fromLocal8Bit(pFound->pw_name);
    }
    return std::nullopt;
}

}  // namespace platform
