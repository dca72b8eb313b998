// Move generation for the side to move, split into captures (each with a value to order it by) and
// quiet moves, and the protection test that those values and the search's good-capture test rest on.
// Moves are pseudo-legal: MakeMove refuses the ones that leave the general attacked.
#pragma once

#include <cstdint>

#include "engine/engineposition.h"

namespace orlo {

// A capture entry holds the move in its low 16 bits and a signed ordering value in its high 16 bits;
// a quiet entry holds the move alone.
constexpr int kEntryValueShift = 16;
constexpr std::uint32_t kEntryMoveMask = (1U << kEntryValueShift) - 1;
constexpr int EntryMove(std::uint32_t entry) {
    return static_cast<int>(entry & kEntryMoveMask);
}
constexpr int EntryValue(std::uint32_t entry) {
    return static_cast<std::int16_t>(entry >> kEntryValueShift);
}

// What a move of the side to move, in check, must do to end the check unless it is the general's own:
// leave or reach a square of some checking line, that is a checking piece's square, a square between
// it and the general (a cannon's screen among them) or a checking knight's leg. A move that does
// neither leaves every check standing, so it need not be made to be known illegal.
class CheckLines {
public:
    explicit CheckLines(const EnginePosition& pos);
    bool MayEvade(int mv) const;

private:
    void Mark(int sq) { m_rows[RankOf(sq)] |= static_cast<std::uint16_t>(1U << FileOf(sq)); }
    bool IsMarked(int sq) const { return ((m_rows[RankOf(sq)] >> FileOf(sq)) & 1) != 0; }
    // Marks the squares from the general (not included) to sq, going by step.
    void MarkRay(int general, int sq, int step);

    static constexpr int kRanks = 16;
    std::uint16_t m_rows[kRanks] = {};  // bit file of each marked square, by rank
    int m_general;
};

int GenerateCaptures(const EnginePosition& pos, std::uint32_t* list);
int GenerateNonCaptures(const EnginePosition& pos, std::uint32_t* list);
// True when a piece of `side` defends sq, a defender standing on excluded (0: none) not counting.
bool IsSquareProtected(const EnginePosition& pos, int side, int sq, int excluded);
// Whether the side to move has a move at all: in this game a side without one has lost.
bool HasLegalMove(EnginePosition& pos);
// True when mv captures something unprotected, or something worth at least the capturer.
bool IsGoodCapture(const EnginePosition& pos, int mv);
// The ordering value of taking `victim` on sq with a piece of ordering value attackerValue.
int CaptureValue(const EnginePosition& pos, int sq, int victim, int attackerValue);

}  // namespace orlo
