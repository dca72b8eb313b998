// The board view's clipboard: the position copied as FEN text, and a FEN pasted as a new game.
#include "board/moravelview.h"

#include "base/settings.h"
#include "base/utils.h"
#include "board/answerbuttons.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "rules/myposition.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// A FEN as the copy command writes it has two fields; the move counters make it whole.
const char kFenCounters[] = " - - 0 1";

}  // namespace

void CMoravelView::OnCopyFen() {
    QClipboard* pClipboard = QGuiApplication::clipboard();
    if (pClipboard != nullptr) {
        pClipboard->setText(g_position.ToFen());
    }
    ReportFenCopy(pClipboard != nullptr);
}

void CMoravelView::ReportFenCopy(bool bCopied) {
    const QString strText = bCopied ? QStringLiteral("Fen string is copyed to the clipboard.")
                                    : QStringLiteral("Failed to copy fen string: ") + theUtils.GetLastErrorText();
    theApp.ShowMessage(strText, Icon::Information);
}

void CMoravelView::ReportFenPaste(const QString& strReason) {
    theApp.ShowMessage(QStringLiteral("Failed to paste fen string: ") + strReason, Icon::Information);
}

void CMoravelView::OnPasteFen() {
    // The clipboard is read and checked before the running game is given up.
    const QClipboard* pClipboard = QGuiApplication::clipboard();
    const QString strText = pClipboard == nullptr ? QString() : pClipboard->text().trimmed();
    if (strText.isEmpty()) {
        ReportFenPaste(QStringLiteral("the clipboard holds no text"));
        return;
    }
    QString strFen = strText;
    if (!CMyPosition::IsValidFen(strFen)) {
        strFen = strText + QString::fromLatin1(kFenCounters);
    }
    if (!CMyPosition::IsValidFen(strFen)) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Moravel"), QStringLiteral("错误的Fen格式"),
                        QMessageBox::NoButton, this);
        box.addButton(AnswerButtonText(AnswerButton::Ok), QMessageBox::AcceptRole);
        box.exec();
        return;
    }
    if (g_position.GetMoveCount() > 0) {
        // Saving is offered first; Cancel, or closing the question, keeps the game.
        QMessageBox box(QMessageBox::Question, theUtils.GetAppTitle(), QStringLiteral("The position is changed, save?"),
                        QMessageBox::NoButton, this);
        QPushButton* pYes = box.addButton(AnswerButtonText(AnswerButton::Yes), QMessageBox::YesRole);
        QPushButton* pNo = box.addButton(AnswerButtonText(AnswerButton::No), QMessageBox::NoRole);
        QPushButton* pCancel = box.addButton(AnswerButtonText(AnswerButton::Cancel), QMessageBox::RejectRole);
        box.setDefaultButton(pYes);
        box.setEscapeButton(pCancel);
        box.exec();
        if (box.clickedButton() != pYes && box.clickedButton() != pNo) {
            return;
        }
        // A save that was asked for and did not happen keeps the game, as Cancel does.
        if (box.clickedButton() == pYes && !theApp.SaveCurrentGame()) {
            return;
        }
    }
    theApp.StartNewGame(GAME_TYPE_SINGLE);
    g_position.FromFen(strFen);
    // The new record starts from the pasted position, so that it saves and replays as it was pasted.
    if (CChessManualData* pRecord = theManualList.GetLast()) {
        pRecord->SetStartFen(strFen);
    }
    theApp.StopEnginesAndForgetRequests();
    ClearSelection();
    CancelDrag();
    update();
    theApp.EngineGo();
}
