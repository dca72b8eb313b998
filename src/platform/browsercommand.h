// The web browsers the user has named for the session, for when the desktop cannot open an address.
#pragma once

#include <QStringList>

namespace platform {

// The user's browser command lines in the order to try them, "%s" standing for the address; empty
// when the user has named none (the BROWSER variable of the environment is unset or empty).
QStringList BrowserCommands();

}  // namespace platform
