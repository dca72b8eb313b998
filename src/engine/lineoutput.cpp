#include "engine/lineoutput.h"

#include <cstdarg>
#include <cstdio>

namespace orlo {

void PrintLine(const char* szFormat, ...) {
    std::va_list args;
    va_start(args, szFormat);
    std::vprintf(szFormat, args);
    va_end(args);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace orlo
