// The first network address of this computer's own name.
#pragma once

#include <QString>
#include <optional>

namespace platform {

// In dotted form ("192.168.1.7"); none when the name has no IPv4 address.
std::optional<QString> FirstHostAddress();

}  // namespace platform
