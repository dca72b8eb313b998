// A seeded random walk over the real window while the engines think: enabled commands, clicks on the
// board, the move list and the record box, waits for the engine, the computer's sides switched and the
// default engine changed while it thinks, automatic new games on and off, and now and then an engine
// killed outright, or every engine killed before a new game's first move; records opened, annotated and
// saved, now and then on a disk filled up to its last byte; a second copy of the program started on the
// same data folder; an engine deleted in engine management while it plays in a league. Every modal
// dialog that opens is answered as the dice say. The engine list holds, beside our engine, engines that
// keep the letter of the protocol but not its manners (waywardengines.h). The walk is cut into runs of
// the program; before each, the engine list and the settings are edited by hand (handlist.h,
// handsettings.h), and after it nothing written there or set in the window may have been lost, no file
// may be torn, and no engine of the run may be left running.
// After each step the board, the record and the move list must agree, and the game must live
// (liveness.h): a computer side to move gets its answer or the game ends, no step holds the window
// beyond what the engines it starts may take, a game lost to an engine is reported once and no game
// ends by itself after it, and our engine's moves are never refused as illegal.
// The seed is printed; the same seed takes the same choices again (the dialogs draw from dice of their
// own), though an engine may think a little faster or slower.
//   MORAVEL_SOAK_SEED      the seed (a fixed one when unset, so that the suite walks the same way each run)
//   MORAVEL_SOAK_STEPS     the number of steps
//   MORAVEL_SOAK_LEAVE_OUT what the walk leaves out, by names separated by commas: "wayward" (the
//                          wayward engines), or one kind of them ("early-ready", "capitals", "late-stop",
//                          "silent-after-go", "silent-after-stop", "ignores-quit"), "league-deletion",
//                          "full-disk", "second-copy", "settings" (the edits of settings.xml) and
//                          "records" (the records annotated)

#include "agreement.h"
#include "datafolder.h"
#include "handlist.h"
#include "handsettings.h"
#include "liveness.h"
#include "soakfixture.h"
#include "waywardengines.h"

#include "smallfilesystem.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "board/moravelview.h"
#include "controls/sortlistctrl.h"
#include "dialogs/enginemanagedlg.h"
#include "engines/engine.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/commentedit.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "records/pgnfile.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <utility>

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
// One run in this many quits on a full disk, where the walk has a small disk to fill.
constexpr int kFullQuitEvery = 3;
// The small disk: room enough for a walk's records and logs, and quick to fill.
constexpr qint64 kDiskBytes = qint64{64} * 1024 * 1024;
// How long the engines of a run may take to end once the program has: "quit", a short grace, and the
// end of an engine that ignores it.
constexpr int kEnginesEndMs = 15000;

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
    RecordNote,     // a record opened, a note typed on one of its moves, and Save
    FullDiskSave,   // the same, with the data folder's disk full at the Save
    SecondCopy,     // a second copy of the program started on the same data folder
    LeagueDelete,   // an engine that plays in the running league deleted in engine management
};
struct StepWeight {
    StepKind kind;
    int nWeight;
};
constexpr StepWeight kStepWeights[] = {
    {StepKind::Command, 30},     {StepKind::NewGame, 3},      {StepKind::BoardMove, 30},    {StepKind::BoardClicks, 5},
    {StepKind::MoveListRow, 9},  {StepKind::RecordBox, 4},    {StepKind::AwaitEngine, 18},  {StepKind::KillEngine, 1},
    {StepKind::ComputerSide, 5}, {StepKind::AutoNewGame, 2},  {StepKind::DefaultEngine, 3}, {StepKind::NewGameKill, 2},
    {StepKind::RecordNote, 3},   {StepKind::FullDiskSave, 1}, {StepKind::SecondCopy, 1},    {StepKind::LeagueDelete, 4},
};

// What a walk may leave out, named in MORAVEL_SOAK_LEAVE_OUT.
bool IsLeftOut(const char* pszName) {
    return qEnvironmentVariable("MORAVEL_SOAK_LEAVE_OUT")
        .split(QLatin1Char(','), Qt::SkipEmptyParts)
        .contains(QLatin1String(pszName));
}

QByteArray ReadAll(const QString& strPath) {
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The button of a message box that says yes, or its first.
void AnswerYes(QMessageBox& box) {
    for (QAbstractButton* pButton : box.buttons()) {
        const QMessageBox::ButtonRole role = box.buttonRole(pButton);
        if (role == QMessageBox::YesRole || role == QMessageBox::AcceptRole) {
            pButton->click();
            return;
        }
    }
    if (!box.buttons().isEmpty()) {
        box.buttons().front()->click();
    }
}

// The figures of the new kinds of step.
struct StepFigures {
    int nNotes = 0;                // records annotated and saved
    int nFullDiskSaves = 0;        // saves on a full disk
    int nFullDiskRefusals = 0;     // of them, those that said they failed and left the folder whole
    int nSecondCopies = 0;         // second copies started
    int nSecondCopiesRefused = 0;  // of them, those refused
    int nLeagues = 0;              // leagues started for a deletion
    int nLeagueDeletions = 0;      // engines deleted from a running league
};

QPoint PointOf(CMoravelView& view, int nSquare) {
    const double cell = view.GetViewDrawer().Geometry(view.rect(), view.GetViewState()).Cell();
    return view.SquareToPoint(nSquare) + QPoint(static_cast<int>(cell / 2), static_cast<int>(cell / 2));
}

class CWalk {
public:
    // The disk is none where the walk may not mount one.
    CWalk(std::mt19937& dice, CAnswerWatch& answers, testsupport::SmallFileSystem* pDisk)
        : m_dice(dice), m_answers(answers), m_pDisk(pDisk) {}

    // The window of the run that the steps take place in; whether the run may change the engines, and
    // what to tell when the user deletes one.
    void SetRun(CMainFrame& frame, bool bMayEditEngines, std::function<void(const QString&)> deleted) {
        m_pFrame = &frame;
        m_bMayEditEngines = bMayEditEngines;
        m_deleted = std::move(deleted);
    }
    // A dialog that the step in progress answers itself; false leaves it to the dice.
    bool FillDialog(QDialog& dialog) { return m_stepFill && m_stepFill(dialog); }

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
                m_answers.NoteUserAction();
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
            case StepKind::RecordNote:
                return IsLeftOut("records") ? QStringLiteral("records left out") : AnnotateRecord(false);
            case StepKind::FullDiskSave:
                return m_pDisk == nullptr ? QStringLiteral("no disk to fill") : AnnotateRecord(true);
            case StepKind::SecondCopy:
                return IsLeftOut("second-copy") ? QStringLiteral("second copies left out") : StartSecondCopy();
            case StepKind::LeagueDelete:
                return IsLeftOut("league-deletion") ? QStringLiteral("league deletions left out")
                                                    : DeleteLeagueEngine();
        }
        return QString();
    }

    // What a step found hung while it waited, or the empty string; cleared.
    QString TakeFault() { return std::exchange(m_strFault, QString()); }
    int Kills() const { return m_nKills; }
    const std::map<int, int>& CommandsRun() const { return m_commandsRun; }
    const StepFigures& Figures() const { return m_figures; }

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
        if (nId == ID_ENGINE_MOVE_NOW) {
            m_answers.NoteUserAction();
        }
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
        m_answers.NoteUserAction();
        return strNewGame + QStringLiteral(", every engine killed before the first move");
    }

    // A dialog answered by the step in progress for as long as it lives.
    class CStepFill {
    public:
        CStepFill(CWalk& walk, std::function<bool(QDialog&)> fill) : m_walk(walk) {
            m_walk.m_stepFill = std::move(fill);
        }
        ~CStepFill() { m_walk.m_stepFill = nullptr; }
        CStepFill(const CStepFill&) = delete;
        CStepFill& operator=(const CStepFill&) = delete;

    private:
        CWalk& m_walk;
    };

    // A click on one row of the move list.
    bool ClickRowAt(int nRow) {
        QTreeWidget& list = *m_pFrame->GetChessManualWnd()->GetMoveList();
        QTreeWidgetItem* pItem = list.topLevelItem(nRow);
        if (pItem == nullptr) {
            return false;
        }
        list.scrollToItem(pItem);
        const QRect rect = list.visualItemRect(pItem);
        if (rect.isEmpty()) {
            return false;
        }
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
        return list.currentItem() == pItem;
    }

    // A record saved earlier opened, a note typed on one of its moves (or on the record itself) and
    // Save: the file then holds the record's moves and the note. On a full disk Save says it failed,
    // and every file of the data folder is as it was.
    QString AnnotateRecord(bool bFullDisk) {
        const QDir folder(theUtils.GetManualsDir());
        const QStringList records = folder.entryList({QStringLiteral("*.pgn")}, QDir::Files, QDir::Name);
        if (records.isEmpty()) {
            return QStringLiteral("no record to open");
        }
        const QString strPath = folder.filePath(Pick(std::vector<QString>(records.begin(), records.end())));
        QStringList messages;
        const CStepFill fill(*this, [&](QDialog& dialog) {
            if (auto* pFiles = qobject_cast<QFileDialog*>(&dialog)) {
                TypeFileName(*pFiles, strPath);
                dialog.accept();  // as its button does
                return true;
            }
            if (auto* pBox = qobject_cast<QMessageBox*>(&dialog)) {
                messages << pBox->text();
                AnswerYes(*pBox);
                return true;
            }
            return false;
        });
        const QString strOpen = RunCommand(ID_GAME_OPEN);
        const CChessManualData* pRecord = theManualList.GetAt(g_nCurrentManual);
        if (std::any_of(messages.begin(), messages.end(), [](const QString& strMessage) {
                return strMessage.contains(theApp.LoadString(IDS_PGN_READ_FAILED));
            })) {
            m_strFault = QStringLiteral("a record that the program saved does not open again: ") + strPath;
            return strOpen;
        }
        if (pRecord == nullptr || pRecord == theApp.GetGameRecord() ||
            pRecord->GetManualInfo().GetTitle() != QFileInfo(strPath).completeBaseName()) {
            return strOpen + QStringLiteral(", no record opened");
        }
        const CChessManualData opened = *pRecord;
        const int nRow = std::uniform_int_distribution<int>(0, opened.GetMoveCount())(m_dice);
        if (!ClickRowAt(nRow)) {
            return strOpen + QStringLiteral(", row %1 out of reach").arg(nRow);
        }
        const QString strNote = QStringLiteral("walk note %1").arg(m_figures.nNotes + m_figures.nFullDiskSaves + 1);
        QPlainTextEdit& comment = *m_pFrame->GetChessManualWnd()->GetComment();
        comment.setFocus();
        QTest::keyClick(&comment, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&comment, strNote);
        const auto noteOf = [nRow](const CChessManualData& record) {
            return (nRow == 0 ? record.GetManualInfo().GetComment() : record.GetMoveEntry(nRow - 1).GetComment())
                .trimmed();
        };
        const QString strDone =
            strOpen +
            QStringLiteral(", %1 typed on row %2 of %3").arg(strNote).arg(nRow).arg(QFileInfo(strPath).fileName());
        if (theManualList.GetAt(g_nCurrentManual) != pRecord || noteOf(*pRecord) != strNote) {
            m_strFault = strDone + QStringLiteral(": the record on show does not hold the note typed");
            return strDone;
        }

        messages.clear();
        const FolderSnapshot before = TakeSnapshot(theUtils.GetDataDir());
        if (bFullDisk) {
            m_pDisk->Fill();
        }
        const QString strSave = RunCommand(ID_GAME_SAVE);
        if (bFullDisk) {
            m_pDisk->Empty();
        }
        // A message may say why beneath its words.
        const auto said = [&messages](std::initializer_list<QString> texts) {
            return std::any_of(messages.begin(), messages.end(), [&](const QString& strMessage) {
                return std::any_of(texts.begin(), texts.end(),
                                   [&](const QString& strText) { return strMessage.contains(strText); });
            });
        };
        const bool bSaidSaved =
            said({theApp.LoadString(IDS_PGN_SAVED), QStringLiteral("Pgn file was saved successfully.")});
        const bool bSaidFailed =
            said({theApp.LoadString(IDS_PGN_SAVE_FAILED), QStringLiteral("Failed to save Pgn file!")});
        const QString strReport = strDone + QStringLiteral(", ") + strSave;
        if (bFullDisk) {
            ++m_figures.nFullDiskSaves;
            const QStringList changed = ChangedFiles(before, TakeSnapshot(theUtils.GetDataDir()));
            if (bSaidSaved || !bSaidFailed || !changed.isEmpty()) {
                m_strFault =
                    QStringLiteral("%1 on a full disk: it said %2, and changed %3")
                        .arg(strReport, messages.join(QStringLiteral(" / ")),
                             changed.isEmpty() ? QStringLiteral("no file") : changed.join(QStringLiteral(", ")));
            } else {
                ++m_figures.nFullDiskRefusals;
            }
            return strReport + QStringLiteral(" on a full disk");
        }
        ++m_figures.nNotes;
        CPgnFile file;
        if (!bSaidSaved || !file.Load(strPath)) {
            m_strFault = QStringLiteral("%1: it said %2, and the file does not read back")
                             .arg(strReport, messages.join(QStringLiteral(" / ")));
            return strReport;
        }
        CChessManualData saved = file.GetManualData();
        saved.RebuildMoves();
        QString strLost;
        if (saved.GetMoveCount() != opened.GetMoveCount()) {
            strLost =
                QStringLiteral("%1 moves of the record's %2").arg(saved.GetMoveCount()).arg(opened.GetMoveCount());
        }
        for (int i = 0; strLost.isEmpty() && i < opened.GetMoveCount(); ++i) {
            const CMoveRecord& a = opened.GetMoveEntry(i).move;
            const CMoveRecord& b = saved.GetMoveEntry(i).move;
            if (a.from != b.from || a.to != b.to) {
                strLost = QStringLiteral("another move %1").arg(i);
            }
        }
        if (strLost.isEmpty() && noteOf(saved) != strNote) {
            strLost = QStringLiteral("\"%1\" for the note").arg(noteOf(saved));
        }
        if (!strLost.isEmpty()) {
            m_strFault = QStringLiteral("%1: the saved file holds %2").arg(strReport, strLost);
        }
        return strReport;
    }

    // A second copy of the program on the same data folder, with a run-time folder of its own: it is
    // refused, and no file of the data folder changes.
    QString StartSecondCopy() {
        ++m_figures.nSecondCopies;
        const FolderSnapshot before = TakeSnapshot(theUtils.GetDataDir());
        QString strFault = RunSecondCopy(HomeFolder() + QStringLiteral("/runtime of a second copy"));
        const QStringList changed = ChangedFiles(before, TakeSnapshot(theUtils.GetDataDir()));
        if (!changed.isEmpty()) {
            strFault += QStringLiteral("\nthe second copy changed: ") + changed.join(QStringLiteral(", "));
        }
        if (!strFault.isEmpty()) {
            m_strFault = strFault;
            return QStringLiteral("a second copy, not refused");
        }
        ++m_figures.nSecondCopiesRefused;
        return QStringLiteral("a second copy, refused");
    }

    // An engine that plays in the running league deleted in engine management, and OK: the game in play
    // ends and the league goes on. With no league playing, one is started for the next such step.
    QString DeleteLeagueEngine() {
        if (!m_bMayEditEngines) {
            return QStringLiteral("no deletion on this engine list");
        }
        CLeague* pLeague = theApp.m_pLeague;
        if (theSettings.gameType != GAME_TYPE_LEAGUE || pLeague == nullptr || pLeague->IsOver() ||
            theApp.m_gameState != GAME_STATE_PLAYING || theApp.m_pRedEngine == nullptr ||
            theApp.m_pBlackEngine == nullptr) {
            const CStepFill fill(*this, [](QDialog& dialog) {
                if (QAbstractButton* pOk = AnswerButton(dialog, true)) {
                    pOk->click();
                    return true;
                }
                return false;
            });
            ++m_figures.nLeagues;
            return RunCommand(ID_LEAGUE_NEW) + QStringLiteral(", a league to delete an engine of");
        }
        const CEngine& gone = std::bernoulli_distribution(0.5)(m_dice) ? *theApp.m_pRedEngine : *theApp.m_pBlackEngine;
        const QString strProgram = gone.GetParam().m_strPath;
        const QString strName = gone.GetParam().m_strName;
        const int nGame = pLeague->GetCurrentIndex();
        const int nGames = pLeague->GetGameCount();
        const CGame* pGame = theApp.GetCurrentGame();
        bool bDeleted = false;
        {
            const CStepFill fill(*this, [&](QDialog& dialog) {
                auto* pManage = qobject_cast<CEngineManageDlg*>(&dialog);
                if (pManage == nullptr) {
                    return false;
                }
                const std::vector<CEngineParam> rows = pManage->GetRecords();
                for (size_t i = 0; i < rows.size() && !bDeleted; ++i) {
                    if (rows[i].m_strPath == strProgram) {
                        pManage->GetList()->setCurrentItem(pManage->GetList()->topLevelItem(static_cast<int>(i)));
                        pManage->OnDelete();
                        bDeleted = true;
                    }
                }
                AnswerButton(*pManage, true)->click();
                return true;
            });
            RunCommand(ID_ENGINE_MANAGE);
        }
        if (!bDeleted) {
            return QStringLiteral("engine \"%1\" of the league is not in the list").arg(strName);
        }
        ++m_figures.nLeagueDeletions;
        m_deleted(strProgram);
        const QString strDone = QStringLiteral("engine \"%1\" (%2), playing game %3 of %4 of the league, deleted")
                                    .arg(strName, QFileInfo(strProgram).fileName())
                                    .arg(nGame + 1)
                                    .arg(nGames);
        // The league goes on: the next of its games is played, or the league is over, its games scored.
        const bool bGoesOn = WaitFor(
            [&] {
                if (theApp.m_pLeague != pLeague || pLeague->GetGameCount() == 0) {
                    return false;
                }
                return pLeague->IsOver() ||
                       (theSettings.gameType == GAME_TYPE_LEAGUE && theApp.m_gameState == GAME_STATE_PLAYING &&
                        theApp.GetCurrentGame() != pGame);
            },
            CAnswerWatch::LimitMs());
        if (!bGoesOn) {
            m_strFault = strDone + QStringLiteral(
                                       ": the league stops without a word: game state %1, the league at game %2 of "
                                       "%3")
                                       .arg(theApp.m_gameState)
                                       .arg(pLeague->GetCurrentIndex() + 1)
                                       .arg(pLeague->GetGameCount());
        }
        return strDone;
    }

    CMainFrame* m_pFrame = nullptr;
    std::mt19937& m_dice;
    CAnswerWatch& m_answers;
    testsupport::SmallFileSystem* m_pDisk;
    bool m_bMayEditEngines = false;
    std::function<void(const QString&)> m_deleted;
    std::function<bool(QDialog&)> m_stepFill;
    QString m_strFault;
    int m_nKills = 0;
    std::map<int, int> m_commandsRun;
    StepFigures m_figures;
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

// Of the files that a quit on a full disk changed, those that are not the new file whole: settings.xml
// must then hold the settings the run ended with, engines.xml be a whole document. (One file's room
// given back lets the next one be written.)
QStringList FindTornFiles(const QStringList& changed, const CSettings& atQuit) {
    QStringList torn;
    for (const QString& strChange : changed) {
        if (strChange == QStringLiteral("settings.xml (changed)") &&
            ReadAll(theUtils.GetSettingsXmlPath()) == SettingsText(atQuit)) {
            continue;
        }
        if (strChange == QStringLiteral("engines.xml (changed)")) {
            QXmlStreamReader reader(ReadAll(theUtils.GetEnginesXmlPath()));
            while (!reader.atEnd()) {
                reader.readNext();
            }
            if (!reader.hasError()) {
                continue;
            }
        }
        torn << strChange;
    }
    return torn;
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
// the one the engine printed. The wayward engines play whatever their script says, and lose by it. A
// game is judged once, when its end is first seen, by the engine that played its side then: a default
// changed afterwards did not make the move.
QString FindRefusedMove(const EnginePrograms& programs, const void*& pJudged) {
    const CGame* pGame = theApp.GetCurrentGame();
    if (pGame == nullptr || theApp.m_gameState != GAME_STATE_OVER ||
        pGame->GetGameResult().GetReason() != REASON_ILLEGAL_MOVE || theApp.GetGameRecord() == pJudged) {
        return QString();
    }
    pJudged = theApp.GetGameRecord();
    const CEngine* pEngine = SideAtEnd() == SIDE_RED ? theApp.m_pRedEngine : theApp.m_pBlackEngine;
    if (pEngine == nullptr ||
        (pEngine->GetParam().m_strPath != programs.strOrlo && pEngine->GetParam().m_strPath != programs.strOrloAgain)) {
        return QString();
    }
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

class RandomWalk : public SoakTest {
protected:
    // A walk that failed within a run ends the program here; an engine that outlives it (whose fault the
    // end of each run reports) must not outlive the test program too.
    void TearDown() override {
        SoakTest::TearDown();
        KillEngines();
    }

    std::unique_ptr<testsupport::SmallFileSystem> m_disk;
};

TEST_F(RandomWalk, BoardRecordAndMoveListAgreeAndTheGameLivesAfterEveryStep) {
    const auto nSeed = static_cast<unsigned>(SoakSetting("MORAVEL_SOAK_SEED", kDefaultSeed));
    const long long nSteps = SoakSetting("MORAVEL_SOAK_STEPS", kDefaultSteps);
    std::cout << "random walk: seed " << nSeed << ", " << nSteps << " steps" << std::endl;
    RecordProperty("seed", std::to_string(nSeed));
    const QString strLeftOut = qEnvironmentVariable("MORAVEL_SOAK_LEAVE_OUT");
    if (!strLeftOut.isEmpty()) {
        std::cout << "random walk: leaves out " << strLeftOut.toStdString() << std::endl;
    }

    const QString strQuitter = InstallScriptedEngine(QStringLiteral("Quitter"), "quit_after_ucciok=1\n");
    const QString strOrlo = theUtils.GetAppDir() + QStringLiteral("/Engines/Orlo");
    const QString strFolder = QFileInfo(strQuitter).absolutePath();
    const QString strOrloAgain = strFolder + QStringLiteral("/Orlo");
    QFile::link(strOrlo, strOrloAgain);
    const EnginePrograms programs{strOrlo, strOrloAgain, strQuitter, WriteStaleProgram(strFolder)};
    const std::vector<WaywardEngine> wayward =
        InstallWaywardEngines([](const char* pszKind) { return IsLeftOut("wayward") || IsLeftOut(pszKind); });
    std::vector<HandWrittenEntry> guests;
    for (const WaywardEngine& engine : wayward) {
        guests.push_back({engine.strName, engine.strPath});
    }

    // The data folder on a disk of its own, which steps fill up. It stays mounted until the fixture has
    // ended the program, also after a failed step.
    if (IsLeftOut("full-disk")) {
        std::cout << "random walk: no saves on a full disk: left out" << std::endl;
    } else {
        m_disk = std::make_unique<testsupport::SmallFileSystem>(theUtils.GetDataDir(), kDiskBytes);
        if (!m_disk->IsMounted()) {
            std::cout << "random walk: no saves on a full disk: " << m_disk->Failure().toStdString() << std::endl;
            m_disk.reset();
        }
    }
    testsupport::SmallFileSystem* pDisk = m_disk.get();

    std::mt19937 dice(nSeed);
    // The dialogs take their answers from dice of their own, so that how many open does not change
    // the steps.
    std::mt19937 answerDice(nSeed ^ 0x5eedu);
    CHoldWatch holds(nSeed);
    const PulseScope pulse([&holds] { holds.Beat(); });
    CAnswerWatch answers(
        [&wayward](const CEngine& engine) {
            const WaywardEngine* pWayward = FindWayward(wayward, engine.GetParam().m_strPath);
            return pWayward != nullptr && pWayward->kind == Wayward::SilentAfterGo;
        },
        [this] {
            QAction* pMoveNow = Frame().FindAction(ID_ENGINE_MOVE_NOW);
            if (pMoveNow == nullptr || !pMoveNow->isEnabled()) {
                return false;
            }
            pMoveNow->trigger();
            return true;
        });
    CWalk walk(dice, answers, pDisk);
    std::deque<QString> recent;
    int nEngineLosses = 0;
    int nRuns = 0;
    // The runs take the edits of the lists in turn, so that a short walk meets most of them.
    const int nFirstEdit = std::uniform_int_distribution<int>(0, HAND_EDITS - 1)(dice);
    const int nFirstSettingsEdit = std::uniform_int_distribution<int>(0, SETTINGS_EDITS - 1)(dice);
    const int nFirstWayward = std::uniform_int_distribution<int>(0, WAYWARD_KINDS - 1)(dice);
    int nAnswered = 0;
    int nFullQuits = 0;
    int nEnginesEndedByHand = 0;
    // The settings the last run ended with, which the next edit starts from.
    CSettings left;
    left.SetDefaults();
    auto startTimes = left.timeControl;

    QElapsedTimer clock;
    clock.start();
    for (long long nStep = 0; nStep < nSteps;) {
        ++nRuns;
        // Each run begins with a wayward engine, in turn, as the default.
        const WaywardEngine* pDefault =
            wayward.empty() ? nullptr : &wayward[static_cast<size_t>(nFirstWayward + nRuns) % wayward.size()];
        HandWrittenList list =
            WriteHandWrittenList(static_cast<HandEdit>((nFirstEdit + nRuns) % HAND_EDITS), dice, programs, guests,
                                 pDefault != nullptr ? pDefault->strPath : QString());
        recent.push_back(QStringLiteral("run %1, on an engine list with %2").arg(nRuns).arg(EditName(list.edit)));
        if (pDefault != nullptr) {
            recent.back() += QStringLiteral(", %1 as the default").arg(QLatin1String(WaywardName(pDefault->kind)));
        }
        std::optional<HandWrittenSettings> settings;
        if (!IsLeftOut("settings")) {
            settings = WriteHandWrittenSettings(
                static_cast<SettingsEdit>((nFirstSettingsEdit + nRuns) % SETTINGS_EDITS), left);
            recent.back() += QStringLiteral(" and ") + SettingsEditName(settings->edit);
        }
        const bool bFullQuit = pDisk != nullptr && nRuns % kFullQuitEvery == 0;
        {
            // A game may end while a dialog of the step is open, and the dialog may then change the default
            // engine: a refused move is judged as the first dialog after the end opens, too.
            const void* pJudgedGame = nullptr;
            QString strRefusedMove;
            CDialogAnswerer answerer(answerDice);
            answerer.SetSaveFolder(theUtils.GetManualsDir());
            answerer.SetFiller([&](QDialog& dialog) {
                if (strRefusedMove.isEmpty()) {
                    strRefusedMove = FindRefusedMove(programs, pJudgedGame);
                }
                if (IsEngineFailureMessage(dialog)) {
                    ++nEngineLosses;
                    holds.NoteEngineLoss();
                }
                if (walk.FillDialog(dialog)) {
                    return;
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
            startTimes = theSettings.timeControl;
            if (settings) {
                const QString strMisread = FindMisreadSettings(*settings);
                EXPECT_TRUE(strMisread.isEmpty()) << "seed " << nSeed << ", run " << nRuns << " (from step " << nStep
                                                  << "): " << strMisread.toStdString();
            }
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
            walk.SetRun(Frame(), list.edit == HandEdit::Engines,
                        [&list](const QString& strProgram) { ForgetEntry(list, strProgram); });

            std::set<int> engines = RunningEngines();
            answers.BeginRun();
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
                         [&] { return std::exchange(strRefusedMove, QString()); },
                         [&] { return FindRefusedMove(programs, pJudgedGame); }}) {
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
        // Some runs end on a full disk: every file of the data folder must then be as it was.
        const CSettings atQuit = theSettings;
        // The quick moves are the walk's own, not the user's: the next edit starts from the times read.
        left = atQuit;
        left.timeControl = startTimes;
        const FolderSnapshot beforeQuit = TakeSnapshot(theUtils.GetDataDir());
        if (bFullQuit) {
            ++nFullQuits;
            pDisk->Fill();
        }
        Quit();
        if (bFullQuit) {
            pDisk->Empty();
        }
        const std::string strRun = "seed " + std::to_string(nSeed) + ", run " + std::to_string(nRuns) + " (to step " +
                                   std::to_string(nStep) + ")";
        if (bFullQuit) {
            const QStringList torn =
                FindTornFiles(ChangedFiles(beforeQuit, TakeSnapshot(theUtils.GetDataDir())), atQuit);
            EXPECT_TRUE(torn.isEmpty()) << strRun << ": a quit on a full disk left "
                                        << torn.join(QStringLiteral(", ")).toStdString();
        }
        const QString strLost = FindLostEntries(list);
        EXPECT_TRUE(strLost.isEmpty()) << strRun << ": " << strLost.toStdString();
        if (settings) {
            const QString strLostSettings = FindLostSettings(*settings, atQuit, bFullQuit);
            EXPECT_TRUE(strLostSettings.isEmpty()) << strRun << ": " << strLostSettings.toStdString();
        }
        // No engine outlives the program that started it, not even one that ignores "quit".
        const bool bEnded = WaitFor([] { return EngineProcesses().empty(); }, kEnginesEndMs);
        EXPECT_TRUE(bEnded) << strRun << ": engines run on after the program has ended: "
                            << DescribeProcesses(EngineProcesses()).toStdString();
        nEnginesEndedByHand += KillEngines();
    }
    const StepFigures& figures = walk.Figures();
    std::cout << "random walk: seed " << nSeed << ", " << nSteps << " steps in " << nRuns << " runs, "
              << clock.elapsed() / 1000.0 << " s, " << walk.CommandsRun().size() << " distinct commands, " << nAnswered
              << " dialogs answered, " << walk.Kills() << " engine kills, the longest hold "
              << holds.Longest().toStdString() << std::endl;
    std::cout << "random walk: " << figures.nNotes << " records annotated and saved, " << figures.nFullDiskSaves
              << " saves on a full disk (" << figures.nFullDiskRefusals << " said they failed and changed no file), "
              << nFullQuits << " quits on a full disk, " << figures.nSecondCopiesRefused << " of "
              << figures.nSecondCopies << " second copies refused, " << figures.nLeagueDeletions
              << " engines deleted from a running league (" << figures.nLeagues << " leagues started), "
              << answers.MoveNowsOnSilence() << " Move Now on an engine that never answers, " << nEnginesEndedByHand
              << " engines ended by the walk after their program" << std::endl;
    std::cout << "random walk: searches asked of the wayward engines:";
    for (const WaywardEngine& engine : wayward) {
        std::cout << " " << engine.strName.toStdString() << " " << SearchesAsked(engine);
    }
    std::cout << std::endl;
}

}  // namespace
