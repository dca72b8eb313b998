#pragma once

// CMoravelApp is the program's application object without its windows: it starts and ends the
// program's engines, and it is the game controller, which decides whose turn it is, asks engines for
// moves, handles every line they print, and carries the game commands of the main menu. The windows
// call it through theApp; it reaches them only through the CMoravelUi that the program gives it.
//
// The object is wide, so its bodies are split by concern: start-up and shut-down (moravel.cpp), turns
// and engine replies (gamecontroller.cpp), new games and game over (newgame.cpp), the user commands
// (commands.cpp), and texts and messages (languagetexts.cpp).

#include "base/timecounter.h"
#include "engines/dllmanager.h"
#include "engines/enginemanager.h"
#include "engines/enginereply.h"
#include "engines/searchrequest.h"
#include "game/enginereader.h"
#include "game/moravelui.h"
#include "records/chessmanualdata.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

class CAIPlayer;
class CMyPosition;
class CEngine;
class CGame;
class CLeague;
class CPlayer;

enum GameState {
    GAME_STATE_NONE = 0,     // before the first game
    GAME_STATE_PLAYING = 1,  // a game is on
    GAME_STATE_OVER = 2,     // the game has ended; only a new game leaves this state
};

// What a move tried on the game's position came to: refused for the position's reason, or made, and
// then whether it checks or mates.
enum class MoveVerdict {
    Made,          // made; neither check nor mate
    Check,         // made, and the side now to move is in check
    Mate,          // made, and the side now to move is mated
    LeavesCheck,   // refused: the mover's general would stand attacked
    AgainstRules,  // refused: the piece cannot move so, or the game's record is full
};

// A move of each side: what an undo takes back, and the unit the natural limit counts in.
inline constexpr int PLIES_PER_MOVE = 2;

class CMoravelApp : public CEngineListObserver {
public:
    CMoravelApp();
    ~CMoravelApp() override;
    CMoravelApp(const CMoravelApp&) = delete;
    CMoravelApp& operator=(const CMoravelApp&) = delete;

    // --- Start-up and shut-down -------------------------------------------------------------------

    // The controller's part of the start, once the settings are loaded and the main window is up:
    // binds the pipe library of the program folder, loads the engine list, starts the default
    // engine, makes the players, the game and the league, starts the engine-reader thread and sets
    // up the first game (a single game; the state stays GAME_STATE_NONE). False, after its message,
    // when the program cannot run; everything bound so far is released again.
    bool InitInstance(CMoravelUi& ui);
    // Saves the settings and the engine list (only after a start that succeeded), stops the reader,
    // closes every engine and unbinds the pipe library. Safe to call after a failed start, and twice.
    void ExitInstance();
    // The user confirmed closing: "quit" to the red and the black engine, every later line ignored.
    void QuitEngines();
    bool IsClosing() const { return m_bClosing; }
    // The engine list's default engine becomes the engine of both sides (and of the AI player). In a
    // league the pairing keeps its engines, and the new default plays from the next single game on.
    void UpdateDefaultEngine();
    // Starts the program of the path for its handshake alone, with the reader held meanwhile, and
    // closes it again; param gets what the engine said of itself. False when it did not answer.
    bool IdentifyEngine(const QString& strPath, CEngineParam& param);

    // --- Texts, messages and dialogs --------------------------------------------------------------

    bool LoadLanguageLibrary(int& nLanguage);
    QString LoadString(int nStringId) const;
    Answer ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon = Icon::Information,
                          Buttons buttons = Buttons::Ok);
    Answer ShowMessage(const QString& strText, Icon icon = Icon::Information, Buttons buttons = Buttons::Ok);
    Answer ShowMessageById(int nStringId, Icon icon = Icon::Information, Buttons buttons = Buttons::Ok);
    // Yes and No, with the question icon.
    Answer AskYesNo(const QString& strText);
    int DoModalLocalized(QObject* pDialog, int nTemplateId);
    void ShowWaitingDlg(int nStringId, bool bShow);
    // The windows that stay open, made by the main window on first use (CMoravelUi).
    CWaitingDlg* GetWaitingDlg();
    CGameInfoDlg* GetGameInfoDlg();
    CGameLeagueInfoDlg* GetLeagueInfoDlg();
    CLeagueResultDlg* GetLeagueResultDlg();
    bool HasWaitingDlg() const;
    bool HasGameInfoDlg() const;
    bool HasLeagueInfoDlg() const;
    bool HasLeagueResultDlg() const;
    // folder + "/" + name + ".ico"
    static QString MakeIconPath(const QString& strFolder, const QString& strName);

    // --- The game ---------------------------------------------------------------------------------

    // The user's move on the board (the board view has checked CanHumanMove and cut the record back
    // to the shown position). Checks and makes it, records it, and hands the turn on; true when made.
    bool OnUserMove(int nFrom, int nTo);
    // Checks and makes one move on g_position with its sound; true when made.
    bool TryMove(int nFrom, int nTo, MoveVerdict& verdict);
    bool CanHumanMove() const;
    // The record on show in the move list is the running game's: only then is the board the game's, and
    // only then may the game go on on it.
    bool IsGameRecordShown() const;
    void EngineGo();
    void NextTurn();
    // Ends the game for the reason (a GameEndReason); the side that loses is the side to move,
    // unless nLoser names one (0 red, 1 black).
    void GameOver(int nEndReason, int nLoser = -1);
    void StartNewGame(int nGameType);
    void NewGameFlow(int nPreselectedType);
    CGame* GetCurrentGame() const;
    QString GetGameTitle() const;
    bool IsGameInProgress() const;
    bool IsAnyEngineThinking() const;
    bool AreEnginesIdle() const;
    bool IsNaturalLimitReached() const;
    // The side to move in the game (0 red, 1 black), also while the board shows an earlier ply; the
    // engines that move and do not move next are that side's and the other's.
    int GetGameSide() const;
    CEngine* GetEngineToMove() const;
    CEngine* GetEngineNotToMove() const;
    static bool IsBlackSide(int nSide) { return nSide != 0; }
    // The destinations of the generated moves of the side to move that start on nFrom, captures
    // first (before the check test, so a target may still be refused); their number.
    static int GetTargetSquares(const CMyPosition& position, int nFrom, std::vector<int>& targets);
    // The board view and the trend curve drawn again.
    void RedrawBoardView();
    void RedrawTrendCurve();
    // One of the board's event sounds, when sound effects are on.
    void PlaySound(int nSoundEvent);
    // Board cell to square: rows 0-9 and columns 0-8, or the other way round when the board is
    // turned sideways; 0 off the board.
    static int CellToSquare(int nRow, int nCol, bool bSideways);

    // The clock of a side (0 red, 1 black) of the running game.
    CTimeCounter& GetClock(int nSide) { return *m_clocks[nSide]; }
    void StartRedClock();
    void StartBlackClock();
    void StopClocks();
    void ResetClocks();

    // One line that an engine printed (the engine-reader thread hands each over), with the request it
    // belongs to (CEngine::ReadLine); always 0.
    int OnEngineOutput(CEngine* pEngine, const char* pszLine, const CSearchRequest* pRequest = nullptr);
    // An engine's program has ended or could not be started.
    void OnEngineEnded(CEngine* pEngine);
    // Reads and drops the waiting lines of both engines until neither has one or nLimitMs have passed
    // (an engine that floods its channel always has one); the reader must be held.
    void DrainEngines(int nLimitMs);
    CEngineReader& GetReader() { return m_reader; }

    // --- Commands of the main menu ----------------------------------------------------------------

    void OnNewGame();
    void OnNewLeague();
    // Opens a record to be looked through. The game on the board is set aside, once the user agrees
    // when it is in progress.
    void OnOpenManual();
    void OnFileSave();
    // Saves the record on show where it was last saved or read from, or asks where; true once it is
    // written. The running game's record goes with the game's tags, any other with its own.
    bool SaveCurrentGame();
    void OnFileSaveAs();
    // Asks where and writes the game with its record as they stand once the name is given; the file
    // becomes that game's. False when the name was not given or the file could not be written.
    bool SaveGameAs(CGame* pGame);
    // The same for a record that is not the running game's, with its own tags.
    bool SaveRecordAs(CChessManualData* pRecord);
    void OnEditGameInfo();
    // The program's exit: the main window closes, after its question.
    void OnExit();
    void OnEngineManage();
    void OnTimeAllotment();
    void OnLeaguePause() {}
    void OnLeagueContinue() {}
    void OnLeagueResult();
    void OnComputerRed();
    void OnComputerBlack();
    void OnMoveNow();
    void OnAnalysisMode();
    void OnPonder();
    void OnOptions();
    void OnHelpDonate();
    void OnAppAbout();
    void OnUndo();
    void OnDrawOffer();
    void OnResign();
    void OnFirstMove();
    void OnPrevMove();
    void OnNextMove();
    void OnLastMove();
    void GotoMove(int nPly);
    void ApplyGeneralSettings();
    // The position on the board was replaced (a pasted or edited position): the engines are stopped,
    // analysis and a draw offer end, and answers to earlier requests are stale from now on.
    void StopEnginesAndForgetRequests();

    // Whether each command may be used now, and whether it shows a check mark (by command number).
    bool IsCommandEnabled(int nCommandId) const;
    bool IsCommandChecked(int nCommandId) const;

    // --- State that the windows read --------------------------------------------------------------

    GameState m_gameState = GAME_STATE_NONE;
    CEngine* m_pRedEngine = nullptr;
    CEngine* m_pBlackEngine = nullptr;
    CEngine* m_pDefaultEngine = nullptr;
    CPlayer* m_pHumanPlayer = nullptr;
    CAIPlayer* m_pAIPlayer = nullptr;
    CGame* m_pGame = nullptr;
    CLeague* m_pLeague = nullptr;
    CEngineReply m_engineReply;

    CMoravelUi* GetUi() const { return m_pUi; }
    // The record that the running game's moves go into.
    CChessManualData* GetGameRecord() const { return m_pGameRecord; }
    // The file the running game was last saved to, or the empty string.
    const QString& GetGamePath() const { return m_strGamePath; }

    // The engine list tells the controller before an engine that it may be using goes.
    void OnEngineListChanging() override;
    void OnEngineRemoving(CEngine* pEngine) override;
    void OnEngineListChanged() override;

private:
    // Records
    // The record the move list shows, or the running game's when it shows none.
    CChessManualData* GetRecordOnShow() const;
    // Whether the record is the running game's, which is written with the game's tags; with no game
    // running (a league that is over) every record is written as it stands.
    bool IsRunningGameRecord(const CChessManualData* pRecord) const;
    // The save dialog in the records folder with the name proposed; the full path, empty when cancelled.
    QString AskPgnPath(QString strName);

    // Turns and replies
    void HandleMessageBestmove();
    void HandleMessageNoBestmove();
    void HandleDrawAnswer(int nKind);
    void HandleAnalysisAnswer(int nKind, const CSearchRequest& request);
    // Analysis mode goes off and a draw offer's wait ends: their answers are no longer waited for.
    void EndAnalysisAndDrawWait();
    void ShowEngineInfo(bool bBlackSide);
    // A request of the purpose for the position, with a number of its own.
    CSearchRequest MakeRequest(CSearchRequest::Purpose purpose, const QString& strFen);
    // Readies the engine for the request, which becomes the answer the game waits for unless it is a
    // ponder search; false when the engine cannot be started, and the request is then given up,
    // which ends the game when it asked for a move. The caller then sends the search.
    bool BeginRequestOrEndGame(CEngine* pEngine, const CSearchRequest& request);
    // An engine whose program is not running gets a whole handshake first, the reader held
    // meanwhile; false when it cannot be started.
    bool ReadyEngine(CEngine* pEngine);
    // The request of the purpose, begun and sent; an engine that cannot be started loses the game
    // when the request asked for a move.
    void SendSearchOrEndGame(CEngine* pEngine, const QString& strFen, const QByteArray& goLine,
                             CSearchRequest::Purpose purpose, int nLimitMs = 0);
    // How long a move search with the go limit may run before it is stopped: only in a league, where
    // nobody is there to press Move Now; 0 for no limit.
    int LeagueSearchLimit(const QByteArray& goLimit) const;
    // The game's position or its sides have changed: answers to what was asked before are stale.
    void NewPosition();
    // The request will never be answered: a move owed is the engine's failure and ends the game, a
    // question is left.
    void GiveUpRequestOrEndGame(CSearchRequest request);
    // Nothing asked so far is waited for any more: every answer still on its way is stale.
    void DropOwedAnswer();
    // The side whose move the request asks for (0 red, 1 black).
    static int SideOf(const CSearchRequest& request);
    void StartPondering(CEngine* pEngine);
    void StopSearch(CEngine* pEngine);
    void StopEngines();
    QByteArray MakeGoCommand(int nSide) const;
    static QByteArray MakePositionCommand(const QString& strFen);
    int GetMoveSound(int nResultCode) const;
    void RecordMove(const QString& strText, const CBestMove* pMove);
    bool IsAnswerCurrent(const CSearchRequest& request) const;
    // The computer takes the side over from the user, or hands it back; a search it was running for
    // that side is no longer wanted.
    void ToggleComputer(int nSide);

    // Games
    int MakeGameResult(int nEndReason, int nLoser) const;
    void StoreGameResult(int nResult, int nEndReason);
    void ShowGameOver(bool bUserWon = false);
    bool IsComputerSide(int nSide) const;
    bool HasAttackingPieces() const;
    void AddRecordToList();
    // The game stops where it stands, without a result: its engines are stopped and its answers dropped.
    void SetGameAside();
    void ToggleUserSide();
    void ResetPanes();
    void MakeClocks();

    // Start-up
    bool BindPipeLibrary();

    CMoravelUi* m_pUi = nullptr;
    CPipeLibrary m_pipeLibrary;
    // What the public pointers above point to, from start-up to shut-down.
    std::unique_ptr<CPlayer> m_humanPlayer;
    std::unique_ptr<CAIPlayer> m_aiPlayer;
    std::unique_ptr<CGame> m_game;
    std::unique_ptr<CLeague> m_league;
    CEngineReader m_reader;
    std::array<std::unique_ptr<CTimeCounter>, 2> m_clocks;
    bool m_bStarted = false;  // InitInstance succeeded: the files are saved at exit
    // The one answer the game waits for: the request open on which engine, for which position and
    // purpose. Whatever changes the position or the sides drops it, or, where the side stays with
    // the computer, asks again; an engine that ends or is replaced knows from it whether anything
    // was owed. Ponder searches are never owed.
    struct OwedAnswer {
        CEngine* pEngine = nullptr;
        CSearchRequest request;
    };
    OwedAnswer m_owed;
    int m_nLastRequestId = 0;
    int m_nPosition = 0;  // the number of the game's position and sides, raised by NewPosition
    // What the search being answered has reported so far (its time and its score come apart).
    CEngineInfo m_searchInfo;
    // The last best move played, with its texts; its ponder move is what the engine then ponders on.
    CBestMove m_lastBestMove;
    CChessManualData* m_pGameRecord = nullptr;
    CChessManualData m_overflowRecord;  // the running game's record when the record list is full
    QString m_strGamePath;
    int m_nListHolds = 0;  // the engine list is being changed (the reader held meanwhile)
    int m_nLeavingSide = -1;
    bool m_bClosing = false;  // the main window closes: every engine line is ignored  // the side whose league engine
                              // left the list in the game in play
};

extern CMoravelApp theApp;
