#include "tablefile.h"

#include <fstream>
#include <limits>

#include "engine/piecesquaretables.h"

namespace orlomatch {

namespace {
const char* const kNames[orlo::kStaticTableCount] = {"kp-attack-opening", "kp-quiet-opening", "kp-attack-endgame",
                                                     "kp-quiet-endgame",  "ab-safe",          "ab-threatened",
                                                     "knight-opening",    "knight-endgame",   "rook-opening",
                                                     "rook-endgame",      "cannon-opening",   "cannon-endgame"};
}

bool WriteTables(const std::string& path) {
    std::ofstream out(path);
    for (int t = 0; t < orlo::kStaticTableCount; ++t) {
        out << kNames[t] << "\n";
        for (int rank = orlo::kRankTop; rank <= orlo::kRankBottom; ++rank) {
            for (int file = orlo::kFileLeft; file <= orlo::kFileRight; ++file) {
                out << static_cast<int>(orlo::g_staticTables[t][orlo::MakeSquare(file, rank)])
                    << (file == orlo::kFileRight ? "\n" : " ");
            }
        }
    }
    return static_cast<bool>(out);
}

bool ReadTables(const std::string& path) {
    std::ifstream in(path);
    for (int t = 0; t < orlo::kStaticTableCount; ++t) {
        std::string name;
        if (!(in >> name) || name != kNames[t]) {
            return false;
        }
        for (int rank = orlo::kRankTop; rank <= orlo::kRankBottom; ++rank) {
            for (int file = orlo::kFileLeft; file <= orlo::kFileRight; ++file) {
                int v;
                if (!(in >> v) || v < 0 || v > std::numeric_limits<std::uint8_t>::max()) {
                    return false;
                }
                orlo::g_staticTables[t][orlo::MakeSquare(file, rank)] = static_cast<std::uint8_t>(v);
            }
        }
    }
    return true;
}

}  // namespace orlomatch
