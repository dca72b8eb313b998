// The opening book: a read-only file of 12-byte records (position locks, move, weight) sorted by the
// locks, consulted before each search for a move of the game position, mirrored when need be.
#pragma once

#include <cstdint>
#include <cstdio>

namespace orlo {

struct BookRecord {
    std::uint32_t lock0;
    std::uint32_t lock1;
    std::uint16_t move;
    std::uint16_t weight;
};
// A record in the file: its fields in this order, little-endian, at these byte offsets.
constexpr int kBookLock0At = 0;
constexpr int kBookLock1At = 4;
constexpr int kBookMoveAt = 8;
constexpr int kBookWeightAt = 10;
constexpr int kBookRecordSize = 12;
constexpr int kMaxBookCandidates = 128;

class BookFile {
public:
    ~BookFile() { Close(); }
    bool Open(const char* szPath);
    void Close();
    bool ReadRecord(long index, BookRecord& record);
    long Count() const { return m_count; }

private:
    std::FILE* m_file = nullptr;
    long m_count = 0;
};

// A book move for the game position, 0 for none: of the legal moves that bring back no position of
// the game, in best mode the heaviest, else a weighted random choice among them, each listed in an
// "info" line.
int ProbeBook(bool bBestMode);

}  // namespace orlo
