// What the engine tests share: the tables built once, a text repeated, and a FEN text of a position, written here
// independently of the engine so that a position can be rebuilt from scratch and compared.
#pragma once

#include <string>

#include "engine/engineposition.h"
#include "engine/piecesquaretables.h"
#include "engine/tables.h"

namespace orlo {

struct EngineTables {
    static void Ensure() {
        static const bool bBuilt = [] {
            InitPopcountTable();
            PregenerateTables();
            RestoreStaticTables();
            return true;
        }();
        (void)bBuilt;
    }
};

// `text` written `times` times over, for long lines and long move lists.
inline std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

inline std::string ToFen(const EnginePosition& pos) {
    static const char kLetters[] = "KAABBNNRRCCPPPPP";
    std::string fen;
    for (int rank = kRankTop; rank <= kRankBottom; ++rank) {
        int empty = 0;
        for (int file = kFileLeft; file <= kFileRight; ++file) {
            int piece = pos.m_board[MakeSquare(file, rank)];
            if (piece == 0) {
                ++empty;
                continue;
            }
            if (empty) {
                fen += static_cast<char>('0' + empty);
                empty = 0;
            }
            char letter = kLetters[piece & 15];
            fen += piece & kBlackTag ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        if (empty) {
            fen += static_cast<char>('0' + empty);
        }
        fen += rank == kRankBottom ? ' ' : '/';
    }
    fen += pos.m_side == kRed ? 'w' : 'b';
    return fen;
}

}  // namespace orlo
