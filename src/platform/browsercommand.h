// The web browser the user has named for the session, for when the desktop cannot open an address.
#pragma once

#include <QString>
#include <optional>

namespace platform {

// The user's browser command line, "%1" or nothing standing for the address; none when the user
// has named none (the BROWSER variable of the environment is unset or empty).
std::optional<QString> RegisteredBrowserCommand();

}  // namespace platform
