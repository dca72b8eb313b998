// What the engine keeps for a whole run: the settings the options change, the game position that
// "position" sets, the banned moves, and the random seed the book and the root noise share.
#pragma once

#include <cstdint>

#include "engine/engineposition.h"

namespace orlo {

constexpr int kPathBufferSize = 1024;
constexpr int kMaxBannedMoves = 1024;

struct EngineSettings {
    bool bDebug;  // echo every input line as an "info" line
    bool bBatch;  // read no input while searching
    bool bUseBook;
    bool bKnowledge;      // full evaluation; off leaves material and placement alone
    bool bPruning;        // null-move pruning
    int selectivityMask;  // root noise: 0, 1, 3 or 7
    bool bUseMillisec;    // times of "go" are in milliseconds, else in seconds
    bool bPonder;         // the ponder option: a pondering engine may think a little longer
    bool bQuit;
    std::uint32_t seed;
    char szBookPath[kPathBufferSize];

    // The settings a run starts with.
    void Reset(std::uint32_t startSeed);
};

extern EngineSettings g_settings;
extern EnginePosition g_gamePosition;
extern Move g_bannedMoves[kMaxBannedMoves];
extern int g_bannedCount;

// Advances the shared seed once and returns it.
std::uint32_t NextRandom();

// Appends a move to the banned list while there is room.
void BanMove(int mv);

}  // namespace orlo
