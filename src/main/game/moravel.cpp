// Start-up and shut-down of the controller, and how it follows changes of the engine list.

#include "base/logwriter.h"
#include "base/settings.h"
#include "base/utils.h"
#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "engines/enginereaper.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "records/game.h"
#include "records/player.h"
#include "rules/myposition.h"

CMoravelApp theApp;

// The settings may not be constructed yet: the clocks start from the default time control.
CMoravelApp::CMoravelApp() {
    for (auto& clock : m_clocks) {
        clock = std::make_unique<CTimeCounter>(DEFAULT_TIME_CONTROL);
    }
}

// The program calls ExitInstance before it ends; the engine list may be gone by the time this runs.
CMoravelApp::~CMoravelApp() {
    m_reader.Stop();
}

bool CMoravelApp::BindPipeLibrary() {
    const QString strAppDir = theUtils.GetAppDir();
    const QString strLibrary = CPipeLibrary::LibraryPath(strAppDir);
    // The messages name the library as the program always has, with the real path and the reason.
    if (!theUtils.FileExists(strLibrary)) {
        ShowMessage(QStringLiteral("sluva.dll not found. App will quit\n%1").arg(strLibrary), Icon::Error);
        return false;
    }
    if (!m_pipeLibrary.Load(strAppDir)) {
        ShowMessageBox(QStringLiteral("Error"), m_pipeLibrary.ErrorText(), Icon::Information);
        ShowMessage(QStringLiteral("LoadLibrary() failed!\n%1\n%2").arg(strLibrary, m_pipeLibrary.ErrorText()));
        return false;
    }
    return true;
}

bool CMoravelApp::InitInstance(CMoravelUi& ui) {
    m_pUi = &ui;
    m_bClosing = false;
    // 1. The pipe library, from the program folder.
    if (!BindPipeLibrary()) {
        return false;
    }
    // 2. The engines, from the engine list or the built-in engine.
    theEngineManager.SetObserver(this);
    if (!theEngineManager.LoadFromConfigFile()) {
        ShowMessage(QStringLiteral("No Engines Found, GUI will exit"), Icon::Information);
        theEngineManager.SetObserver(nullptr);
        m_pipeLibrary.Unload();
        return false;
    }
    // 3. The default engine plays both sides; the first game gives it its handshake, and one that
    // fails lets the program go on.
    m_pDefaultEngine = theEngineManager.GetDefaultEngine();
    m_pRedEngine = m_pDefaultEngine;
    m_pBlackEngine = m_pDefaultEngine;
    // 4. The players, the game and the league.
    m_humanPlayer = std::make_unique<CPlayer>(theSettings.general.playerNickname);
    m_aiPlayer = std::make_unique<CAIPlayer>(m_pDefaultEngine);
    m_game = std::make_unique<CGame>(GAME_TYPE_SINGLE, m_humanPlayer.get(), m_aiPlayer.get());
    m_league = std::make_unique<CLeague>();
    m_pHumanPlayer = m_humanPlayer.get();
    m_pAIPlayer = m_aiPlayer.get();
    m_pGame = m_game.get();
    m_pLeague = m_league.get();
    ApplyGeneralSettings();
    // 5. The engine-reader thread.
    m_reader.Start(
        m_pRedEngine, m_pBlackEngine,
        [this](CEngine* pEngine, const char* pszLine, const CSearchRequest* pRequest) {
            OnEngineOutput(pEngine, pszLine, pRequest);
        },
        [this](CEngine* pEngine) { OnEngineEnded(pEngine); });
    // 6. The first game is a single game, whatever was played last; it waits for the user.
    StartNewGame(GAME_TYPE_SINGLE);
    m_gameState = GAME_STATE_NONE;
    m_bStarted = true;
    return true;
}

void CMoravelApp::ExitInstance() {
    if (m_bStarted) {
        theSettings.Save();
        if (!theEngineManager.SaveToConfigFile()) {
            theLogWriter.WriteLine(LOG_DEBUG, "engines.xml could not be saved");
        }
    }
    // The reader goes first: nothing may read an engine while the engines are closed.
    m_reader.Stop();
    m_pLeague = nullptr;
    m_league.reset();  // closes the league's engines
    m_pGame = nullptr;
    m_game.reset();
    m_pAIPlayer = nullptr;
    m_aiPlayer.reset();
    m_pHumanPlayer = nullptr;
    m_humanPlayer.reset();
    // The record belongs to the list; the controller, shut down, holds no pointer into it.
    m_pGameRecord = nullptr;
    // No engine program outlives the program: every engine of the list is told to quit, and one
    // still running after a short grace is ended.
    for (CEngine& engine : theEngineManager.GetEngineList()) {
        engine.Close();
    }
    theEngineReaper.EndAll();
    m_pDefaultEngine = nullptr;
    m_pRedEngine = nullptr;
    m_pBlackEngine = nullptr;
    theEngineManager.SetObserver(nullptr);
    m_pipeLibrary.Unload();
    // The window goes after this; nothing may reach it afterwards.
    m_pUi = nullptr;
    m_bStarted = false;
}

void CMoravelApp::QuitEngines() {
    m_bClosing = true;
    for (CEngine* pEngine : {m_pRedEngine, m_pBlackEngine}) {
        // A closed engine is left alone: a line would start its program again.
        if (pEngine != nullptr && pEngine->IsOpen()) {
            pEngine->SendLine("quit");
        }
    }
}

void CMoravelApp::UpdateDefaultEngine() {
    // A league keeps the engines of its pairing in both slots, and the old default may be one of
    // them: closing it or taking its slot would leave the game waiting for an answer that never
    // comes. The next single game takes the new default (StartNewGame calls this again).
    if (theSettings.gameType == GAME_TYPE_LEAGUE) {
        return;
    }
    CReaderHold hold(m_reader);
    CEngine* pEngine = theEngineManager.GetDefaultEngine();
    if (pEngine != m_pDefaultEngine) {
        if (m_pDefaultEngine != nullptr) {
            m_pDefaultEngine->Close();
        }
        m_pDefaultEngine = pEngine;
    }
    // Also an engine that stayed the default may have been closed meanwhile (by a league, or because
    // it ended): it gets its handshake again before it is used.
    if (m_pDefaultEngine != nullptr) {
        m_pDefaultEngine->Init();
        // Bound after the handshake, the player takes the name the engine gave itself, as the title does.
        if (m_pAIPlayer != nullptr) {
            m_pAIPlayer->SetEngine(m_pDefaultEngine);
        }
    }
    m_pRedEngine = m_pDefaultEngine;
    m_pBlackEngine = m_pDefaultEngine;
    hold.Release();
    // What the engine that was replaced owed, the new one is asked for.
    if (m_owed.request.nId != 0 && m_owed.pEngine != m_pDefaultEngine) {
        const bool bMove = m_owed.request.nPurpose == CSearchRequest::SEARCH_MOVE;
        if (!bMove) {
            EndAnalysisAndDrawWait();
        }
        DropOwedAnswer();
        if (bMove && m_gameState != GAME_STATE_OVER) {
            EngineGo();
        }
    }
}

bool CMoravelApp::IdentifyEngine(const QString& strPath, CEngineParam& param) {
    // The handshake reads on this thread, through the pipe library's one line buffer.
    CReaderHold hold(m_reader);
    CEngine engine(strPath);
    const bool bAnswered = engine.Init();
    param = engine.GetParam();
    engine.Close();
    return bAnswered;
}

void CMoravelApp::OnEngineListChanging() {
    m_reader.Hold();
    ++m_nListHolds;
}

void CMoravelApp::OnEngineRemoving(CEngine* pEngine) {
    const bool bRed = pEngine == m_pRedEngine;
    const bool bPlaying = bRed || pEngine == m_pBlackEngine;
    if (m_pRedEngine == pEngine) {
        m_pRedEngine = nullptr;
    }
    if (m_pBlackEngine == pEngine) {
        m_pBlackEngine = nullptr;
    }
    if (m_pDefaultEngine == pEngine) {
        m_pDefaultEngine = nullptr;
    }
    if (m_pAIPlayer != nullptr && m_pAIPlayer->GetEngine() == pEngine) {
        m_pAIPlayer->ForgetEngine();
    }
    if (m_pLeague != nullptr) {
        m_pLeague->ForgetEngine(pEngine);
    }
    // A league game whose engine has gone cannot go on: the side of that engine loses it, once the
    // list has been changed (OnEngineListChanged), and the league goes on.
    if (bPlaying && theSettings.gameType == GAME_TYPE_LEAGUE && m_gameState == GAME_STATE_PLAYING) {
        m_nLeavingSide = bRed ? SIDE_RED : SIDE_BLACK;
        NewPosition();
        DropOwedAnswer();
    }
    // What the engine owed stays owed, by nobody: the engine that takes its place is asked again.
    if (m_owed.pEngine == pEngine) {
        m_owed.pEngine = nullptr;
    }
}

void CMoravelApp::OnEngineListChanged() {
    if (m_nListHolds > 0) {
        --m_nListHolds;
        m_reader.Release();
    }
    if (m_nLeavingSide >= 0) {
        const int nLoser = m_nLeavingSide;
        m_nLeavingSide = -1;
        if (m_gameState == GAME_STATE_PLAYING) {
            GameOver(REASON_ENGINE_FAILURE, nLoser);
        }
    }
}
