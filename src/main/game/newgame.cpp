// New games, league games and the end of a game.

#include "base/logwriter.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "records/pgnwriter.h"
#include "records/player.h"
#include "rules/myposition.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

namespace {

constexpr int kStopPauseMs = 1000;  // how long stopped engines may take to answer before a new game

}  // namespace

CGame* CMoravelApp::GetCurrentGame() const {
    switch (theSettings.gameType) {
        case GAME_TYPE_SINGLE:
            return m_pGame;
        case GAME_TYPE_LEAGUE:
            return m_pLeague != nullptr ? m_pLeague->GetCurrentGame() : nullptr;
        default:
            return nullptr;
    }
}

QString CMoravelApp::GetGameTitle() const {
    switch (theSettings.gameType) {
        case GAME_TYPE_SINGLE: {
            QString strNickname = theSettings.general.playerNickname;
            if (strNickname.isEmpty()) {
                strNickname = QStringLiteral("Moravel User");
            }
            if (m_pDefaultEngine == nullptr) {
                return QStringLiteral("default game title");
            }
            return strNickname + QStringLiteral(" VS ") + m_pDefaultEngine->GetParam().m_strName;
        }
        case GAME_TYPE_LEAGUE: {
            if (m_pLeague == nullptr) {
                return QStringLiteral("default game title");
            }
            QString strTitle = QString::asprintf("League Match %03d(Total %03d)", m_pLeague->GetCurrentIndex() + 1,
                                                 m_pLeague->GetGameCount());
            if (m_pRedEngine != nullptr && m_pBlackEngine != nullptr) {
                strTitle += QStringLiteral(" (") + m_pRedEngine->GetParam().m_strName + QStringLiteral(" VS ") +
                            m_pBlackEngine->GetParam().m_strName + QStringLiteral(")");
            }
            return strTitle;
        }
        default:
            return QStringLiteral("default game title");
    }
}

bool CMoravelApp::IsGameInProgress() const {
    return g_position.GetMoveCount() > 0 && m_gameState != GAME_STATE_OVER;
}

bool CMoravelApp::IsAnyEngineThinking() const {
    return (m_pRedEngine != nullptr && m_pRedEngine->IsThinking()) ||
           (m_pBlackEngine != nullptr && m_pBlackEngine->IsThinking());
}

bool CMoravelApp::AreEnginesIdle() const {
    return m_pRedEngine != nullptr && m_pBlackEngine != nullptr && m_pRedEngine->IsIdle() && m_pBlackEngine->IsIdle();
}

void CMoravelApp::ResetPanes() {
    if (m_pUi != nullptr) {
        m_pUi->ResetPanes();
    }
}

void CMoravelApp::ToggleUserSide() {
    int& nSide = theSettings.humanSide[GAME_TYPE_SINGLE];
    nSide = nSide == 0 ? 1 : 0;
}

// --- The new-game command --------------------------------------------------------------------------

void CMoravelApp::NewGameFlow(int nPreselectedType) {
    if (m_pUi == nullptr) {
        return;
    }
    int nType = nPreselectedType;
    int nHumanSide = 0;
    if (!m_pUi->RunNewGameDialog(nPreselectedType, nType, nHumanSide)) {
        return;
    }
    if (nType < 0 || nType >= GAME_TYPE_COUNT) {
        return;
    }
    theSettings.humanSide[nType] = nHumanSide;
    // The running game goes on: the type changes only when a game of it really starts.
    if (nType == GAME_TYPE_LAN) {
        ShowMessage(QStringLiteral("LAN type is still under development!"), Icon::Information);
        return;
    }

    CReaderHold hold(m_reader);
    if (IsGameInProgress()) {
        if (ShowMessage(QStringLiteral("game is playing, continue?"), Icon::Warning, Buttons::YesNo) != Answer::Yes) {
            return;
        }
        SaveGameAs(GetCurrentGame());
        ShowWaitingDlg(IDS_WAITING_CLEANUP, true);
        StopEngines();
        // The stopped engines answer; their answers, and anything else they say meanwhile, are dropped.
        QElapsedTimer pause;
        pause.start();
        do {
            DrainEngines(kStopPauseMs - static_cast<int>(pause.elapsed()));
        } while (pause.elapsed() < kStopPauseMs);
    }
    ShowWaitingDlg(IDS_WAITING_PREPARE, true);
    if (nType == GAME_TYPE_LEAGUE) {
        m_pLeague->CloseEngines();
        m_pLeague->Setup(theEngineManager);
        m_pLeague->Schedule();
        m_pUi->SetResultLeague(m_pLeague);
    }
    hold.Release();
    StartNewGame(nType);
}

// --- Starting a game -------------------------------------------------------------------------------

void CMoravelApp::AddRecordToList() {
    CChessManualData record;
    record.Reset();
    record.GetManualInfo().SetTitle(GetGameTitle());
    // The record knows its game's tags from the start, so that it can be saved once the next game runs.
    if (const CGame* pGame = GetCurrentGame(); pGame != nullptr) {
        StoreGameTags(*pGame, record);
    }
    if (theManualList.IsFull()) {
        // The list keeps what it holds; this game's moves still go into a record of their own.
        m_overflowRecord = record;
        m_pGameRecord = &m_overflowRecord;
    } else {
        theManualList.Add(record);
        m_pGameRecord = theManualList.GetLast();
        g_nCurrentManual = theManualList.GetCount() - 1;
    }
    if (m_pUi != nullptr) {
        m_pUi->AddManual(*m_pGameRecord);
    }
}

void CMoravelApp::StartNewGame(int nGameType) {
    if (nGameType == GAME_TYPE_LEAGUE && (m_pLeague == nullptr || !m_pLeague->HasNextGame())) {
        // A league without a further game starts nothing.
        if (m_pUi != nullptr) {
            m_pUi->ShowWaiting(QString(), false);
        }
        return;
    }
    if (m_pUi != nullptr) {
        m_pUi->ResetBoardInput();
    }
    CReaderHold hold(m_reader, nGameType != GAME_TYPE_LAN);
    // Answers to anything asked before this point are stale from now on.
    NewPosition();
    DropOwedAnswer();
    m_searchInfo.Reset();
    m_lastBestMove.Reset();
    theSettings.gameType = nGameType;
    theSettings.analysis = 0;

    if (nGameType == GAME_TYPE_SINGLE) {
        UpdateDefaultEngine();
        const int nHumanSide = theSettings.humanSide[GAME_TYPE_SINGLE];
        theSettings.redComputer = nHumanSide != 0 ? 1 : 0;
        theSettings.blackComputer = nHumanSide == 0 ? 1 : 0;
        m_pGame->SetPlayer(m_pHumanPlayer, nHumanSide == 0);
        m_pGame->SetPlayer(m_pAIPlayer, nHumanSide != 0);
        m_pGame->SetDate(QDateTime::currentDateTime());
        m_pGame->ClearMoveTexts();
        // A new game owes nothing to the last one: neither its result nor the file it was saved to.
        m_pGame->SetGameResult(CGameResult());
        m_strGamePath.clear();
    } else if (nGameType == GAME_TYPE_LEAGUE) {
        theSettings.redComputer = 1;
        theSettings.blackComputer = 1;
        CGame* pGame = m_pLeague->NextGame();
        auto* pRed = dynamic_cast<CAIPlayer*>(pGame->GetPlayer(true));
        auto* pBlack = dynamic_cast<CAIPlayer*>(pGame->GetPlayer(false));
        pGame->SetDate(QDateTime::currentDateTime());
        m_strGamePath.clear();
        m_pRedEngine = pRed != nullptr ? pRed->GetEngine() : nullptr;
        m_pBlackEngine = pBlack != nullptr ? pBlack->GetEngine() : nullptr;
        // Each player takes the name its engine gives itself in the handshake, as the title and the
        // statistics do, so that the players pane, the results and the record say the same.
        for (CAIPlayer* pPlayer : {pRed, pBlack}) {
            if (pPlayer != nullptr && pPlayer->GetEngine() != nullptr) {
                pPlayer->GetEngine()->Init();
                pPlayer->SetEngine(pPlayer->GetEngine());
            }
        }
        if (m_pUi != nullptr) {
            m_pUi->ReloadLeagueGames();
        }
    }

    g_position.Clear();
    g_position.SetStartPosition();
    MakeClocks();
    ResetClocks();
    if (m_pUi != nullptr) {
        m_pUi->RedrawBoard();
    }
    ResetPanes();
    AddRecordToList();
    if (m_pUi != nullptr) {
        const bool bUserIsBlack = nGameType != GAME_TYPE_LEAGUE && theSettings.humanSide[nGameType] == 1;
        m_pUi->ResetBoardOrientation(bUserIsBlack);
        m_pUi->ShowWaiting(QString(), false);
        m_pUi->OnRefreshPlayers();
    }
    m_gameState = GAME_STATE_PLAYING;
    if (nGameType != GAME_TYPE_LAN) {
        hold.Release();
        EngineGo();
    }
}

// --- The end of a game -----------------------------------------------------------------------------

int CMoravelApp::MakeGameResult(int nEndReason, int nLoser) const {
    const int nSideToMove = GetGameSide();
    const int nLosing = nLoser >= 0 ? nLoser : nSideToMove;
    switch (nEndReason) {
        case REASON_CHECKMATE:
        case REASON_RESIGNATION:
        case REASON_ILLEGAL_MOVE:
        case REASON_ENGINE_FAILURE:
        case REASON_TIMEOUT:
            return nLosing == SIDE_BLACK ? RESULT_RED_WINS : RESULT_BLACK_WINS;
        default:
            // An agreed draw, sixty moves without a capture, and a game that nobody can win (no
            // attacking pieces left, or a full record) end drawn.
            return RESULT_DRAW;
    }
}

void CMoravelApp::StoreGameResult(int nResult, int nEndReason) {
    CGameResult result;
    result.SetResult(nResult);
    result.SetReason(nEndReason);
    if (CGame* pGame = GetCurrentGame(); pGame != nullptr) {
        pGame->SetGameResult(result);
    }
    if (m_pGameRecord != nullptr) {
        m_pGameRecord->SetResult(nResult);
    }
}

void CMoravelApp::GameOver(int nEndReason, int nLoser) {
    m_gameState = GAME_STATE_OVER;
    // Whatever the engines still answer belongs to a game that has ended.
    DropOwedAnswer();
    StopEngines();
    const int nResult = MakeGameResult(nEndReason, nLoser);
    StoreGameResult(nResult, nEndReason);
    StopClocks();
    if (m_pUi != nullptr) {
        m_pUi->ShowWaiting(QString(), false);  // a draw offer, say, that now has no answer
        m_pUi->RefreshGameInfo();
        m_pUi->OnRefreshPlayers();
    }

    switch (theSettings.gameType) {
        case GAME_TYPE_SINGLE: {
            // The user who mates the engine is told so in the words of a win.
            const int nWinner = nResult == RESULT_RED_WINS ? SIDE_RED : nResult == RESULT_BLACK_WINS ? SIDE_BLACK : -1;
            ShowGameOver(nWinner >= 0 && !IsComputerSide(nWinner) && IsComputerSide(1 - nWinner) &&
                         nEndReason == REASON_CHECKMATE);
            // A game lost to an engine that failed is not followed by another that would fail alike.
            if (theSettings.other.autoNewgame != 0 && nEndReason != REASON_ENGINE_FAILURE) {
                ToggleUserSide();
                StartNewGame(GAME_TYPE_SINGLE);
            }
            break;
        }
        case GAME_TYPE_LEAGUE:
            if (m_pUi != nullptr) {
                m_pUi->UpdateLeagueGameResult();
                m_pUi->UpdateLeagueProgress();
            }
            if (m_pLeague->HasNextGame()) {
                StartNewGame(GAME_TYPE_LEAGUE);
            } else {
                ShowGameOver();
            }
            break;
        default:
            break;
    }
}

void CMoravelApp::ShowGameOver(bool bUserWon) {
    if (theSettings.gameType == GAME_TYPE_LEAGUE) {
        m_pLeague->Finish();
        if (m_pUi != nullptr) {
            m_pUi->UpdateLeagueProgress();
            m_pUi->ShowLeagueResult();
        }
        return;
    }
    if (theSettings.gameType != GAME_TYPE_SINGLE || m_gameState != GAME_STATE_OVER) {
        return;
    }
    theLogWriter.Write(LOG_DEBUG, "game over: fen = %s\n", g_position.ToFen().toUtf8().constData());
    g_position.DumpPieces();
    theLogWriter.Write(LOG_DEBUG, "moveNum = %d\n", g_position.GetMoveCount());
    if (bUserWon) {
        ShowMessageById(IDS_WIN_MESSAGE, Icon::Information);
        return;
    }
    QString strText = LoadString(IDS_RESULT_UNKNOWN);
    if (m_pGame != nullptr) {
        strText = m_pGame->GetGameResult().GetText();
    }
    ShowMessageBox(LoadString(IDS_GAME_OVER), strText, Icon::Information);
}
