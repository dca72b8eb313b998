// Matches and tuning for Orlo's static tables.
//
//   orlomatch dump <tables>                       writes the shipped tables
//   orlomatch play <tables A> <tables B> <openings> <record> [games] [nodes] [jobs] [first opening]
//                                                 plays A against B from the openings' first moves,
//                                                 each opening with both colours, and records the games
//   orlomatch tune <start tables> <record> <out tables> [drift] [margin] [coarse]
//                                                 fits the tables to the recorded games' results,
//                                                 moving no group of entries further than drift, on
//                                                 the positions whose capture search stays within
//                                                 margin of their static score; "coarse" moves
//                                                 each table as a whole
//   orlomatch perturb <start tables> <openings> <out tables> <pairs> [nodes] [jobs]
//                                                 moves each table as a whole by the results of
//                                                 pairs of games between perturbed tables
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/engineposition.h"
#include "engine/enginesettings.h"
#include "engine/evaluation.h"
#include "engine/movegen.h"
#include "engine/piecesquaretables.h"
#include "engine/search.h"
#include "engine/tables.h"
#include "engine/ucci.h"
#include "tablefile.h"

extern char** environ;

namespace {

using namespace orlo;
using orlomatch::ReadTables;
using orlomatch::WriteTables;

constexpr const char* kStartFen = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
constexpr int kMaxGamePlies = 300;
constexpr int kOpeningPlies[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr int kReplyTimeoutMs = 60000;

enum Result : int { kBlackWins = 0, kDraw = 1, kRedWins = 2 };

// One engine process on two pipes.
class Player {
public:
    Player(const std::string& program, const std::string& tables) {
        int in[2];
        int out[2];
        if (pipe(in) != 0 || pipe(out) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string arg0 = program;
        std::string arg1 = tables;
        char* argv[] = {arg0.data(), arg1.data(), nullptr};
        posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        m_in = in[1];
        m_out = out[0];
        Send("ucci");
        WaitFor("ucciok");
        Send("setoption usebook false");
    }
    ~Player() {
        Send("quit");
        close(m_in);
        close(m_out);
        if (m_pid > 0) {
            waitpid(m_pid, nullptr, 0);
        }
    }
    void Send(const std::string& line) {
        std::string text = line + "\n";
        if (m_in < 0 || write(m_in, text.data(), text.size()) < 0) {
            m_bBroken = true;
        }
    }
    // The first line that starts with prefix (or with "nobestmove"), empty when the player is gone.
    std::string WaitFor(const std::string& prefix) {
        for (;;) {
            size_t end;
            while ((end = m_buffer.find('\n')) != std::string::npos) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                if (line.rfind(prefix, 0) == 0 || line == "nobestmove") {
                    return line;
                }
            }
            pollfd p{m_out, POLLIN, 0};
            char chunk[4096];
            ssize_t n = poll(&p, 1, kReplyTimeoutMs) > 0 ? read(m_out, chunk, sizeof chunk) : -1;
            if (n <= 0) {
                m_bBroken = true;
                return "";
            }
            m_buffer.append(chunk, static_cast<size_t>(n));
        }
    }

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_bBroken = false;
    std::string m_buffer;
};

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

// Distinct starting sequences: the first 3 to 12 moves of every book line.
std::vector<std::vector<std::string>> LoadOpenings(const std::string& path) {
    std::ifstream in(path);
    std::set<std::vector<std::string>> seen;
    std::vector<std::vector<std::string>> openings;
    for (std::string row; std::getline(in, row);) {
        std::vector<std::string> words = SplitWords(row.substr(0, row.find('#')));
        if (words.size() < 2) {
            continue;
        }
        std::vector<std::string> moves(words.begin() + 1, words.end());
        for (int plies : kOpeningPlies) {
            if (static_cast<int>(moves.size()) >= plies) {
                std::vector<std::string> prefix(moves.begin(), moves.begin() + plies);
                if (seen.insert(prefix).second) {
                    openings.push_back(prefix);
                }
            }
        }
    }
    return openings;
}

bool HasLegalMove(EnginePosition& pos) {
    std::uint32_t moves[kMaxListed];
    int n = GenerateCaptures(pos, moves);
    n += GenerateNonCaptures(pos, moves + n);
    for (int i = 0; i < n; ++i) {
        if (pos.MakeMove(EntryMove(moves[i]))) {
            pos.UndoMakeMove();
            return true;
        }
    }
    return false;
}

struct Game {
    std::vector<std::string> moves;
    int openingPlies;
    Result result;
};

// Plays one game; players[side] moves for that side.
Game PlayGame(const std::vector<std::string>& opening, Player* players[2], int nodes) {
    static thread_local EnginePosition pos;
    pos.LoadFen(kStartFen);
    Game game{{}, static_cast<int>(opening.size()), kDraw};
    for (const std::string& text : opening) {
        int mv = MoveFromText(text.c_str());
        pos.MakeMove(mv);
        game.moves.push_back(text);
    }
    auto loses = [](int side) { return side == kRed ? kBlackWins : kRedWins; };
    for (int ply = 0; ply < kMaxGamePlies; ++ply) {
        int side = pos.m_side;
        if (!HasLegalMove(pos)) {
            game.result = loses(side);  // mated, or without a move: the side to move loses
            return game;
        }
        std::string position = std::string("position fen ") + kStartFen;
        if (!game.moves.empty()) {
            position += " moves";
            for (const std::string& m : game.moves) {
                position += " " + m;
            }
        }
        players[side]->Send(position);
        players[side]->Send("go nodes " + std::to_string(nodes));
        std::string reply = players[side]->WaitFor("bestmove");
        if (reply.rfind("bestmove ", 0) != 0 || reply.size() < 13) {
            game.result = reply == "nobestmove" ? kDraw : loses(side);
            return game;
        }
        std::string text = reply.substr(9, 4);
        int mv = MoveFromText(text.c_str());
        if (mv == 0 || !pos.IsLegalMove(mv) || !pos.MakeMove(mv)) {
            game.result = loses(side);
            return game;
        }
        game.moves.push_back(text);
        int rep = pos.RepetitionStatus(2);
        if (rep) {
            bool bMoverChecks = rep & kLastMoverChecksPerpetually;
            bool bOtherChecks = rep & kSideToMoveChecksPerpetually;
            game.result = bMoverChecks && !bOtherChecks ? loses(side) : kDraw;
            return game;
        }
        if (pos.QuietPlies() >= 120 || (!pos.HasAttackers(kRed) && !pos.HasAttackers(kBlack))) {
            return game;
        }
    }
    return game;
}

int Play(const std::vector<std::string>& args) {
    const std::string tablesA = args[0];
    const std::string tablesB = args[1];
    std::vector<std::vector<std::string>> openings = LoadOpenings(args[2]);
    const std::string recordPath = args[3];
    const int games = args.size() > 4 ? std::stoi(args[4]) : static_cast<int>(openings.size() * 2);
    const int nodes = args.size() > 5 ? std::stoi(args[5]) : 40000;
    const int jobs = args.size() > 6 ? std::stoi(args[6]) : 4;
    const int firstOpening = args.size() > 7 ? std::stoi(args[7]) : 0;  // so that a check can use fresh openings
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return 1;
    }
    self[n] = '\0';
    std::string program = std::string(self).substr(0, std::string(self).rfind('/')) + "/orlotune";

    std::atomic<int> next{0};
    std::mutex lock;
    std::ofstream record(recordPath);
    double pointsA = 0;
    int wins = 0, draws = 0, losses = 0, played = 0;
    auto worker = [&] {
        for (int g; (g = next++) < games;) {
            const std::vector<std::string>& opening =
                openings[static_cast<size_t>(firstOpening + g / 2) % openings.size()];
            bool bARed = g % 2 == 0;
            Player a(program, tablesA);
            Player b(program, tablesB);
            Player* players[2] = {bARed ? &a : &b, bARed ? &b : &a};
            Game game = PlayGame(opening, players, nodes);
            double scoreA = game.result == kDraw ? 0.5 : (game.result == kRedWins) == bARed ? 1.0 : 0.0;
            std::lock_guard<std::mutex> guard(lock);
            pointsA += scoreA;
            (scoreA == 1.0 ? wins : scoreA == 0.5 ? draws : losses)++;
            ++played;
            record << game.result << " " << game.openingPlies;
            for (const std::string& m : game.moves) {
                record << " " << m;
            }
            record << "\n";
            if (played % 20 == 0) {
                std::fprintf(stderr, "%d games: +%d =%d -%d\n", played, wins, draws, losses);
            }
        }
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back(worker);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    double score = pointsA / played;
    double elo = score > 0 && score < 1 ? -400 * std::log10(1 / score - 1) : 0;
    double sigma = std::sqrt(score * (1 - score) / played);
    double margin =
        score - 2 * sigma > 0 && score + 2 * sigma < 1 ? (-400 * std::log10(1 / (score + 2 * sigma) - 1)) - elo : 0;
    std::printf("A against B: %d games, +%d =%d -%d, score %.1f%%, %+.0f Elo (+/- %.0f at 95%%)\n", played, wins, draws,
                losses, 100 * score, elo, margin);
    return 0;
}

// A quiet position of a recorded game, with the game's result from red's side.
struct Sample {
    std::uint8_t squares[32];  // square of each piece id 16..47, 0 when taken
    std::uint8_t side;
    float result;
};

std::vector<Sample> LoadSamples(const std::string& path) {
    std::vector<Sample> samples;
    std::ifstream in(path);
    static EnginePosition pos;
    for (std::string row; std::getline(in, row);) {
        std::vector<std::string> words = SplitWords(row);
        if (words.size() < 3) {
            continue;
        }
        float result = static_cast<float>(std::stoi(words[0])) / 2.0f;
        int openingPlies = std::stoi(words[1]);
        pos.LoadFen(kStartFen);
        for (size_t i = 2; i < words.size(); ++i) {
            int mv = MoveFromText(words[i].c_str());
            int ply = static_cast<int>(i) - 2;
            bool bQuiet = ply >= openingPlies && !pos.LastMoveGaveCheck() && pos.m_board[MoveTarget(mv)] == 0 &&
                          pos.m_pieceSquare[kRedTag] && pos.m_pieceSquare[kBlackTag];
            if (bQuiet) {
                Sample s{};
                for (int id = 0; id < 32; ++id) {
                    s.squares[id] = pos.m_pieceSquare[id + kRedTag];
                }
                s.side = static_cast<std::uint8_t>(pos.m_side);
                s.result = result;
                samples.push_back(s);
            }
            if (!pos.MakeMove(mv)) {
                break;
            }
        }
    }
    return samples;
}

// Red's view of the static score of every sample under the current tables.
void Evaluate(const std::vector<Sample>& samples, std::vector<int>& scores) {
    static EnginePosition pos;
    scores.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const Sample& s = samples[i];
        pos.ClearBoard();
        for (int id = 0; id < 32; ++id) {
            if (s.squares[id]) {
                pos.AddOrRemovePiece(s.squares[id], id + kRedTag, false);
            }
        }
        pos.m_side = s.side;
        pos.m_moveCount = 0;
        pos.m_rootCount = 0;
        PrepareEvaluation(pos);
        int v = EvaluatePosition(pos, -kMateValue, kMateValue);
        scores[i] = s.side == kRed ? v : -v;
    }
}

// Keeps the samples whose static score the capture search confirms: positions with a capture
// pending teach the tables nothing about placement.
void KeepSettled(std::vector<Sample>& samples, int margin) {
    constexpr int kNoWindow = kMateValue;
    g_settings.Reset(1);
    g_search.bCheckInput = false;
    g_search.bStop = false;
    g_search.bSecondStop = false;
    std::vector<Sample> kept;
    for (const Sample& s : samples) {
        EnginePosition& pos = g_searchPosition;
        pos.ClearBoard();
        pos.ClearMoveStack();
        for (int id = 0; id < 32; ++id) {
            if (s.squares[id]) {
                pos.AddOrRemovePiece(s.squares[id], id + kRedTag, false);
            }
        }
        pos.m_side = s.side;
        PrepareEvaluation(pos);
        int still = EvaluatePosition(pos, -kNoWindow, kNoWindow);
        int settled = Quiesce(-kNoWindow, kNoWindow);
        if (std::abs(settled - still) <= margin) {
            kept.push_back(s);
        }
    }
    samples.swap(kept);
}

double Loss(const std::vector<Sample>& samples, const std::vector<int>& scores, double k) {
    double sum = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        double p = 1 / (1 + std::exp(-k * scores[i]));
        sum += (samples[i].result - p) * (samples[i].result - p);
    }
    return sum / static_cast<double>(samples.size());
}

// A group of entries moved together: one rank or one mirrored pair of files of one table.
struct Group {
    int table;
    std::vector<int> squares;
};

// The rows that tell what the tables mean stay as they are.
bool IsFixed(int table, int sq) {
    int rank = RankOf(sq);
    return (table == kKpAttackOpening && (rank == 4 || rank == kRankBottom)) ||
           ((table == kAbSafe || table == kAbThreatened) && rank == kRankBottom) ||
           (table == kRookOpening && rank == 4);
}

bool IsGeneralTable(int table) {
    return table <= kKpQuietEndgame;
}
bool IsGeneralSquare(int sq) {
    return kInPalace[sq] && RankOf(sq) >= 10;
}

// Ranks and mirrored pairs of files move together. The general's squares of the general-and-pawn
// tables move one by one, apart from the pawns': what makes a pawn strong on the centre file says
// nothing of where the general should stand. Only the attack tables' general squares are ever read.
std::vector<Group> MakeGroups(bool bCoarse) {
    std::vector<Group> groups;
    auto tunable = [](int t, int sq) {
        return g_staticTables[t][sq] && !IsFixed(t, sq) && !(IsGeneralTable(t) && IsGeneralSquare(sq));
    };
    if (bCoarse) {
        // One group a table: what a piece is worth, not where it stands.
        for (int t = 0; t < kStaticTableCount; ++t) {
            Group g{t, {}};
            for (int sq = 0; sq < kBoardSquares; ++sq) {
                if (tunable(t, sq)) {
                    g.squares.push_back(sq);
                }
            }
            groups.push_back(g);
        }
        return groups;
    }
    for (int t = 0; t < kStaticTableCount; ++t) {
        for (int rank = kRankTop; rank <= kRankBottom; ++rank) {
            Group g{t, {}};
            for (int file = kFileLeft; file <= kFileRight; ++file) {
                if (tunable(t, MakeSquare(file, rank))) {
                    g.squares.push_back(MakeSquare(file, rank));
                }
            }
            if (!g.squares.empty()) {
                groups.push_back(g);
            }
        }
        for (int file = kFileLeft; file <= 7; ++file) {
            Group g{t, {}};
            for (int rank = kRankTop; rank <= kRankBottom; ++rank) {
                for (int f : {file, 14 - file}) {
                    int sq = MakeSquare(f, rank);
                    if (tunable(t, sq) && std::find(g.squares.begin(), g.squares.end(), sq) == g.squares.end()) {
                        g.squares.push_back(sq);
                    }
                }
            }
            if (!g.squares.empty()) {
                groups.push_back(g);
            }
        }
        if (t == kKpAttackOpening || t == kKpAttackEndgame) {
            for (int sq = 0; sq < kBoardSquares; ++sq) {
                if (IsGeneralSquare(sq) && g_staticTables[t][sq] && !IsFixed(t, sq)) {
                    groups.push_back(Group{t, {sq}});
                }
            }
        }
    }
    return groups;
}

bool Shift(const Group& g, int delta) {
    for (int sq : g.squares) {
        int v = g_staticTables[g.table][sq] + delta;
        if (v < 1 || v > 255) {
            return false;
        }
    }
    for (int sq : g.squares) {
        g_staticTables[g.table][sq] = static_cast<std::uint8_t>(g_staticTables[g.table][sq] + delta);
    }
    return true;
}

int Tune(const std::vector<std::string>& args) {
    if (!ReadTables(args[0])) {
        std::cerr << args[0] << ": not a table file\n";
        return 1;
    }
    std::vector<Sample> samples = LoadSamples(args[1]);
    std::fprintf(stderr, "%zu quiet positions\n", samples.size());
    if (args.size() > 4) {
        KeepSettled(samples, std::stoi(args[4]));
        std::fprintf(stderr, "%zu settled by the capture search\n", samples.size());
    }
    std::vector<int> scores;
    Evaluate(samples, scores);
    double k = 0.001;
    double best = Loss(samples, scores, k);
    for (double trial = 0.002; trial < 0.05; trial += 0.001) {
        double loss = Loss(samples, scores, trial);
        if (loss < best) {
            best = loss;
            k = trial;
        }
    }
    std::fprintf(stderr, "scale %.3f, loss %.6f\n", k, best);
    const double start = best;
    std::vector<Group> groups = MakeGroups(args.size() > 5 && args[5] == "coarse");
    const int kMaxDrift = args.size() > 3 ? std::stoi(args[3]) : 16;  // how far a group may move
    std::vector<int> drift(groups.size(), 0);
    for (int step : {4, 2, 1}) {
        bool bImproved = true;
        for (int pass = 0; pass < 3 && bImproved; ++pass) {
            bImproved = false;
            for (size_t i = 0; i < groups.size(); ++i) {
                for (int delta : {step, -step}) {
                    if (std::abs(drift[i] + delta) > kMaxDrift || !Shift(groups[i], delta)) {
                        continue;
                    }
                    Evaluate(samples, scores);
                    double loss = Loss(samples, scores, k);
                    if (loss < best - 1e-7) {
                        best = loss;
                        drift[i] += delta;
                        bImproved = true;
                        break;
                    }
                    Shift(groups[i], -delta);
                }
            }
            std::fprintf(stderr, "step %d pass %d: loss %.6f\n", step, pass, best);
        }
    }
    std::fprintf(stderr, "loss %.6f -> %.6f\n", start, best);
    return WriteTables(args[2]) ? 0 : 1;
}

// Simultaneous perturbation: each pair of games pits the tables moved one way against the same tables
// moved the other way, on every coarse group at once, and moves the groups toward the winner.
int Perturb(const std::vector<std::string>& args) {
    if (!ReadTables(args[0])) {
        return 1;
    }
    std::vector<std::vector<std::string>> openings = LoadOpenings(args[1]);
    const std::string outPath = args[2];
    const int pairs = std::stoi(args[3]);
    const int nodes = args.size() > 4 ? std::stoi(args[4]) : 20000;
    const int jobs = args.size() > 5 ? std::stoi(args[5]) : 4;
    constexpr double kStep = 4.0;  // how far each side of a pair is moved
    constexpr double kLearn = 0.8;
    const std::vector<Group> groups = MakeGroups(true);
    std::uint8_t base[kStaticTableCount][kBoardSquares];
    std::memcpy(base, g_staticTables, sizeof base);
    std::vector<double> theta(groups.size(), 0.0);

    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return 1;
    }
    self[n] = '\0';
    const std::string folder = std::string(self).substr(0, std::string(self).rfind('/'));
    const std::string program = folder + "/orlotune";

    std::mutex lock;
    std::atomic<int> next{0};
    auto tablesWith = [&](const std::vector<double>& shift, const std::string& path) {
        std::lock_guard<std::mutex> guard(lock);
        std::memcpy(g_staticTables, base, sizeof base);
        for (size_t i = 0; i < groups.size(); ++i) {
            int delta = static_cast<int>(std::lround(shift[i]));
            for (int sq : groups[i].squares) {
                g_staticTables[groups[i].table][sq] =
                    static_cast<std::uint8_t>(std::clamp(base[groups[i].table][sq] + delta, 1, 255));
            }
        }
        WriteTables(path);
    };
    auto worker = [&](int job) {
        std::mt19937 random(static_cast<unsigned>(1000 + job));
        const std::string plusPath = outPath + ".plus" + std::to_string(job);
        const std::string minusPath = outPath + ".minus" + std::to_string(job);
        for (int k; (k = next++) < pairs;) {
            std::vector<double> delta(groups.size());
            std::vector<double> plus, minus;
            {
                std::lock_guard<std::mutex> guard(lock);
                plus = minus = theta;
            }
            for (size_t i = 0; i < groups.size(); ++i) {
                delta[i] = random() & 1 ? 1.0 : -1.0;
                plus[i] += kStep * delta[i];
                minus[i] -= kStep * delta[i];
            }
            tablesWith(plus, plusPath);
            tablesWith(minus, minusPath);
            const std::vector<std::string>& opening = openings[static_cast<size_t>(k) % openings.size()];
            double plusScore = 0;
            for (int colour = 0; colour < 2; ++colour) {
                Player a(program, plusPath);
                Player b(program, minusPath);
                Player* players[2] = {colour == 0 ? &a : &b, colour == 0 ? &b : &a};
                Game game = PlayGame(opening, players, nodes);
                plusScore += game.result == kDraw ? 0.5 : (game.result == kRedWins) == (colour == 0) ? 1.0 : 0.0;
            }
            std::lock_guard<std::mutex> guard(lock);
            double gain = plusScore - 1.0;  // -1 to +1
            for (size_t i = 0; i < groups.size(); ++i) {
                theta[i] = std::clamp(theta[i] + kLearn * gain * delta[i], -24.0, 24.0);
            }
            if ((k + 1) % 50 == 0) {
                std::fprintf(stderr, "%d pairs:", k + 1);
                for (double t : theta) {
                    std::fprintf(stderr, " %+.1f", t);
                }
                std::fprintf(stderr, "\n");
            }
        }
        std::remove(plusPath.c_str());
        std::remove(minusPath.c_str());
    };
    std::vector<std::thread> threads;
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back(worker, j);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    tablesWith(theta, outPath);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    InitPopcountTable();
    PregenerateTables();
    RestoreStaticTables();
    std::vector<std::string> args(argv + std::min(argc, 2), argv + argc);
    std::string command = argc >= 2 ? argv[1] : "";
    if (command == "dump" && args.size() == 1) {
        return WriteTables(args[0]) ? 0 : 1;
    }
    if (command == "play" && args.size() >= 4) {
        return Play(args);
    }
    if (command == "perturb" && args.size() >= 4) {
        return Perturb(args);
    }
    if (command == "tune" && args.size() >= 3 && args.size() <= 6) {
        return Tune(args);
    }
    std::cerr << "usage: orlomatch dump <tables> | play <A> <B> <openings> <record> [games] [nodes] [jobs] [first] | "
                 "tune <start> <record> <out> [drift] [margin] [coarse] | perturb <start> <openings> <out> <pairs> "
                 "[nodes] [jobs]\n";
    return 2;
}
