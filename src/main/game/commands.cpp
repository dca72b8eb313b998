// The commands of the main menu that belong to the game as a whole, and when each may be used.

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "records/pgnfile.h"
#include "records/pgnwriter.h"
#include "records/player.h"
#include "rules/myposition.h"
#include "rules/squares.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Records are saved as PGN files, and a name chosen without an extension takes this one.
constexpr QLatin1String kPgnExtension("pgn");
}  // namespace

void CMoravelApp::OnNewGame() {
    NewGameFlow(GAME_TYPE_SINGLE);
}

void CMoravelApp::OnNewLeague() {
    NewGameFlow(GAME_TYPE_LEAGUE);
}

// --- Records ---------------------------------------------------------------------------------------

void CMoravelApp::OnOpenManual() {
    if (m_pUi == nullptr) {
        return;
    }
    const QString strFolder = theUtils.GetManualsDir();
    theUtils.CreateDirPath(strFolder);
    const QString strPath = m_pUi->AskOpenFileName(strFolder, LoadString(IDS_PGN_FILTER));
    if (strPath.isEmpty()) {
        return;
    }
    CPgnFile file;
    if (!file.Load(strPath)) {
        ShowMessageById(IDS_PGN_READ_FAILED, Icon::Information);
        return;
    }
    // The opened record is a copy of its own: neither the running game nor its record change.
    CChessManualData record = file.GetManualData();
    record.RebuildMoves();
    record.SetFilePath(strPath);
    // PGN has no tag for the title: an opened record is known by its file's name.
    record.GetManualInfo().SetTitle(QFileInfo(strPath).completeBaseName());
    if (theManualList.IsFull()) {
        return;
    }
    // The move list shows the opened record, and the board its final position. The game that was on
    // the board is set aside (its record stays in the list, and it can still be saved), so that no
    // move of the user's or of an engine lands on the opened record.
    if (IsGameInProgress() &&
        ShowMessage(QStringLiteral("game is playing, continue?"), Icon::Warning, Buttons::YesNo) != Answer::Yes) {
        return;
    }
    SetGameAside();
    theManualList.Add(record);
    m_pUi->ClearManualList();
    m_pUi->AddManual(*theManualList.GetLast());
}

void CMoravelApp::SetGameAside() {
    NewPosition();
    EndAnalysisAndDrawWait();
    DropOwedAnswer();
    StopEngines();
    StopClocks();
    m_gameState = GAME_STATE_OVER;
    if (m_pUi != nullptr) {
        m_pUi->OnRefreshPlayers();
    }
}

void CMoravelApp::OnFileSave() {
    SaveCurrentGame();
}

CChessManualData* CMoravelApp::GetRecordOnShow() const {
    if (IsGameRecordShown()) {
        return m_pGameRecord;
    }
    CChessManualData* pRecord = theManualList.GetAt(g_nCurrentManual);
    return pRecord != nullptr ? pRecord : m_pGameRecord;
}

bool CMoravelApp::SaveCurrentGame() {
    CGame* pGame = GetCurrentGame();
    CChessManualData* pRecord = GetRecordOnShow();
    if (pRecord == nullptr) {
        return false;
    }
    // Any record on show but the running game's (one opened from a file, an earlier game of the run)
    // is written with its own tags, back to the file it came from.
    const bool bGameRecord = IsRunningGameRecord(pRecord);
    const QString& strPath = bGameRecord ? m_strGamePath : pRecord->GetFilePath();
    if (strPath.isEmpty() || !theUtils.FileExists(strPath)) {
        return bGameRecord ? SaveGameAs(pGame) : SaveRecordAs(pRecord);
    }
    if (bGameRecord ? pGame->SavePgn(strPath, *pRecord) : SavePgnFile(strPath, WritePgn(*pRecord))) {
        ShowMessage(QStringLiteral("Pgn file was saved successfully."), Icon::Information);
        return true;
    }
    ShowMessage(QStringLiteral("Failed to save Pgn file!"), Icon::Error);
    return false;
}

bool CMoravelApp::IsRunningGameRecord(const CChessManualData* pRecord) const {
    return pRecord == m_pGameRecord && GetCurrentGame() != nullptr;
}

void CMoravelApp::OnFileSaveAs() {
    CChessManualData* pRecord = GetRecordOnShow();
    if (pRecord != nullptr && !IsRunningGameRecord(pRecord)) {
        SaveRecordAs(pRecord);
    } else {
        SaveGameAs(GetCurrentGame());
    }
}

QString CMoravelApp::AskPgnPath(QString strName) {
    const QString strFolder = theUtils.GetManualsDir();
    theUtils.CreateDirPath(strFolder);
    // The proposed name is a file name only: a title may hold characters that name folders.
    for (const QChar cSeparator : {QLatin1Char('/'), QLatin1Char('\\')}) {
        strName.replace(cSeparator, QLatin1Char('_'));
    }
    QString strPath = m_pUi->AskSaveFileName(strFolder, strName, LoadString(IDS_PGN_FILTER), kPgnExtension);
    if (!strPath.isEmpty() && QFileInfo(strPath).isRelative()) {
        strPath = QDir(strFolder).filePath(strPath);
    }
    return strPath;
}

bool CMoravelApp::SaveGameAs(CGame* pGame) {
    if (pGame == nullptr || m_pUi == nullptr || m_pGameRecord == nullptr) {
        return false;
    }
    // The game and record asked for. While the dialog is open the game may end and the next begin (an
    // automatic new game, a league's next pairing); the record list keeps the asked record where it
    // is, with the tags its game gave it at its start and the result at its end.
    CChessManualData* pRecord = m_pGameRecord;
    const QString strPath =
        AskPgnPath(GetGameTitle() + QLatin1Char('_') + pGame->GetDefaultFileName() + QLatin1Char('.') + kPgnExtension);
    if (strPath.isEmpty()) {
        return false;
    }
    const bool bStillRunning = pRecord == m_pGameRecord && pGame == GetCurrentGame();
    if (bStillRunning) {
        StoreGameTags(*pGame, *pRecord);
    }
    if (bStillRunning ? pGame->SavePgn(strPath, *pRecord) : SavePgnFile(strPath, WritePgn(*pRecord))) {
        // The file belongs to the game asked for: a game begun meanwhile has none yet.
        pRecord->SetFilePath(strPath);
        if (bStillRunning) {
            m_strGamePath = strPath;
        }
        ShowMessageById(IDS_PGN_SAVED, Icon::Information);
        return true;
    }
    ShowMessageById(IDS_PGN_SAVE_FAILED, Icon::Error);
    return false;
}

bool CMoravelApp::SaveRecordAs(CChessManualData* pRecord) {
    if (pRecord == nullptr || m_pUi == nullptr) {
        return false;
    }
    const QString strPath = AskPgnPath(pRecord->GetFilePath().isEmpty()
                                           ? pRecord->GetManualInfo().GetTitle() + QLatin1Char('.') + kPgnExtension
                                           : QFileInfo(pRecord->GetFilePath()).fileName());
    if (strPath.isEmpty()) {
        return false;
    }
    if (SavePgnFile(strPath, WritePgn(*pRecord))) {
        pRecord->SetFilePath(strPath);
        ShowMessageById(IDS_PGN_SAVED, Icon::Information);
        return true;
    }
    ShowMessageById(IDS_PGN_SAVE_FAILED, Icon::Error);
    return false;
}

void CMoravelApp::OnEditGameInfo() {
    if (m_pUi == nullptr) {
        return;
    }
    if (theSettings.gameType == GAME_TYPE_SINGLE) {
        m_pUi->ShowGameInfo(m_pGame);
    } else if (theSettings.gameType == GAME_TYPE_LEAGUE) {
        m_pUi->ShowLeagueInfo();
    }
}

void CMoravelApp::OnExit() {
    if (m_pUi != nullptr) {
        m_pUi->CloseMainWindow();
    }
}

// --- Dialogs ---------------------------------------------------------------------------------------

void CMoravelApp::OnEngineManage() {
    if (m_pUi != nullptr && m_pUi->RunEngineManageDialog()) {
        m_pUi->OnRefreshPlayers();
    }
}

void CMoravelApp::OnTimeAllotment() {
    if (m_pUi != nullptr) {
        m_pUi->RunTimeAllotmentDialog();
    }
}

void CMoravelApp::OnLeagueResult() {
    if (m_pUi != nullptr && theSettings.gameType == GAME_TYPE_LEAGUE) {
        m_pUi->ShowLeagueResult();
        m_pUi->UpdateLeagueProgress();
    }
}

void CMoravelApp::OnOptions() {
    if (m_pUi == nullptr || !m_pUi->RunPreferencesDialog(IDD_PAGE_GENERAL)) {
        return;
    }
    if (theSettings.gameType == GAME_TYPE_SINGLE) {
        ApplyGeneralSettings();
        m_pUi->RefreshGameInfo();
        if (m_pAIPlayer != nullptr && m_pAIPlayer->GetEngine() != nullptr && m_pAIPlayer->GetEngine()->IsOpen()) {
            m_pAIPlayer->GetEngine()->SetOptions();
        }
    }
}

void CMoravelApp::OnHelpDonate() {
    if (m_pUi != nullptr) {
        m_pUi->RunDonateDialog();
    }
}

void CMoravelApp::OnAppAbout() {
    if (m_pUi != nullptr) {
        m_pUi->RunAboutDialog();
    }
}

void CMoravelApp::ApplyGeneralSettings() {
    if (m_pHumanPlayer == nullptr) {
        return;
    }
    const OPTION_GENERAL& general = theSettings.general;
    m_pHumanPlayer->SetName(general.playerNickname);
    m_pHumanPlayer->SetAvatarPath(theUtils.GetPlayerPhotoPath());
    switch (general.playerAvatarType) {
        case 0:
            m_pHumanPlayer->SetAvatarKind(AVATAR_BUILT_IN);
            m_pHumanPlayer->SetAvatarId(AVATAR_USER_FIRST);
            break;
        case 1:
            m_pHumanPlayer->SetAvatarKind(AVATAR_BUILT_IN);
            m_pHumanPlayer->SetAvatarId(AVATAR_USER_SECOND);
            break;
        default:
            m_pHumanPlayer->SetAvatarKind(AVATAR_FILE);
            m_pHumanPlayer->SetAvatarId(AVATAR_USER_FIRST);
            break;
    }
    if (m_pUi != nullptr) {
        m_pUi->OnRefreshPlayers();
    }
}

// --- The engine commands ---------------------------------------------------------------------------

void CMoravelApp::OnComputerRed() {
    ToggleComputer(SIDE_RED);
}

void CMoravelApp::OnComputerBlack() {
    ToggleComputer(SIDE_BLACK);
}

void CMoravelApp::ToggleComputer(int nSide) {
    if (theSettings.gameType != GAME_TYPE_SINGLE) {
        return;
    }
    const bool bRed = nSide == SIDE_RED;
    int& nComputer = bRed ? theSettings.redComputer : theSettings.blackComputer;
    nComputer = nComputer != 0 ? 0 : 1;
    if (m_gameState == GAME_STATE_OVER) {
        return;
    }
    m_gameState = GAME_STATE_PLAYING;
    if (nComputer != 0) {
        OnLastMove();
        m_pGame->SetPlayer(m_pAIPlayer, bRed);
        if (GetGameSide() == nSide) {
            EngineGo();
        }
    } else {
        m_pGame->SetPlayer(m_pHumanPlayer, bRed);
        // Only a search for this side is no longer wanted: the engine may be one that thinks for the
        // other side, which stays with the computer and still waits for its answer.
        CEngine* pEngine = bRed ? m_pRedEngine : m_pBlackEngine;
        const bool bOwedForSide = m_owed.request.nPurpose == CSearchRequest::SEARCH_MOVE && m_owed.pEngine == pEngine &&
                                  SideOf(m_owed.request) == nSide;
        if (bOwedForSide) {
            DropOwedAnswer();
            StopSearch(pEngine);
        } else if (pEngine != nullptr && pEngine->IsPondering() && m_owed.pEngine != pEngine) {
            StopSearch(pEngine);  // it pondered on this side's next move
        }
    }
    if (m_pUi != nullptr) {
        m_pUi->OnRefreshPlayers();
    }
}

void CMoravelApp::OnMoveNow() {
    if (theSettings.gameType == GAME_TYPE_LAN || !IsComputerSide(GetGameSide())) {
        return;
    }
    // The engine answers "stop" with the best move it has; that answer is applied as usual.
    StopSearch(GetEngineToMove());
}

void CMoravelApp::OnAnalysisMode() {
    theSettings.analysis = theSettings.analysis != 0 ? 0 : 1;
    CEngine* pEngine = GetEngineToMove();
    if (pEngine == nullptr) {
        return;
    }
    if (theSettings.analysis != 0) {
        OnLastMove();
        StopSearch(pEngine);
        SendSearchOrEndGame(pEngine, g_position.ToFen(), "go infinite", CSearchRequest::SEARCH_ANALYSIS);
    } else {
        StopSearch(pEngine);
    }
}

void CMoravelApp::OnPonder() {
    theSettings.ponder = theSettings.ponder != 0 ? 0 : 1;
}

void CMoravelApp::OnDrawOffer() {
    if (theSettings.gameType != GAME_TYPE_SINGLE) {
        return;
    }
    CEngine* pEngine = GetEngineNotToMove();
    if (pEngine == nullptr) {
        return;
    }
    OnLastMove();
    StopSearch(pEngine);
    // The engine is to move in the position it is offered the draw in. The board stays the user's to
    // move: a move made while the offer waits is the user's own, and leaves the offer.
    CMyPosition offered = g_position;
    offered.ChangeSide();
    const CSearchRequest request = MakeRequest(CSearchRequest::SEARCH_DRAW_OFFER, offered.ToFen());
    if (BeginRequestOrEndGame(pEngine, request)) {
        // The user waits for the answer; a move of the user's own ends the wait.
        ShowWaitingDlg(IDS_WAITING_CLEANUP, true);
        pEngine->OfferDraw(request, MakeGoCommand(offered.GetSide()));
    }
}

void CMoravelApp::OnResign() {
    if (AskYesNo(QStringLiteral("Are you sure to resign?")) != Answer::Yes) {
        return;
    }
    // The game ends now, whether or not the engine answers its "stop"; it is the user who resigns.
    int nLoser = GetGameSide();
    if (IsComputerSide(SIDE_RED) != IsComputerSide(SIDE_BLACK)) {
        nLoser = IsComputerSide(SIDE_RED) ? SIDE_BLACK : SIDE_RED;
    }
    GameOver(REASON_RESIGNATION, nLoser);
}

// --- Take-back and navigation ----------------------------------------------------------------------

void CMoravelApp::GotoMove(int nPly) {
    const int nCount = g_position.GetMoveCount();
    if (nPly < -1 || nPly >= nCount) {
        return;
    }
    const int nCurrent = g_position.GetCurrentIndex();
    if (nPly == nCurrent) {
        return;
    }
    if (nPly > nCurrent) {
        for (int i = nCurrent + 1; i <= nPly; ++i) {
            const CMoveRecord* pMove = g_position.GetMoveAt(i);
            g_position.MovePiece(pMove->from, pMove->to);
            g_position.ChangeSide();
        }
    } else {
        for (int i = nCurrent; i > nPly; --i) {
            const CMoveRecord* pMove = g_position.GetMoveAt(i);
            g_position.UndoMovePiece(pMove->from, pMove->to, pMove->captured);
            g_position.ChangeSide();
        }
    }
    g_position.SetCurrentIndex(nPly);
    if (m_pUi != nullptr) {
        m_pUi->SelectMoveRow(nPly);
        m_pUi->RedrawBoard();
    }
}

void CMoravelApp::OnFirstMove() {
    GotoMove(-1);
}
void CMoravelApp::OnPrevMove() {
    GotoMove(g_position.GetCurrentIndex() - 1);
}
void CMoravelApp::OnNextMove() {
    GotoMove(g_position.GetCurrentIndex() + 1);
}
void CMoravelApp::OnLastMove() {
    GotoMove(g_position.GetMoveCount() - 1);
}

void CMoravelApp::OnUndo() {
    OnLastMove();
    if (g_position.GetMoveCount() < PLIES_PER_MOVE) {
        return;
    }
    // Answers to requests about the positions taken back are stale.
    NewPosition();
    EndAnalysisAndDrawWait();
    DropOwedAnswer();
    StopEngines();
    for (int i = 0; i < PLIES_PER_MOVE; ++i) {
        g_position.UndoMove();
    }
    if (m_pGameRecord != nullptr) {
        m_pGameRecord->TruncateMoves(g_position.GetMoveCount());
    }
    if (CGame* pGame = GetCurrentGame(); pGame != nullptr) {
        QStringList texts = pGame->GetMoveTexts();
        pGame->ClearMoveTexts();
        for (int i = 0; i < std::min<int>(static_cast<int>(texts.size()), g_position.GetMoveCount()); ++i) {
            pGame->AddMoveText(texts[i]);
        }
    }
    if (m_pUi != nullptr) {
        m_pUi->ResetBoardInput();
        m_pUi->RedrawBoard();
        m_pUi->RemoveLastMovePair();
    }
    NextTurn();
}

void CMoravelApp::StopEnginesAndForgetRequests() {
    NewPosition();
    EndAnalysisAndDrawWait();
    DropOwedAnswer();
    StopEngines();
}

int CMoravelApp::GetTargetSquares(const CMyPosition& position, int nFrom, std::vector<int>& targets) {
    targets.clear();
    std::vector<CMoveRecord> moves;
    for (const bool bCaptures : {true, false}) {
        if (bCaptures) {
            position.GenKillMoves(moves);
        } else {
            position.GenNonKillMoves(moves);
        }
        for (const CMoveRecord& move : moves) {
            if (move.from == nFrom) {
                targets.push_back(move.to);
            }
        }
    }
    return static_cast<int>(targets.size());
}

void CMoravelApp::RedrawBoardView() {
    if (m_pUi != nullptr) {
        m_pUi->RedrawBoard();
    }
}

void CMoravelApp::RedrawTrendCurve() {
    if (m_pUi != nullptr) {
        m_pUi->RedrawTrendCurve();
    }
}

int CMoravelApp::CellToSquare(int nRow, int nCol, bool bSideways) {
    const int nRows = bSideways ? BOARD_COLS : BOARD_ROWS;
    const int nCols = bSideways ? BOARD_ROWS : BOARD_COLS;
    if (nRow < 0 || nRow >= nRows || nCol < 0 || nCol >= nCols) {
        return 0;
    }
    return SquareAt(ROW_TOP + nRow, COL_LEFT + nCol);
}

// --- When commands may be used ---------------------------------------------------------------------

bool CMoravelApp::IsCommandEnabled(int nCommandId) const {
    const int nType = theSettings.gameType;
    const bool bOver = m_gameState == GAME_STATE_OVER;
    const bool bBothComputer = theSettings.redComputer != 0 && theSettings.blackComputer != 0;
    const bool bSideToMoveComputer = IsComputerSide(GetGameSide());
    const int nPlies = g_position.GetMoveCount();
    const int nShown = g_position.GetCurrentIndex();
    // Take-back, draw offer and resignation share one rule.
    const auto undoRule = [&] {
        if (nType == GAME_TYPE_LEAGUE || m_gameState != GAME_STATE_PLAYING || m_pGameRecord == nullptr ||
            m_pGameRecord->GetMoveCount() == 0) {
            return false;
        }
        return nType != GAME_TYPE_SINGLE || !bSideToMoveComputer;
    };
    switch (nCommandId) {
        case ID_ENGINE_COMPUTER_RED:
        case ID_ENGINE_COMPUTER_BLACK:
            return nType == GAME_TYPE_SINGLE && !bOver;
        case ID_ENGINE_MOVE_NOW:
            return !bOver && bSideToMoveComputer && nType != GAME_TYPE_LAN;
        case ID_ENGINE_ANALYSIS:
            if (nType == GAME_TYPE_LEAGUE || bBothComputer || bOver) {
                return false;
            }
            return !bSideToMoveComputer;
        case ID_ENGINE_PONDER:
            return nType == GAME_TYPE_SINGLE && !bOver && !bBothComputer;
        case ID_LEAGUE_PAUSE:
        case ID_LEAGUE_CONTINUE:
        case ID_LEAGUE_RESULT:
            return nType == GAME_TYPE_LEAGUE;
        case ID_MOVE_UNDO:
        case ID_MOVE_DRAW_OFFER:
        case ID_MOVE_RESIGN:
            return undoRule();
        case ID_MOVE_FIRST:
        case ID_MOVE_PREV:
            return nShown >= 0;
        case ID_MOVE_NEXT:
            return nShown < nPlies - 1;
        case ID_MOVE_LAST:
            return nShown != nPlies - 1;
        default:
            return true;
    }
}

bool CMoravelApp::IsCommandChecked(int nCommandId) const {
    switch (nCommandId) {
        case ID_ENGINE_COMPUTER_RED:
            return theSettings.redComputer != 0;
        case ID_ENGINE_COMPUTER_BLACK:
            return theSettings.blackComputer != 0;
        case ID_ENGINE_ANALYSIS:
            return theSettings.analysis != 0;
        case ID_ENGINE_PONDER:
            return theSettings.ponder != 0;
        default:
            return false;
    }
}
