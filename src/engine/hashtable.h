// HashTable: the transposition table. Per position it keeps the best move found and up to two bounds,
// a lower and an upper one, each with the depth it was searched to; mate scores are kept relative to
// the position, so they read true from any ply.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/engineposition.h"

namespace orlo {

constexpr int kNoValue = 1001;     // a miss, or an interrupted search
constexpr int kMateValue = 1000;   // a side mated at ply p scores p - kMateValue
constexpr int kWinBound = 900;     // beyond it a score is a forced mate
constexpr int kBannedBand = 950;   // scores in (900, 950] are never returned by a probe
constexpr int kMaxChain = 64;      // longest move chain walked through the table
constexpr int kRichSide = 300;     // a side this strong is trusted to beat a null-move bound
constexpr int kBucketEntries = 4;  // the entries from a key's own on that may hold its position

enum BoundFlag : int { kLowerBound = 1, kUpperBound = 2, kExactBound = 3 };

struct HashEntry {
    std::uint32_t lock0;
    std::uint32_t lock1;
    std::uint32_t moveAgeDepths;  // bits 0–15 move, 16–19 age, 20–25 upper depth, 26–31 lower depth
    std::uint32_t values;         // bits 0–15 upper value, 16–31 lower value, both signed

    // Where each field lies in its word: the shift to its lowest bit, and its mask once shifted down.
    static constexpr int kMoveShift = 0;
    static constexpr int kAgeShift = 16;
    static constexpr int kUpperDepthShift = 20;
    static constexpr int kLowerDepthShift = 26;
    static constexpr int kUpperValueShift = 0;
    static constexpr int kLowerValueShift = 16;
    static constexpr std::uint32_t kMoveMask = 0xffff;
    static constexpr std::uint32_t kAgeMask = 15;
    static constexpr std::uint32_t kDepthMask = 63;
    static constexpr std::uint32_t kValueMask = 0xffff;

    static constexpr std::uint32_t Field(std::uint32_t word, int shift, std::uint32_t mask) {
        return (word >> shift) & mask;
    }
    static constexpr std::uint32_t WithField(std::uint32_t word, int shift, std::uint32_t mask, std::uint32_t value) {
        return (word & ~(mask << shift)) | ((value & mask) << shift);
    }

    int MoveOf() const { return static_cast<int>(Field(moveAgeDepths, kMoveShift, kMoveMask)); }
    int Age() const { return static_cast<int>(Field(moveAgeDepths, kAgeShift, kAgeMask)); }
    int UpperDepth() const { return static_cast<int>(Field(moveAgeDepths, kUpperDepthShift, kDepthMask)); }
    int LowerDepth() const { return static_cast<int>(Field(moveAgeDepths, kLowerDepthShift, kDepthMask)); }
    int UpperValue() const { return static_cast<std::int16_t>(Field(values, kUpperValueShift, kValueMask)); }
    int LowerValue() const { return static_cast<std::int16_t>(Field(values, kLowerValueShift, kValueMask)); }
};
static_assert(sizeof(HashEntry) == 16);

class HashTable {
public:
    virtual ~HashTable() = default;

    // Sizes the table for `megabytes` (rounded down to a power of two, at least 16) and clears it;
    // when that much cannot be had, the largest smaller table that can. Returns the entries allocated.
    std::size_t Allocate(int megabytes);
    void Clear();
    void Release();
    void Store(const EnginePosition& pos, int flags, int value, int depth, int mv);
    // A value that settles the node, or kNoValue; mv gets the entry's move whenever the position is found.
    int Probe(EnginePosition& pos, int alpha, int beta, int depth, bool bNullForbidden, int& mv);
    void Age();
    // Starts loading the position's bucket into the cache, so that the probe that follows soon after
    // does not wait on memory.
    void Prefetch(const EnginePosition& pos) const {
        if (m_entries) {
            __builtin_prefetch(&m_entries[pos.m_key & m_mask]);
            __builtin_prefetch(&m_entries[(pos.m_key + kBucketEntries - 1) & m_mask]);
        }
    }
    // Walks first and then the table's moves; false when the chain reaches a repeated position. The
    // moves walked go to out, ending with 0; out holds kMaxChain + 1 moves.
    bool WalkMoveChain(EnginePosition& pos, Move* out, int first);

    std::size_t EntryCount() const { return m_mask + 1; }

private:
    HashEntry* Find(const EnginePosition& pos);

    struct FreeEntries {
        void operator()(HashEntry* p) const { std::free(p); }
    };
    std::unique_ptr<HashEntry[], FreeEntries> m_entries;
    std::size_t m_mask = 0;
};

extern HashTable g_hashTable;

}  // namespace orlo
