// MoveSorter: hands a search node its moves one at a time, hash move first, then the captures that
// win material, the two killers, and the rest by history, so that most nodes are cut before their
// quiet moves are even generated. It also orders every legal move at once for a side in check, and
// keeps the root list.
#pragma once

#include <cstdint>

#include "engine/engineposition.h"

namespace orlo {

constexpr int kMaxListed = 128;  // more moves than any position has
constexpr int kMaxKillerPlies = 1024;

// The history and killer tables that feed the ordering; the search updates them.
extern std::int32_t g_history[65536];
extern Move g_killers[kMaxKillerPlies][2];

enum SortPhase : int {
    kPhaseHash = 0,
    kPhaseGenerateCaptures = 1,
    kPhaseGoodCaptures = 2,
    kPhaseKiller1 = 3,
    kPhaseKiller2 = 4,
    kPhaseGenerateQuiets = 5,
    kPhaseRest = 6,
};

struct MoveSorter {
    // Sets up the staged order of one node.
    void Start(int hashMove, int killer1, int killer2);
    int Next(const EnginePosition& pos);
    // Orders every legal move of a side in check at once; returns the only legal move when there is
    // exactly one, else 0.
    int Init(EnginePosition& pos, int hashMove, int killer1, int killer2);
    // Gives moves from the next index on their (rescaled) history values.
    void SortByHistory();
    void ShellSort();
    // Takes the given moves out of the list; returns how many were found.
    int MarkBannedMoves(int count, const Move* banned);
    void PromoteMove(int mv);

    int m_phase;
    int m_next;
    int m_end;
    int m_hashMove;
    int m_killer1;
    int m_killer2;
    std::uint32_t m_items[kMaxListed];  // move in the low 16 bits, unsigned value in the high 16
};

}  // namespace orlo
