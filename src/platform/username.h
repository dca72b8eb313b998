// The name of the user the program runs for.
#pragma once

#include <QString>
#include <optional>

namespace platform {

std::optional<QString> LoggedOnUserName();

}  // namespace platform
