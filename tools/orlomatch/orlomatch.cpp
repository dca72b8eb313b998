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
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "childprogram.h"
#include "engine/engineposition.h"
#include "engine/enginesettings.h"
#include "engine/evaluation.h"
#include "engine/movegen.h"
#include "engine/piecesquaretables.h"
#include "engine/search.h"
#include "engine/tables.h"
#include "engine/ucci.h"
#include "tablefile.h"

namespace {

using namespace orlo;
using orlomatch::ReadTables;
using orlomatch::WriteTables;

constexpr const char* kStartFen = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
constexpr int kMaxGamePlies = 300;
constexpr int kOpeningPlies[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::chrono::seconds kReplyPatience{60};
constexpr int kPieceIds = 32;  // ids kRedTag up to kRedTag + 31: both sides' sixteen pieces
// A game ends drawn after this many quiet plies, as a game between people does.
constexpr int kMatchQuietPlies = 120;
// A game ends at the second recurrence of a position, decided by who checks perpetually.
constexpr int kMatchRepetitions = 2;
constexpr std::string_view kBestMovePrefix = "bestmove ";
constexpr std::size_t kMoveTextSize = 4;
// What a match runs with unless told otherwise: the nodes each move may search, and the games at once.
constexpr int kPlayNodes = 40000;
constexpr int kPerturbNodes = 20000;
constexpr int kJobs = 4;
constexpr int kProgressGames = 20;  // a line of standing every so many games
constexpr int kProgressPairs = 50;  // and every so many pairs of perturbed games
// Elo from a score: 400 points of difference make ten to one odds; the margin spans two standard errors.
constexpr double kEloScale = 400;
constexpr double kSigmas = 2;

enum Result : int { kBlackWins = 0, kDraw = 1, kRedWins = 2 };

// One engine process with its own tables, ready for positions once it has answered the handshake.
class Player {
public:
    Player(const std::string& program, const std::string& tables) : m_child(program, {tables}) {
        Send("ucci");
        WaitFor("ucciok");
        Send("setoption usebook false");
    }
    ~Player() { m_child.Send("quit"); }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // A player that has gone takes nothing; its silence shows in WaitFor.
    void Send(const std::string& line) { m_child.Send(line); }
    // The first line that starts with prefix (or with "nobestmove"), empty when the player is gone.
    std::string WaitFor(const std::string& prefix) {
        while (std::optional<std::string> line = m_child.NextLine(kReplyPatience)) {
            if (line->rfind(prefix, 0) == 0 || *line == "nobestmove") {
                return *line;
            }
        }
        return "";
    }

private:
    ChildProgram m_child;
};

// The engine program that reads its tables from a file, built beside this one; empty when this
// program cannot tell where it stands.
std::string TuneProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / "orlotune").string();
}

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
        if (reply.rfind(kBestMovePrefix, 0) != 0 || reply.size() < kBestMovePrefix.size() + kMoveTextSize) {
            game.result = reply == "nobestmove" ? kDraw : loses(side);
            return game;
        }
        std::string text = reply.substr(kBestMovePrefix.size(), kMoveTextSize);
        int mv = MoveFromText(text.c_str());
        if (mv == 0 || !pos.IsLegalMove(mv) || !pos.MakeMove(mv)) {
            game.result = loses(side);
            return game;
        }
        game.moves.push_back(text);
        int rep = pos.RepetitionStatus(kMatchRepetitions);
        if (rep) {
            bool bMoverChecks = rep & kLastMoverChecksPerpetually;
            bool bOtherChecks = rep & kSideToMoveChecksPerpetually;
            game.result = bMoverChecks && !bOtherChecks ? loses(side) : kDraw;
            return game;
        }
        if (pos.QuietPlies() >= kMatchQuietPlies || (!pos.HasAttackers(kRed) && !pos.HasAttackers(kBlack))) {
            return game;
        }
    }
    return game;
}

int Play(const std::vector<std::string>& args) {
    const std::string& tablesA = args[0];
    const std::string& tablesB = args[1];
    std::vector<std::vector<std::string>> openings = LoadOpenings(args[2]);
    const std::string& recordPath = args[3];
    const int games = args.size() > 4 ? std::stoi(args[4]) : static_cast<int>(openings.size() * 2);
    const int nodes = args.size() > 5 ? std::stoi(args[5]) : kPlayNodes;
    const int jobs = args.size() > 6 ? std::stoi(args[6]) : kJobs;
    const int firstOpening = args.size() > 7 ? std::stoi(args[7]) : 0;  // so that a check can use fresh openings
    const std::string program = TuneProgram();
    if (program.empty()) {
        return 1;
    }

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
            if (played % kProgressGames == 0) {
                std::fprintf(stderr, "%d games: +%d =%d -%d\n", played, wins, draws, losses);
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(jobs));
    for (int j = 0; j < jobs; ++j) {
        threads.emplace_back(worker);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    double score = pointsA / played;
    auto eloOf = [](double points) { return -kEloScale * std::log10(1 / points - 1); };
    double elo = score > 0 && score < 1 ? eloOf(score) : 0;
    double spread = kSigmas * std::sqrt(score * (1 - score) / played);
    double margin = score - spread > 0 && score + spread < 1 ? eloOf(score + spread) - elo : 0;
    std::printf("A against B: %d games, +%d =%d -%d, score %.1f%%, %+.0f Elo (+/- %.0f at 95%%)\n", played, wins, draws,
                losses, 100 * score, elo, margin);
    return 0;
}

// A quiet position of a recorded game, with the game's result from red's side.
struct Sample {
    std::uint8_t squares[kPieceIds];  // square of each piece id from kRedTag on, 0 when taken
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
                for (int id = 0; id < kPieceIds; ++id) {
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
        for (int id = 0; id < kPieceIds; ++id) {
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
        for (int id = 0; id < kPieceIds; ++id) {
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

// An entry the search reads lies between these; 0 marks a square the table never scores.
constexpr int kLeastEntry = 1;
constexpr int kGreatestEntry = std::numeric_limits<std::uint8_t>::max();
constexpr int kAnchorRank = kRankTop + 1;         // the rank next to black's back rank
constexpr int kRedPalaceFront = kRankBottom - 2;  // the first of red's palace ranks

// The rows that tell what the tables mean stay as they are.
bool IsFixed(int table, int sq) {
    int rank = RankOf(sq);
    return (table == kKpAttackOpening && (rank == kAnchorRank || rank == kRankBottom)) ||
           ((table == kAbSafe || table == kAbThreatened) && rank == kRankBottom) ||
           (table == kRookOpening && rank == kAnchorRank);
}

bool IsGeneralTable(int table) {
    return table <= kKpQuietEndgame;
}
bool IsGeneralSquare(int sq) {
    return kInPalace[sq] && RankOf(sq) >= kRedPalaceFront;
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
        for (int file = kFileLeft; file <= kCentreFile; ++file) {
            Group g{t, {}};
            for (int rank = kRankTop; rank <= kRankBottom; ++rank) {
                for (int sq : {MakeSquare(file, rank), MirrorSquare(MakeSquare(file, rank))}) {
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
        if (v < kLeastEntry || v > kGreatestEntry) {
            return false;
        }
    }
    for (int sq : g.squares) {
        g_staticTables[g.table][sq] = static_cast<std::uint8_t>(g_staticTables[g.table][sq] + delta);
    }
    return true;
}

// The local search of Tune: each group moves by the largest step first, then by smaller ones, while a
// pass still gains more than rounding does.
constexpr int kDefaultDrift = 16;
constexpr int kTuneSteps[] = {4, 2, 1};
constexpr int kPassesPerStep = 3;
constexpr double kLeastGain = 1e-7;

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
    // The scale that turns a score into an expected result: the best of a range of trials.
    constexpr double kScaleStep = 0.001;
    constexpr int kScaleTrials = 49;
    double k = kScaleStep;
    double best = Loss(samples, scores, k);
    for (int trial = 2; trial <= kScaleTrials; ++trial) {
        double loss = Loss(samples, scores, trial * kScaleStep);
        if (loss < best) {
            best = loss;
            k = trial * kScaleStep;
        }
    }
    std::fprintf(stderr, "scale %.3f, loss %.6f\n", k, best);
    const double start = best;
    std::vector<Group> groups = MakeGroups(args.size() > 5 && args[5] == "coarse");
    const int kMaxDrift = args.size() > 3 ? std::stoi(args[3]) : kDefaultDrift;  // how far a group may move
    std::vector<int> drift(groups.size(), 0);
    for (int step : kTuneSteps) {
        bool bImproved = true;
        for (int pass = 0; pass < kPassesPerStep && bImproved; ++pass) {
            bImproved = false;
            for (size_t i = 0; i < groups.size(); ++i) {
                for (int delta : {step, -step}) {
                    if (std::abs(drift[i] + delta) > kMaxDrift || !Shift(groups[i], delta)) {
                        continue;
                    }
                    Evaluate(samples, scores);
                    double loss = Loss(samples, scores, k);
                    if (loss < best - kLeastGain) {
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
    const std::string& outPath = args[2];
    const int pairs = std::stoi(args[3]);
    const int nodes = args.size() > 4 ? std::stoi(args[4]) : kPerturbNodes;
    const int jobs = args.size() > 5 ? std::stoi(args[5]) : kJobs;
    constexpr double kStep = 4.0;  // how far each side of a pair is moved
    constexpr double kLearn = 0.8;
    constexpr double kMaxShift = 24.0;    // how far a group may move in all
    constexpr unsigned kSeedBase = 1000;  // each job draws its own, repeatable perturbations
    const std::vector<Group> groups = MakeGroups(true);
    std::uint8_t base[kStaticTableCount][kBoardSquares];
    std::memcpy(base, g_staticTables, sizeof base);
    std::vector<double> theta(groups.size(), 0.0);

    const std::string program = TuneProgram();
    if (program.empty()) {
        return 1;
    }

    std::mutex lock;
    std::atomic<int> next{0};
    auto tablesWith = [&](const std::vector<double>& shift, const std::string& path) {
        std::lock_guard<std::mutex> guard(lock);
        std::memcpy(g_staticTables, base, sizeof base);
        for (size_t i = 0; i < groups.size(); ++i) {
            int delta = static_cast<int>(std::lround(shift[i]));
            for (int sq : groups[i].squares) {
                g_staticTables[groups[i].table][sq] = static_cast<std::uint8_t>(
                    std::clamp(base[groups[i].table][sq] + delta, kLeastEntry, kGreatestEntry));
            }
        }
        WriteTables(path);
    };
    auto worker = [&](int job) {
        std::mt19937 random(kSeedBase + static_cast<unsigned>(job));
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
                theta[i] = std::clamp(theta[i] + kLearn * gain * delta[i], -kMaxShift, kMaxShift);
            }
            if ((k + 1) % kProgressPairs == 0) {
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
    threads.reserve(static_cast<std::size_t>(jobs));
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
