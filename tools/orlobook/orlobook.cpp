// Turns the readable opening text into the engine's book: every position along every line, with the
// move played from it and the line's weight, sorted by the position's locks. A line with a move that
// is not legal where it stands, or that comes back to a position it has already passed (a book that
// would lead the engine round in a circle), is refused with the line and the move named; every line
// is checked, and no book is written while one is refused.
//
// The text holds one line of play a row: a weight, then the moves in ICCS coordinates from the start
// position; '#' starts a comment.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/engineposition.h"
#include "engine/tables.h"
#include "engine/ucci.h"

namespace {

constexpr const char* kStartFen = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
constexpr int kMaxWeight = 65535;

struct Key {
    std::uint32_t lock1;
    std::uint32_t lock0;
    std::uint16_t move;
    bool operator<(const Key& o) const { return std::tie(lock1, lock0, move) < std::tie(o.lock1, o.lock0, o.move); }
};
using Lock = std::pair<std::uint32_t, std::uint32_t>;

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

void PutU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}

// Plays one line from the start position into the book's weights; the fault that refuses it, or an
// empty text. A refused line adds nothing.
std::string PlayLine(std::istream& fields, int weight, std::map<Key, int>& weights) {
    static orlo::EnginePosition pos;
    pos.LoadFen(kStartFen);
    std::vector<Key> keys;
    std::vector<Lock> passed{{pos.m_lock0, pos.m_lock1}};
    std::string moveText;
    while (fields >> moveText) {
        const std::string named = "move " + std::to_string(passed.size()) + " '" + moveText + "' ";
        int mv = moveText.size() == 4 ? orlo::MoveFromText(moveText.c_str()) : 0;
        if (mv == 0 || !pos.IsLegalMove(mv)) {
            return named + "is not legal here";
        }
        keys.push_back({pos.m_lock1, pos.m_lock0, static_cast<std::uint16_t>(mv)});
        if (!pos.MakeMove(mv)) {
            return named + "leaves the general attacked";
        }
        const Lock now{pos.m_lock0, pos.m_lock1};
        auto again = std::find(passed.begin(), passed.end(), now);
        if (again != passed.end()) {
            auto after = again - passed.begin();
            return named + "comes back to " +
                   (after == 0 ? std::string("the start position")
                               : "the position after move " + std::to_string(after));
        }
        passed.push_back(now);
    }
    for (const Key& key : keys) {
        weights[key] = std::min(weights[key] + weight, kMaxWeight);
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: orlobook <openings text> <book file>\n";
        return 2;
    }
    orlo::InitPopcountTable();
    orlo::PregenerateTables();

    std::ifstream text(argv[1]);
    if (!text) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::map<Key, int> weights;
    std::string row;
    int lineNumber = 0;
    int lines = 0;
    int refused = 0;
    while (std::getline(text, row)) {
        ++lineNumber;
        row = row.substr(0, row.find('#'));
        std::istringstream fields(row);
        int weight = 0;
        if (!(fields >> weight)) {
            continue;  // blank or comment only
        }
        const std::string where = std::string(argv[1]) + ":" + std::to_string(lineNumber) + ": ";
        if (weight <= 0 || weight > kMaxWeight) {
            std::cerr << where << "weight " << weight << " is out of range\n";
            ++refused;
            continue;
        }
        std::string fault = PlayLine(fields, weight, weights);
        if (!fault.empty()) {
            std::cerr << where << fault << "\n";
            ++refused;
            continue;
        }
        ++lines;
    }
    if (refused) {
        std::cerr << argv[1] << ": " << refused << (refused == 1 ? " line" : " lines") << " refused, no book written\n";
        return 1;
    }

    std::string book;
    for (const auto& [key, weight] : weights) {
        PutU32(book, key.lock0);
        PutU32(book, key.lock1);
        PutU16(book, key.move);
        PutU16(book, static_cast<std::uint16_t>(weight));
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(book.data(), static_cast<std::streamsize>(book.size()));
    if (!out) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    std::cout << "book: " << lines << " lines, " << weights.size() << " positions and moves\n";
    return 0;
}
