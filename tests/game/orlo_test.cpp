// Whole games against our own engine, through the real pipe library and the engine-reader thread.

#include "base/resourceids.h"
#include "base/utils.h"
#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/league.h"
#include "engines/leaguestatistics.h"
#include "gametestsupport.h"
#include "programprocesses.h"
#include "records/pgnfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

using gametest::WaitFor;

namespace {

int Square(const char* pszText) {
    return theUtils.IccsToSquare(std::string_view(pszText));
}

// Fast games: a tenth of a second a move, and a game ends after ten moves without a capture.
void UseQuickTimeControl(int nGameType) {
    TimeControlBlock& block = theSettings.timeControl[nGameType];
    block[TC_TIME_MODE] = 1;
    block[TC_MATCH_TIME_MODE] = 1;
    block[TC_GAME_MINUTES] = 0;
    block[TC_READ_SECONDS] = 0;
    theSettings.general.naturalLimit = 10;
}

// Whether a program started from the file is running.
bool IsProgramRunning(const QString& strProgram) {
    return !testsupport::ProgramProcesses(strProgram).empty();
}

}  // namespace

class OrloGameTest : public gametest::ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        if (!HasOrlo()) {
            GTEST_SKIP() << "the engine is not built";
        }
    }
};

TEST_F(OrloGameTest, TheUserPlaysEitherColourAgainstTheEngine) {
    for (const int nSide : {SIDE_RED, SIDE_BLACK}) {
        m_ui = gametest::RecordingUi();
        theSettings.humanSide[GAME_TYPE_SINGLE] = nSide;
        WriteEngineList({{"Orlo", ""}});
        ASSERT_TRUE(Start());
        EXPECT_EQ(theApp.m_pDefaultEngine->GetParam().m_strName, "Orlo 1.07");
        if (nSide == SIDE_BLACK) {
            // The engine opens the game.
            EXPECT_TRUE(m_ui.bRotated);
            ASSERT_TRUE(WaitForPlies(1));
            ASSERT_TRUE(theApp.OnUserMove(Square("h7"), Square("e7")));
        } else {
            ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
        }
        ASSERT_TRUE(WaitForPlies(nSide == SIDE_BLACK ? 3 : 2));
        EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
        EXPECT_EQ(g_position.GetSide(), nSide);
        EXPECT_EQ(theApp.GetGameRecord()->GetMoveCount(), g_position.GetMoveCount());
        Stop();
    }
}

// The list names the engine "Orlo"; the engine calls itself otherwise, and the first game calls it so
// everywhere.
TEST_F(OrloGameTest, TheFirstGameNamesTheEngineAsItNamesItselfEverywhere) {
    WriteEngineList({{"Orlo", ""}});
    ASSERT_TRUE(Start());
    const QString strName = QStringLiteral("Orlo 1.07");
    EXPECT_EQ(theApp.m_pAIPlayer->GetName(), strName);
    EXPECT_TRUE(theApp.GetGameRecord()->GetManualInfo().GetTitle().endsWith(" VS " + strName));
    EXPECT_EQ(theApp.m_pGame->GetPlayer(false)->GetName(), strName);
    ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
    ASSERT_TRUE(WaitForPlies(2));
    m_ui.strSaveName = m_data.path() + QStringLiteral("/first.pgn");
    theApp.OnFileSaveAs();
    CPgnFile saved;
    ASSERT_TRUE(saved.Load(m_ui.strSaveName));
    EXPECT_EQ(saved.GetManualData().GetManualInfo().GetText(INFO_BLACK), strName);
}

// An engine killed while it owes nothing is started again, with its handshake, when it is next asked,
// and the next game finds it ready. Killed while it thinks, it loses that game, once.
TEST_F(OrloGameTest, AKilledEngineIsStartedAgainOrLosesOnlyTheGameItOwedAMove) {
    for (const bool bThinking : {false, true}) {
        m_ui = gametest::RecordingUi();
        theSettings.other.autoNewgame = 1;
        theSettings.engine.usingOpenbook = 0;  // a book move would answer before the kill
        theSettings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP] = bThinking ? 60 : 1;
        WriteEngineList({{"Orlo", ""}});
        const QString strProgram = EngineFolder("Orlo") + QStringLiteral("/Orlo");
        ASSERT_TRUE(Start());
        if (bThinking) {
            ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
        }
        ASSERT_TRUE(testsupport::KillProgram(strProgram));
        ASSERT_TRUE(WaitFor([] { return !theApp.m_pDefaultEngine->IsOpen(); }, 5000)) << bThinking;
        if (bThinking) {
            ASSERT_TRUE(WaitForGameOver(5000));
            gametest::Pump(500);
            EXPECT_EQ(Reason(), REASON_ENGINE_FAILURE);
            EXPECT_EQ(Result(), RESULT_RED_WINS);
            EXPECT_EQ(m_ui.messages.size(), 1U);
            EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
            Stop();
            continue;
        }
        EXPECT_TRUE(m_ui.messages.empty());
        ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
        ASSERT_TRUE(WaitForPlies(2));
        EXPECT_TRUE(theApp.m_pDefaultEngine->IsInitialized());
        QElapsedTimer newGame;
        newGame.start();
        m_ui.answers.push_back(Answer::Yes);
        theApp.OnNewGame();
        RecordProperty("new_game_ms", static_cast<int>(newGame.elapsed()));
        EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
        EXPECT_TRUE(theApp.m_pDefaultEngine->IsInitialized());
        ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
        ASSERT_TRUE(WaitForPlies(2));
        Stop();
    }
    theSettings.other.autoNewgame = 0;
}

// The computer plays both sides and black thinks: red handed back to the user leaves black's search
// to be answered, in its own time or at once on Move Now.
TEST_F(OrloGameTest, HandingOneSideBackLeavesTheOtherSidesSearchToBeAnswered) {
    theSettings.engine.usingOpenbook = 0;  // book moves would answer before the switch
    for (const bool bMoveNow : {false, true}) {
        m_ui = gametest::RecordingUi();
        // A minute a move where only Move Now answers in time.
        theSettings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP] = bMoveNow ? 60 : 1;
        WriteEngineList({{"Orlo", ""}});
        ASSERT_TRUE(Start());
        theApp.OnComputerRed();
        if (bMoveNow) {
            theApp.OnMoveNow();
        }
        ASSERT_TRUE(WaitForPlies(1, 10000)) << bMoveNow;
        ASSERT_TRUE(theApp.m_pBlackEngine->IsThinking()) << bMoveNow;
        theApp.OnComputerRed();
        if (bMoveNow) {
            EXPECT_TRUE(theApp.IsCommandEnabled(ID_ENGINE_MOVE_NOW));
            theApp.OnMoveNow();
        }
        EXPECT_TRUE(WaitForPlies(2, 10000)) << bMoveNow;
        EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING) << bMoveNow;
        EXPECT_TRUE(theApp.CanHumanMove()) << bMoveNow;
        Stop();
    }
}

TEST_F(OrloGameTest, TheEnginePlaysItselfToTheEndOfTheGame) {
    UseQuickTimeControl(GAME_TYPE_SINGLE);
    WriteEngineList({{"Orlo", ""}});
    ASSERT_TRUE(Start());
    theApp.OnComputerRed();  // now the computer plays both sides
    EXPECT_FALSE(theApp.CanHumanMove());
    ASSERT_TRUE(WaitForGameOver(120000));
    EXPECT_NE(Result(), RESULT_UNKNOWN);
    EXPECT_GT(g_position.GetMoveCount(), 0);
    EXPECT_EQ(theApp.GetGameRecord()->GetMoveCount(), g_position.GetMoveCount());
    ASSERT_FALSE(m_ui.messages.empty());
    EXPECT_EQ(m_ui.messages.back().strCaption, theApp.LoadString(IDS_GAME_OVER));
    EXPECT_EQ(m_ui.messages.back().strText, theApp.GetCurrentGame()->GetGameResult().GetText());
}

TEST_F(OrloGameTest, PonderingNeverPlaysTheAnswerToAStoppedSearch) {
    theSettings.ponder = 1;
    WriteEngineList({{"Orlo", ""}});
    ASSERT_TRUE(Start());
    const char* const userMoves[][2] = {{"h2", "e2"}, {"b0", "c2"}, {"a0", "a1"}, {"i0", "i1"}};
    int nPlies = 0;
    for (const auto& move : userMoves) {
        if (!theApp.OnUserMove(Square(move[0]), Square(move[1]))) {
            break;  // the engine's reply made this move impossible; what has been played counts
        }
        nPlies = g_position.GetMoveCount() + 1;
        ASSERT_TRUE(WaitForPlies(nPlies)) << "the game ended for reason " << Reason();
        EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING) << "ply " << nPlies;
        ASSERT_TRUE(WaitFor([] { return theApp.m_pDefaultEngine->IsPondering(); }, 5000));
    }
    EXPECT_GE(nPlies, 4);
}

TEST_F(OrloGameTest, AnalysisMoveNowAndADrawOffer) {
    WriteEngineList({{"Orlo", ""}});
    theSettings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP] = 60;
    theSettings.engine.usingOpenbook = 0;  // a book move would answer at once
    ASSERT_TRUE(Start());

    // Analysis switched off answers with what the engine has found so far.
    theApp.OnAnalysisMode();
    EXPECT_EQ(theSettings.analysis, 1);
    ASSERT_TRUE(WaitFor([&] { return m_ui.nInfoLines > 0; }));  // the engine is at work
    theApp.OnAnalysisMode();
    ASSERT_TRUE(WaitFor([&] { return m_ui.HasMessage(QString::fromUtf8("截至当前时点引擎分析到的最佳着法为: ")); }));
    EXPECT_EQ(theSettings.analysis, 0);
    EXPECT_EQ(g_position.GetMoveCount(), 0);

    // A minute a move, but the user wants the move now.
    ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
    const int nInfoLines = m_ui.nInfoLines;
    ASSERT_TRUE(WaitFor([&] { return m_ui.nInfoLines > nInfoLines; }));
    EXPECT_TRUE(theApp.IsCommandEnabled(ID_ENGINE_MOVE_NOW));
    theApp.OnMoveNow();
    ASSERT_TRUE(WaitForPlies(2, 5000));

    // The engine sees no reason to agree to a draw at the start of the game.
    theSettings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP] = 1;
    theApp.OnDrawOffer();
    ASSERT_TRUE(WaitFor([&] { return !m_ui.bWaitingShown; }));
    EXPECT_TRUE(m_ui.HasMessage("The Engine ignored your draw request."));
    EXPECT_EQ(g_position.GetSide(), SIDE_RED);
    EXPECT_TRUE(theApp.OnUserMove(Square("b0"), Square("c2")));
}

TEST_F(OrloGameTest, ALeagueOfEachModeIsPlayedToItsStatistics) {
    UseQuickTimeControl(GAME_TYPE_LEAGUE);
    for (const int nMode : {LEAGUE_MODE_CHALLENGE, LEAGUE_MODE_LOOP}) {
        m_ui = gametest::RecordingUi();
        WriteEngineList({{"OrloA", "", true}, {"OrloB", "", true}});
        ASSERT_TRUE(Start());
        BeginLeague(nMode, 0);
        EXPECT_TRUE(theApp.GetGameTitle().startsWith("League Match 001(Total 002) ("));
        ASSERT_TRUE(WaitFor([&] { return m_ui.nLeagueResultShown > 0; }, 240000)) << nMode;
        CLeagueStatistics statistics;
        statistics.AddGames(theApp.m_pLeague);
        ASSERT_EQ(statistics.GetCount(), 2);
        EXPECT_EQ(statistics.GetTotal(0), 2);
        EXPECT_EQ(statistics.GetTotal(1), 2);
        EXPECT_EQ(statistics.GetScore(0) + statistics.GetScore(1), 4);
        // The default engine gets its handshake again for the next single game.
        m_ui.nNewGameType = GAME_TYPE_SINGLE;
        theApp.OnNewGame();
        EXPECT_TRUE(theApp.m_pDefaultEngine->IsInitialized());
        ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
        ASSERT_TRUE(WaitForPlies(2));
        Stop();
    }
}

TEST_F(OrloGameTest, ChangingTheDefaultEngineLeavesARunningLeagueItsPairing) {
    UseQuickTimeControl(GAME_TYPE_LEAGUE);
    WriteEngineList({{"OrloA", "", true}, {"OrloB", "", true}});
    ASSERT_TRUE(Start());
    BeginLeague(LEAGUE_MODE_LOOP, 0);
    ASSERT_TRUE(WaitForPlies(1));
    CEngine* pRed = theApp.m_pRedEngine;
    CEngine* pBlack = theApp.m_pBlackEngine;
    ASSERT_NE(pRed, pBlack);
    // What the engine management dialog's OK does, with the other engine as the default.
    theEngineManager.SetDefaultEngine(&theEngineManager.GetEngine(1)->GetParam());
    theApp.UpdateDefaultEngine();
    EXPECT_EQ(theApp.m_pRedEngine, pRed);
    EXPECT_EQ(theApp.m_pBlackEngine, pBlack);
    EXPECT_TRUE(pRed->IsOpen());
    const int nPlies = g_position.GetMoveCount() + 2;
    EXPECT_TRUE(WaitForPlies(nPlies)) << "the game ended for reason " << Reason();
    // The new default plays the next single game.
    m_ui.nNewGameType = GAME_TYPE_SINGLE;
    m_ui.answers.push_back(Answer::Yes);
    theApp.OnNewGame();
    EXPECT_EQ(theApp.m_pRedEngine, theEngineManager.GetEngine(1));
    EXPECT_EQ(theApp.m_pAIPlayer->GetEngine(), theEngineManager.GetEngine(1));
}

// The board shows the game's opening position, where red is to move, while the engine thinks on
// black's move: the new default engine is asked for black's move all the same, and the game goes on.
TEST_F(OrloGameTest, ANewDefaultEngineIsAskedForTheMoveOwedWhileTheBoardShowsAnEarlierPly) {
    UseQuickTimeControl(GAME_TYPE_SINGLE);
    WriteEngineList({{"OrloA", ""}, {"OrloB", ""}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
    // No event is handled before the change: the old default's answer cannot have come.
    theApp.OnFirstMove();
    ASSERT_EQ(g_position.GetSide(), SIDE_RED);
    theEngineManager.SetDefaultEngine(&theEngineManager.GetEngine(1)->GetParam());
    theApp.UpdateDefaultEngine();
    ASSERT_EQ(theApp.m_pBlackEngine, theEngineManager.GetEngine(1));
    EXPECT_TRUE(WaitForPlies(2)) << "the game ended for reason " << Reason();
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    EXPECT_EQ(g_position.GetSide(), SIDE_RED);
}

TEST_F(OrloGameTest, TakeBackBrowsingSavingOpeningAndResigningWithTheNextGameStarting) {
    theSettings.other.autoNewgame = 1;
    WriteEngineList({{"Orlo", ""}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(IsProgramRunning(EngineFolder("Orlo") + "/Orlo"));
    ASSERT_TRUE(theApp.OnUserMove(Square("h2"), Square("e2")));
    ASSERT_TRUE(WaitForPlies(2));
    ASSERT_TRUE(theApp.OnUserMove(Square("b0"), Square("c2")));
    ASSERT_TRUE(WaitForPlies(4));

    // Browsing leaves the game where it is.
    theApp.OnFirstMove();
    EXPECT_EQ(g_position.GetCurrentIndex(), -1);
    theApp.OnNextMove();
    EXPECT_EQ(g_position.GetCurrentIndex(), 0);
    theApp.OnLastMove();
    EXPECT_EQ(g_position.GetCurrentIndex(), 3);

    // The user's last move and the engine's answer are taken back; the user moves again.
    theApp.OnUndo();
    EXPECT_EQ(g_position.GetMoveCount(), 2);
    EXPECT_EQ(theApp.GetGameRecord()->GetMoveCount(), 2);
    ASSERT_TRUE(theApp.OnUserMove(Square("h0"), Square("g2")));
    ASSERT_TRUE(WaitForPlies(4));
    EXPECT_EQ(theApp.GetGameRecord()->GetMoveCount(), 4);

    // Saved, the game reads back with its moves.
    QTemporaryDir folder;
    m_ui.strSaveName = folder.path() + "/game.pgn";
    theApp.OnFileSave();
    CPgnFile saved;
    ASSERT_TRUE(saved.Load(m_ui.strSaveName));
    EXPECT_EQ(saved.GetManualData().GetMoveCount(), 4);

    // The user resigns; the next game follows with the colours swapped, the engine opening it.
    m_ui.answers = {Answer::Yes};
    theApp.OnResign();
    EXPECT_TRUE(m_ui.HasMessage("Are you sure to resign?"));
    EXPECT_EQ(m_ui.messages.back().strCaption, theApp.LoadString(IDS_GAME_OVER));
    EXPECT_EQ(theSettings.humanSide[GAME_TYPE_SINGLE], 1);
    EXPECT_TRUE(m_ui.bRotated);
    ASSERT_TRUE(WaitForPlies(1));
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    EXPECT_EQ(g_position.GetSide(), SIDE_BLACK);
    theSettings.other.autoNewgame = 0;

    // Opening the saved game adds a record of its own and sets the new game aside.
    const int nRecords = theManualList.GetCount();
    m_ui.strOpenName = m_ui.strSaveName;
    m_ui.answers = {Answer::Yes};
    theApp.OnOpenManual();
    ASSERT_EQ(theManualList.GetCount(), nRecords + 1);
    EXPECT_EQ(theManualList.GetLast()->GetMoveCount(), 4);
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);

    // No engine outlives the program.
    Stop();
    EXPECT_TRUE(WaitFor([&] { return !IsProgramRunning(EngineFolder("Orlo") + "/Orlo"); }, 5000));
}
