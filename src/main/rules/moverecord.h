#pragma once

// One ply as the history, the move generators and the game records keep it.

#include <cstdint>

struct CMoveRecord {
    int32_t piece = 0;       // the moving piece; filled only by the move-text readers
    int32_t from = 0;        // source square
    int32_t to = 0;          // target square
    int32_t captured = 0;    // piece taken, 0 for none
    int32_t quietPlies = 0;  // plies since the last capture: 0 when this one captured
    int32_t reserved1 = 0;
    int32_t reserved2 = 0;

    friend bool operator==(const CMoveRecord&, const CMoveRecord&) = default;
};
