#include "base/resourceids.h"
#include "base/utils.h"
#include "engines/engine.h"
#include "engines/league.h"
#include "engines/leaguestatistics.h"
#include "gametestsupport.h"
#include "records/pgnfile.h"

#include <QFileInfo>
#include <QRegularExpression>

using gametest::EngineEntry;
using gametest::Pump;
using gametest::WaitFor;

namespace {

int Square(const char* pszText) {
    return theUtils.IccsToSquare(std::string_view(pszText));
}

bool UserMove(const char* pszMove) {
    return theApp.OnUserMove(Square(pszMove), Square(pszMove + 2));
}

bool PlyIs(int nPly, const char* pszMove) {
    const CMoveRecord* pMove = g_position.GetMoveAt(nPly);
    return pMove != nullptr && pMove->from == Square(pszMove) && pMove->to == Square(pszMove + 2);
}

// The info line of another engine's search, from which depth 7, score 200 and the line are shown.
const QByteArray kForeignInfo =
    "info=info depth 7 seldepth 9 multipv 1 score cp 200 upperbound nodes 4500 nps 281250 tbhits 0 time 16 pv h9g7 "
    "b0c2\n";

}  // namespace

class GameTest : public gametest::ProgramFixture {};

TEST_F(GameTest, StartsWithItsEngineAndLeavesNoEngineRunning) {
    WriteEngineList({{"alpha", "banner=1\noptions=1\n"}});
    ASSERT_TRUE(Start());
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_NONE);
    EXPECT_EQ(theApp.m_pRedEngine, theApp.m_pBlackEngine);
    EXPECT_EQ(theApp.m_pDefaultEngine->GetParam().m_strName, "Scripted");
    EXPECT_TRUE(theApp.m_pDefaultEngine->IsInitialized());
    ASSERT_NE(theApp.GetGameRecord(), nullptr);
    EXPECT_TRUE(IsEngineRunning("alpha"));
    // The user plays red: nobody asks the engine for a move.
    ASSERT_TRUE(EngineCaughtUp(theApp.m_pDefaultEngine));
    EXPECT_FALSE(Received("alpha").join('\n').contains("go"));

    Stop();
    EXPECT_TRUE(WaitFor([&] { return !IsEngineRunning("alpha"); }, 5000));
    EXPECT_TRUE(QFileInfo::exists(m_data.path() + "/Moravel/settings.xml"));
    // The engine list keeps what the engine said of itself.
    QFile engines(m_data.path() + "/Moravel/engines.xml");
    ASSERT_TRUE(engines.open(QIODevice::ReadOnly));
    EXPECT_TRUE(engines.readAll().contains("<name>Scripted</name>"));
}

TEST_F(GameTest, AHandEditedEngineListSurvivesAStartAndAQuitWhole) {
    // The program of an indented entry, and an entry whose program is on a disk not mounted today.
    WriteEngineList({{"alpha", "banner=1\noptions=1\n"}});
    const QString strAbsent = m_engines.path() + "/unmounted/beta";
    const QString strList = m_data.path() + "/Moravel/engines.xml";
    QFile list(strList);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write(
        "<engines>\n    <default> 0 </default>\n    <engine>\n        <name>Beta</name>\n"
        "        <author>B</author>\n        <protocal>Ucci</protocal>\n        <version>2</version>\n"
        "        <path>" +
        strAbsent.toUtf8() +
        "</path>\n        <inmatch>yes</inmatch>\n        <copyright>c</copyright>\n"
        "        <avatarType>0</avatarType>\n        <avatarId>406</avatarId>\n        <avatar></avatar>\n"
        "    </engine>\n    <engine>\n        <name>\n            alpha\n        </name>\n"
        "        <author> T </author>\n        <protocal> Ucci </protocal>\n        <version> 1 </version>\n"
        "        <path>\n            " +
        (EngineFolder("alpha") + "/alpha").toUtf8() +
        "\n        </path>\n        <inmatch> yes </inmatch>\n        <copyright>c</copyright>\n"
        "        <avatarType>0</avatarType>\n        <avatarId>406</avatarId>\n        <avatar/>\n"
        "    </engine>\n</engines>\n");
    list.close();

    ASSERT_TRUE(Start());
    EXPECT_TRUE(theApp.m_pDefaultEngine->GetParam().m_bInMatch);
    Stop();

    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray saved = list.readAll();
    EXPECT_EQ(saved.count("<engine>"), 2);
    EXPECT_TRUE(saved.contains("<path>" + strAbsent.toUtf8() + "</path>"));
    EXPECT_TRUE(saved.contains("<path>" + (EngineFolder("alpha") + "/alpha").toUtf8() + "</path>"));
}

TEST_F(GameTest, WithoutAnEngineTheProgramDoesNotStartAndKeepsItsFiles) {
    ASSERT_FALSE(Start());
    EXPECT_TRUE(m_ui.HasMessage("No Engines Found, GUI will exit"));
    theApp.ExitInstance();
    EXPECT_FALSE(QFileInfo::exists(m_data.path() + "/Moravel/settings.xml"));
}

TEST_F(GameTest, TheEngineAnswersTheUsersMoveAndAMoveCanBeTakenBack) {
    WriteEngineList({{"alpha", "moves=h9g7,b9c7\n" + kForeignInfo}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    EXPECT_TRUE(PlyIs(1, "h9g7"));
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    EXPECT_TRUE(Received("alpha").contains("go time 1000"));
    // The move's row has what the search said on its lines.
    EXPECT_EQ(m_ui.lastMoveSearch.m_strDepth, "7");
    EXPECT_EQ(m_ui.lastMoveSearch.m_strScore, "200");
    EXPECT_EQ(m_ui.lastMoveSearch.m_strTime, "16");
    EXPECT_EQ(m_ui.lastMoveSearch.m_strPV, "h9g7 b0c2");
    EXPECT_EQ(m_ui.lastInfo.m_strKind, QString::fromUtf8("前台"));
    ASSERT_EQ(theApp.GetGameRecord()->GetMoveCount(), 2);
    EXPECT_EQ(theApp.GetGameRecord()->GetMoveEntry(1).texts[MANUAL_TEXT_SCORE], "200");

    theApp.OnUndo();
    EXPECT_EQ(g_position.GetMoveCount(), 0);
    EXPECT_EQ(theApp.GetGameRecord()->GetMoveCount(), 0);
    EXPECT_EQ(m_ui.nRemovedPlies, 2);
    theApp.OnUndo();  // nothing left to take back
    EXPECT_EQ(m_ui.nRemovedPlies, 2);

    // The engine answers the move played after the take-back, with its next move.
    ASSERT_TRUE(UserMove("b2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    EXPECT_TRUE(PlyIs(1, "b9c7"));
}

TEST_F(GameTest, WhatAStoppedSearchStillReportsIsNotShownWithTheNextMove) {
    theSettings.humanSide[GAME_TYPE_SINGLE] = 1;  // the engine opens the game
    WriteEngineList({{"alpha",
                      "moves=h2e2,h0g2\ninfo=info depth 7 score 200 time 16 pv h2e2\ninfo_once=1\n"
                      "think_ms=60000\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor([&] { return Received("alpha").contains("go time 1000"); }));
    theApp.OnComputerRed();  // the user takes red over: the search is stopped and its answer is stale
    theApp.OnComputerRed();  // and hands it back before that answer has come: a new search
    theApp.OnMoveNow();
    ASSERT_TRUE(WaitForPlies(1));
    EXPECT_TRUE(PlyIs(0, "h0g2"));
    EXPECT_TRUE(m_ui.lastMoveSearch.m_strScore.isEmpty());
    EXPECT_TRUE(theApp.GetGameRecord()->GetMoveEntry(0).texts[MANUAL_TEXT_SCORE].isEmpty());
}

TEST_F(GameTest, NavigationShowsEarlierPositionsAndTheNextAnswerGoesAtTheEnd) {
    WriteEngineList({{"alpha", "moves=h9g7,b9c7\nthink_ms=300\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    ASSERT_TRUE(UserMove("b0c2"));
    theApp.OnFirstMove();  // while the engine thinks
    EXPECT_EQ(g_position.GetCurrentIndex(), -1);
    EXPECT_EQ(g_position.PieceAt(Square("h2")), RED_CANNON);
    EXPECT_FALSE(theApp.IsCommandEnabled(ID_MOVE_PREV));
    EXPECT_TRUE(theApp.IsCommandEnabled(ID_MOVE_NEXT));
    theApp.OnNextMove();
    EXPECT_EQ(g_position.GetCurrentIndex(), 0);
    ASSERT_TRUE(WaitForPlies(4));
    EXPECT_TRUE(PlyIs(3, "b9c7"));
    EXPECT_TRUE(g_position.IsAtLastMove());
    EXPECT_FALSE(theApp.IsCommandEnabled(ID_MOVE_NEXT));
    EXPECT_FALSE(theApp.IsCommandEnabled(ID_MOVE_LAST));
}

TEST_F(GameTest, TheAnswerOfAStoppedPonderSearchIsNeverPlayed) {
    // The stopped search answers with a move that would be illegal for black: played, it would end
    // the game. The engine also says "readyok" first, as some do.
    WriteEngineList({{"alpha", "moves=h9g7,a0a1,b9c7\nponder=b0c2\nreadyok=1\n"}});
    theSettings.ponder = 1;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    ASSERT_TRUE(WaitFor([&] { return Received("alpha").contains("go ponder"); }));
    EXPECT_TRUE(Received("alpha").join('\n').contains(" moves b0c2"));
    ASSERT_TRUE(UserMove("h0g2"));
    ASSERT_TRUE(WaitForPlies(4)) << Received("alpha").join(" | ").toStdString() << Reason();
    EXPECT_TRUE(PlyIs(3, "b9c7"));
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    const QStringList received = Received("alpha");
    EXPECT_LT(received.lastIndexOf("stop"), received.lastIndexOf("go time 1000"));
}

TEST_F(GameTest, EveryAnswerIsTakenForItsOwnSearchWhateverTheEnginesManners) {
    // Engines that say "readyok" before a stopped search's answer, that write in capitals, that
    // answer a stop late: each plays its moves, pondering or not, and then has none, which ends the
    // game as a move owed and not given does.
    const struct {
        const char* pszManners;
        bool bPonder;
        int nMoves;  // the engine's moves before it has none
    } kCases[] = {
        {"readyok=1\n", true, 1},        {"readyok=1\n", true, 2},
        {"capitals=1\n", false, 2},      {"capitals=1\nreadyok=1\n", true, 2},
        {"stop_late_ms=300\n", true, 2},
    };
    const char* const kUserMoves[] = {"h2e2", "b0c2", "h0g2"};
    const char* const kEngineMoves[] = {"h9g7", "b9c7"};
    for (const auto& test : kCases) {
        m_ui = gametest::RecordingUi();
        theSettings.ponder = test.bPonder ? 1 : 0;
        // A ponder search answers when it is stopped, with a move that would be illegal if played.
        QByteArray moves = "moves=";
        for (int i = 0; i < test.nMoves; ++i) {
            moves.append(kEngineMoves[i]).append(',');
            if (test.bPonder) {
                moves.append(kEngineMoves[i]).append(',');
            }
        }
        moves.append("-\nponder=b0c2\n");
        WriteEngineList({{"alpha", moves + test.pszManners}});
        ASSERT_TRUE(Start());
        const std::string strCase =
            QByteArray(test.pszManners).replace('\n', ' ').toStdString() + "moves " + std::to_string(test.nMoves);
        bool bPlayed = true;
        for (int i = 0; i < test.nMoves && bPlayed; ++i) {
            ASSERT_TRUE(UserMove(kUserMoves[i])) << strCase;
            bPlayed = WaitForPlies(2 * (i + 1)) && PlyIs(2 * i + 1, kEngineMoves[i]);
            EXPECT_TRUE(bPlayed) << strCase << ": ply " << 2 * i + 1 << ", reason " << Reason();
        }
        if (bPlayed) {
            ASSERT_TRUE(UserMove(kUserMoves[test.nMoves]));
            EXPECT_TRUE(WaitForGameOver()) << strCase;
            EXPECT_EQ(Reason(), REASON_ENGINE_FAILURE) << strCase;
            EXPECT_EQ(Result(), RESULT_RED_WINS) << strCase;
        }
        Stop();
    }
    theSettings.ponder = 0;
}

TEST_F(GameTest, MoveNowEndsTheGameOfAnEngineThatNeverAnswers) {
    WriteEngineList({{"alpha", "silent_after_go=1\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitFor([&] { return Received("alpha").contains("go time 1000"); }));
    theApp.OnMoveNow();
    EXPECT_TRUE(WaitForGameOver(CEngine::STOP_LIMIT_MS + 10000));
    EXPECT_EQ(Reason(), REASON_ENGINE_FAILURE);
    EXPECT_EQ(Result(), RESULT_RED_WINS);
    EXPECT_TRUE(WaitFor([&] { return !IsEngineRunning("alpha"); }));
}

TEST_F(GameTest, ALeagueStopsASearchThatOutrunsItsTimeAndGoesOn) {
    // The silent engine takes each "go" and never answers: in a league nobody presses Move Now.
    theSettings.timeControl[GAME_TYPE_LEAGUE][TC_TIME_MODE] = 0;
    theSettings.timeControl[GAME_TYPE_LEAGUE][TC_SECONDS_PER_STEP] = 1;
    WriteEngineList({{"silent", "silent_after_go=1\n", true}, {"player", "moves=h2e2\n", true}});
    ASSERT_TRUE(Start());
    BeginLeague(LEAGUE_MODE_LOOP, 0);
    ASSERT_TRUE(WaitFor([&] { return m_ui.nLeagueResultShown > 0; }, 60000));
    CLeague* pLeague = theApp.m_pLeague;
    ASSERT_EQ(pLeague->GetGameCount(), 2);
    for (int i = 0; i < pLeague->GetGameCount(); ++i) {
        CGame* pGame = pLeague->GetGame(i);
        EXPECT_EQ(pGame->GetGameResult().GetReason(), REASON_ENGINE_FAILURE) << i;
        const auto* pRed = dynamic_cast<CAIPlayer*>(pGame->GetPlayer(true));
        const bool bSilentRed = pRed->GetEngine()->GetParam().m_strPath.endsWith("/silent");
        EXPECT_EQ(pGame->GetGameResult().GetResult(), bSilentRed ? RESULT_BLACK_WINS : RESULT_RED_WINS) << i;
    }
    EXPECT_TRUE(Received("silent").contains("stop"));
}

TEST_F(GameTest, AnEngineThatIgnoresQuitDoesNotOutliveTheProgram) {
    WriteEngineList({{"alpha", "ignore_quit=1\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(IsEngineRunning("alpha"));
    Stop();
    EXPECT_TRUE(WaitFor([&] { return !IsEngineRunning("alpha"); }, 3000));
}

TEST_F(GameTest, AComputerThatPlaysBothSidesPondersOnlyWhenItOwesNoMove) {
    // One engine plays both sides: the search for the next move is out when the last one has been
    // played, and a ponder search asked for then would stop it for good.
    theSettings.ponder = 1;
    WriteEngineList({{"alpha", "moves=h2e2,h9g7,h0g2,b9c7\nponder=h9g7\n"}});
    ASSERT_TRUE(Start());
    theApp.OnComputerRed();
    EXPECT_TRUE(WaitForPlies(4)) << "the game ended for reason " << Reason();
    EXPECT_FALSE(Received("alpha").contains("go ponder"));
    theSettings.ponder = 0;
}

TEST_F(GameTest, TheSearchLimitFollowsTheMatchTimeThroughItsStages) {
    // A first stage of one move and no minutes, then three moves a minute: the first search has the
    // least time there is rather than none, and the second stage counts its moves down.
    TimeControlBlock& block = theSettings.timeControl[GAME_TYPE_SINGLE];
    block[TC_TIME_MODE] = 1;
    block[TC_MATCH_TIME_MODE] = 0;
    block[TC_FIRST_STAGE_MINUTES] = 0;
    block[TC_FIRST_STAGE_STEPS] = 1;
    block[TC_SECOND_STAGE_MINUTES] = 1;
    block[TC_SECOND_STAGE_STEPS] = 3;
    WriteEngineList({{"alpha", "moves=h9g7,b9c7,i9h9\n"}});
    ASSERT_TRUE(Start());
    for (const char* pszMove : {"h2e2", "b0c2", "h0g2"}) {
        ASSERT_TRUE(UserMove(pszMove));
        ASSERT_TRUE(WaitForPlies(g_position.GetMoveCount() + 1));
    }
    QStringList goLines = Received("alpha").filter(QRegularExpression("^go "));
    ASSERT_EQ(goLines.size(), 3);
    EXPECT_EQ(goLines[0], "go time 100 movestogo 1");
    EXPECT_TRUE(goLines[1].endsWith(" movestogo 3")) << goLines[1].toStdString();
    EXPECT_TRUE(goLines[2].endsWith(" movestogo 2")) << goLines[2].toStdString();
    block = DEFAULT_TIME_CONTROL;
}

TEST_F(GameTest, ADrawOfferTakenBackBeforeItsAnswerIsNoDraw) {
    // The engine would accept, but the offer was made on a position the user has taken back.
    WriteEngineList({{"alpha", "moves=h9g7,b9c7\nsuffix=draw\nthink_ms=300\n"}});
    ASSERT_TRUE(Start());
    m_ui.answers = {Answer::No};  // the engine's own draw offer with its move is declined
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    ASSERT_TRUE(WaitFor([] { return theApp.m_pDefaultEngine->IsIdle(); }));
    theApp.OnDrawOffer();
    ASSERT_TRUE(WaitFor([&] { return Received("alpha").contains("go draw time 1000"); }));
    theApp.OnUndo();
    EXPECT_EQ(g_position.GetMoveCount(), 0);
    // The offer's answer has come and gone once the engine is ready again after its stop.
    ASSERT_TRUE(WaitFor([] { return theApp.m_pDefaultEngine->IsIdle(); }));
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    EXPECT_EQ(Reason(), REASON_UNKNOWN);
    EXPECT_TRUE(UserMove("h2e2"));
}

TEST_F(GameTest, InALeagueOnlyTheEngineThatOwesTheMoveLosesByItsEnd) {
    // The second engine ends right after each handshake: while the other is to move that costs
    // nothing, and on its own turn it loses.
    WriteEngineList({{"player", "moves=h2e2\n", true}, {"quitter", "moves=h9g7\nquit_after_ucciok=1\n", true}});
    ASSERT_TRUE(Start());
    BeginLeague(LEAGUE_MODE_LOOP, 0);
    ASSERT_TRUE(WaitFor([&] { return m_ui.nLeagueResultShown > 0; }));
    CLeague* pLeague = theApp.m_pLeague;
    ASSERT_EQ(pLeague->GetGameCount(), 2);
    for (int i = 0; i < pLeague->GetGameCount(); ++i) {
        const CGameResult result = pLeague->GetGame(i)->GetGameResult();
        const auto* pRed = dynamic_cast<CAIPlayer*>(pLeague->GetGame(i)->GetPlayer(true));
        const bool bQuitterRed = pRed->GetEngine()->GetParam().m_strPath.endsWith("/quitter");
        EXPECT_EQ(result.GetReason(), REASON_ENGINE_FAILURE) << i;
        EXPECT_EQ(result.GetResult(), bQuitterRed ? RESULT_BLACK_WINS : RESULT_RED_WINS) << i;
    }
}

TEST_F(GameTest, RepliesToStopsThatCameAfterTheirSearchesEndedAreNoAnswers) {
    // The engine answers each search before it reads the "stop" that follows, and replies to that
    // "stop" with a "nobestmove", as our own engine does with a move from its book. Each answer is
    // taken for the one of its own search: a later one would be the opening position's reply.
    WriteEngineList({{"alpha", "moves=h9g7,h9g7,b9c7\nthink_ms=0\nidle_stop=1\ninfo=info depth 1 score 0 pv h9g7\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    // The user takes black over and hands it back twice before the first answer is handled: the
    // first search is stopped after its answer, and of the two asked for behind the barrier only the
    // last goes out.
    for (int i = 0; i < 4; ++i) {
        theApp.OnComputerBlack();
    }
    ASSERT_TRUE(WaitForPlies(2));
    EXPECT_TRUE(PlyIs(1, "h9g7"));
    EXPECT_EQ(Received("alpha").count("go time 1000"), 2);
    ASSERT_TRUE(UserMove("b0c2"));
    ASSERT_TRUE(WaitForPlies(4)) << "the game ended for reason " << Reason();
    EXPECT_TRUE(PlyIs(3, "b9c7"));
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
}

TEST_F(GameTest, AnEngineThatFailsItsSideLosesTheGame) {
    const struct {
        const char* pszScript;
        const char* pszWhat;
        bool bRunnable;
    } cases[] = {
        {"moves=\n", "no move with legal moves at hand", true},
        {"moves=h9g7\ndie_on_go=1\n", "the program ends", true},
        {"moves=a0a1\n", "an illegal move", true},
        {"moves=h9g7\n", "the program cannot be started", false},
    };
    for (const auto& c : cases) {
        m_ui = gametest::RecordingUi();
        WriteEngineList({{"alpha", c.pszScript}});
        if (!c.bRunnable) {
            QFile(EngineFolder("alpha") + "/alpha").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        const auto start = std::chrono::steady_clock::now();
        ASSERT_TRUE(Start()) << c.pszWhat;
        // A program that is not there costs no handshake's wait.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(CEngine::HANDSHAKE_LIMIT_MS))
            << c.pszWhat;
        ASSERT_TRUE(UserMove("h2e2")) << c.pszWhat;
        ASSERT_TRUE(WaitForGameOver()) << c.pszWhat;
        EXPECT_EQ(Result(), RESULT_RED_WINS) << c.pszWhat;
        EXPECT_EQ(Reason(), qstrcmp(c.pszScript, "moves=a0a1\n") == 0 ? REASON_ILLEGAL_MOVE : REASON_ENGINE_FAILURE)
            << c.pszWhat;
        EXPECT_FALSE(theApp.CanHumanMove());
        Stop();
    }
}

// An engine that cannot be started, or that ends right after its handshake, ends no game while it owes
// nothing; asked for a move, it loses that game once, and no game follows by itself to fail alike.
TEST_F(GameTest, AnEngineThatFailsLosesOneGameAndNoneStartsByItselfAfterIt) {
    const struct {
        const char* pszScript;
        bool bRunnable;
        const char* pszWhat;
    } cases[] = {
        {"moves=h9g7\n", false, "the program cannot be started"},
        {"moves=h9g7\nquit_after_ucciok=1\n", true, "the program ends right after its handshake"},
    };
    for (const auto& c : cases) {
        m_ui = gametest::RecordingUi();
        theSettings.other.autoNewgame = 1;
        WriteEngineList({{"alpha", c.pszScript}});
        if (!c.bRunnable) {
            QFile(EngineFolder("alpha") + "/alpha").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        // Whatever became of the engine has been handled once it is closed with no program left: its end is
        // the one thing that could still speak.
        const auto engineGone = [&] { return !theApp.m_pDefaultEngine->IsOpen() && !IsEngineRunning("alpha"); };
        ASSERT_TRUE(Start()) << c.pszWhat;
        theApp.OnNewGame();
        ASSERT_TRUE(WaitFor(engineGone)) << c.pszWhat;
        EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING) << c.pszWhat;
        EXPECT_TRUE(m_ui.messages.empty()) << c.pszWhat;

        const int nRecords = theManualList.GetCount();
        ASSERT_TRUE(UserMove("h2e2")) << c.pszWhat;
        ASSERT_TRUE(WaitForGameOver()) << c.pszWhat;
        ASSERT_TRUE(WaitFor(engineGone)) << c.pszWhat;
        EXPECT_EQ(Reason(), REASON_ENGINE_FAILURE) << c.pszWhat;
        EXPECT_EQ(Result(), RESULT_RED_WINS) << c.pszWhat;
        EXPECT_EQ(m_ui.messages.size(), 1U) << c.pszWhat;
        EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER) << c.pszWhat;
        EXPECT_EQ(theManualList.GetCount(), nRecords) << c.pszWhat;
        EXPECT_EQ(theSettings.humanSide[GAME_TYPE_SINGLE], 0) << c.pszWhat;
        Stop();
    }
    theSettings.other.autoNewgame = 0;
}

// A league plays past an engine that cannot be started: each of its games is lost, and the next pairing follows.
TEST_F(GameTest, ALeagueGoesOnPastAnEngineThatCannotStart) {
    WriteEngineList({{"broken", "moves=h9g7\n", true}, {"player", "moves=\n", true}});
    QFile(EngineFolder("broken") + "/broken").setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(Start());
    BeginLeague(LEAGUE_MODE_LOOP, 0);
    ASSERT_TRUE(WaitFor([&] { return m_ui.nLeagueResultShown > 0; }));
    CLeague* pLeague = theApp.m_pLeague;
    ASSERT_EQ(pLeague->GetGameCount(), 2);
    EXPECT_TRUE(pLeague->IsOver());
    for (int i = 0; i < pLeague->GetGameCount(); ++i) {
        EXPECT_EQ(pLeague->GetGame(i)->GetGameResult().GetReason(), REASON_ENGINE_FAILURE) << i;
    }
}

TEST_F(GameTest, ResigningEndsTheGameAtOnce) {
    WriteEngineList({{"alpha", "moves=h9g7\nthink_ms=60000\n"}});  // it would answer far too late
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    m_ui.answers = {Answer::Yes};
    theApp.OnResign();
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
    EXPECT_EQ(Result(), RESULT_BLACK_WINS);  // the user plays red, though black is to move
    EXPECT_EQ(Reason(), REASON_RESIGNATION);
}

TEST_F(GameTest, ADrawOfferIsAcceptedOrIgnoredAndTheUserMovesOn) {
    for (const bool bAccepts : {true, false}) {
        // The accepting engine offers a draw with every move; the user declines it the first time.
        m_ui = gametest::RecordingUi();
        WriteEngineList({{"alpha", bAccepts ? "moves=h9g7,b9c7\nsuffix=draw\n" : "moves=h9g7,b9c7\n"}});
        ASSERT_TRUE(Start());
        ASSERT_TRUE(UserMove("h2e2"));
        ASSERT_TRUE(WaitForPlies(2));
        EXPECT_EQ(m_ui.HasMessage("The engine request for draw, do you agree?"), bAccepts);
        theApp.OnDrawOffer();
        EXPECT_TRUE(m_ui.bWaitingShown);
        EXPECT_EQ(g_position.GetSide(), SIDE_RED);  // the board stays the user's while the engine considers
        ASSERT_TRUE(WaitFor([&] { return !m_ui.bWaitingShown; }));
        EXPECT_TRUE(Received("alpha").contains("go draw time 1000"));
        EXPECT_EQ(g_position.GetMoveCount(), 2);
        if (bAccepts) {
            EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
            EXPECT_EQ(Result(), RESULT_DRAW);
            EXPECT_EQ(Reason(), REASON_AGREED_DRAW);
        } else {
            EXPECT_TRUE(m_ui.HasMessage("The Engine ignored your draw request."));
            EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
            EXPECT_EQ(g_position.GetSide(), SIDE_RED);
            EXPECT_TRUE(UserMove("b0c2"));
        }
        Stop();
    }
}

TEST_F(GameTest, TheUsersMoveLeavesAnAnalysisOrADrawOfferThatWaitsForItsAnswer) {
    for (const bool bAnalysis : {true, false}) {
        // The engine answers only when stopped; its answer to the question left is dropped.
        m_ui = gametest::RecordingUi();
        WriteEngineList({{"alpha", "moves=h9g7,h0g2,b9c7\nthink_ms=60000\n"}});
        ASSERT_TRUE(Start());
        ASSERT_TRUE(UserMove("h2e2"));
        theApp.OnMoveNow();
        ASSERT_TRUE(WaitForPlies(2));
        if (bAnalysis) {
            theApp.OnAnalysisMode();
        } else {
            theApp.OnDrawOffer();
            // While the offer waits the engine's pieces are not the user's to move.
            EXPECT_FALSE(UserMove("b7e7"));
        }
        // The question has gone out, past the barrier of the stopped move search.
        ASSERT_TRUE(
            WaitFor([&] { return Received("alpha").contains(bAnalysis ? "go infinite" : "go draw time 1000"); }));
        ASSERT_TRUE(UserMove("b0c2"));
        EXPECT_EQ(theSettings.analysis, 0);
        EXPECT_FALSE(m_ui.bWaitingShown);
        theApp.OnMoveNow();
        const int nPlies = 4;
        ASSERT_TRUE(WaitForPlies(nPlies));
        EXPECT_TRUE(PlyIs(nPlies - 1, "b9c7"));
        EXPECT_TRUE(m_ui.messages.empty());
        EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
        Stop();
    }
}

TEST_F(GameTest, SavedFilesTakeThePathChosenAndANewGameForgetsIt) {
    WriteEngineList({{"alpha", "moves=h9g7\n"}});
    theSettings.general.playerNickname = "a/b";
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    QTemporaryDir elsewhere;
    m_ui.strSaveName = elsewhere.path() + "/mine.pgn";
    theApp.OnFileSave();  // no file yet: Save As
    EXPECT_FALSE(m_ui.lastProposedName.contains('/'));
    ASSERT_TRUE(QFileInfo::exists(m_ui.strSaveName));
    EXPECT_EQ(theApp.GetGamePath(), m_ui.strSaveName);
    CPgnFile saved;
    ASSERT_TRUE(saved.Load(m_ui.strSaveName));
    EXPECT_EQ(saved.GetManualData().GetMoveCount(), 2);

    // Saving again needs no dialog.
    m_ui.lastProposedName.clear();
    theApp.OnFileSave();
    EXPECT_TRUE(m_ui.lastProposedName.isEmpty());

    // A new game has no file yet, so Save asks again.
    m_ui.nNewGameType = GAME_TYPE_SINGLE;
    m_ui.answers = {Answer::Yes};  // leave the running game
    m_ui.strSaveName.clear();      // and do not save it
    theApp.OnNewGame();
    EXPECT_EQ(g_position.GetMoveCount(), 0);
    EXPECT_TRUE(theApp.GetGamePath().isEmpty());
    m_ui.lastProposedName.clear();
    theApp.OnFileSave();
    EXPECT_FALSE(m_ui.lastProposedName.isEmpty());
}

TEST_F(GameTest, OpeningARecordSetsTheRunningGameAsideWhenTheUserAgrees) {
    WriteEngineList({{"alpha", "moves=h9g7,b9c7\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    QTemporaryDir folder;
    m_ui.strSaveName = folder.path() + "/game.pgn";
    theApp.OnFileSaveAs();
    CChessManualData* pRecord = theApp.GetGameRecord();
    const int nRecords = theManualList.GetCount();

    // The user keeps the game.
    m_ui.strOpenName = m_ui.strSaveName;
    m_ui.answers = {Answer::No};
    theApp.OnOpenManual();
    EXPECT_TRUE(m_ui.HasMessage("game is playing, continue?"));
    EXPECT_EQ(theManualList.GetCount(), nRecords);
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);

    // The record is opened; the game stops as it stands, its record and its file kept. Neither the
    // user nor an engine's answer to a move made before moves on the opened record's board.
    ASSERT_TRUE(UserMove("b0c2"));
    m_ui.answers = {Answer::Yes};
    theApp.OnOpenManual();
    EXPECT_EQ(theManualList.GetCount(), nRecords + 1);
    EXPECT_EQ(theManualList.GetLast()->GetMoveCount(), 2);
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
    EXPECT_FALSE(theApp.CanHumanMove());
    // The stopped search's answer has come and gone once the engine is ready again.
    ASSERT_TRUE(WaitFor([] { return theApp.m_pDefaultEngine->IsIdle(); }));
    EXPECT_EQ(pRecord->GetMoveCount(), 3);
    EXPECT_EQ(g_position.GetMoveCount(), 3);
    EXPECT_EQ(theApp.GetGameRecord(), pRecord);
    EXPECT_EQ(theApp.GetGamePath(), m_ui.strSaveName);
    EXPECT_EQ(Result(), RESULT_UNKNOWN);

    m_ui.strOpenName = folder.path() + "/missing.pgn";
    theApp.OnOpenManual();
    EXPECT_EQ(theManualList.GetCount(), nRecords + 1);
}

TEST_F(GameTest, ANewGameInTheMiddleOfOneAsksAndCanBeRefused) {
    WriteEngineList({{"alpha", "moves=h9g7\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));

    m_ui.answers = {Answer::No};
    theApp.OnNewGame();
    EXPECT_TRUE(m_ui.HasMessage("game is playing, continue?"));
    EXPECT_EQ(g_position.GetMoveCount(), 2);

    // The LAN game is not there: the running game goes on, and its type stays.
    m_ui.nNewGameType = GAME_TYPE_LAN;
    theApp.OnNewGame();
    EXPECT_TRUE(m_ui.HasMessage("LAN type is still under development!"));
    EXPECT_EQ(theSettings.gameType, GAME_TYPE_SINGLE);
    EXPECT_EQ(g_position.GetMoveCount(), 2);
    EXPECT_NE(theApp.GetCurrentGame(), nullptr);
}

TEST_F(GameTest, AutomaticNewGamesSwapTheColours) {
    WriteEngineList({{"alpha", "moves=h9g7\nsuffix=resign\n"}});
    theSettings.other.autoNewgame = 1;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    // The engine resigns, the game ends and the next starts with the user on black.
    ASSERT_TRUE(WaitFor([&] { return theSettings.humanSide[GAME_TYPE_SINGLE] == 1; }));
    EXPECT_TRUE(m_ui.bRotated);
    EXPECT_EQ(theSettings.redComputer, 1);
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    theSettings.other.autoNewgame = 0;
}

TEST_F(GameTest, ALeagueOfEachModeIsPlayedToItsStatistics) {
    // Every red engine answers without a move, so each game ends at once, won by black.
    const std::vector<EngineEntry> engines = {
        {"red1", "moves=\n", true}, {"red2", "moves=\n", true}, {"red3", "moves=\n", true}};
    for (const int nMode : {LEAGUE_MODE_LOOP, LEAGUE_MODE_CHALLENGE}) {
        m_ui = gametest::RecordingUi();
        WriteEngineList(engines);
        ASSERT_TRUE(Start());
        BeginLeague(nMode, 1);
        ASSERT_TRUE(WaitFor([&] { return m_ui.nLeagueResultShown > 0; })) << nMode;
        CLeague* pLeague = theApp.m_pLeague;
        const int nGames = nMode == LEAGUE_MODE_LOOP ? 6 : 4;
        ASSERT_EQ(pLeague->GetGameCount(), nGames);
        EXPECT_TRUE(pLeague->IsOver());
        CLeagueStatistics statistics;
        statistics.AddGames(pLeague);
        int nWins = 0;
        for (int i = 0; i < statistics.GetCount(); ++i) {
            nWins += statistics.GetWins(i);
            EXPECT_EQ(statistics.GetWins(i), statistics.GetRow(i).nWinsAsBlack);
        }
        EXPECT_EQ(nWins, nGames);
        EXPECT_TRUE(statistics.GetReport().startsWith("Statistics:\n"));
        // The challenger meets every other engine twice.
        if (nMode == LEAGUE_MODE_CHALLENGE) {
            const auto* pRed = dynamic_cast<CAIPlayer*>(pLeague->GetGame(0)->GetPlayer(true));
            EXPECT_EQ(pRed->GetEngine(), theEngineManager.GetEngine(1));
        }
        Stop();
    }
}

TEST_F(GameTest, EachTimeControlAsksForASearchThatEnds) {
    const struct {
        TimeControlBlock block;
        const char* pszGo;
    } cases[] = {
        {{0, 3, 0, 10, 20, 10, 10, 10, 10, 1, 1, 500, 1000, 2}, "go time 3000"},
        {{1, 3, 0, 10, 20, 5, 10, 10, 10, 1, 1, 500, 1000, 2}, "go time 600000 movestogo 20"},
        {{1, 3, 1, 10, 20, 5, 10, 10, 7, 1, 1, 500, 1000, 2}, "go time 600000 increment 7000"},
        {{1, 3, 1, 10, 20, 5, 10, 0, 7, 5, 1, 500, 1000, 2}, "go time 5000 movestogo 1"},
    };
    for (const auto& c : cases) {
        m_ui = gametest::RecordingUi();
        theSettings.timeControl[GAME_TYPE_SINGLE] = c.block;
        theSettings.humanSide[GAME_TYPE_SINGLE] = 1;  // the engine opens the game
        WriteEngineList({{"alpha", "moves=h2e2\n"}});
        ASSERT_TRUE(Start());
        ASSERT_TRUE(WaitForPlies(1)) << c.pszGo;
        EXPECT_TRUE(Received("alpha").contains(c.pszGo)) << Received("alpha").join('|').toStdString();
        Stop();
    }
}

TEST(BoardSquaresTest, TargetsStartWithCapturesAndCellsOffTheBoardAreNoSquare) {
    CMyPosition position;
    position.SetStartPosition();
    std::vector<int> targets;
    // The cannon takes the knight behind the other cannon first, then has its quiet moves.
    ASSERT_GT(CMoravelApp::GetTargetSquares(position, Square("h2"), targets), 1);
    EXPECT_EQ(targets.front(), Square("h9"));
    EXPECT_NE(std::find(targets.begin(), targets.end(), Square("e2")), targets.end());
    EXPECT_EQ(CMoravelApp::GetTargetSquares(position, Square("e4"), targets), 0);

    EXPECT_EQ(CMoravelApp::CellToSquare(0, 0, false), 3 * 16 + 3);
    EXPECT_EQ(CMoravelApp::CellToSquare(9, 8, false), 12 * 16 + 11);
    EXPECT_EQ(CMoravelApp::CellToSquare(9, 0, true), 0);
    EXPECT_EQ(CMoravelApp::CellToSquare(0, 9, true), 3 * 16 + 12);
}

TEST_F(GameTest, FloodingAndNoisyEnginesNeitherCrashNorFreezeTheProgram) {
    // A flooding engine still has its move played amid its noise.
    WriteEngineList({{"alpha", "flood=1\nmoves=h9g7,h9g7\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    EXPECT_GT(m_ui.nInfoLines, 0);
    // A new game in the middle of it drops the flood's lines for a while, not until they end.
    m_ui.answers = {Answer::Yes};
    theApp.OnNewGame();
    EXPECT_EQ(g_position.GetMoveCount(), 0);
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    Stop();

    // One that answers only noise costs its handshake's limit once, and the game waits for it
    // while the user may still take back, browse and start again.
    m_ui = gametest::RecordingUi();
    WriteEngineList({{"alpha", "garbage=1\n"}});
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Start());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(CEngine::HANDSHAKE_LIMIT_MS + 3000));
    ASSERT_TRUE(UserMove("h2e2"));
    Pump(200);
    EXPECT_EQ(g_position.GetMoveCount(), 1);
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    theApp.OnFirstMove();
    EXPECT_EQ(g_position.GetCurrentIndex(), -1);
}

TEST_F(GameTest, TheUsersMatingMoveWinsTheGameWithOneMessage) {
    WriteEngineList({{"alpha", "moves=\n"}});
    ASSERT_TRUE(Start());
    g_position.FromFen("4k4/1R7/9/9/9/9/9/9/R8/5K3 w");
    theApp.StopEnginesAndForgetRequests();
    ASSERT_TRUE(UserMove("a1a9"));
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
    EXPECT_EQ(Result(), RESULT_RED_WINS);
    EXPECT_EQ(Reason(), REASON_CHECKMATE);
    ASSERT_EQ(m_ui.messages.size(), 1u);
    EXPECT_EQ(m_ui.messages[0].strText, theApp.LoadString(IDS_WIN_MESSAGE));
    EXPECT_FALSE(theApp.CanHumanMove());
}

TEST_F(GameTest, AnEngineWithoutMoveInAPositionThatNobodyCanWinDraws) {
    WriteEngineList({{"alpha", "moves=\n"}});
    ASSERT_TRUE(Start());
    g_position.FromFen("4k4/9/9/9/9/9/9/9/9/3K5 w");
    theApp.StopEnginesAndForgetRequests();
    theApp.OnComputerRed();  // the engine is to move, and has nothing to say
    ASSERT_TRUE(WaitForGameOver());
    EXPECT_EQ(Result(), RESULT_DRAW);
}

TEST_F(GameTest, AGameThatFillsItsRecordIsDrawn) {
    // The rooks go up and back again until the record is full; nothing else can end the game.
    QByteArray moves = "moves=";
    for (int i = 0; i < MAX_PLIES / 4; ++i) {
        moves += "a0a1,a9a8,a1a0,a8a9,";
    }
    WriteEngineList({{"alpha", moves + "h2e2\nthink_ms=1\n"}});
    theSettings.general.naturalLimit = MAX_PLIES;
    ASSERT_TRUE(Start());
    theApp.OnComputerRed();  // the engine plays both sides
    ASSERT_TRUE(WaitForGameOver(60000));
    EXPECT_EQ(g_position.GetMoveCount(), MAX_PLIES);
    EXPECT_EQ(Result(), RESULT_DRAW);
    EXPECT_NE(Reason(), REASON_ILLEGAL_MOVE);
}

TEST_F(GameTest, RemovingTheEngineInUseLeavesNothingPointingAtIt) {
    WriteEngineList({{"alpha", "moves=h9g7\n"}, {"beta", "moves=h9g7\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(IsEngineRunning("alpha"));
    const CEngineParam beta = theEngineManager.GetEngine(1)->GetParam();
    // What the engine management dialog's OK does.
    ASSERT_TRUE(theEngineManager.UpdateFrom({beta}));
    EXPECT_EQ(theApp.m_pRedEngine, nullptr);
    EXPECT_EQ(theApp.m_pAIPlayer->GetEngine(), nullptr);
    theEngineManager.SetDefaultEngine(&beta);
    theApp.UpdateDefaultEngine();
    CEngine* pBeta = theEngineManager.GetEngine(0);
    EXPECT_EQ(theApp.m_pRedEngine, pBeta);
    EXPECT_EQ(theApp.m_pBlackEngine, pBeta);
    EXPECT_EQ(theApp.m_pAIPlayer->GetEngine(), pBeta);
    EXPECT_TRUE(WaitFor([&] { return !IsEngineRunning("alpha"); }, 5000));
    ASSERT_TRUE(UserMove("h2e2"));
    ASSERT_TRUE(WaitForPlies(2));
    EXPECT_TRUE(Received("beta").contains("go time 1000"));
}

TEST_F(GameTest, AnEngineDeletedWhileItPlaysInALeagueLosesThatGameAndTheLeagueGoesOn) {
    // The slow engine thinks on the first move of the first game when it is deleted; the other two
    // have no move, so that each of their games ends at once.
    WriteEngineList({{"slow", "moves=h2e2\nthink_ms=60000\n", true}, {"a", "moves=\n", true}, {"b", "moves=\n", true}});
    ASSERT_TRUE(Start());
    BeginLeague(LEAGUE_MODE_LOOP, 0);
    ASSERT_TRUE(WaitFor([&] { return Received("slow").contains("go time 1000"); }));
    CLeague* pLeague = theApp.m_pLeague;
    ASSERT_EQ(pLeague->GetGameCount(), 6);
    const CEngineParam a = theEngineManager.GetEngine(1)->GetParam();
    const CEngineParam b = theEngineManager.GetEngine(2)->GetParam();
    // What the engine management dialog's OK does.
    ASSERT_TRUE(theEngineManager.UpdateFrom({a, b}));
    ASSERT_TRUE(WaitFor([&] { return m_ui.nLeagueResultShown > 0; }));
    EXPECT_TRUE(pLeague->IsOver());
    // The game in play, and the two games of the engines that stay; the slow one's others are not played.
    ASSERT_EQ(pLeague->GetGameCount(), 3);
    EXPECT_EQ(pLeague->GetGame(0)->GetGameResult().GetReason(), REASON_ENGINE_FAILURE);
    EXPECT_EQ(pLeague->GetGame(0)->GetGameResult().GetResult(), RESULT_BLACK_WINS);
    for (int i = 1; i < pLeague->GetGameCount(); ++i) {
        EXPECT_NE(pLeague->GetGame(i)->GetGameResult().GetResult(), RESULT_UNKNOWN) << i;
    }
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_OVER);
}

TEST_F(GameTest, ALeagueNamesEachEngineAsItNamesItself) {
    // The list calls them alpha and beta; they call themselves Scripted, as the title does.
    WriteEngineList({{"alpha", "moves=\n", true}, {"beta", "moves=\n", true}});
    ASSERT_TRUE(Start());
    BeginLeague(LEAGUE_MODE_LOOP, 0);
    ASSERT_TRUE(WaitFor([&] { return m_ui.nLeagueResultShown > 0; }));
    CLeague* pLeague = theApp.m_pLeague;
    for (int i = 0; i < pLeague->GetGameCount(); ++i) {
        for (const bool bRed : {true, false}) {
            EXPECT_EQ(pLeague->GetGame(i)->GetPlayer(bRed)->GetName(), "Scripted") << i << bRed;
        }
    }
}

TEST_F(GameTest, EnginesThatQuitBecauseTheProgramClosesHaveNotFailed) {
    WriteEngineList({{"alpha", "moves=h9g7\nthink_ms=60000\n"}});
    ASSERT_TRUE(Start());
    ASSERT_TRUE(UserMove("h2e2"));  // the engine thinks on it
    theApp.QuitEngines();
    EXPECT_TRUE(WaitFor([&] { return !IsEngineRunning("alpha"); }, 5000));
    Pump(100);
    EXPECT_TRUE(m_ui.messages.empty());
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
}

TEST(LanguageTest, ALanguageOutsideTheFourIsSimplifiedChineseInTheSettings) {
    int nLanguage = 7;
    theSettings.language = 7;
    theApp.LoadLanguageLibrary(nLanguage);
    EXPECT_EQ(nLanguage, 0);
    EXPECT_EQ(theSettings.language, 0);
    EXPECT_EQ(CMoravelApp::MakeIconPath("/icons", "Orlo"), "/icons/Orlo.ico");
    EXPECT_EQ(CMoravelApp::MakeIconPath("/icons/", "Orlo"), "/icons/Orlo.ico");
}
