#include "engine/book.h"

#include <cstring>

#include "engine/enginesettings.h"
#include "engine/lineoutput.h"
#include "engine/search.h"

namespace orlo {

namespace {

std::uint32_t ReadU32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}
std::uint16_t ReadU16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Records are ordered by lock1 first, then lock0.
int Compare(const BookRecord& r, std::uint32_t lock0, std::uint32_t lock1) {
    if (r.lock1 != lock1) {
        return r.lock1 < lock1 ? -1 : 1;
    }
    if (r.lock0 != lock0) {
        return r.lock0 < lock0 ? -1 : 1;
    }
    return 0;
}

struct Candidate {
    int move;
    std::uint32_t weight;
};

}  // namespace

bool BookFile::Open(const char* szPath) {
    Close();
    m_file = std::fopen(szPath, "rb");
    if (m_file == nullptr || std::fseek(m_file, 0, SEEK_END) != 0) {
        Close();
        return false;
    }
    long size = std::ftell(m_file);
    m_count = size > 0 ? size / kBookRecordSize : 0;
    return true;
}

void BookFile::Close() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_count = 0;
}

bool BookFile::ReadRecord(long index, BookRecord& record) {
    unsigned char bytes[kBookRecordSize];
    if (index < 0 || index >= m_count || std::fseek(m_file, index * kBookRecordSize, SEEK_SET) != 0 ||
        std::fread(bytes, 1, sizeof bytes, m_file) != sizeof bytes) {
        return false;
    }
    record.lock0 = ReadU32(bytes + kBookLock0At);
    record.lock1 = ReadU32(bytes + kBookLock1At);
    record.move = ReadU16(bytes + kBookMoveAt);
    record.weight = ReadU16(bytes + kBookWeightAt);
    return true;
}

int ProbeBook(bool bBestMode) {
    BookFile book;
    if (!book.Open(g_settings.szBookPath)) {
        return 0;
    }
    // The copy lives with the search position's storage rules: no allocation, and the game is untouched.
    static EnginePosition copy;
    std::memcpy(static_cast<void*>(&copy), &g_gamePosition, sizeof copy);

    long found = -1;
    bool bMirrored = false;
    BookRecord record{};
    for (int pass = 0; pass < 2 && found < 0; ++pass) {
        if (pass == 1) {
            copy.Mirror();
            bMirrored = true;
        }
        long lo = 0;
        long hi = book.Count() - 1;
        while (lo <= hi) {
            long mid = (lo + hi) / 2;
            if (!book.ReadRecord(mid, record)) {
                return 0;
            }
            int c = Compare(record, copy.m_lock0, copy.m_lock1);
            if (c < 0) {
                lo = mid + 1;
            } else if (c > 0) {
                hi = mid - 1;
            } else {
                found = mid;
                break;
            }
        }
    }
    if (found < 0) {
        return 0;
    }
    while (found > 0 && book.ReadRecord(found - 1, record) && Compare(record, copy.m_lock0, copy.m_lock1) == 0) {
        --found;
    }

    Candidate candidates[kMaxBookCandidates];
    int count = 0;
    int bestMove = 0;
    std::uint32_t bestWeight = 0;
    std::uint32_t sum = 0;
    char szMove[kMoveTextLength + 1];
    for (long i = found; book.ReadRecord(i, record) && Compare(record, copy.m_lock0, copy.m_lock1) == 0; ++i) {
        // A damaged book must not make the engine play into check: the move is tried, not just read.
        if (!copy.IsLegalMove(record.move) || !copy.MakeMove(record.move)) {
            continue;
        }
        // Nor may lines that meet in the book lead the game round in a circle: a move back to a
        // position the game has already stood in is no book move, and the search decides instead.
        const bool bRepeats = copy.RepetitionStatus(1) != 0;
        copy.UndoMakeMove();
        if (bRepeats) {
            continue;
        }
        int mv = bMirrored ? MirrorMove(record.move) : record.move;
        if (bBestMode) {
            if (record.weight > bestWeight) {
                bestWeight = record.weight;
                bestMove = mv;
            }
            continue;
        }
        candidates[count++] = {mv, record.weight};
        sum += record.weight;
        MoveText(mv, szMove);
        PrintLine("info depth 0 score %d pv %.4s", record.weight, szMove);
        if (count == kMaxBookCandidates) {
            break;
        }
    }
    book.Close();
    if (bBestMode) {
        return bestMove;
    }
    if (sum == 0) {
        return 0;
    }
    auto r = static_cast<std::int64_t>(NextRandom() % sum);
    for (int i = 0; i < count; ++i) {
        r -= candidates[i].weight;
        if (r < 0) {
            return candidates[i].move;
        }
    }
    return 0;
}

}  // namespace orlo
