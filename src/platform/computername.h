// The name of this computer on the network.
#pragma once

#include <QString>
#include <optional>

namespace platform {

std::optional<QString> ComputerName();

}  // namespace platform
