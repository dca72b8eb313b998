#include "engine/movesorter.h"

#include "engine/movegen.h"

namespace orlo {

std::int32_t g_history[65536];
Move g_killers[kMaxKillerPlies][2];

namespace {

constexpr int kShellGaps[] = {1, 4, 13, 40, 121, 364, 1093};
constexpr std::uint32_t kTopValue = 0xffff;
constexpr std::uint32_t kKiller1Value = 0xfffe;
constexpr std::uint32_t kKiller2Value = 0xfffd;
constexpr std::uint32_t kCeilingValue = 0xfffc;

constexpr std::uint32_t ItemValue(std::uint32_t item) {
    return item >> kEntryValueShift;
}
constexpr std::uint32_t WithValue(std::uint32_t item, std::uint32_t value) {
    return (item & kEntryMoveMask) | (value << kEntryValueShift);
}

int HighestBit(std::uint32_t v) {
    int bit = 0;
    while (v >>= 1) {
        ++bit;
    }
    return bit;
}

}  // namespace

void MoveSorter::Start(int hashMove, int killer1, int killer2) {
    m_phase = kPhaseHash;
    m_next = 0;
    m_end = 0;
    m_hashMove = hashMove;
    m_killer1 = killer1;
    m_killer2 = killer2;
}

int MoveSorter::Next(const EnginePosition& pos) {
    switch (m_phase) {
        case kPhaseHash:
            m_phase = kPhaseGenerateCaptures;
            // The locks vouch for the hash move; the test only guards against a colliding entry.
            if (m_hashMove && pos.IsLegalMove(m_hashMove)) {
                return m_hashMove;
            }
            [[fallthrough]];
        case kPhaseGenerateCaptures:
            m_phase = kPhaseGoodCaptures;
            m_next = 0;
            m_end = GenerateCaptures(pos, m_items);
            ShellSort();
            [[fallthrough]];
        case kPhaseGoodCaptures:
            if (m_next < m_end && ItemValue(m_items[m_next]) > 1) {
                return EntryMove(m_items[m_next++]);
            }
            m_phase = kPhaseKiller1;
            [[fallthrough]];
        case kPhaseKiller1:
            m_phase = kPhaseKiller2;
            if (m_killer1 && pos.IsLegalMove(m_killer1)) {
                return m_killer1;
            }
            [[fallthrough]];
        case kPhaseKiller2:
            m_phase = kPhaseGenerateQuiets;
            if (m_killer2 && pos.IsLegalMove(m_killer2)) {
                return m_killer2;
            }
            [[fallthrough]];
        case kPhaseGenerateQuiets:
            m_phase = kPhaseRest;
            m_end += GenerateNonCaptures(pos, m_items + m_end);
            SortByHistory();
            ShellSort();
            [[fallthrough]];
        default:
            return m_next < m_end ? EntryMove(m_items[m_next++]) : 0;
    }
}

int MoveSorter::Init(EnginePosition& pos, int hashMove, int killer1, int killer2) {
    m_phase = kPhaseRest;
    m_next = 0;
    m_hashMove = hashMove;
    m_killer1 = killer1;
    m_killer2 = killer2;
    m_end = GenerateCaptures(pos, m_items);
    m_end += GenerateNonCaptures(pos, m_items + m_end);
    SortByHistory();
    const CheckLines checks(pos);
    int counted = 0;
    for (int i = 0; i < m_end; ++i) {
        int mv = EntryMove(m_items[i]);
        if (mv == hashMove) {
            m_items[i] = WithValue(m_items[i], kTopValue);
            ++counted;
            continue;
        }
        if (!checks.MayEvade(mv) || !pos.MakeMove(mv)) {
            m_items[i] = WithValue(m_items[i], 0);
            continue;
        }
        pos.UndoMakeMove();
        ++counted;
        std::uint32_t value = mv == killer1 ? kKiller1Value : mv == killer2 ? kKiller2Value : ItemValue(m_items[i]) + 1;
        m_items[i] = WithValue(m_items[i], value < kCeilingValue ? value : kCeilingValue);
    }
    ShellSort();
    m_end = counted;
    return counted == 1 ? EntryMove(m_items[0]) : 0;
}

void MoveSorter::SortByHistory() {
    int shift = 0;
    for (int i = m_next; i < m_end; ++i) {
        std::int32_t v = g_history[EntryMove(m_items[i])] >> shift;
        if (v > 0xffff) {
            int c = HighestBit(static_cast<std::uint32_t>(v)) - 15;
            for (int j = m_next; j < i; ++j) {
                m_items[j] = WithValue(m_items[j], ItemValue(m_items[j]) >> c);
            }
            shift += c;
            v >>= c;
        }
        m_items[i] = WithValue(m_items[i], static_cast<std::uint32_t>(v < 0 ? 0 : v));
    }
}

void MoveSorter::ShellSort() {
    int count = m_end - m_next;
    if (m_end <= 1 || count <= 1) {
        return;
    }
    int g = 0;
    while (g + 1 < static_cast<int>(std::size(kShellGaps)) && kShellGaps[g + 1] < count) {
        ++g;
    }
    for (; g >= 0; --g) {
        int gap = kShellGaps[g];
        for (int j = m_next + gap; j < m_end; ++j) {
            std::uint32_t item = m_items[j];
            int k = j;
            // An item ranks below `item` exactly when it is below item's value with a zero move.
            const std::uint32_t valueOnly = item & ~kEntryMoveMask;
            while (k - gap >= m_next && m_items[k - gap] < valueOnly) {
                m_items[k] = m_items[k - gap];
                k -= gap;
            }
            m_items[k] = item;
        }
    }
}

int MoveSorter::MarkBannedMoves(int count, const Move* banned) {
    int found = 0;
    for (int i = 0; i < m_end; ++i) {
        int mv = EntryMove(m_items[i]);
        bool bBanned = false;
        for (int b = 0; b < count && !bBanned; ++b) {
            bBanned = banned[b] == mv;
        }
        found += bBanned ? 1 : 0;
        m_items[i] = WithValue(m_items[i], bBanned ? 0 : 1);
    }
    m_next = 0;
    ShellSort();
    m_end -= found;
    return found;
}

void MoveSorter::PromoteMove(int mv) {
    for (int i = 0; i < m_end; ++i) {
        if (EntryMove(m_items[i]) == mv) {
            m_items[i] = WithValue(m_items[i], kTopValue);
        } else if (ItemValue(m_items[i]) != 0) {
            m_items[i] = WithValue(m_items[i], ItemValue(m_items[i]) - 1);
        }
    }
}

}  // namespace orlo
