// The engine program as a caller sees it through its pipes: the handshake, the options, every form of
// "go", banned moves, pondering, stopping and quitting.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "orloprocess.h"

namespace orlo {
namespace {

using namespace std::chrono_literals;

constexpr const char* kMidgame = "2bakab1r/6r2/1cn4c1/p1p1p3p/9/2P3p2/PC2P1n1P/2N1B1NC1/R4R3/3AKAB2 w";
// Red, a rook short, never sees a score that would settle the deepening before depth 14.
constexpr const char* kBehind = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABN1 w";

bool IsMoveLine(const std::string& line) {
    return line.size() >= 13 && line.rfind("bestmove ", 0) == 0 && line[9] >= 'a' && line[9] <= 'i';
}

// A search cut short by the end of the input or by "quit" still gives its move, then says goodbye and ends.
void ExpectMoveThenBye(OrloProcess& engine) {
    auto lines = engine.WaitFor("bye");
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 2u);
    EXPECT_TRUE(IsMoveLine((*lines)[lines->size() - 2]));
    EXPECT_TRUE(engine.WaitEnded());
}

TEST(OrloProgram, HandshakeAnnouncesItselfAndItsOptions) {
    OrloProcess engine(false);
    engine.Send("UCCI");  // command words ignore case
    auto lines = engine.WaitFor("ucciok");
    ASSERT_TRUE(lines);
    const std::vector<std::string> expected = {"===================================",
                                               "Welcome to Chinese Chess Engine",
                                               "Enter UCCI command to go!",
                                               "===================================",
                                               "id name Orlo 1.07",
                                               "id copyright ",  // followed by the notice
                                               "id author Orlo",
                                               "id user Orlo Engine User",
                                               "option usemillisec type check default false",
                                               "option ponder type check default false",
                                               "option usebook type check default true",
                                               "option hashsize type spin min 16 max 1024 default 16",
                                               "ucciok"};
    constexpr size_t kCopyright = 5;
    ASSERT_EQ(lines->size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(i == kCopyright ? (*lines)[i].substr(0, expected[i].size()) : (*lines)[i], expected[i]);
    }
    EXPECT_GT((*lines)[kCopyright].size(), expected[kCopyright].size());

    EXPECT_TRUE(engine.Sync().empty());
    engine.Send("IsReadyNow");  // a longer word still starts with the command
    EXPECT_EQ(engine.NextLine(), "readyok");
    engine.Send("stop");
    EXPECT_EQ(engine.NextLine(), "nobestmove");
    engine.Send("quit");
    EXPECT_EQ(engine.NextLine(), "bye");
    EXPECT_TRUE(engine.WaitEnded());
}

TEST(OrloProgram, LeavesSilentlyWithoutTheGreeting) {
    OrloProcess engine(false);
    engine.Send("uci");
    auto lines = engine.WaitFor("never");
    EXPECT_FALSE(lines);
    EXPECT_TRUE(engine.WaitEnded());
}

TEST(OrloProgram, EndsAtTheEndOfItsInputAfterFinishingItsLines) {
    // The lines still waiting are handled first; a search that only a caller could stop is ended by
    // the caller's going, as by "quit".
    const std::string behind = std::string("position fen ") + kBehind;
    const std::vector<std::vector<std::string>> cases = {
        {"setoption batch on", "position startpos", "go depth 5"},
        {behind, "go infinite"},
        {behind, "go ponder time 100000"},
    };
    for (const auto& commands : cases) {
        SCOPED_TRACE(commands.back());
        OrloProcess engine;
        engine.Send("setoption usebook false");
        for (const std::string& command : commands) {
            engine.Send(command);
        }
        engine.CloseInput();  // all that a caller that goes away does
        ExpectMoveThenBye(engine);
    }
}

TEST(OrloProgram, AcceptsEveryOptionWithoutReply) {
    OrloProcess engine;
    const std::vector<std::string> options = {
        "setoption batch off",
        "setoption debug off",
        "setoption ponder true",
        "setoption usebook 0",
        "setoption useegtb false",
        "setoption usemillisec true",
        "setoption bookfiles a.bin",
        "setoption egtbpaths /nowhere",
        "setoption hashsize 17",
        "setoption hashsize 0",
        "setoption threads 64",
        "setoption drawmoves 150",
        "setoption repetition asianrule",
        "setoption pruning large",
        "setoption knowledge medium",
        "setoption selectivity small",
        "setoption style risky",
        "setoption newgame",
        "setoption nosuchoption 3",
        "SETOPTION HASHSIZE 64",
    };
    for (const std::string& option : options) {
        engine.Send(option);
        EXPECT_TRUE(engine.Sync().empty()) << option;
    }
    // After all of them the engine still searches.
    engine.Send("position startpos moves h2e2 h9g7");
    EXPECT_TRUE(IsMoveLine(LastLine(engine.Go("go depth 4"))));
}

TEST(OrloProgram, EchoesInputLinesInDebugMode) {
    OrloProcess engine;
    engine.Send("setoption debug on");
    engine.Send("position startpos");
    auto lines = engine.Sync();
    EXPECT_EQ(lines, (std::vector<std::string>{"info idleline [position startpos]", "info idleline [isready]"}));
    engine.Send("setoption usebook false");
    engine.Send("go depth 30");
    engine.Send("stop");
    auto search = engine.WaitFor("bestmove");
    ASSERT_TRUE(search);
    EXPECT_TRUE(FindLine(*search, "info busyline [stop]"));
}

struct GoCase {
    const char* name;
    std::vector<std::string> setup;
    const char* go;
    bool bMove;  // a best move is expected, else "nobestmove"
};

TEST(OrloProgram, AnswersEveryFormOfGoWithOneFinalLine) {
    const std::vector<GoCase> cases = {
        {"fixed depth", {}, "go depth 5", true},
        {"node limit", {}, "go nodes 20000", true},
        {"time in seconds, moves to go", {}, "go time 1 movestogo 20", true},
        {"time in milliseconds", {"setoption usemillisec true"}, "go time 300 movestogo 0", true},
        {"both clocks and an increment", {"setoption usemillisec true"}, "go wtime 2000 btime 100 increment 10", true},
        {"red's clock alone", {"setoption usemillisec true"}, "go wtime 300", true},
        {"draw offer", {"setoption usemillisec true"}, "go draw time 200", true},
        {"no known limit", {"setoption usemillisec true"}, "go nodes 5000 depth 3", true},
    };
    for (const GoCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrloProcess engine;
        engine.Send("setoption usebook false");
        for (const std::string& line : c.setup) {
            engine.Send(line);
        }
        engine.Send(std::string("position fen ") + kMidgame);
        auto lines = engine.Go(c.go);
        EXPECT_EQ(IsMoveLine(LastLine(lines)), c.bMove) << LastLine(lines);
        EXPECT_TRUE(engine.Sync().empty()) << "one answer only";
    }
}

TEST(OrloProgram, StopsSoonAfterItsNodeLimit) {
    // The limit is looked at every 4096 nodes of the main search, so a search overshoots it by a
    // few thousand nodes and their quiescence, never by a whole iteration.
    constexpr long kLimit = 100000;
    OrloProcess engine;
    engine.Send("setoption usebook false");
    engine.Send(std::string("position fen ") + kMidgame);
    auto lines = engine.Go("go nodes " + std::to_string(kLimit));
    ASSERT_TRUE(IsMoveLine(LastLine(lines)));
    auto last = std::find_if(lines.rbegin(), lines.rend(),
                             [](const std::string& line) { return line.rfind("info time ", 0) == 0; });
    ASSERT_NE(last, lines.rend());
    const std::string& counts = *last;
    const long nodes = std::stol(counts.substr(counts.find(" nodes ") + 7));
    EXPECT_GT(nodes, kLimit);
    EXPECT_LT(nodes, kLimit + kLimit / 2);
}

TEST(OrloProgram, DepthZeroGivesTheStaticScoreAndNoMove) {
    OrloProcess engine;
    engine.Send("setoption usebook false");
    engine.Send("position startpos");
    auto lines = engine.Go("go depth 0");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("info depth 0 score ", 0), 0u);
    EXPECT_EQ(lines[1], "nobestmove");

    engine.Send("go");  // the bare word, without its blank, is no command
    EXPECT_TRUE(engine.Sync().empty());
}

TEST(OrloProgram, StopsAnEndlessSearchWithTheBestMoveSoFar) {
    OrloProcess engine;
    engine.Send("setoption usebook false");
    engine.Send(std::string("position fen ") + kMidgame);
    engine.Send("go infinite");
    ASSERT_TRUE(engine.WaitFor("info depth 6"));
    engine.Send("isready");
    engine.Send("stop");
    auto lines = engine.WaitFor("bestmove");
    ASSERT_TRUE(lines);
    EXPECT_TRUE(FindLine(*lines, "readyok")) << "a running search answers isready";
    EXPECT_TRUE(IsMoveLine(lines->back()));
    EXPECT_EQ(lines->back().find(" draw"), std::string::npos) << "a stopped search offers no draw";
}

TEST(OrloProgram, PondersUntilThePonderHitAndThenKeepsTime) {
    OrloProcess engine;
    engine.Send("setoption usebook false");
    engine.Send("setoption usemillisec true");
    engine.Send(std::string("position fen ") + kMidgame);
    engine.Send("go ponder time 100");
    // Pondering, the time limits do not end the search: it is still running after its time.
    auto early = engine.WaitFor("bestmove", 400ms);
    EXPECT_FALSE(early) << "a pondering search ended by itself";
    engine.Send("ponderhit");
    auto lines = engine.WaitFor("bestmove");
    ASSERT_TRUE(lines);
    EXPECT_TRUE(IsMoveLine(lines->back()));

    engine.Send("go ponder time 100000");
    ASSERT_TRUE(engine.WaitFor("info"));
    engine.Send("ponderhit draw");
    engine.Send("stop");
    ASSERT_TRUE(engine.WaitFor("bestmove"));
}

bool IsAnswer(const std::string& line) {
    return line.rfind("bestmove", 0) == 0 || line == "nobestmove";
}

struct HeldCase {
    const char* name;
    std::vector<std::string> setup;
    const char* go;
    std::vector<std::string> ends;  // the words that end the search, the answer due after the last
};

TEST(OrloProgram, AnswersOnceAndOnlyWhenTheCallerEndsTheSearch) {
    // Each of these searches is over after a few nodes, before the engine first looks at its input:
    // one that answered by itself would answer before the "isready" sent right after its "go".
    const std::string singleReply = "position fen 3k5/9/9/9/9/9/9/9/9/3R1K3 b";
    const std::string nothingToWin = "position fen 2bak4/4a4/4b4/9/9/9/9/4B4/4A4/3AKB3 w";
    const std::vector<HeldCase> cases = {
        {"a mate found under go infinite", {"position checkmatepos"}, "go infinite", {"stop"}},
        {"a book move under go infinite", {"setoption usebook true", "position startpos"}, "go infinite", {"stop"}},
        {"a single reply while pondering, stopped", {singleReply}, "go ponder time 100000", {"stop"}},
        {"a single reply while pondering, then played", {singleReply}, "go ponder time 100000", {"ponderhit"}},
        {"no move by the rules, while pondering", {nothingToWin}, "go ponder depth 5", {"ponderhit draw"}},
        {"pondering without a limit stays endless after the ponderhit",
         {"position checkmatepos"},
         "go ponder",
         {"ponderhit", "stop"}},
        {"in batch mode nothing is read, so nothing waits",
         {"setoption batch on", "position checkmatepos"},
         "go infinite",
         {}},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.name);
        OrloProcess engine;
        engine.Send("setoption usebook false");
        for (const std::string& line : c.setup) {
            engine.Send(line);
        }
        engine.Send(c.go);
        for (const std::string& word : c.ends) {
            const std::vector<std::string> meanwhile = engine.Sync();
            EXPECT_TRUE(std::none_of(meanwhile.begin(), meanwhile.end(), IsAnswer)) << "answered before " << word;
            engine.Send(word);
        }
        std::optional<std::string> line = engine.NextLine();
        while (line && !IsAnswer(*line)) {
            line = engine.NextLine();
        }
        ASSERT_TRUE(line) << "no answer";
        EXPECT_TRUE(engine.Sync().empty()) << "one answer only";
    }
}

TEST(OrloProgram, APonderHitAfterTheTimeIsSpentEndsTheSearchAtOnce) {
    // Pondering, the clock runs but does not end the search. A "ponderhit" after the time is spent
    // ends it at the next look at the clock, before the engine reads another line: the "isready" sent
    // with it is answered after the move. Red, a rook short, deepens on and on, so that nothing else
    // ends the search meanwhile.
    const struct {
        const char* name;
        const char* go;
        long spentMs;          // the engine's own time past which the time is spent
        bool bIterationEnded;  // the proper time counts as spent only once an iteration ends past it
    } cases[] = {
        // A proper time of a twentieth of 1 s, and twice that at most for an iteration; the maximum is
        // ten proper times.
        {"the proper time", "go ponder time 1000 increment 0", 100, true},
        // An increment of 100 s sets the proper time far off; the maximum is half of the clock.
        {"the maximum time", "go ponder time 200 increment 100000", 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OrloProcess engine;
        engine.Send("setoption usebook false");
        engine.Send("setoption usemillisec true");
        engine.Send(std::string("position fen ") + kBehind);
        engine.Send(c.go);
        bool bSpent = false;
        for (std::optional<std::string> line = engine.NextLine(); line; line = engine.NextLine()) {
            if (line->rfind("info time ", 0) == 0 && std::stol(line->substr(10)) > c.spentMs) {
                bSpent = true;
            }
            const bool bIterationStarts =
                line->rfind("info depth ", 0) == 0 && line->find(" score ") == std::string::npos;
            if (bSpent && (!c.bIterationEnded || bIterationStarts)) {
                break;
            }
            ASSERT_FALSE(IsAnswer(*line)) << "a pondering search ended by itself";
        }
        ASSERT_TRUE(bSpent);
        engine.Send("ponderhit");
        engine.Send("isready");
        auto lines = engine.WaitFor("readyok");
        ASSERT_TRUE(lines);
        EXPECT_TRUE(std::any_of(lines->begin(), lines->end(), IsAnswer)) << "the search went on after the ponderhit";
    }
}

TEST(OrloProgram, QuitDuringASearchAnswersAndSaysBye) {
    OrloProcess engine;
    engine.Send("setoption usebook false");
    engine.Send(std::string("position fen ") + kMidgame);
    engine.Send("go infinite");
    ASSERT_TRUE(engine.WaitFor("info"));
    engine.Send("quit");
    ExpectMoveThenBye(engine);
}

TEST(OrloProgram, BatchModeReadsNothingWhileSearching) {
    OrloProcess engine;
    engine.Send("setoption usebook false");
    engine.Send("setoption batch on");
    engine.Send("position startpos");
    engine.Send("go depth 6");
    engine.Send("stop");  // waits until the search is over, and then finds no search to stop
    auto lines = engine.WaitFor("nobestmove");
    ASSERT_TRUE(lines);
    auto best = FindLine(*lines, "bestmove");
    ASSERT_TRUE(best);
    EXPECT_TRUE(FindLine(*lines, "info depth 6")) << "the search ran to its depth";
}

TEST(OrloProgram, NeverPlaysABannedMove) {
    OrloProcess engine;
    engine.Send("setoption usebook false");
    // Red's only sensible move takes the rook; once it is banned, another move must come.
    engine.Send("position fen 4k4/9/9/9/9/9/9/9/4r4/R3K4 w");
    std::string first = LastLine(engine.Go("go depth 4"));
    ASSERT_TRUE(IsMoveLine(first));
    const std::string move = first.substr(9, 4);
    engine.Send("banmoves " + move);
    std::string second = LastLine(engine.Go("go depth 4"));
    ASSERT_TRUE(IsMoveLine(second));
    EXPECT_NE(second.substr(9, 4), move);

    // With every legal move banned, nothing is left to play.
    engine.Send("position fen 3k5/9/9/9/9/9/P8/9/9/4K4 w");
    engine.Send("banmoves e0f0 e0e1 a3a4");
    EXPECT_EQ(LastLine(engine.Go("go depth 3")), "nobestmove");
    // A new position lifts the ban.
    engine.Send("position fen 3k5/9/9/9/9/9/P8/9/9/4K4 w");
    EXPECT_TRUE(IsMoveLine(LastLine(engine.Go("go depth 3"))));
}

TEST(OrloProgram, PlaysTheListedMovesOfAPosition) {
    OrloProcess engine;
    engine.Send("setoption usebook false");
    // Two moves played: red is to move again (a red move starts on ranks 0 to 4 here).
    engine.Send("position startpos moves h2e2 h9g7");
    std::string reply = LastLine(engine.Go("go depth 2"));
    ASSERT_TRUE(IsMoveLine(reply));
    EXPECT_LE(reply[10], '4') << reply;
    // An illegal move ends the replay; the move before it stays played, so black is to move.
    engine.Send("position startpos moves h2e2 a0a5 h9g7");
    reply = LastLine(engine.Go("go depth 2"));
    ASSERT_TRUE(IsMoveLine(reply));
    EXPECT_GE(reply[10], '5') << reply;
}

}  // namespace
}  // namespace orlo
