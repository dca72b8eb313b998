// The program's one main window: the board view in the middle, the menu bar, the standard toolbar
// and the user's own toolbars, the status bar and five dockable panes. It carries the window
// commands (languages, full screen, always on top, looks), routes every other command to the board
// view or the game controller, and is the game controller's way to the windows.
#pragma once

#include "game/moravelui.h"

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

class CChessManualWnd;
class CCommandActions;
class CGameInfoDlg;
class CGameLeagueInfoDlg;
class CLeagueResultDlg;
class CWaitingDlg;
class CMoravelView;
class COpenbookInfoWnd;
class CPlayerTimeWnd;
class CQuickCustomize;
class CScreenSaverInhibitor;
class CThinkDetailWnd;
class CTrendCurveWnd;
class QAction;
class QLabel;
class QMenu;
class QToolBar;

class CMainFrame : public QMainWindow, public CMoravelUi {
    Q_OBJECT

public:
    // The status bar's panes after the message pane.
    enum StatusPane { PaneMessage = 0, PanePlayer, PaneScore, PaneNps, PaneSpare, PaneCount };
    // The most toolbars of the user's own.
    static constexpr int kUserToolBars = 10;

    CMainFrame();
    ~CMainFrame() override;

    // --- Window commands ---------------------------------------------------------------------------

    // The language of the index (0 simplified Chinese, 1 traditional Chinese, 2 Japanese, 3 English):
    // loads it, rebuilds the menus and toolbars in it and retranslates the open windows.
    void OnLanguage(int nLanguage);
    void OnFullScreen();
    void OnAlwaysOnTop();
    // The look of a command id 205-219: its palette and style sheet, kept for the next start.
    void OnApplicationLook(int nLookId);
    // Full screen shows the board alone: these keep the bar off the screen while it lasts, and
    // leave it as it is outside full screen.
    void ShowToolBarInFullScreen(bool bShow);
    void ShowStatusBarInFullScreen(bool bShow);
    bool IsFullScreen() const { return m_bFullScreen; }
    bool IsTopmost() const { return m_bTopmost; }
    int GetAppLook() const { return m_nAppLook; }

    // Runs a command by its number, wherever it belongs; false when nothing carries it out.
    bool RunCommand(int nCommandId);
    // Brings every menu item and toolbar button up to date.
    void UpdateCommandStates();
    QAction* FindAction(int nCommandId) const;

    // --- What the game shows -----------------------------------------------------------------------

    void OnEngineInfo(const CEngineInfo& info, int nSide);
    void UpdateStatusBar(bool bWithScore);
    void UpdateTrendCurve();
    QString GetStatusText(int nPane) const;
    int GetScore(int nSide) const { return m_nScore[nSide]; }
    int GetKiloNps(int nSide) const { return m_nKiloNps[nSide]; }

    CMoravelView* GetView() const { return m_pView; }
    CPlayerTimeWnd* GetPlayerTimeWnd() const { return m_wndPlayerTime; }
    COpenbookInfoWnd* GetOpenbookInfoWnd() const { return m_wndOpenbookInfo; }
    CChessManualWnd* GetChessManualWnd() const { return m_wndChessManual; }
    CThinkDetailWnd* GetThinkDetailWnd() const { return m_wndThinkDetail; }
    CTrendCurveWnd* GetTrendCurveWnd() const { return m_wndTrendCurve; }
    QToolBar* GetToolBar() const { return m_wndToolBar; }

    // The toolbar customisation: a new toolbar of the user's own, and its buttons.
    QToolBar* AddUserToolBar(const QString& strName);
    void AddButton(QToolBar* pToolBar, int nCommandId);
    std::vector<QToolBar*> UserToolBars() const;
    // The pictures that buttons may take instead of their own: a strip of square pictures side by
    // side in "UserImages.bmp" beside the program (16 x 15 or 16 x 16 ones in the classic size). A
    // strip that is missing, too large or unreadable leaves the buttons their own pictures.
    bool LoadUserImages(const QString& strPath);
    const std::vector<QIcon>& UserImages() const { return m_UserImages; }
    // A command's buttons show user picture n, or their own again for -1; kept for the next run.
    void SetUserImage(int nCommandId, int nImage);
    int GetUserImage(int nCommandId) const;

    // The panes' widths on a first start, for a window of the frame's size: the board large, every
    // pane wide enough to use.
    void SetFirstStartPaneSizes();
    // The window layout of the last run, and keeping it for the next.
    void RestoreLayout();
    void SaveLayout() const;

    // --- CMoravelUi --------------------------------------------------------------------------------

    Answer ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon, Buttons buttons) override;
    QString AskOpenFileName(const QString& strFolder, const QString& strFilter) override;
    QString AskSaveFileName(const QString& strFolder, const QString& strProposedName, const QString& strFilter,
                            const QString& strDefaultExtension) override;
    bool RunNewGameDialog(int nPreselectedType, int& nChosenType, int& nHumanSide) override;
    bool RunPreferencesDialog(int nStartPage) override;
    bool RunEngineManageDialog() override;
    void RunTimeAllotmentDialog() override;
    void RunAboutDialog() override;
    void RunDonateDialog() override;
    int DoModalLocalized(QObject* pDialog, int nTemplateId) override;
    CWaitingDlg* GetWaitingDlg() override;
    CGameInfoDlg* GetGameInfoDlg() override;
    CGameLeagueInfoDlg* GetLeagueInfoDlg() override;
    CLeagueResultDlg* GetLeagueResultDlg() override;
    bool HasWaitingDlg() const override { return !m_pWaitingDlg.isNull(); }
    bool HasGameInfoDlg() const override { return !m_pGameInfoDlg.isNull(); }
    bool HasLeagueInfoDlg() const override { return !m_pLeagueInfoDlg.isNull(); }
    bool HasLeagueResultDlg() const override { return !m_pLeagueResultDlg.isNull(); }
    void CloseMainWindow() override { close(); }
    void ShowWaiting(const QString& strText, bool bShow) override;
    void ShowGameInfo(CGame* pGame) override;
    void RefreshGameInfo() override;
    void ShowLeagueInfo() override;
    void SetResultLeague(CLeague* pLeague) override;
    void ReloadLeagueGames() override;
    void UpdateLeagueGameResult() override;
    void UpdateLeagueProgress() override;
    void ShowLeagueResult() override;
    void RedrawBoard() override;
    void AnimateMove(int nFrom, int nTo) override;
    void ResetBoardInput() override;
    void ResetBoardOrientation(bool bRotate180) override;
    void ResetPanes() override;
    void ClearManualList() override;
    void AddManual(const CChessManualData& record) override;
    void AddUserMove(int nPly, const QString& strText) override;
    void AddEngineMove(int nPly, const CBestMove& move, const CEngineInfo& search) override;
    void RemoveLastMovePair() override;
    void SelectMoveRow(int nPly) override;
    void ShowEngineInfo(const CEngineInfo& info, bool bBlackSide) override;
    void UpdateStatusBar() override;
    void RedrawTrendCurve() override;
    void OnRefreshPlayers() override;
    void RefreshPlayerPane() override;
    void PlaySound(int nSoundEvent) override;

    // A move's text goes to the game being played: the single game or the league's current game; a
    // LAN game keeps none.
    void RecordMoveInGame(const QString& strText);

    // Set once the user has confirmed closing.
    bool IsClosing() const { return m_bClosing; }
    // Closes as a confirmed quit does, without the question: the system asked the program to end.
    void CloseWithoutQuestion();

    // The bars' and panes' context menu, with the toolbar customisation.
    QMenu* createPopupMenu() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // What a confirmed quit does before the window goes.
    void PrepareToClose();
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Raise the number when the panes change, so that an old layout is not laid over new panes.
    static constexpr int kLayoutVersion = 1;

    void CreateDockingWindows();
    void SetDockingWindowIcons();
    void DockPanes();
    void CreateStatusBar();
    void BuildMenus();
    void BuildToolBar();
    QAction* ActionFor(int nCommandId);
    void UpdateAction(int nCommandId, QAction* pAction);
    void ScheduleCommandUpdate();
    bool RunFrameCommand(int nCommandId);
    bool IsFrameCommandChecked(int nCommandId, bool& bChecked) const;
    void EndFullScreen();
    // The window as it was before full screen: its state and its place.
    void ShowWindowed();
    // For a while after each change of full screen: the frame keeps to the window as the window
    // system shows it.
    void WatchTheWindowSize();
    void KeepToTheWindow();
    // The bars and panes come back as they were before full screen.
    void RestoreFrameBars();
    void OnViewCustomize();
    // A narrow window takes its width from the side panes before the board: they give way, down to
    // their smallest, until the board has its share again.
    void KeepBoardShare();
    // The windows that stay open beside the board, in the active language.
    void RetranslateDialogs();

    CMoravelView* m_pView = nullptr;
    QToolBar* m_wndToolBar = nullptr;
    std::array<QLabel*, PaneCount> m_statusPanes{};
    CPlayerTimeWnd* m_wndPlayerTime = nullptr;
    COpenbookInfoWnd* m_wndOpenbookInfo = nullptr;
    CChessManualWnd* m_wndChessManual = nullptr;
    CThinkDetailWnd* m_wndThinkDetail = nullptr;
    CTrendCurveWnd* m_wndTrendCurve = nullptr;

    // Alt+drag of the toolbars' buttons.
    CQuickCustomize* m_pQuickCustomize = nullptr;
    // Every command's action, shared by the menus, the toolbars and the keys.
    CCommandActions* m_pCommands = nullptr;
    std::set<int> m_knownCommands;
    bool m_bUpdateScheduled = false;

    bool m_bToolBarWasVisible = true;
    bool m_bStatusBarWasVisible = true;
    bool m_bFullScreen = false;
    // The window system has shown the state (full screen or not) last asked for; a state that it undid
    // has been asked for again.
    bool m_bStateConfirmed = true;
    bool m_bAskedAgain = false;
    QTimer m_windowWatch;
    int m_nWindowChecksLeft = 0;
    bool m_bTopmost = false;
    bool m_bClosing = false;
    bool m_bMenuBarWasVisible = true;
    Qt::WindowStates m_statesBeforeFullScreen;
    QByteArray m_geometryBeforeFullScreen;
    // The toolbars' and panes' places and visibility before full screen.
    QByteArray m_stateBeforeFullScreen;
    std::unique_ptr<CScreenSaverInhibitor> m_pScreenSaver;
    int m_nAppLook = 0;

    // The windows that stay open beside the board, made on first use; the frame is their parent.
    QPointer<CGameInfoDlg> m_pGameInfoDlg;
    QPointer<CGameLeagueInfoDlg> m_pLeagueInfoDlg;
    QPointer<CLeagueResultDlg> m_pLeagueResultDlg;
    QPointer<CWaitingDlg> m_pWaitingDlg;

    std::vector<QIcon> m_UserImages;
    std::map<int, int> m_userImageOf;  // command -> its user picture

    std::array<int, 2> m_nScore{};
    std::array<int, 2> m_nKiloNps{};
};
