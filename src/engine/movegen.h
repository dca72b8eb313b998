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

int GenerateCaptures(const EnginePosition& pos, std::uint32_t* list);
int GenerateNonCaptures(const EnginePosition& pos, std::uint32_t* list);
// True when a piece of `side` defends sq, a defender standing on excluded (0: none) not counting.
bool IsSquareProtected(const EnginePosition& pos, int side, int sq, int excluded);
// True when mv captures something unprotected, or something worth at least the capturer.
bool IsGoodCapture(const EnginePosition& pos, int mv);
// The ordering value of taking `victim` on sq with a piece of ordering value attackerValue.
int CaptureValue(const EnginePosition& pos, int sq, int victim, int attackerValue);

}  // namespace orlo
