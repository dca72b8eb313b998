#pragma once

// The user's own picture folder, as the desktop's user folders name it.

#include <QString>

namespace platform {

// The picture folder ($XDG_PICTURES_DIR through the user folder list, by default ~/Pictures); it need not
// exist.
QString UserPictureFolder();

}  // namespace platform
