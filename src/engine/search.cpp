#include "engine/search.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>

#include "engine/book.h"
#include "engine/enginesettings.h"
#include "engine/evaluation.h"
#include "engine/lineoutput.h"
#include "engine/movegen.h"
#include "engine/timecontrol.h"

namespace orlo {

SearchState g_search;
EnginePosition g_searchPosition;

namespace {

constexpr int kDrawScore = 20;
constexpr int kPerpetualScore = 950;
constexpr int kNoCaptureLimit = 100;  // plies without a capture that make a draw
constexpr int kDrawOfferPlies[2] = {20, 21};
constexpr int kDrawOfferMaterial = 300;  // a side this weak may offer a draw
constexpr int kDrawOfferScore = 20;
constexpr int kNullReduction = 3;
constexpr int kVerifyReduction = 2;
constexpr int kCurrMoveDepth = 10;
constexpr int kDepthLineFrom = 7;
constexpr int kShallowInfoDepth = 5;
constexpr int kRootBanRepetitions = 3;
// The longest "info depth" line: its words and numbers, and the moves of the longest variation.
constexpr int kInfoLineSize = 64 + (kMaxChain + 1) * (kMoveTextLength + 1);
// Non-negative iterations after which the deepening stops, by depth.
constexpr int kSettledIterations[kMaxDepth + 1] = {9, 9, 9, 9, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 0, 0, 0,
                                                   0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

EnginePosition& Pos() {
    return g_searchPosition;
}

int DrawScore(int ply) {
    return ply & 1 ? kDrawScore : -kDrawScore;
}

bool IsStopped() {
    return g_search.bStop || g_search.bSecondStop;
}

bool NeitherSideCanWin(const EnginePosition& pos) {
    return !pos.HasAttackers(kRed) && !pos.HasAttackers(kBlack);
}

int LeafEvaluation(int alpha, int beta) {
    const EnginePosition& pos = Pos();
    return g_settings.bKnowledge ? EvaluatePosition(pos, alpha, beta) : MaterialEvaluation(pos);
}

// The draw and repetition rules every node applies first; kNoValue when none of them decides.
int RuleScore(int ply) {
    EnginePosition& pos = Pos();
    if (NeitherSideCanWin(pos) || pos.QuietPlies() >= kNoCaptureLimit) {
        return DrawScore(ply);
    }
    int rep = pos.RepetitionStatus(1);
    if (rep == 0) {
        return kNoValue;
    }
    int v = (rep & kSideToMoveChecksPerpetually ? ply - kPerpetualScore : 0) +
            (rep & kLastMoverChecksPerpetually ? kPerpetualScore - ply : 0);
    return v != 0 ? v : DrawScore(ply);
}

// A move that takes back, on the same square, a piece worth what the previous move took.
bool IsEvenRecapture(const EnginePosition& pos) {
    if (pos.m_moveCount < 2) {
        return false;
    }
    const MoveStackEntry& now = pos.m_moveStack[pos.m_moveCount - 1];
    const MoveStackEntry& before = pos.m_moveStack[pos.m_moveCount - 2];
    return now.Captured() && before.Captured() && before.move && MoveTarget(now.move) == MoveTarget(before.move) &&
           OrderValueOf(now.Captured()) == OrderValueOf(before.Captured());
}

// A score at the evaluation's floor says only that the other side is far ahead, alike for every such
// position: it cannot tell whether this side still has a move, and in this game a side without one
// has lost.
bool IsAtFloor(int v) {
    return v <= -kEvaluationBound;
}

void UpdateHistory(int mv, int depth, int ply) {
    g_history[mv] += depth * depth;
    Move* killers = g_killers[ply];
    if (killers[0] != mv) {
        killers[1] = killers[0];
        killers[0] = static_cast<Move>(mv);
    }
}

// Root moves: every legal move, less the banned ones and those that would repeat the position a
// third time.
void PrepareRootMoves() {
    EnginePosition& pos = g_gamePosition;
    MoveSorter& root = g_search.rootList;
    std::uint32_t moves[kMaxListed];
    int n = GenerateCaptures(pos, moves);
    n += GenerateNonCaptures(pos, moves + n);
    root.Start(0, 0, 0);
    root.m_phase = kPhaseRest;
    for (int i = 0; i < n; ++i) {
        int mv = EntryMove(moves[i]);
        if (!pos.MakeMove(mv)) {
            continue;
        }
        if (pos.RepetitionStatus(kRootBanRepetitions) != 0) {
            BanMove(mv);
        }
        pos.UndoMakeMove();
        root.m_items[root.m_end++] = static_cast<std::uint32_t>(mv);
    }
    root.MarkBannedMoves(g_bannedCount, g_bannedMoves);
}

// The answer to a "go": the move, the reply it expects (0: none) and a draw offer.
void PrintBestMove(int mv, int ponder, bool bOfferDraw) {
    if (mv == 0) {
        PrintLine("nobestmove");
        return;
    }
    char szMove[kMoveTextLength + 1];
    char szPonder[kMoveTextLength + 1] = "";
    MoveText(mv, szMove);
    if (ponder) {
        MoveText(ponder, szPonder);
    }
    PrintLine("bestmove %s%s%s%s", szMove, ponder ? " ponder " : "", szPonder, bOfferDraw ? " draw" : "");
}

// An answer found before the deepening, by the book or by the rules, waits like every other for the
// caller that ends the search itself, and is given once.
void Answer(int mv, int ponder) {
    AwaitTheCaller();
    PrintBestMove(mv, ponder, false);
}

}  // namespace

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t ElapsedMs() {
    return NowMs() - g_search.startMs;
}

void MoveText(int mv, char* szText) {
    szText[0] = static_cast<char>('a' + FileOf(MoveSource(mv)) - kFileLeft);
    szText[1] = static_cast<char>('0' + kRankBottom - RankOf(MoveSource(mv)));
    szText[2] = static_cast<char>('a' + FileOf(MoveTarget(mv)) - kFileLeft);
    szText[3] = static_cast<char>('0' + kRankBottom - RankOf(MoveTarget(mv)));
    szText[4] = '\0';
}

void PrintSearchInfo(int depth, int score) {
    if (depth >= 1 && depth <= kShallowInfoDepth) {
        g_search.infoDepth = depth;
        g_search.infoScore = score;
        return;
    }
    PrintLine("info time %lld nodes %lld", static_cast<long long>(ElapsedMs()), static_cast<long long>(g_search.nodes));
    if (depth > 0) {
        g_search.infoDepth = 0;
    } else if (g_search.infoDepth == 0) {
        return;
    } else {
        depth = g_search.infoDepth;
        score = g_search.infoScore;
    }
    char szLine[kInfoLineSize];
    int used = std::snprintf(szLine, sizeof szLine, "info depth %d score %d pv", depth, score);
    for (int i = 0; g_search.pv[i]; ++i) {
        szLine[used++] = ' ';
        MoveText(g_search.pv[i], szLine + used);
        used += kMoveTextLength;
    }
    PrintLine("%s", szLine);
}

// What every node settles before it looks at a move: a mate found sooner already beats beta, and the
// draw and repetition rules; kNoValue when the node must be searched.
int SettledScore(int ply, int beta) {
    if (ply - kMateValue >= beta) {
        return ply - kMateValue;
    }
    return RuleScore(ply);
}

int Quiesce(int alpha, int beta) {
    EnginePosition& pos = Pos();
    ++g_search.nodes;
    const int ply = pos.Ply();
    if (int settled = SettledScore(ply, beta); settled != kNoValue) {
        return settled;
    }
    if (ply >= kMaxPly) {
        return LeafEvaluation(alpha, beta);
    }
    MoveSorter sorter;
    sorter.Start(0, 0, 0);
    int best = -kMateValue;
    const bool bInCheck = pos.LastMoveGaveCheck();
    if (bInCheck) {
        sorter.m_end = GenerateCaptures(pos, sorter.m_items);
        sorter.m_end += GenerateNonCaptures(pos, sorter.m_items + sorter.m_end);
        sorter.SortByHistory();
    } else {
        int v = LeafEvaluation(alpha, beta);
        if (IsAtFloor(v) && !HasLegalMove(pos)) {
            return ply - kMateValue;
        }
        if (v >= beta) {
            return v;
        }
        best = v;
        if (v > alpha) {
            alpha = v;
        }
        sorter.m_end = GenerateCaptures(pos, sorter.m_items);
    }
    sorter.ShellSort();
    const std::optional<CheckLines> checks = bInCheck ? std::optional<CheckLines>(pos) : std::nullopt;
    for (int i = 0; i < sorter.m_end; ++i) {
        std::uint32_t item = sorter.m_items[i];
        if (!bInCheck && EntryValue(item) == 0) {
            break;  // the captures that lose material come last and are not tried
        }
        if ((checks && !checks->MayEvade(EntryMove(item))) || !pos.MakeMove(EntryMove(item))) {
            continue;
        }
        int score = -Quiesce(-beta, -alpha);
        pos.UndoMakeMove();
        if (score > best) {
            if (score >= beta) {
                return score;
            }
            best = score;
            if (score > alpha) {
                alpha = score;
            }
        }
    }
    return best == -kMateValue ? ply - kMateValue : best;
}

int AlphaBeta(int alpha, int beta, int depth, int nodeKind, bool bNullForbidden) {
    if (depth < 1) {
        return Quiesce(alpha, beta);
    }
    EnginePosition& pos = Pos();
    ++g_search.nodes;
    const int ply = pos.Ply();

    // 1. Mate distance, draws and repetitions.
    if (int settled = SettledScore(ply, beta); settled != kNoValue) {
        return settled;
    }

    // 2. The transposition table.
    int hashMove = 0;
    int hashValue = g_hashTable.Probe(pos, alpha, beta, depth, bNullForbidden, hashMove);
    if (hashValue != kNoValue) {
        return hashValue;
    }
    if (ply >= kMaxPly) {
        return LeafEvaluation(alpha, beta);
    }

    // 3. Input, time and nodes. The clock is looked at more often than the input, so that a timed
    // search ends in time also on a machine that runs the engine in bursts.
    if (g_search.bCheckInput) {
        ++g_search.interrupts;
        if (g_search.interrupts % kInterruptInterval == 0
                ? CheckInterrupt()
                : g_search.interrupts % kClockInterval == 0 && MaximumTimeReached()) {
            return kNoValue;
        }
    }

    // 4. Null move: when even passing keeps the score above beta, this node need not be searched.
    const bool bInCheck = pos.LastMoveGaveCheck();
    if (g_settings.bPruning && !bNullForbidden && !bInCheck && pos.HasAttackers(pos.m_side) &&
        pos.m_moveCount < kMaxMoves) {
        pos.MakeNullMove();
        g_hashTable.Prefetch(pos);
        int v = -AlphaBeta(-beta, 1 - beta, depth - kNullReduction, 1, true);
        pos.UndoNullMove();
        if (IsStopped()) {
            return kNoValue;
        }
        // A pass that leaves this side at the floor proves nothing: it may have no move to make.
        if (v >= beta && !IsAtFloor(v)) {
            bool bTrusted = pos.OwnValue() > kRichSide;
            if (!bTrusted) {
                int verified = AlphaBeta(beta - 1, beta, depth - kVerifyReduction, 0, true);
                if (IsStopped()) {
                    return kNoValue;
                }
                bTrusted = verified >= beta;
            }
            if (bTrusted) {
                g_hashTable.Store(pos, kLowerBound, v, depth, 0);
                return v;
            }
        }
    }

    // 5. The moves, in the sorter's order.
    MoveSorter sorter;
    const Move* killers = g_killers[ply];
    int singleEvasion = 0;
    if (bInCheck) {
        singleEvasion = sorter.Init(pos, hashMove, killers[0], killers[1]);
    } else {
        sorter.Start(hashMove, killers[0], killers[1]);
    }
    int best = -kMateValue;
    int bestMove = 0;
    int flags = kUpperBound;
    bool bFirst = true;
    while (int mv = sorter.Next(pos)) {
        if (!pos.MakeMove(mv)) {
            continue;
        }
        int newDepth = pos.LastMoveGaveCheck() || singleEvasion || IsEvenRecapture(pos) ? depth : depth - 1;
        if (newDepth >= 1) {
            g_hashTable.Prefetch(pos);
        }
        int score;
        if (bFirst) {
            score = -AlphaBeta(-beta, -alpha, newDepth, nodeKind == 0 ? 1 : 0, false);
        } else {
            score = -AlphaBeta(-alpha - 1, -alpha, newDepth, 0, false);
            if (score > alpha && score < beta) {
                score = -AlphaBeta(-beta, -alpha, newDepth, 0, false);
            }
        }
        pos.UndoMakeMove();
        if (IsStopped()) {
            return kNoValue;
        }
        bFirst = false;
        if (score > best) {
            best = score;
            if (score >= beta) {
                flags = kLowerBound;
                bestMove = mv;
                break;
            }
            if (score > alpha) {
                flags = kExactBound;
                bestMove = mv;
                alpha = score;
            }
        }
    }
    if (bFirst) {
        return ply - kMateValue;  // no legal move: mated
    }

    // 6. Remember the result, and what made the cut, for the next nodes.
    g_hashTable.Store(pos, flags, best, depth, bestMove ? bestMove : singleEvasion);
    if (bestMove && sorter.m_phase != kPhaseGoodCaptures &&
        !(sorter.m_phase <= kPhaseGenerateCaptures && IsGoodCapture(pos, bestMove))) {
        UpdateHistory(bestMove, depth, ply);
    }
    return best;
}

int SearchRootMoves(int depth) {
    EnginePosition& pos = Pos();
    MoveSorter& root = g_search.rootList;
    root.m_next = 0;
    root.ShellSort();
    int best = -kMateValue;
    bool bFirstAccepted = true;
    char szMove[kMoveTextLength + 1];
    for (int i = 0; i < root.m_end; ++i) {
        int mv = EntryMove(root.m_items[i]);
        if (!pos.MakeMove(mv)) {
            continue;
        }
        if (depth >= kCurrMoveDepth) {
            MoveText(mv, szMove);
            PrintLine("info currmove %.4s", szMove);
        }
        int newDepth = pos.LastMoveGaveCheck() ? depth : depth - 1;
        int score;
        if (best == -kMateValue) {
            score = -AlphaBeta(-kMateValue, kMateValue, newDepth, 0, false);
        } else {
            score = -AlphaBeta(-best - 1, -best, newDepth, 0, false);
            if (score > best) {
                score = -AlphaBeta(-kMateValue, -best, newDepth, 0, false);
            }
        }
        pos.UndoMakeMove();
        if (IsStopped()) {
            return kNoValue;
        }
        if (score > best) {
            g_search.stableBest = bFirstAccepted ? g_search.stableBest + 1 : 0;
            g_hashTable.Store(pos, kExactBound, score, depth, mv);
            g_hashTable.WalkMoveChain(pos, g_search.pv, 0);
            if (g_search.pv[0] != mv) {
                // A table too small to keep the root still shows the move found.
                g_search.pv[0] = static_cast<Move>(mv);
                g_search.pv[1] = 0;
            }
            g_search.bestMove = mv;
            PrintSearchInfo(depth, score);
            best = score;
            // The noise draws from the seed even when the mask lets none of it through, so that the
            // book's choices follow the same sequence whatever the selectivity.
            int mask = g_settings.selectivityMask;
            if (score > -kWinBound && score < kWinBound) {
                int r1 = static_cast<int>(NextRandom()) & mask;
                int r2 = static_cast<int>(NextRandom()) & mask;
                best = score + r1 - r2;
            }
            root.PromoteMove(mv);
        }
        bFirstAccepted = false;
    }
    return best;
}

bool OnlyMoveAvoidsMate(int depth) {
    EnginePosition& pos = Pos();
    MoveSorter& root = g_search.rootList;
    root.m_next = 0;
    root.ShellSort();
    for (int i = 1; i < root.m_end; ++i) {
        if (!pos.MakeMove(EntryMove(root.m_items[i]))) {
            continue;
        }
        int newDepth = pos.LastMoveGaveCheck() ? depth : depth - 1;
        int v = AlphaBeta(kWinBound - 1, kWinBound, newDepth, 1, false);
        pos.UndoMakeMove();
        if (IsStopped() || -v >= -(kWinBound - 1)) {
            return false;
        }
    }
    return true;
}

void SearchBestMove(int depth) {
    EnginePosition& game = g_gamePosition;
    // The caller's clock runs from its "go": so does the search's.
    g_search.startMs = NowMs();
    g_search.bEndedByCaller = false;
    g_search.bPonderTimeExpired = false;

    // 1. Nothing left to win with, or the no-capture rule reached: no move to offer.
    if (NeitherSideCanWin(game) || game.QuietPlies() >= kNoCaptureLimit) {
        Answer(0, 0);
        return;
    }

    // 2. The book, with its expected reply as the ponder move.
    if (g_settings.bUseBook) {
        if (int mv = ProbeBook(false)) {
            int reply = 0;
            if (game.MakeMove(mv)) {
                reply = ProbeBook(true);
                game.UndoMakeMove();
            }
            Answer(mv, reply);
            return;
        }
    }

    // 3. The evaluation for this search.
    game.m_rootCount = game.m_moveCount;
    PrepareEvaluation(game);
    if (depth == 0) {
        PrintLine("info depth 0 score %d", EvaluatePosition(game, -kMateValue, kMateValue));
        Answer(0, 0);
        return;
    }

    // 4. Root moves, clean tables.
    PrepareRootMoves();
    g_search.bCheckInput = true;
    g_search.bSecondStop = false;
    std::memcpy(static_cast<void*>(&g_searchPosition), &game, sizeof game);
    std::memset(g_killers, 0, sizeof g_killers);
    std::memset(g_history, 0, sizeof g_history);
    g_search.bStop = false;
    g_search.interrupts = 0;
    g_search.nodes = 0;
    g_search.stableBest = 0;
    g_search.bestMove = 0;
    g_search.bOnlyMove = false;
    g_search.pv[0] = 0;
    g_search.infoDepth = 0;
    g_search.lastIterationValue = kNoValue;
    const int quiet = game.QuietPlies();
    if (quiet == kDrawOfferPlies[0] || quiet == kDrawOfferPlies[1]) {
        g_search.bDraw = true;
    }

    // 5. Iterative deepening.
    int previous = 0;
    int settled = 0;
    for (int d = 1; d <= depth; ++d) {
        if (d >= kDepthLineFrom) {
            PrintLine("info depth %d", d);
        }
        int s = SearchRootMoves(d);
        g_search.lastIterationValue = s;
        if (g_search.bStop) {
            break;
        }
        if (g_search.limitMode == kLimitTime && IterationTimeIsUp(d, s, previous)) {
            break;
        }
        previous = s;
        if (s > kWinBound || s < -kWinBound) {
            break;
        }
        settled = s < 0 ? 0 : settled + 1;
        if (settled >= kSettledIterations[d]) {
            break;
        }
        if (OnlyMoveAvoidsMate(d)) {
            g_search.bOnlyMove = true;
            break;
        }
    }

    // 6. The answer, once the caller that ends the search has done so ("ponderhit draw" may come
    // meanwhile).
    if (g_search.bestMove != 0) {
        PrintSearchInfo(0, 0);
    }
    AwaitTheCaller();
    const int ponder = g_search.pv[0] == g_search.bestMove ? g_search.pv[1] : 0;
    const bool bOfferDraw = !g_search.bOnlyMove && g_search.bDraw && game.OwnValue() <= kDrawOfferMaterial &&
                            g_search.lastIterationValue < kDrawOfferScore;
    PrintBestMove(g_search.bestMove, ponder, bOfferDraw);
    g_hashTable.Age();
}

}  // namespace orlo
