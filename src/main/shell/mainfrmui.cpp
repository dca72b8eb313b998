// The main frame as the game controller's way to the windows: messages, files, the board, the panes
// and the status bar.
#include "shell/mainfrm.h"

#include "base/languagelibrary.h"
#include "base/settings.h"
#include "base/utils.h"
#include "board/answerbuttons.h"
#include "board/moravelview.h"
#include "controls/filedialogs.h"
#include "engines/bestmove.h"
#include "engines/engineinfo.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/playertimewnd.h"
#include "panes/thinkdetailwnd.h"
#include "panes/trendcurvewnd.h"
#include "records/game.h"
#include "rules/myposition.h"

#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

QMessageBox::Icon BoxIconOf(Icon icon) {
    switch (icon) {
        case Icon::Information:
            return QMessageBox::Information;
        case Icon::Warning:
            return QMessageBox::Warning;
        case Icon::Error:
            return QMessageBox::Critical;
        case Icon::Question:
            return QMessageBox::Question;
        case Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

// A filter "label|pattern|label|pattern|" in the form of the file choosers.
QString FileFilterOf(const QString& strFilter) {
    const QStringList parts = strFilter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (parts[i].contains(QLatin1Char('('))
                        ? parts[i]
                        : parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters.join(QStringLiteral(";;"));
}

// Leading decimal digits with their sign; 0 when there are none.
long long LeadingNumber(const QString& strText) {
    const QString text = strText.trimmed();
    qsizetype n = 0;
    if (n < text.size() && (text[n] == QLatin1Char('-') || text[n] == QLatin1Char('+'))) {
        ++n;
    }
    while (n < text.size() && text[n].isDigit()) {
        ++n;
    }
    bool bOk = false;
    const long long value = text.left(n).toLongLong(&bOk);
    return bOk ? value : 0;
}

int LeadingInt(const QString& strText) {
    return static_cast<int>(LeadingNumber(strText));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Messages and files
// ---------------------------------------------------------------------------------------------

Answer CMainFrame::ShowMessageBox(const QString& strCaption, const QString& strText, Icon icon, Buttons buttons) {
    QMessageBox box(BoxIconOf(icon), strCaption, strText, QMessageBox::NoButton, isVisible() ? this : nullptr);
    // A message may carry an engine's name, a file's or a league's table: shown as it stands, never as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* pYes = nullptr;
    if (buttons == Buttons::YesNo) {
        pYes = box.addButton(AnswerButtonText(AnswerButton::Yes), QMessageBox::YesRole);
        QPushButton* pNo = box.addButton(AnswerButtonText(AnswerButton::No), QMessageBox::NoRole);
        box.setDefaultButton(pYes);
        box.setEscapeButton(pNo);
    } else {
        box.setDefaultButton(box.addButton(AnswerButtonText(AnswerButton::Ok), QMessageBox::AcceptRole));
    }
    box.exec();
    if (buttons == Buttons::YesNo) {
        return box.clickedButton() == pYes ? Answer::Yes : Answer::No;
    }
    return Answer::Ok;
}

QString CMainFrame::AskOpenFileName(const QString& strFolder, const QString& strFilter) {
    return AskOpenFile(this, QString(), strFolder, FileFilterOf(strFilter));
}

QString CMainFrame::AskSaveFileName(const QString& strFolder, const QString& strProposedName, const QString& strFilter,
                                    const QString& strDefaultExtension) {
    QFileDialog dialog(this, QString(), strFolder, FileFilterOf(strFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The extension goes on before the dialog looks for a file to overwrite, so that it asks about the
    // file that will be written.
    dialog.setDefaultSuffix(strDefaultExtension);
    dialog.selectFile(strProposedName);
    PrepareFileDialog(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

// ---------------------------------------------------------------------------------------------
// Board
// ---------------------------------------------------------------------------------------------

void CMainFrame::RedrawBoard() {
    m_pView->update();
    ScheduleCommandUpdate();
}

void CMainFrame::AnimateMove(int nFrom, int nTo) {
    m_pView->AnimateMove(nFrom, nTo);
    m_pView->CancelDrag();
    m_pView->update();
}

void CMainFrame::ResetBoardInput() {
    m_pView->ClearSelection();
    m_pView->CancelDrag();
    m_pView->update();
}

void CMainFrame::ResetBoardOrientation(bool bRotate180) {
    m_pView->ResetOrientation();
    if (bRotate180) {
        m_pView->OnRotate180();
    }
}

// ---------------------------------------------------------------------------------------------
// Panes
// ---------------------------------------------------------------------------------------------

void CMainFrame::ResetPanes() {
    m_wndPlayerTime->AdjustLayout();
    m_wndPlayerTime->update();
    m_wndThinkDetail->ClearThinkInfo();
    m_wndTrendCurve->ResetCurve();
    m_wndChessManual->ClearMoveList();
    ScheduleCommandUpdate();
}

void CMainFrame::ClearManualList() {
    m_wndChessManual->ClearMoveList();
}

void CMainFrame::AddManual(const CChessManualData& record) {
    m_wndChessManual->AddNewManual(record);
    ScheduleCommandUpdate();
}

void CMainFrame::AddUserMove(int nPly, const QString& strText) {
    m_wndChessManual->AddUserMove(nPly);
    RecordMoveInGame(strText);
    UpdateStatusBar(true);
    m_pView->update();
    ScheduleCommandUpdate();
}

void CMainFrame::AddEngineMove(int nPly, const CBestMove& move, const CEngineInfo& search) {
    m_wndChessManual->AddEngineMove(nPly, move, search);
    RecordMoveInGame(move.GetMoveText());
    UpdateStatusBar(false);
    UpdateTrendCurve();
    m_pView->update();
    ScheduleCommandUpdate();
}

void CMainFrame::RecordMoveInGame(const QString& strText) {
    if (CGame* pGame = theApp.GetCurrentGame()) {
        pGame->AddMoveText(strText);
    }
}

void CMainFrame::RemoveLastMovePair() {
    m_wndChessManual->RemoveLastTwoRows();
    m_pView->update();
    ScheduleCommandUpdate();
}

void CMainFrame::SelectMoveRow(int nPly) {
    m_wndChessManual->SelectRow(nPly);
    m_pView->update();
    ScheduleCommandUpdate();
}

void CMainFrame::ShowEngineInfo(const CEngineInfo& info, bool bBlackSide) {
    OnEngineInfo(info, bBlackSide ? 1 : 0);
}

void CMainFrame::UpdateStatusBar() {
    UpdateStatusBar(false);
}

void CMainFrame::RedrawTrendCurve() {
    m_wndTrendCurve->UpdateCurve();
}

void CMainFrame::OnRefreshPlayers() {
    m_wndPlayerTime->UpdateTopSide();
    m_wndPlayerTime->update();
}

void CMainFrame::RefreshPlayerPane() {
    m_wndPlayerTime->UpdateTopSide();
    m_wndPlayerTime->AdjustLayout();
    m_wndPlayerTime->update();
}

void CMainFrame::PlaySound(int nSoundEvent) {
    if (theSettings.other.soundEffect != 0) {
        theUtils.PlaySoundEvent(nSoundEvent);
    }
}

// ---------------------------------------------------------------------------------------------
// Engine information and the status bar
// ---------------------------------------------------------------------------------------------

void CMainFrame::OnEngineInfo(const CEngineInfo& info, int nSide) {
    const int side = nSide == 0 ? 0 : 1;
    if (info.IsSearchEmpty()) {
        // A record that only names the move being searched shows it, and on the board when asked.
        const QString strMove = info.GetCurrMove();
        if (strMove.isEmpty()) {
            return;
        }
        m_statusPanes[PaneMessage]->setText(QStringLiteral("Current move:") + strMove);
        g_position.SetShownMove(theUtils.IccsMoveFrom(strMove), theUtils.IccsMoveTo(strMove));
        if (theSettings.piece.showEngineNextMove != 0) {
            m_pView->update();
        }
    } else {
        m_wndThinkDetail->AddThinkInfo(info);
    }

    if (!info.GetScore().isEmpty()) {
        const int nScore = LeadingInt(info.GetScore());
        m_nScore[side] = nScore;
        // A side the user plays sees the engine's score from its own seat.
        if (side == 0 && theSettings.blackComputer == 0) {
            m_nScore[1] = -nScore;
        } else if (side == 1 && theSettings.redComputer == 0) {
            m_nScore[0] = -nScore;
        }
    }
    if (!info.GetTime().isEmpty()) {
        const long long nTime = LeadingNumber(info.GetTime());
        const long long nNodes = LeadingNumber(info.GetNodes());
        m_nKiloNps[side] = nTime == 0 ? 0 : static_cast<int>(nNodes / nTime);
    }
    UpdateStatusBar(true);
}

void CMainFrame::UpdateStatusBar(bool bWithScore) {
    const int side = g_position.GetSide() == 0 ? 0 : 1;
    m_statusPanes[PanePlayer]->setText(side == 0 ? QStringLiteral("Current: Red") : QStringLiteral("Current: Black"));
    if (bWithScore) {
        m_statusPanes[PaneScore]->setText(QStringLiteral("Score:%1").arg(m_nScore[side]));
        m_statusPanes[PaneNps]->setText(QStringLiteral("NPS:%1 K").arg(m_nKiloNps[side]));
    } else {
        m_statusPanes[PaneScore]->clear();
        m_statusPanes[PaneNps]->clear();
    }
}

void CMainFrame::UpdateTrendCurve() {
    for (int side = 0; side < 2; ++side) {
        m_wndTrendCurve->AddScore(m_nScore[side], side);
    }
    m_wndTrendCurve->UpdateCurve();
}

QString CMainFrame::GetStatusText(int nPane) const {
    return nPane >= 0 && nPane < PaneCount ? m_statusPanes[nPane]->text() : QString();
}
