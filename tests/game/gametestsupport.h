#pragma once

// What the controller tests share: a program set up in folders of its own (data folder, engines), a
// user interface that records what it is asked to show and answers as the test tells it, and waits
// that keep the event loop turning, since engine lines reach the controller through it.

#include "base/settings.h"
#include "engines/enginemanager.h"
#include "eventwait.h"
#include "game/moravelapp.h"
#include "game/moravelui.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "rules/myposition.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>

namespace gametest {

// Turns the event loop until the condition holds or the limit passes.
inline bool WaitFor(const std::function<bool()>& condition, int nLimitMs = 10000) {
    return testsupport::WaitFor(condition, nLimitMs);
}

inline void Pump(int nMs) {
    WaitFor([] { return false; }, nMs);
}

class RecordingUi : public CMoravelUi {
public:
    struct Message {
        QString strCaption;
        QString strText;
        Icon icon;
    };

    // Answers to questions, in order; when none is left, questions are answered No.
    std::deque<Answer> answers;
    std::vector<Message> messages;
    // What the new-game dialog returns; false cancels it.
    bool bNewGameOk = true;
    int nNewGameType = GAME_TYPE_SINGLE;
    int nNewGameSide = 0;
    QString strSaveName;  // what the save dialog returns
    QString strOpenName;  // what the open dialog returns
    std::vector<int> addedPlies;
    int nRemovedPlies = 0;
    int nInfoLines = 0;
    CEngineInfo lastInfo;
    CEngineInfo lastMoveSearch;
    bool bWaitingShown = false;
    bool bRotated = false;
    int nLeagueResultShown = 0;
    int nManualsAdded = 0;
    int nMainWindowCloses = 0;
    // Called inside ShowMessageBox, while the box would be up.
    std::function<void()> duringMessage;

    bool HasMessage(const QString& strPart) const {
        for (const Message& message : messages) {
            if (message.strText.contains(strPart)) {
                return true;
            }
        }
        return false;
    }

    Answer ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon, Buttons buttons) override {
        messages.push_back({strCaption, strText, icon});
        if (duringMessage) {
            duringMessage();
        }
        if (buttons == Buttons::Ok) {
            return Answer::Ok;
        }
        if (answers.empty()) {
            return Answer::No;
        }
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString AskOpenFileName(const QString&, const QString&) override { return strOpenName; }
    QString AskSaveFileName(const QString&, const QString& strProposed, const QString&, const QString&) override {
        lastProposedName = strProposed;
        return strSaveName;
    }
    bool RunNewGameDialog(int, int& nChosenType, int& nHumanSide) override {
        nChosenType = nNewGameType;
        nHumanSide = nNewGameSide;
        return bNewGameOk;
    }
    bool RunPreferencesDialog(int) override { return false; }
    bool RunEngineManageDialog() override { return false; }
    void RunTimeAllotmentDialog() override {}
    void RunAboutDialog() override {}
    void RunDonateDialog() override {}
    int DoModalLocalized(QObject*, int) override { return 0; }
    CWaitingDlg* GetWaitingDlg() override { return nullptr; }
    CGameInfoDlg* GetGameInfoDlg() override { return nullptr; }
    CGameLeagueInfoDlg* GetLeagueInfoDlg() override { return nullptr; }
    CLeagueResultDlg* GetLeagueResultDlg() override { return nullptr; }
    bool HasWaitingDlg() const override { return false; }
    bool HasGameInfoDlg() const override { return false; }
    bool HasLeagueInfoDlg() const override { return false; }
    bool HasLeagueResultDlg() const override { return false; }
    void CloseMainWindow() override { ++nMainWindowCloses; }
    void ShowWaiting(const QString&, bool bShow) override { bWaitingShown = bShow; }
    void ShowGameInfo(CGame*) override {}
    void RefreshGameInfo() override {}
    void ShowLeagueInfo() override {}
    void SetResultLeague(CLeague*) override {}
    void ReloadLeagueGames() override {}
    void UpdateLeagueGameResult() override {}
    void UpdateLeagueProgress() override {}
    void ShowLeagueResult() override { ++nLeagueResultShown; }
    void RedrawBoard() override {}
    void AnimateMove(int, int) override {}
    void ResetBoardInput() override {}
    void ResetBoardOrientation(bool bRotate180) override { bRotated = bRotate180; }
    void ResetPanes() override {}
    void ClearManualList() override {}
    void AddManual(const CChessManualData&) override { ++nManualsAdded; }
    void AddUserMove(int nPly, const QString&) override { addedPlies.push_back(nPly); }
    void AddEngineMove(int nPly, const CBestMove&, const CEngineInfo& search) override {
        addedPlies.push_back(nPly);
        lastMoveSearch = search;
    }
    void RemoveLastMovePair() override { nRemovedPlies += PLIES_PER_MOVE; }
    void SelectMoveRow(int) override {}
    void ShowEngineInfo(const CEngineInfo& info, bool) override {
        ++nInfoLines;
        lastInfo = info;
    }
    void UpdateStatusBar() override {}
    void RedrawTrendCurve() override {}
    void OnRefreshPlayers() override {}
    void RefreshPlayerPane() override {}
    void PlaySound(int) override {}

    QString lastProposedName;
};

// One engine of the list: a scripted engine under a name, or our own engine.
struct EngineEntry {
    QString strName;
    QByteArray script;  // empty: our own engine
    bool bInMatch = false;
};

// A program with its own data folder, its engine list and the running controller.
class ProgramFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the engine list: scripted engines in folders of their own, or our engine.
    void WriteEngineList(const std::vector<EngineEntry>& engines, int nDefault = 0);
    bool Start();
    void Stop();
    // A league of one loop in the mode, with the engine numbered nChallenger as the challenger, asked
    // for as the user would.
    void BeginLeague(int nMode, int nChallenger);
    QString EngineFolder(const QString& strName) const { return m_engines.path() + QLatin1Char('/') + strName; }
    QStringList Received(const QString& strName) const;
    bool IsEngineRunning(const QString& strName) const;
    static bool HasOrlo();

    // Everything the engine has said so far has been handled by the controller: an "isready" goes to
    // it, and its "readyok" is waited for where the controller logs the lines it handles. For an
    // engine with no stop under way, whose barrier would take that "readyok" for its own.
    bool EngineCaughtUp(CEngine* pEngine);
    // Waits until the game has the number of plies, or has ended.
    bool WaitForPlies(int nPlies, int nLimitMs = 20000);
    bool WaitForGameOver(int nLimitMs = 20000);
    int Result() const;
    int Reason() const;

    QTemporaryDir m_data;
    QTemporaryDir m_engines;
    RecordingUi m_ui;
    bool m_bStarted = false;
};

}  // namespace gametest
