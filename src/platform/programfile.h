#pragma once

// Where the running program's own file is, found without an application object, so that globals built
// before main can ask for it.

#include <QString>

namespace platform {

// The full path of the running program's file, links resolved; empty when the system does not say.
QString ProgramFilePath();

}  // namespace platform
