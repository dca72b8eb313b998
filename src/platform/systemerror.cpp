#include "platform/systemerror.h"

#include <cerrno>
#include <cstring>

namespace platform {

QString LastSystemErrorText() {
    const int code = errno;
    char text[256] = {};
    // The GNU form returns its text, which need not be the buffer.
    const char* message = strerror_r(code, text, sizeof text);
    return QString::fromLocal8Bit(message);
}

}  // namespace platform
