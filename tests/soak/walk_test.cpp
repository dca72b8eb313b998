// A seeded random walk over the real window while the engines think: enabled commands, clicks on the
// board, the move list and the record box, waits for the engine, the computer's sides switched and the
// default engine changed while it thinks, automatic new games on and off, and now and then an engine
// killed outright, or every engine killed before a new game's first move. Every modal dialog that opens
// is answered as the dice say. The walk is cut into runs of the program; before each, the engine list is
// edited by hand (handlist.h), and after it nothing written there may have been lost.
// After each step the board, the record and the move list must agree, and the game must live
// (liveness.h): a computer side to move gets its answer or the game ends, no step holds the window
// beyond what the engines it starts may take, a game lost to an engine is reported once and no game
// ends by itself after it, and our engine's moves are never refused as illegal.
// The seed is printed; the same seed takes the same choices again (the dialogs draw from dice of their
// own), though an engine may think a little faster or slower.
//   MORAVEL_SOAK_SEED   the seed (a fixed one when unset, so that the suite walks the same way each run)
//   MORAVEL_SOAK_STEPS  the number of steps

#include "agreement.h"
#include "handlist.h"
#include "liveness.h"
#include "soakfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "controls/sortlistctrl.h"
#include "dialogs/enginemanagedlg.h"
#include "engines/engine.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "records/game.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <deque>
#include <iostream>
#include <map>
#include <set>

namespace {

constexpr int kDefaultSteps = 300;
constexpr unsigned kDefaultSeed = 20261229;
// The program is quit and started again, on an engine list edited by hand, after this many steps.
constexpr int kStepsPerRun = 100;
// The share of the runs whose engines take a second a move.
constexpr double kSlowRunShare = 0.3;
// How long a step waits for the engine to move at most.
constexpr int kEngineWaitMs = 10000;
// The last steps are shown with a disagreement, so that it can be followed.
constexpr size_t kStepsShown = 25;

// Commands that leave the program's own world: the exit ends the walk, the web site starts a browser.
const std::set<int> kCommandsLeftOut = {ID_APP_EXIT, ID_HELP_WEB_SITE};

// What a step does, and how often, out of the sum of the weights.
enum class StepKind {
    Command,        // an enabled command of the menus, the toolbars or the keys
    NewGame,        // the new-game command, more often than the dice alone would take it
    BoardMove,      // a legal move made with the mouse
    BoardClicks,    // two clicks on any squares
    MoveListRow,    // a click on a row of the move list
    RecordBox,      // another record chosen in the box above the move list
    AwaitEngine,    // the engine's move awaited
    KillEngine,     // an engine killed outright
    ComputerSide,   // the computer takes a side over or hands it back, whoever thinks
    AutoNewGame,    // automatic new games switched on or off, as the preferences do
    DefaultEngine,  // another default engine chosen in engine management
    NewGameKill,    // a new game, and every engine killed before its first move
};
struct StepWeight {
    StepKind kind;
    int nWeight;
};
constexpr StepWeight kStepWeights[] = {
    {StepKind::Command, 30},     {StepKind::NewGame, 3},     {StepKind::BoardMove, 30},    {StepKind::BoardClicks, 5},
    {StepKind::MoveListRow, 9},  {StepKind::RecordBox, 4},   {StepKind::AwaitEngine, 18},  {StepKind::KillEngine, 1},
    {StepKind::ComputerSide, 5}, {StepKind::AutoNewGame, 2}, {StepKind::DefaultEngine, 3}, {StepKind::NewGameKill, 2},
};

QPoint PointOf(CMoravelView& view, int nSquare) {
    const double cell = view.GetViewDrawer().Geometry(view.rect(), view.GetViewState()).Cell();
    return view.SquareToPoint(nSquare) + QPoint(static_cast<int>(cell / 2), static_cast<int>(cell / 2));
}

class CWalk {
public:
    CWalk(std::mt19937& dice, CAnswerWatch& answers) : m_dice(dice), m_answers(answers) {}

    // The window of the run that the steps take place in.
    void SetFrame(CMainFrame& frame) { m_pFrame = &frame; }

    // Takes one step; what it did, in words.
    QString Step() {
        switch (ChooseKind()) {
            case StepKind::Command:
                return RunCommand();
            case StepKind::NewGame:
                return RunCommand(ID_GAME_NEW);
            case StepKind::BoardMove:
                return MakeMove();
            case StepKind::BoardClicks:
                return ClickSquares(RandomSquare(), RandomSquare());
            case StepKind::MoveListRow:
                return ClickRow();
            case StepKind::RecordBox:
                return ChooseRecord();
            case StepKind::AwaitEngine:
                return AwaitEngine();
            case StepKind::KillEngine:
                ++m_nKills;
                return KillEngine(m_dice) ? QStringLiteral("engine killed") : QStringLiteral("no engine to kill");
            case StepKind::ComputerSide:
                return RunCommand(std::bernoulli_distribution(0.5)(m_dice) ? ID_ENGINE_COMPUTER_RED
                                                                           : ID_ENGINE_COMPUTER_BLACK);
            case StepKind::AutoNewGame:
                theSettings.other.autoNewgame = theSettings.other.autoNewgame != 0 ? 0 : 1;
                return QStringLiteral("automatic new game %1").arg(theSettings.other.autoNewgame != 0 ? "on" : "off");
            case StepKind::DefaultEngine:
                return ChangeDefaultEngine();
            case StepKind::NewGameKill:
                return KillBeforeFirstMove();
        }
        return QString();
    }

    // What a step found hung while it waited, or the empty string; cleared.
    QString TakeFault() { return std::exchange(m_strFault, QString()); }
    int Kills() const { return m_nKills; }
    const std::map<int, int>& CommandsRun() const { return m_commandsRun; }

private:
    StepKind ChooseKind() {
        int nTotal = 0;
        for (const StepWeight& weight : kStepWeights) {
            nTotal += weight.nWeight;
        }
        int nPick = std::uniform_int_distribution<int>(0, nTotal - 1)(m_dice);
        for (const StepWeight& weight : kStepWeights) {
            if (nPick < weight.nWeight) {
                return weight.kind;
            }
            nPick -= weight.nWeight;
        }
        return StepKind::AwaitEngine;
    }

    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[std::uniform_int_distribution<size_t>(0, items.size() - 1)(m_dice)];
    }

    // The commands a person could use now: the enabled ones, as the window shows them.
    std::vector<QAction*> EnabledCommands() const {
        std::map<int, QAction*> byId;
        for (QAction* pAction : m_pFrame->findChildren<QAction*>()) {
            const int nId = pAction->data().toInt();
            if (pAction->objectName().startsWith(QStringLiteral("command")) && pAction->isEnabled() &&
                !kCommandsLeftOut.contains(nId)) {
                byId.emplace(nId, pAction);
            }
        }
        std::vector<QAction*> actions;
        actions.reserve(byId.size());
        for (const auto& [nId, pAction] : byId) {
            actions.push_back(pAction);
        }
        return actions;
    }

    QString RunCommand(int nOnly = 0) {
        const std::vector<QAction*> actions = EnabledCommands();
        QAction* pChosen = nullptr;
        if (nOnly != 0) {
            for (QAction* pAction : actions) {
                if (pAction->data().toInt() == nOnly) {
                    pChosen = pAction;
                }
            }
        } else if (!actions.empty()) {
            pChosen = Pick(actions);
        }
        if (pChosen == nullptr) {
            return QStringLiteral("command %1 not enabled").arg(nOnly);
        }
        const int nId = pChosen->data().toInt();
        ++m_commandsRun[nId];
        pChosen->trigger();
        return QStringLiteral("command %1").arg(nId);
    }

    int RandomSquare() {
        const int nRow = std::uniform_int_distribution<int>(0, 9)(m_dice);
        const int nCol = std::uniform_int_distribution<int>(0, 8)(m_dice);
        return CMoravelApp::CellToSquare(nRow, nCol, false);
    }

    QString MakeMove() {
        std::vector<CMoveRecord> moves = g_position.GenLegalMoves();
        if (moves.empty()) {
            return ClickSquares(RandomSquare(), RandomSquare());
        }
        const CMoveRecord move = Pick(moves);
        return ClickSquares(move.from, move.to);
    }

    // The two squares as the chosen move style takes them: two clicks, or a drag.
    QString ClickSquares(int nFrom, int nTo) {
        CMoravelView& view = *m_pFrame->GetView();
        const QPoint from = PointOf(view, nFrom);
        const QPoint to = PointOf(view, nTo);
        if (theSettings.piece.pieceMoveStyle == CMoravelView::Drag) {
            QTest::mousePress(&view, Qt::LeftButton, {}, from);
            QTest::mouseMove(&view, to);
            QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
        } else {
            QTest::mouseClick(&view, Qt::LeftButton, {}, from);
            QTest::mouseClick(&view, Qt::LeftButton, {}, to);
        }
        return QStringLiteral("board %1").arg(CMyPosition::GetIccsMoveText(nFrom, nTo));
    }

    QString ClickRow() {
        QTreeWidget& list = *m_pFrame->GetChessManualWnd()->GetMoveList();
        if (list.topLevelItemCount() == 0) {
            return QStringLiteral("no row to click");
        }
        const int nRow = std::uniform_int_distribution<int>(0, list.topLevelItemCount() - 1)(m_dice);
        QTreeWidgetItem* pItem = list.topLevelItem(nRow);
        list.scrollToItem(pItem);
        const QRect rect = list.visualItemRect(pItem);
        if (rect.isEmpty()) {
            return QStringLiteral("row %1 out of sight").arg(nRow);
        }
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
        return QStringLiteral("row %1").arg(nRow);
    }

    QString ChooseRecord() {
        QComboBox& box = *m_pFrame->GetChessManualWnd()->GetGameCombo();
        if (box.count() < 2) {
            return QStringLiteral("one record only");
        }
        const bool bUp = std::bernoulli_distribution(0.5)(m_dice);
        box.setFocus();
        QTest::keyClick(&box, bUp ? Qt::Key_Up : Qt::Key_Down);
        return QStringLiteral("record box %1").arg(bUp ? "up" : "down");
    }

    QString AwaitEngine() {
        // A move the computer owes is awaited whether or not an engine thinks on it: an engine that is
        // never asked does not think either.
        if (m_answers.IsOwed()) {
            m_strFault = m_answers.Await();
            return m_strFault.isEmpty() ? QStringLiteral("computer's move awaited")
                                        : QStringLiteral("computer's move awaited in vain");
        }
        if (!theApp.IsAnyEngineThinking()) {
            return QStringLiteral("no engine thinks");
        }
        const int nPlies = g_position.GetMoveCount();
        const int nState = theApp.m_gameState;
        const bool bMoved = WaitFor(
            [&] {
                return g_position.GetMoveCount() != nPlies || theApp.m_gameState != nState ||
                       !theApp.IsAnyEngineThinking();
            },
            kEngineWaitMs);
        return bMoved ? QStringLiteral("engine awaited") : QStringLiteral("engine still thinking");
    }

    // The default engine changed while the engine thinks: right after the user's move, when the user may
    // move.
    QString ChangeDefaultEngine() {
        const QString strMove = theApp.CanHumanMove() ? MakeMove() + QStringLiteral(", then ") : QString();
        return strMove + RunCommand(ID_ENGINE_MANAGE);
    }

    // A new game whose engines are all killed before anyone moves: the next search starts them again.
    QString KillBeforeFirstMove() {
        const QString strNewGame = RunCommand(ID_GAME_NEW);
        if (theApp.m_gameState != GAME_STATE_PLAYING || g_position.GetMoveCount() != 0) {
            return strNewGame + QStringLiteral(", no new game");
        }
        m_nKills += KillEngines();
        return strNewGame + QStringLiteral(", every engine killed before the first move");
    }

    CMainFrame* m_pFrame = nullptr;
    std::mt19937& m_dice;
    CAnswerWatch& m_answers;
    QString m_strFault;
    int m_nKills = 0;
    std::map<int, int> m_commandsRun;
};

// The program that cannot be started: a file that is there, but is no program.
QString WriteStaleProgram(const QString& strFolder) {
    const QString strPath = strFolder + QStringLiteral("/Stale");
    QFile file(strPath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write("an engine that was deleted but for its name\n");
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return strPath;
}

std::set<int> RunningEngines() {
    const std::vector<int> pids = EngineProcesses();
    return {pids.begin(), pids.end()};
}

// The last steps, for a report.
QStringList Listed(const std::deque<QString>& steps) {
    return {steps.begin(), steps.end()};
}

// Another default engine chosen in the engine management dialog, as its list's menu does, and OK.
void ChooseAnotherDefault(CEngineManageDlg& dialog, std::mt19937& dice) {
    CSortListCtrl& list = *dialog.GetList();
    const int nRows = list.topLevelItemCount();
    if (nRows > 1) {
        const int nStep = std::uniform_int_distribution<int>(1, nRows - 1)(dice);
        list.setCurrentItem(list.topLevelItem((std::max(dialog.GetDefaultRow(), 0) + nStep) % nRows));
        dialog.OnSetDefault();
    }
    AnswerButton(dialog, true)->click();
}

// The game on show ended on a move our engine made that the program refused: the move it read was not
// the one the engine printed.
QString FindRefusedMove() {
    const CGame* pGame = theApp.GetCurrentGame();
    if (pGame == nullptr || theApp.m_gameState != GAME_STATE_OVER ||
        pGame->GetGameResult().GetReason() != REASON_ILLEGAL_MOVE) {
        return QString();
    }
    const CEngine* pEngine = SideAtEnd() == SIDE_RED ? theApp.m_pRedEngine : theApp.m_pBlackEngine;
    return QStringLiteral(
               "the game ended on an illegal move: \"%1\" of engine \"%2\" on %3; the best move was "
               "read torn or applied to another position")
        .arg(QLatin1String(theApp.m_engineReply.GetBestMove().GetMove()),
             pEngine != nullptr ? pEngine->GetParam().m_strName : QString(), g_position.ToFen());
}

// The game-over message of a single game lost to an engine failure: the message opens once the result is
// stored.
bool IsEngineFailureMessage(const QDialog& dialog) {
    const auto* pBox = qobject_cast<const QMessageBox*>(&dialog);
    const CGame* pGame = theApp.GetCurrentGame();
    return pBox != nullptr && pBox->windowTitle() == theApp.LoadString(IDS_GAME_OVER) && pGame != nullptr &&
           theSettings.gameType == GAME_TYPE_SINGLE && pGame->GetGameResult().GetReason() == REASON_ENGINE_FAILURE;
}

// A loss to an engine failure is told once, and no game starts by itself after it.
QString FindRepeatedLoss(int nEngineLosses) {
    if (nEngineLosses < 2) {
        return QString();
    }
    return QStringLiteral(
               "%1 games were lost to an engine failure in one step: game after game ends at once by "
               "itself, or one loss is told again")
        .arg(nEngineLosses);
}

// The pulse of the walk's own waits ends with the watch it beats.
struct PulseScope {
    explicit PulseScope(std::function<void()> pulse) { SetWaitPulse(std::move(pulse)); }
    ~PulseScope() { SetWaitPulse(nullptr); }
    PulseScope(const PulseScope&) = delete;
    PulseScope& operator=(const PulseScope&) = delete;
};

class RandomWalk : public SoakTest {};

TEST_F(RandomWalk, BoardRecordAndMoveListAgreeAndTheGameLivesAfterEveryStep) {
    const auto nSeed = static_cast<unsigned>(SoakSetting("MORAVEL_SOAK_SEED", kDefaultSeed));
    const long long nSteps = SoakSetting("MORAVEL_SOAK_STEPS", kDefaultSteps);
    std::cout << "random walk: seed " << nSeed << ", " << nSteps << " steps" << std::endl;
    RecordProperty("seed", std::to_string(nSeed));

    const QString strQuitter = InstallScriptedEngine(QStringLiteral("Quitter"), "quit_after_ucciok=1\n");
    const QString strOrlo = theUtils.GetAppDir() + QStringLiteral("/Engines/Orlo");
    const QString strFolder = QFileInfo(strQuitter).absolutePath();
    const QString strOrloAgain = strFolder + QStringLiteral("/Orlo");
    QFile::link(strOrlo, strOrloAgain);
    const EnginePrograms programs{strOrlo, strOrloAgain, strQuitter, WriteStaleProgram(strFolder)};

    std::mt19937 dice(nSeed);
    // The dialogs take their answers from dice of their own, so that how many open does not change
    // the steps.
    std::mt19937 answerDice(nSeed ^ 0x5eedu);
    CHoldWatch holds(nSeed);
    const PulseScope pulse([&holds] { holds.Beat(); });
    CAnswerWatch answers;
    CWalk walk(dice, answers);
    std::deque<QString> recent;
    int nEngineLosses = 0;
    int nRuns = 0;
    // The runs take the edits of the list in turn, so that a short walk meets most of them.
    const int nFirstEdit = std::uniform_int_distribution<int>(0, HAND_EDITS - 1)(dice);
    int nAnswered = 0;

    QElapsedTimer clock;
    clock.start();
    for (long long nStep = 0; nStep < nSteps;) {
        ++nRuns;
        const HandWrittenList list =
            WriteHandWrittenList(static_cast<HandEdit>((nFirstEdit + nRuns) % HAND_EDITS), dice, programs);
        recent.push_back(QStringLiteral("run %1, on an engine list with %2").arg(nRuns).arg(EditName(list.edit)));
        {
            CDialogAnswerer answerer(answerDice);
            answerer.SetSaveFolder(theUtils.GetManualsDir());
            answerer.SetFiller([&](QDialog& dialog) {
                if (IsEngineFailureMessage(dialog)) {
                    ++nEngineLosses;
                    holds.NoteEngineLoss();
                }
                // The engines are changed in the dialog only where the list holds nothing that the
                // program cannot use now, so that what is lost after the run is the start's and the
                // quit's doing alone.
                if (auto* pManage = qobject_cast<CEngineManageDlg*>(&dialog)) {
                    if (list.edit == HandEdit::Engines) {
                        ChooseAnotherDefault(*pManage, answerDice);
                    } else {
                        pManage->reject();
                    }
                }
            });
            holds.BeginStep(nStep, Listed(recent), RunningEngines());
            ASSERT_TRUE(Start()) << "seed " << nSeed << ", run " << nRuns;
            holds.Beat();
            Frame().resize(1400, 1000);
            // The engines answer quickly, so that games go on while the walk runs; every game is one the
            // user plays against the engine to begin with. In some runs they take a second a move, so
            // that what the walk does while they think finds them thinking.
            const bool bSlow = std::bernoulli_distribution(kSlowRunShare)(dice);
            recent.back() += bSlow ? QStringLiteral(", a second a move") : QStringLiteral(", quick moves");
            for (const int nGameType : {GAME_TYPE_SINGLE, GAME_TYPE_LEAGUE}) {
                UseQuickMoves(nGameType);
                if (bSlow) {
                    theSettings.timeControl[nGameType][TC_TIME_MODE] = 0;
                    theSettings.timeControl[nGameType][TC_SECONDS_PER_STEP] = 1;
                }
            }
            theSettings.general.naturalLimit = 10;
            walk.SetFrame(Frame());

            std::set<int> engines = RunningEngines();
            for (const long long nRunEnd = std::min(nStep + kStepsPerRun, nSteps); nStep < nRunEnd; ++nStep) {
                QCoreApplication::processEvents();
                holds.BeginStep(nStep, Listed(recent), engines);
                nEngineLosses = 0;
                recent.push_back(QStringLiteral("%1: ").arg(nStep) + walk.Step());
                if (recent.size() > kStepsShown) {
                    recent.pop_front();
                }
                holds.Beat();
                QCoreApplication::processEvents();
                holds.Beat();
                engines = RunningEngines();
                QString strFault = FindDisagreement(Frame());
                for (const auto& find : std::initializer_list<std::function<QString()>>{
                         [&] { return holds.TakeFault(); }, [&] { return walk.TakeFault(); },
                         [&] { return answers.Check(engines); }, [&] { return FindRepeatedLoss(nEngineLosses); },
                         FindRefusedMove}) {
                    if (strFault.isEmpty()) {
                        strFault = find();
                    }
                }
                if (!strFault.isEmpty()) {
                    FAIL() << "seed " << nSeed << ", step " << nStep << ": " << strFault.toStdString()
                           << "\nlast steps:\n"
                           << Listed(recent).join(QLatin1Char('\n')).toStdString();
                }
            }
            nAnswered += answerer.Answered();
        }
        Quit();
        const QString strLost = FindLostEntries(list);
        EXPECT_TRUE(strLost.isEmpty()) << "seed " << nSeed << ", run " << nRuns << " (to step " << nStep
                                       << "): " << strLost.toStdString();
    }
    std::cout << "random walk: seed " << nSeed << ", " << nSteps << " steps in " << nRuns << " runs, "
              << clock.elapsed() / 1000.0 << " s, " << walk.CommandsRun().size() << " distinct commands, " << nAnswered
              << " dialogs answered, " << walk.Kills() << " engine kills, the longest hold "
              << holds.Longest().toStdString() << std::endl;
}

}  // namespace
