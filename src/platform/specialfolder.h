// The user's well-known folders: desktop, documents, pictures and the like.
#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class SpecialFolder { Home, Desktop, Documents, Pictures, Music, Videos, Downloads, AppData, Temp, Fonts };

// None when the folder is not known here or does not exist.
std::optional<QString> SpecialFolderPath(SpecialFolder folder);

}  // namespace platform
