// The UCCI front end: the handshake, the idle command loop, the parser of idle lines into commands,
// and the reader of the few commands a running search obeys.
#pragma once

#include <cstdint>

#include "engine/squares.h"

namespace orlo {

enum UcciKind : int {
    kCommandNone = 0,  // nothing read, or a line that is no command
    kCommandIsReady = 2,
    kCommandPonderHit = 3,
    kCommandPonderHitDraw = 4,
    kCommandStop = 5,
    kCommandSetOption = 6,
    kCommandPosition = 7,
    kCommandBanMoves = 8,
    kCommandGo = 9,
    kCommandQuit = 10,  // also the end of the input
};

enum OptionId : int {
    kOptionUnknown = 0,
    kOptionBatch = 1,
    kOptionDebug = 2,
    kOptionPonder = 3,
    kOptionUseBook = 4,
    kOptionUseEgtb = 5,
    kOptionUseMillisec = 6,
    kOptionBookFiles = 7,
    kOptionEgtbPaths = 8,
    kOptionHashSize = 9,
    kOptionThreads = 10,
    kOptionDrawMoves = 11,
    kOptionRepetition = 12,
    kOptionPruning = 13,
    kOptionKnowledge = 14,
    kOptionSelectivity = 15,
    kOptionStyle = 16,
    kOptionNewGame = 17,
};

constexpr int kLineSize = 4096;
constexpr int kIdlePollMicroseconds = 1000;  // the wait between two looks at an empty input
constexpr int kMaxListedMoves = 1024;        // more than a line of 4096 bytes can hold

// One idle command, as the parser found it.
struct UcciCommand {
    int option;               // setoption: the option id
    int value;                // setoption: the value
    const char* szFen;        // position: the FEN, cut before its move list
    const char* szMoveTexts;  // position and banmoves: the four-character move texts, five bytes apart
    int moveCount;
    int goMode;  // go: GoMode
    bool bPonder;
    bool bDraw;
    bool bInfinite;      // go: no limit named, so the search lasts until "stop"
    std::int64_t limit;  // go: depth, nodes, or red's time
    std::int64_t blackTime;
    std::int64_t movesOrIncrement;
};

// Waits for and parses one command line, which szLine (kLineSize bytes) keeps for the command's texts.
int ReadIdleLine(UcciCommand& command, char* szLine, bool bDebug);
// Takes one waiting line, never waits; one of the commands a running search obeys, else kCommandNone.
int ReadBusyLine(bool bDebug);
// Parses one line already read.
int ParseIdleLine(char* szLine, UcciCommand& command);
// The move of a four-character text, 0 when it is off the board.
int MoveFromText(const char* szText);
// The move of the i-th text of a command's move list.
int ListedMove(const UcciCommand& command, int i);
// Sets up the game as "position" asks: its FEN, then its moves up to the first that is not legal.
void SetPosition(const UcciCommand& command);
// Bans the moves of "banmoves" at the root of the next search.
void SetBannedMoves(const UcciCommand& command);

// The whole engine program: handshake, then commands until "quit" or the end of the input.
int RunEngine(int argc, char** argv);

}  // namespace orlo
