// The size and mode of the main screen.
#pragma once

#include <optional>

namespace platform {

struct DisplayMode {
    int nWidth = 0, nHeight = 0;  // in pixels
    int nBitsPerPixel = 0;
    int nRefreshHz = 0;
};

// None when the program has no screen (no windowed session runs).
std::optional<DisplayMode> CurrentDisplayMode();

}  // namespace platform
