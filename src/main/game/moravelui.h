#pragma once

// CMoravelUi is all that the application object needs of the windows: message boxes, file choosers,
// the dialogs, the board view, the panes and the sounds. The windowed program implements it; the
// game controller calls nothing else that shows anything, so whole games run without a window.
//
// Every operation is called on the user-interface thread. Any of them may run an event loop (a
// message box, a modal dialog), during which engine lines go on being handled unless the caller is
// itself handling an engine line.

#include <QString>

class QObject;
class CBestMove;
class CChessManualData;
class CEngineInfo;
class CGame;
class CGameInfoDlg;
class CGameLeagueInfoDlg;
class CLeague;
class CLeagueResultDlg;
class CWaitingDlg;

// The picture beside a message.
enum class Icon { None, Information, Warning, Error, Question };
// The buttons under a message.
enum class Buttons { Ok, YesNo };
// What the user pressed; a box closed without a button counts as No or Cancel.
enum class Answer { Ok, Cancel, Yes, No };

class CMoravelUi {
public:
    virtual ~CMoravelUi() = default;

    // --- Messages and files ------------------------------------------------------------------------

    // A modal message box over the main window.
    virtual Answer ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon, Buttons buttons) = 0;
    // A file chooser starting in strFolder; the empty string when the user cancels. The filter is in
    // the form "label|pattern|label|pattern|". A name chosen for saving without an extension takes
    // the default extension.
    virtual QString AskOpenFileName(const QString& strFolder, const QString& strFilter) = 0;
    virtual QString AskSaveFileName(const QString& strFolder, const QString& strProposedName, const QString& strFilter,
                                    const QString& strDefaultExtension) = 0;

    // --- Modal dialogs -----------------------------------------------------------------------------

    // The new-game dialog with the game type preselected (0 single game, 2 league). True on OK, with
    // the chosen type and the side the user plays in that type (0 red, 1 black). When the league page
    // confirms, it has written the league settings and rebuilt the engine list as its own OK does.
    virtual bool RunNewGameDialog(int nPreselectedType, int& nChosenType, int& nHumanSide) = 0;
    // The preferences sheet opened at the page of that number; true when it ended with OK.
    virtual bool RunPreferencesDialog(int nStartPage) = 0;
    // The engine management dialog; true on OK (its OK has already rebuilt the engine list and called
    // CMoravelApp::UpdateDefaultEngine).
    virtual bool RunEngineManageDialog() = 0;
    virtual void RunTimeAllotmentDialog() = 0;
    virtual void RunAboutDialog() = 0;
    virtual void RunDonateDialog() = 0;
    // Runs a dialog of the dialogs' floor on the layout of that number from the active language;
    // returns its result, or 0 when the layout is missing and nothing was shown.
    virtual int DoModalLocalized(QObject* pDialog, int nTemplateId) = 0;

    // --- Windows that stay open --------------------------------------------------------------------

    // The four windows that stay open, each made from its layout on first use and kept until the
    // program ends; null when its layout cannot be had. The Has operations tell whether each has been
    // made, without making it.
    virtual CWaitingDlg* GetWaitingDlg() = 0;
    virtual CGameInfoDlg* GetGameInfoDlg() = 0;
    virtual CGameLeagueInfoDlg* GetLeagueInfoDlg() = 0;
    virtual CLeagueResultDlg* GetLeagueResultDlg() = 0;
    virtual bool HasWaitingDlg() const = 0;
    virtual bool HasGameInfoDlg() const = 0;
    virtual bool HasLeagueInfoDlg() const = 0;
    virtual bool HasLeagueResultDlg() const = 0;
    // The main window closes as its close box closes it, the quit question included.
    virtual void CloseMainWindow() = 0;

    // The waiting window, shown centred with the text, or hidden.
    virtual void ShowWaiting(const QString& strText, bool bShow) = 0;
    // The game-information window: shows the game and brings the window up.
    virtual void ShowGameInfo(CGame* pGame) = 0;
    // Refills the game-information window when it exists; nothing otherwise.
    virtual void RefreshGameInfo() = 0;
    virtual void ShowLeagueInfo() = 0;
    // The league result window: the league it lists, its game list refilled, the current game's
    // result written into its row, the progress updated, and the window brought up.
    virtual void SetResultLeague(CLeague* pLeague) = 0;
    virtual void ReloadLeagueGames() = 0;
    virtual void UpdateLeagueGameResult() = 0;
    virtual void UpdateLeagueProgress() = 0;
    virtual void ShowLeagueResult() = 0;

    // --- Board view --------------------------------------------------------------------------------

    virtual void RedrawBoard() = 0;
    // Slides the piece of a move that is about to be made; any drag is dropped.
    virtual void AnimateMove(int nFrom, int nTo) = 0;
    // Drops the selection, the target marks and any drag.
    virtual void ResetBoardInput() = 0;
    // A new game: the board neither mirrored nor rotated, then turned by 180 degrees when asked.
    virtual void ResetBoardOrientation(bool bRotate180) = 0;

    // --- Panes -------------------------------------------------------------------------------------

    // A new game: thinking pane, trend curve and status bar emptied.
    virtual void ResetPanes() = 0;
    // The move list: emptied, or given one more record (the last of the record list).
    virtual void ClearManualList() = 0;
    virtual void AddManual(const CChessManualData& record) = 0;
    // A ply was added to the running game's record (the last record of the list): the user's move,
    // with its text in the chosen notation; or an engine's, with its answer (whose move text is in the
    // chosen notation) and what its search reported (last time, depth, score, line), from which the
    // trend curve takes the score. The game being played gets the move's text.
    virtual void AddUserMove(int nPly, const QString& strText) = 0;
    virtual void AddEngineMove(int nPly, const CBestMove& move, const CEngineInfo& search) = 0;
    // The last move pair (two plies) of the running game's record was taken back.
    virtual void RemoveLastMovePair() = 0;
    // The ply shown on the board changed (-1: the start position).
    virtual void SelectMoveRow(int nPly) = 0;
    // One "info" line of the engine of the given side (its kind labelled "前台" or "后台").
    virtual void ShowEngineInfo(const CEngineInfo& info, bool bBlackSide) = 0;
    virtual void UpdateStatusBar() = 0;
    virtual void RedrawTrendCurve() = 0;
    // Players, avatars or clocks changed: the players pane repaints (the clocks are the application's,
    // CMoravelApp::GetClock).
    virtual void OnRefreshPlayers() = 0;
    // The players pane's look changed: it is laid out again and repainted.
    virtual void RefreshPlayerPane() = 0;

    // --- Sounds ------------------------------------------------------------------------------------

    // One of the board's event sounds (base/soundevent.h), when sound effects are on.
    virtual void PlaySound(int nSoundEvent) = 0;
};
