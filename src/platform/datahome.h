#pragma once

// The folder below which a user's programs keep their own data: $XDG_DATA_HOME, or ~/.local/share when that
// is unset or not an absolute path.

#include <QString>

namespace platform {

QString UserDataHome();

// The user's home folder: $HOME, else the password database's entry.
QString UserHomeFolder();

}  // namespace platform
