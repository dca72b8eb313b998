// What the parser of idle command lines reads a line as: each option with its value, each form of
// "go" with its limits, and the position and banned-move lists.
#include <gtest/gtest.h>

#include <string>

#include "engine/timecontrol.h"
#include "engine/ucci.h"

namespace orlo {
namespace {

struct OptionCase {
    const char* line;
    int option;
    int value;
};

TEST(UcciParser, ReadsEachOptionAndClampsItsValue) {
    const OptionCase cases[] = {
        {"setoption batch on", kOptionBatch, 1},
        {"setoption debug TRUE", kOptionDebug, 1},
        {"setoption ponder yes", kOptionPonder, 0},
        {"setoption usebook 0", kOptionUseBook, 1},
        {"setoption usebook off", kOptionUseBook, 0},
        {"setoption useegtb false", kOptionUseEgtb, 0},
        {"setoption usemillisec true", kOptionUseMillisec, 1},
        {"setoption bookfiles a.bin", kOptionBookFiles, 0},
        {"setoption hashsize 17", kOptionHashSize, 17},
        {"setoption hashsize 2000", kOptionHashSize, 1024},
        {"setoption hashsize -5", kOptionHashSize, 0},
        {"setoption hashsize many", kOptionHashSize, 0},
        {"setoption threads 64", kOptionThreads, 32},
        {"setoption drawmoves 50", kOptionDrawMoves, 100},
        {"setoption drawmoves 150", kOptionDrawMoves, 150},
        {"setoption drawmoves 300", kOptionDrawMoves, 200},
        {"setoption repetition checkban", kOptionRepetition, 1},
        {"setoption repetition chineserule", kOptionRepetition, 3},
        {"setoption pruning small", kOptionPruning, 1},
        {"setoption pruning large", kOptionPruning, 3},
        {"setoption knowledge none", kOptionKnowledge, 0},
        {"setoption selectivity large", kOptionSelectivity, 3},
        {"setoption selectivity huge", kOptionSelectivity, 0},
        {"setoption style risky", kOptionStyle, 2},
        {"setoption style wild", kOptionStyle, 1},
        {"setoption newgame", kOptionNewGame, 0},
        {"setoption colour red", kOptionUnknown, 0},
    };
    for (const OptionCase& c : cases) {
        std::string line = c.line;
        UcciCommand command{};
        EXPECT_EQ(ParseIdleLine(line.data(), command), kCommandSetOption) << c.line;
        EXPECT_EQ(command.option, c.option) << c.line;
        EXPECT_EQ(command.value, c.value) << c.line;
    }
}

struct GoCase {
    const char* line;
    bool bPonder;
    bool bDraw;
    int mode;
    std::int64_t limit;
    std::int64_t blackTime;
    std::int64_t movesOrIncrement;
};

TEST(UcciParser, ReadsEveryFormOfGo) {
    const GoCase cases[] = {
        {"go depth 40", false, false, kGoDepth, 32, 0, 0},
        {"go depth -1", false, false, kGoDepth, 0, 0, 0},
        {"go nodes 2000000000", false, false, kGoNodes, 1000000000, 0, 0},
        {"go infinite", false, false, kGoDepth, 32, 0, 0},
        {"go time 5", false, false, kGoMovesToGo, 5, 5, 1},
        {"go time 5 movestogo 0", false, false, kGoMovesToGo, 5, 5, 1},
        {"go time 5 movestogo 200000", false, false, kGoMovesToGo, 5, 5, 100000},
        {"go time 200000000 movestogo 3", false, false, kGoMovesToGo, 100000000, 100000000, 3},
        {"go wtime 9 btime 7 increment 700000", false, false, kGoIncrement, 9, 7, 600000},
        {"go wtime 9", false, false, kGoMovesToGo, 9, 9, 1},
        {"go ponder draw time 3", true, true, kGoMovesToGo, 3, 3, 1},
        // The two words come in this order only: a ponder after the draw is no limit, so the search is endless.
        {"go draw ponder time 3", false, true, kGoDepth, 32, 0, 0},
    };
    for (const GoCase& c : cases) {
        std::string line = c.line;
        UcciCommand command{};
        ASSERT_EQ(ParseIdleLine(line.data(), command), kCommandGo) << c.line;
        EXPECT_EQ(command.bPonder, c.bPonder) << c.line;
        EXPECT_EQ(command.bDraw, c.bDraw) << c.line;
        EXPECT_EQ(command.goMode, c.mode) << c.line;
        EXPECT_EQ(command.limit, c.limit) << c.line;
        EXPECT_EQ(command.blackTime, c.blackTime) << c.line;
        EXPECT_EQ(command.movesOrIncrement, c.movesOrIncrement) << c.line;
    }
}

TEST(UcciParser, ReadsPositionsMoveListsAndTheOtherCommands) {
    struct Case {
        const char* line;
        const char* fen;  // nullptr: not a position
        int kind;
        int moveCount;
    };
    const Case cases[] = {
        {"position startpos moves h2e2 h9g7", "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1",
         kCommandPosition, 2},
        {"position fen 4k4/9/9/9/9/9/9/9/9/4K4 w moves a0a1", "4k4/9/9/9/9/9/9/9/9/4K4 w", kCommandPosition, 1},
        {"position endgamepos", "4k4/4a4/4P4/9/9/9/9/4B4/9/4K4 w - - 0 1", kCommandPosition, 0},
        {"position sideways", nullptr, kCommandNone, 0},
        {"banmoves h2e2 b2e2", nullptr, kCommandBanMoves, 2},
        {"banmoves ", nullptr, kCommandBanMoves, 0},
        {"ISREADY", nullptr, kCommandIsReady, 0},
        {"stopnow", nullptr, kCommandStop, 0},
        {"quit", nullptr, kCommandQuit, 0},
        {"go", nullptr, kCommandNone, 0},
        {"gone", nullptr, kCommandNone, 0},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        UcciCommand command{};
        EXPECT_EQ(ParseIdleLine(line.data(), command), c.kind) << c.line;
        if (c.fen) {
            EXPECT_STREQ(command.szFen, c.fen) << c.line;
        }
        if (c.kind == kCommandPosition || c.kind == kCommandBanMoves) {
            EXPECT_EQ(command.moveCount, c.moveCount) << c.line;
        }
    }
    std::string line = "position startpos moves h2e2 h9g7";
    UcciCommand command{};
    ParseIdleLine(line.data(), command);
    EXPECT_EQ(ListedMove(command, 1), MoveFromText("h9g7")) << "the last move needs no blank after it";
}

}  // namespace
}  // namespace orlo
