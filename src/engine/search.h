// The search that answers one "go": a book move when there is one, else iterative deepening of a
// principal-variation alpha-beta search with null moves and quiescence over a copy of the game
// position, ending with exactly one "bestmove" or "nobestmove" line.
#pragma once

#include <cstdint>

#include "engine/engineposition.h"
#include "engine/hashtable.h"
#include "engine/movesorter.h"

namespace orlo {

constexpr int kMaxDepth = 32;
constexpr int kMaxPly = 64;               // a search line this long is evaluated where it stands
constexpr int kInterruptInterval = 4096;  // nodes between two looks at the input and the node limit
constexpr int kClockInterval = 256;       // nodes between two looks at the clock of a timed search

enum LimitMode : int { kLimitNone = 0, kLimitNodes = 1, kLimitTime = 2 };

struct SearchState {
    int limitMode;
    std::int64_t nodeLimit;
    std::int64_t properTime;  // milliseconds the search should take
    std::int64_t maxTime;     // milliseconds it may never exceed
    bool bPondering;
    bool bInfinite;  // "go" without a limit: only the caller ends the search
    bool bDraw;      // offer a draw with the move
    bool bPonderTimeExpired;
    bool bStop;
    bool bEndedByCaller;  // "stop" or "quit" came, or the caller has gone
    bool bCheckInput;
    bool bSecondStop;
    std::int64_t nodes;
    std::int64_t interrupts;
    std::int64_t startMs;
    int stableBest;
    int bestMove;
    int lastIterationValue;
    bool bOnlyMove;
    MoveSorter rootList;
    Move pv[kMaxChain + 1];
    int infoDepth;  // the last root improvement at depths 1 to 5, 0 for none
    int infoScore;
};

extern SearchState g_search;
extern EnginePosition g_searchPosition;

// Milliseconds on a clock that never goes back.
std::int64_t NowMs();
std::int64_t ElapsedMs();

void SearchBestMove(int depth);
int SearchRootMoves(int depth);
int AlphaBeta(int alpha, int beta, int depth, int nodeKind, bool bNullForbidden);
int Quiesce(int alpha, int beta);
bool OnlyMoveAvoidsMate(int depth);
void PrintSearchInfo(int depth, int score);
// The four characters of a move on the wire, and their end.
constexpr int kMoveTextLength = 4;
void MoveText(int mv, char* szText);

}  // namespace orlo
