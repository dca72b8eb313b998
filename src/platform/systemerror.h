#pragma once

// The system's own words for the calling thread's last error.

#include <QString>

namespace platform {

// The text of the last error of a system call on this thread.
QString LastSystemErrorText();

}  // namespace platform
