// A seeded random walk over the real window while the engines think: enabled commands, clicks on the
// board, the move list and the record box, waits for the engine, and now and then an engine killed
// outright. Every modal dialog that opens is answered as the dice say. After each step the board, the
// record and the move list must agree. The seed is printed; the same seed takes the same choices again
// (the dialogs draw from dice of their own), though an engine may think a little faster or slower.
//   MORAVEL_SOAK_SEED   the seed (a fixed one when unset, so that the suite walks the same way each run)
//   MORAVEL_SOAK_STEPS  the number of steps

#include "agreement.h"
#include "soakfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QTreeWidget>

#include <deque>
#include <iostream>
#include <map>
#include <set>

namespace {

constexpr int kDefaultSteps = 300;
constexpr unsigned kDefaultSeed = 20261229;
// How long a step waits for the engine to move at most.
constexpr int kEngineWaitMs = 10000;
// The last steps are shown with a disagreement, so that it can be followed.
constexpr size_t kStepsShown = 25;

// Commands that leave the program's own world: the exit ends the walk, the web site starts a browser.
const std::set<int> kCommandsLeftOut = {ID_APP_EXIT, ID_HELP_WEB_SITE};

// What a step does, and how often, out of the sum of the weights.
enum class StepKind {
    Command,      // an enabled command of the menus, the toolbars or the keys
    NewGame,      // the new-game command, more often than the dice alone would take it
    BoardMove,    // a legal move made with the mouse
    BoardClicks,  // two clicks on any squares
    MoveListRow,  // a click on a row of the move list
    RecordBox,    // another record chosen in the box above the move list
    AwaitEngine,  // the engine's move awaited
    KillEngine    // an engine killed outright
};
struct StepWeight {
    StepKind kind;
    int nWeight;
};
constexpr StepWeight kStepWeights[] = {
    {StepKind::Command, 30},    {StepKind::NewGame, 3},   {StepKind::BoardMove, 30},   {StepKind::BoardClicks, 5},
    {StepKind::MoveListRow, 9}, {StepKind::RecordBox, 4}, {StepKind::AwaitEngine, 18}, {StepKind::KillEngine, 1},
};

QPoint PointOf(CMoravelView& view, int nSquare) {
    const double cell = view.GetViewDrawer().Geometry(view.rect(), view.GetViewState()).Cell();
    return view.SquareToPoint(nSquare) + QPoint(static_cast<int>(cell / 2), static_cast<int>(cell / 2));
}

class CWalk {
public:
    CWalk(CMainFrame& frame, unsigned nSeed) : m_frame(frame), m_dice(nSeed) {}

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
        }
        return QString();
    }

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
        for (QAction* pAction : m_frame.findChildren<QAction*>()) {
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
        CMoravelView& view = *m_frame.GetView();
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
        QTreeWidget& list = *m_frame.GetChessManualWnd()->GetMoveList();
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
        QComboBox& box = *m_frame.GetChessManualWnd()->GetGameCombo();
        if (box.count() < 2) {
            return QStringLiteral("one record only");
        }
        const bool bUp = std::bernoulli_distribution(0.5)(m_dice);
        box.setFocus();
        QTest::keyClick(&box, bUp ? Qt::Key_Up : Qt::Key_Down);
        return QStringLiteral("record box %1").arg(bUp ? "up" : "down");
    }

    QString AwaitEngine() {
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

    CMainFrame& m_frame;
    std::mt19937 m_dice;
    int m_nKills = 0;
    std::map<int, int> m_commandsRun;
};

class RandomWalk : public SoakTest {};

TEST_F(RandomWalk, BoardRecordAndMoveListAgreeAfterEveryStep) {
    const auto nSeed = static_cast<unsigned>(SoakSetting("MORAVEL_SOAK_SEED", kDefaultSeed));
    const long long nSteps = SoakSetting("MORAVEL_SOAK_STEPS", kDefaultSteps);
    std::cout << "random walk: seed " << nSeed << ", " << nSteps << " steps" << std::endl;
    RecordProperty("seed", std::to_string(nSeed));

    ASSERT_TRUE(Start());
    Frame().resize(1400, 1000);
    // The engines answer quickly, so that games go on while the walk runs; every game is one the user
    // plays against the engine to begin with.
    UseQuickMoves(GAME_TYPE_SINGLE);
    theSettings.general.naturalLimit = 10;

    // The dialogs take their answers from dice of their own, so that how many open does not change
    // the steps.
    std::mt19937 answerDice(nSeed ^ 0x5eedu);
    CDialogAnswerer answerer(answerDice);
    answerer.SetSaveFolder(theUtils.GetManualsDir());
    CWalk walk(Frame(), nSeed);

    QElapsedTimer clock;
    clock.start();
    std::deque<QString> recent;
    for (long long nStep = 0; nStep < nSteps; ++nStep) {
        QCoreApplication::processEvents();
        recent.push_back(QStringLiteral("%1: ").arg(nStep) + walk.Step());
        if (recent.size() > kStepsShown) {
            recent.pop_front();
        }
        QCoreApplication::processEvents();
        const QString strFault = FindDisagreement(Frame());
        if (!strFault.isEmpty()) {
            QStringList steps(recent.begin(), recent.end());
            FAIL() << "seed " << nSeed << ", step " << nStep << ": " << strFault.toStdString() << "\nlast steps:\n"
                   << steps.join(QLatin1Char('\n')).toStdString();
        }
    }
    std::cout << "random walk: seed " << nSeed << ", " << nSteps << " steps in " << clock.elapsed() / 1000.0 << " s, "
              << walk.CommandsRun().size() << " distinct commands, " << answerer.Answered() << " dialogs answered, "
              << walk.Kills() << " engine kills" << std::endl;
}

}  // namespace
