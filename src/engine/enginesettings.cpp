#include "engine/enginesettings.h"

#include <cstring>

namespace orlo {

EngineSettings g_settings;
EnginePosition g_gamePosition;
Move g_bannedMoves[kMaxBannedMoves];
int g_bannedCount;

void EngineSettings::Reset(std::uint32_t startSeed) {
    bDebug = false;
    bBatch = false;
    bUseBook = true;
    bKnowledge = true;
    bPruning = true;
    selectivityMask = 0;
    bUseMillisec = false;
    bPonder = false;
    bQuit = false;
    seed = startSeed;
}

std::uint32_t NextRandom() {
    g_settings.seed = static_cast<std::uint32_t>(static_cast<std::uint64_t>(g_settings.seed) * 16807u % 0x7fffffffu);
    return g_settings.seed;
}

void BanMove(int mv) {
    if (g_bannedCount < kMaxBannedMoves) {
        g_bannedMoves[g_bannedCount++] = static_cast<Move>(mv);
    }
}

}  // namespace orlo
