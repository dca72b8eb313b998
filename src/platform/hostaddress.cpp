#include "platform/hostaddress.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>
#include <climits>
#include <memory>

namespace platform {

std::optional<QString> FirstHostAddress() {
    char name[HOST_NAME_MAX + 1] = {};
    if (gethostname(name, sizeof name - 1) != 0) {
        return std::nullopt;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* pList = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &pList) != 0 || !pList) {
        return std::nullopt;
    }
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(pList, &freeaddrinfo);
    char text[INET_ADDRSTRLEN] = {};
    const auto* pAddress = reinterpret_cast<const sockaddr_in*>(pList->ai_addr);
    if (!inet_ntop(AF_INET, &pAddress->sin_addr, text, sizeof text)) {
        return std::nullopt;
    }
    return QString::fromLatin1(text);
}

}  // namespace platform
