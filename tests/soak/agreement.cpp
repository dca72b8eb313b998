#include "agreement.h"

#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "records/chessmanuallist.h"
#include "records/game.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QStringList>
#include <QTreeWidget>

namespace {

// The leading moves of a record that have their squares: the ones a board can have played. A record
// read from a file keeps the moves after an unreadable one as texts only.
int MovesWithSquares(const CChessManualData& record) {
    int n = 0;
    while (n < record.GetMoveCount() && record.GetMoveEntry(n).HasSquares()) {
        ++n;
    }
    return n;
}

QString BoardAgainstRecord(const CChessManualData& record) {
    const int nPlies = g_position.GetMoveCount();
    const int nKnown = MovesWithSquares(record);
    if (nPlies != nKnown) {
        return QStringLiteral("the board has played %1 plies, the record holds %2").arg(nPlies).arg(nKnown);
    }
    for (int i = 0; i < nPlies; ++i) {
        const CMoveRecord& played = *g_position.GetMoveAt(i);
        const CMoveRecord& recorded = record.GetMoveEntry(i).move;
        if (played.from != recorded.from || played.to != recorded.to) {
            return QStringLiteral("ply %1 is %2 on the board and %3 in the record")
                .arg(i)
                .arg(CMyPosition::GetIccsMoveText(played.from, played.to),
                     CMyPosition::GetIccsMoveText(recorded.from, recorded.to));
        }
    }
    const int nShown = g_position.GetCurrentIndex();
    if (nShown < -1 || nShown >= nPlies) {
        return QStringLiteral("the board shows ply %1 of %2").arg(nShown).arg(nPlies);
    }
    const CMyPosition expected = record.PositionAfter(nShown + 1);
    if (expected.GetBoard() != g_position.GetBoard()) {
        return QStringLiteral("the board shows %1, the record reaches %2 after ply %3")
            .arg(g_position.ToFen(), expected.ToFen())
            .arg(nShown);
    }
    if (expected.GetSide() != g_position.GetSide()) {
        return QStringLiteral("side %1 is to move on the board, side %2 after the record's ply %3")
            .arg(g_position.GetSide())
            .arg(expected.GetSide())
            .arg(nShown);
    }
    return QString();
}

QString MoveListAgainstRecord(const CChessManualWnd& pane, const CChessManualData& record) {
    const QTreeWidget& list = *pane.GetMoveList();
    const int nRows = list.topLevelItemCount();
    if (nRows != record.GetMoveCount() + 1) {
        return QStringLiteral("the move list has %1 rows for the record's %2 moves")
            .arg(nRows)
            .arg(record.GetMoveCount());
    }
    for (int i = 0; i < record.GetMoveCount(); ++i) {
        const QString strRow = list.topLevelItem(i + 1)->text(CChessManualWnd::ColMove);
        const CManualMove entry = record.GetMoveEntry(i);
        const QStringList texts = {entry.texts[MANUAL_TEXT_ICCS], entry.texts[MANUAL_TEXT_CHINESE],
                                   entry.texts[MANUAL_TEXT_WXF]};
        if (strRow.isEmpty() || !texts.contains(strRow)) {
            return QStringLiteral("row %1 reads \"%2\" for the record's move \"%3\"")
                .arg(i + 1)
                .arg(strRow, texts.join(QLatin1Char('/')));
        }
    }
    QTreeWidgetItem* pCurrent = list.currentItem();
    const int nChosen = pCurrent == nullptr ? -1 : list.indexOfTopLevelItem(pCurrent);
    if (nChosen != g_position.GetCurrentIndex() + 1) {
        return QStringLiteral("row %1 is chosen while the board shows ply %2")
            .arg(nChosen)
            .arg(g_position.GetCurrentIndex());
    }
    return QString();
}

QString GameRecordIsAGame(const CChessManualData& record) {
    CMyPosition position;
    position.FromFen(record.GetStartFen());
    for (int i = 0; i < record.GetMoveCount(); ++i) {
        const CManualMove entry = record.GetMoveEntry(i);
        int nReason = 0;
        if (!position.TryMove(entry.move.from, entry.move.to, nReason)) {
            return QStringLiteral("the game's move %1 (%2) cannot be played on %3")
                .arg(i)
                .arg(CMyPosition::GetIccsMoveText(entry.move.from, entry.move.to), position.ToFen());
        }
    }
    return QString();
}

}  // namespace

QString FindDisagreement(const CMainFrame& frame) {
    const CChessManualData* pShown = theManualList.GetAt(g_nCurrentManual);
    const CChessManualData* pGameRecord = theApp.GetGameRecord();
    QString strFault;
    if (pGameRecord != nullptr) {
        strFault = GameRecordIsAGame(*pGameRecord);
    }
    if (strFault.isEmpty() && pShown != nullptr) {
        strFault = BoardAgainstRecord(*pShown);
        if (strFault.isEmpty()) {
            strFault = MoveListAgainstRecord(*frame.GetChessManualWnd(), *pShown);
        }
    }
    if (strFault.isEmpty() && pShown != nullptr && pShown == pGameRecord) {
        const CGame* pGame = theApp.GetCurrentGame();
        if (pGame != nullptr && pGame->GetMoveTexts().size() != pGameRecord->GetMoveCount()) {
            strFault = QStringLiteral("the game has %1 move texts for its record's %2 moves")
                           .arg(pGame->GetMoveTexts().size())
                           .arg(pGameRecord->GetMoveCount());
        }
    }
    if (!strFault.isEmpty()) {
        strFault = QStringLiteral("record %1 of %2 on show%3: %4")
                       .arg(g_nCurrentManual)
                       .arg(theManualList.GetCount())
                       .arg(pShown == pGameRecord ? QStringLiteral(" (the game's)") : QString(), strFault);
    }
    return strFault;
}
