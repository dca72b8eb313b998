#include "engine/hashtable.h"

#include <algorithm>
#include <cstring>

namespace orlo {

HashTable g_hashTable;

namespace {

constexpr int kFreshAge = static_cast<int>(HashEntry::kAgeMask);  // what a stored or read entry ages from
// Age outweighs depth when an entry is replaced: a weight of age is more than any depth.
constexpr int kAgeWeightShift = 8;
constexpr int kSmallestTableBits = 24;  // 16 MB
constexpr int kMegabyteBits = 20;
constexpr int kFallbackFloorBits = 16;                             // a table of 64 KB still plays
constexpr int kDeepest = static_cast<int>(HashEntry::kDepthMask);  // the deepest draft an entry holds
// A bound a null move found counts as this deep, one more for a side rich enough to trust it.
constexpr int kNullBoundDepth = 2;

void SetAge(HashEntry& e, int age) {
    e.moveAgeDepths = HashEntry::WithField(e.moveAgeDepths, HashEntry::kAgeShift, HashEntry::kAgeMask,
                                           static_cast<std::uint32_t>(age));
}
void SetMove(HashEntry& e, int mv) {
    e.moveAgeDepths = HashEntry::WithField(e.moveAgeDepths, HashEntry::kMoveShift, HashEntry::kMoveMask,
                                           static_cast<std::uint32_t>(mv));
}
void SetUpper(HashEntry& e, int depth, int value) {
    e.moveAgeDepths = HashEntry::WithField(e.moveAgeDepths, HashEntry::kUpperDepthShift, HashEntry::kDepthMask,
                                           static_cast<std::uint32_t>(depth));
    e.values = HashEntry::WithField(e.values, HashEntry::kUpperValueShift, HashEntry::kValueMask,
                                    static_cast<std::uint32_t>(value));
}
void SetLower(HashEntry& e, int depth, int value) {
    e.moveAgeDepths = HashEntry::WithField(e.moveAgeDepths, HashEntry::kLowerDepthShift, HashEntry::kDepthMask,
                                           static_cast<std::uint32_t>(depth));
    e.values = HashEntry::WithField(e.values, HashEntry::kLowerValueShift, HashEntry::kValueMask,
                                    static_cast<std::uint32_t>(value));
}

// A stored bound read back at this node: mate scores lose the plies from the root, and the band just
// short of a mate is unusable.
struct ReadValue {
    int value;
    bool bUsable;
    bool bMate;
};
ReadValue Read(int v, int plies) {
    if (v > kWinBound) {
        return v <= kBannedBand ? ReadValue{v, false, false} : ReadValue{v - plies, true, true};
    }
    if (v < -kWinBound) {
        return v >= -kBannedBand ? ReadValue{v, false, false} : ReadValue{v + plies, true, true};
    }
    return {v, true, false};
}

}  // namespace

std::size_t HashTable::Allocate(int megabytes) {
    int bits = kMegabyteBits - 1;
    for (int n = megabytes; n > 0; n /= 2) {
        ++bits;
    }
    bits = std::max(bits, kSmallestTableBits);
    Release();
    for (; bits >= kFallbackFloorBits; --bits) {
        std::size_t entries = (std::size_t{1} << bits) / sizeof(HashEntry);
        // Zeroed pages straight from the system: a table costs memory only where it is used.
        m_entries.reset(static_cast<HashEntry*>(std::calloc(entries, sizeof(HashEntry))));
        if (m_entries) {
            m_mask = entries - 1;
            return entries;
        }
    }
    return 0;
}

void HashTable::Release() {
    m_entries.reset();
    m_mask = 0;
}

void HashTable::Clear() {
    if (m_entries) {
        std::memset(static_cast<void*>(m_entries.get()), 0, EntryCount() * sizeof(HashEntry));
    }
}

HashEntry* HashTable::Find(const EnginePosition& pos) {
    if (!m_entries) {
        return nullptr;
    }
    for (int i = 0; i < kBucketEntries; ++i) {
        HashEntry& e = m_entries[(pos.m_key + i) & m_mask];
        if (e.lock0 == pos.m_lock0 && e.lock1 == pos.m_lock1) {
            return &e;
        }
    }
    return nullptr;
}

void HashTable::Store(const EnginePosition& pos, int flags, int value, int depth, int mv) {
    if (!m_entries) {
        return;
    }
    int plies = pos.Ply();
    if (value > kWinBound) {
        value += plies;
    } else if (value < -kWinBound) {
        value -= plies;
    }
    depth = std::clamp(depth, 0, kDeepest);
    if (HashEntry* hit = Find(pos)) {
        HashEntry e = *hit;
        if (mv) {
            SetMove(e, mv);
        }
        SetAge(e, kFreshAge);
        if ((flags & kUpperBound) && !(e.UpperDepth() > depth && e.UpperValue() < value)) {
            SetUpper(e, depth, value);
        }
        if ((flags & kLowerBound) && !(e.LowerDepth() > depth && e.LowerValue() > value)) {
            SetLower(e, depth, value);
        }
        *hit = e;
        return;
    }
    HashEntry* victim = nullptr;
    int lightest = 0;
    for (int i = 0; i < kBucketEntries; ++i) {
        HashEntry& e = m_entries[(pos.m_key + i) & m_mask];
        int weight = (e.Age() << kAgeWeightShift) + std::max(e.UpperDepth(), e.LowerDepth());
        if (victim == nullptr || weight < lightest) {
            victim = &e;
            lightest = weight;
        }
    }
    HashEntry e{pos.m_lock0, pos.m_lock1, 0, 0};
    SetMove(e, mv);
    SetAge(e, kFreshAge);
    if (flags & kUpperBound) {
        SetUpper(e, depth, value);
    }
    if (flags & kLowerBound) {
        SetLower(e, depth, value);
    }
    *victim = e;
}

int HashTable::Probe(EnginePosition& pos, int alpha, int beta, int depth, bool bNullForbidden, int& mv) {
    mv = 0;
    HashEntry* hit = Find(pos);
    if (hit == nullptr) {
        return kNoValue;
    }
    if (hit->Age() < kFreshAge) {
        SetAge(*hit, kFreshAge);
    }
    const HashEntry e = *hit;
    mv = e.MoveOf();
    const int plies = pos.Ply();
    Move chain[kMaxChain + 1];
    if (e.LowerDepth()) {
        ReadValue v = Read(e.LowerValue(), plies);
        if (v.value >= beta && v.bUsable) {
            if (e.MoveOf() == 0) {
                int trusted = std::max(e.LowerDepth(), kNullBoundDepth + (pos.OwnValue() > kRichSide ? 1 : 0));
                if (!bNullForbidden && (v.bMate || trusted >= depth)) {
                    return v.value;
                }
            } else if ((e.LowerDepth() >= depth || v.bMate) && WalkMoveChain(pos, chain, e.MoveOf())) {
                return v.value;
            }
        }
    }
    if (e.UpperDepth()) {
        ReadValue v = Read(e.UpperValue(), plies);
        if (v.value <= alpha && v.bUsable && (e.UpperDepth() >= depth || v.bMate) &&
            (e.MoveOf() == 0 || WalkMoveChain(pos, chain, e.MoveOf()))) {
            return v.value;
        }
    }
    return kNoValue;
}

void HashTable::Age() {
    for (std::size_t i = 0; m_entries && i <= m_mask; ++i) {
        HashEntry& e = m_entries[i];
        if (e.Age() > 0) {
            SetAge(e, e.Age() - 1);
        }
    }
}

bool HashTable::WalkMoveChain(EnginePosition& pos, Move* out, int first) {
    int n = 0;
    bool bResult = true;
    // Every move is tested before it is made: a chain read from the table is only as sound as its locks.
    auto step = [&](int mv) {
        if (n >= kMaxChain || !pos.IsLegalMove(mv) || !pos.MakeMove(mv)) {
            return false;
        }
        out[n++] = static_cast<Move>(mv);
        if (pos.RepetitionStatus(1) != 0) {
            bResult = false;
            return false;
        }
        return true;
    };
    if (first == 0 || step(first)) {
        for (;;) {
            const HashEntry* e = Find(pos);
            if (e == nullptr || e->MoveOf() == 0 || !step(e->MoveOf())) {
                break;
            }
        }
    }
    out[n] = 0;
    for (int i = 0; i < n; ++i) {
        pos.UndoMakeMove();
    }
    return bResult;
}

}  // namespace orlo
