// Every line the engine writes goes through one call: formatted, ended with one line feed and flushed
// at once, so that a caller reading the pipe sees each line the moment it is made.
#pragma once

namespace orlo {

void PrintLine(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

}  // namespace orlo
