// What the dialog tests that need a running program share: a data folder and an engine list of their own,
// the application started on a user interface that shows the real waiting window, records its messages,
// and runs the dialogs it is asked for on their layouts, handing each to the test before it closes.
#pragma once

#include "base/settings.h"
#include "dialogs/layoutdialog.h"
#include "dialogs/leagueresultdlg.h"
#include "dialogs/newgametypedlg.h"
#include "dialogs/waitingdlg.h"
#include "enginelistfile.h"
#include "engines/enginemanager.h"
#include "game/moravelapp.h"
#include "game/moravelui.h"
#include "layoutfile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class CDialogTestUi : public CMoravelUi {
public:
    struct Message {
        QString strCaption;
        QString strText;
        Icon icon;
    };
    std::vector<Message> messages;
    // What a modal dialog does while it is up; it answers Rejected unless the function closes it.
    std::function<void(CLayoutDialog&)> onDialog;
    std::unique_ptr<CWaitingDlg> waiting;
    // The new-game dialog runs on its layout; the function sets it up and presses OK, or leaves it.
    std::function<void(CNewGameTypeDlg&)> onNewGame;
    // The league result window, made when the first league starts.
    std::unique_ptr<CLeagueResultDlg> results;
    int nLeagueResultShown = 0;
    // The waiting window had painted its text when the last wait ended.
    QString strLastWaitingText;
    int nWaitsShown = 0;
    CGame* pShownGame = nullptr;

    bool HasMessage(const QString& strText) const;

    Answer ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon, Buttons) override;
    QString AskOpenFileName(const QString&, const QString&) override { return {}; }
    QString AskSaveFileName(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    bool RunNewGameDialog(int nPreselectedType, int& nChosenType, int& nHumanSide) override;
    bool RunPreferencesDialog(int) override { return false; }
    bool RunEngineManageDialog() override { return false; }
    void RunTimeAllotmentDialog() override {}
    void RunAboutDialog() override {}
    void RunDonateDialog() override {}
    int DoModalLocalized(QObject* pDialog, int nTemplateId) override;
    CWaitingDlg* GetWaitingDlg() override { return waiting.get(); }
    CGameInfoDlg* GetGameInfoDlg() override { return nullptr; }
    CGameLeagueInfoDlg* GetLeagueInfoDlg() override { return nullptr; }
    CLeagueResultDlg* GetLeagueResultDlg() override { return results.get(); }
    bool HasWaitingDlg() const override { return waiting != nullptr; }
    bool HasGameInfoDlg() const override { return false; }
    bool HasLeagueInfoDlg() const override { return false; }
    bool HasLeagueResultDlg() const override { return results != nullptr; }
    void CloseMainWindow() override {}
    void ShowWaiting(const QString& strText, bool bShow) override;
    void ShowGameInfo(CGame* pGame) override { pShownGame = pGame; }
    void RefreshGameInfo() override {}
    void ShowLeagueInfo() override {}
    void SetResultLeague(CLeague* pLeague) override;
    void ReloadLeagueGames() override {
        if (results) {
            results->ReloadGames();
        }
    }
    void UpdateLeagueGameResult() override {
        if (results) {
            results->UpdateCurrentGameResult();
        }
    }
    void UpdateLeagueProgress() override {
        if (results) {
            results->UpdateProgress();
        }
    }
    void ShowLeagueResult() override { ++nLeagueResultShown; }
    void RedrawBoard() override {}
    void AnimateMove(int, int) override {}
    void ResetBoardInput() override {}
    void ResetBoardOrientation(bool) override {}
    void ResetPanes() override {}
    void ClearManualList() override {}
    void AddManual(const CChessManualData&) override {}
    void AddUserMove(int, const QString&) override {}
    void AddEngineMove(int, const CBestMove&, const CEngineInfo&) override {}
    void RemoveLastMovePair() override {}
    void SelectMoveRow(int) override {}
    void ShowEngineInfo(const CEngineInfo&, bool) override {}
    void UpdateStatusBar() override {}
    void RedrawTrendCurve() override {}
    void OnRefreshPlayers() override {}
    void RefreshPlayerPane() override {}
    void PlaySound(int) override {}
};

class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static bool HasOrlo();
    // Our engine copied under a name into a folder of its own; the path of the copy.
    QString CopyOrlo(const QString& strName);
    // A program that starts and never answers.
    QString MakeMuteProgram(const QString& strName);
    // A program that ends as soon as it starts.
    QString MakeQuitter(const QString& strName);
    // The engine list holds our engine under these names, the first the default; the program is started.
    bool Start(const std::vector<QString>& names);
    // The same with our engine under every name, the default one included, so that it plays.
    bool StartPlaying(const std::vector<QString>& names);
    // A program of this shell script body, made executable; its path.
    QString MakeScript(const QString& strName, const QByteArray& body);

    QTemporaryDir m_data;
    QTemporaryDir m_engines;
    CDialogTestUi m_ui;
    bool m_bStarted = false;

private:
    bool StartWith(const std::vector<testsupport::EngineListRow>& rows);
};

// The program fixture whose dialogs are built on the layouts as the sources hold them.
class SourceLayoutFixture : public ProgramFixture {
protected:
    void SetUp() override;
    void TearDown() override;
};
