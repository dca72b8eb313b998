#pragma once

// The short form of a path, for the few settings that keep a folder in its shortest spelling. Paths here
// have one form only, so the short form is the path itself.

#include <QString>

namespace platform {

inline QString ShortPathForm(const QString& path) {
    return path;
}

}  // namespace platform
