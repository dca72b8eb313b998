// Turns the readable opening text into the engine's book: every position along every line, with the
// move played from it and the line's weight, sorted by the position's locks. A line with a move that
// is not legal where it stands stops the build, with the line and the move named.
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

void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((v >> (8 * i)) & 0xff);
    }
}

void PutU16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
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
    static orlo::EnginePosition pos;
    std::string row;
    int lineNumber = 0;
    int lines = 0;
    while (std::getline(text, row)) {
        ++lineNumber;
        row = row.substr(0, row.find('#'));
        std::istringstream fields(row);
        int weight = 0;
        if (!(fields >> weight)) {
            continue;  // blank or comment only
        }
        if (weight <= 0 || weight > kMaxWeight) {
            std::cerr << argv[1] << ":" << lineNumber << ": weight " << weight << " is out of range\n";
            return 1;
        }
        pos.LoadFen(kStartFen);
        std::string moveText;
        int ply = 0;
        while (fields >> moveText) {
            int mv = moveText.size() == 4 ? orlo::MoveFromText(moveText.c_str()) : 0;
            if (mv == 0 || !pos.IsLegalMove(mv)) {
                std::cerr << argv[1] << ":" << lineNumber << ": move " << ply + 1 << " '" << moveText
                          << "' is not legal here\n";
                return 1;
            }
            Key key{pos.m_lock1, pos.m_lock0, static_cast<std::uint16_t>(mv)};
            if (!pos.MakeMove(mv)) {
                std::cerr << argv[1] << ":" << lineNumber << ": move " << ply + 1 << " '" << moveText
                          << "' leaves the general attacked\n";
                return 1;
            }
            weights[key] = std::min(weights[key] + weight, kMaxWeight);
            ++ply;
        }
        ++lines;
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
