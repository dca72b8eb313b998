#include "dialogs/gameinfodlg.h"

#include "base/resourceids.h"
#include "controls/imagestatic.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"
#include "records/game.h"
#include "records/player.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>

#include <set>

namespace {
enum : int {
    IDC_EVENT = 1085,
    IDC_DATE = 1077,
    IDC_SITE = 1083,
    IDC_RED_NAME = 1058,
    IDC_RED_TEAM = 1059,
    IDC_BLACK_NAME = 1060,
    IDC_BLACK_TEAM = 1061,
    IDC_RESULT = 1227,
    IDC_MOVES = 1232,
    IDC_RED_AVATAR = 1229,
    IDC_BLACK_AVATAR = 1230,
    // Labels and frames
    IDC_GENERAL_FRAME = 1288,
    IDC_EVENT_LABEL = 1289,
    IDC_DATE_LABEL = 1081,
    IDC_SITE_LABEL = 1082,
    IDC_TYPE_LABEL = 1290,
    IDC_RED_FRAME = 1291,
    IDC_RED_NAME_LABEL = 1292,
    IDC_RED_TEAM_LABEL = 1293,
    IDC_BLACK_FRAME = 1294,
    IDC_BLACK_NAME_LABEL = 1295,
    IDC_BLACK_TEAM_LABEL = 1296,
    IDC_RESULT_LABEL = 1297,
};

std::set<CGameInfoDlg*>& Instances() {
    static std::set<CGameInfoDlg*> instances;
    return instances;
}
}  // namespace

CGameInfoDlg::CGameInfoDlg(QWidget* pParent) : CGameInfoDlg(nullptr, pParent) {}

CGameInfoDlg::CGameInfoDlg(CGame* pGame, QWidget* pParent) : CLayoutDialog(IDD_GAME_INFO, pParent), m_pGame(pGame) {
    setModal(false);
    Instances().insert(this);
}

CGameInfoDlg::~CGameInfoDlg() {
    Instances().erase(this);
}

void CGameInfoDlg::ForgetGame(const CGame* pGame) {
    for (CGameInfoDlg* pDialog : Instances()) {
        if (pDialog->m_pGame == pGame) {
            pDialog->m_pGame = nullptr;
        }
    }
}

bool CGameInfoDlg::OnInitDialog() {
    m_pRedAvatar = SubclassControl<CImageStatic>(this, IDC_RED_AVATAR);
    m_pBlackAvatar = SubclassControl<CImageStatic>(this, IDC_BLACK_AVATAR);
    Control<QDateEdit>(IDC_DATE)->setDate(QDate::currentDate());
    ShowGameInfo();
    return true;
}

QStringList CGameInfoDlg::MoveLines(const QStringList& moveTexts, bool bFinished) {
    QStringList lines{QStringLiteral("--- Move Start ---")};
    for (int i = 0; i < moveTexts.size(); ++i) {
        // Both plies of a move carry its number.
        lines << QStringLiteral("%1 ").arg(i / 2 + 1, 3) + moveTexts[i];
    }
    lines << (bFinished ? QStringLiteral("--- Move End ---") : QStringLiteral("--- In Process... ---"));
    return lines;
}

void CGameInfoDlg::ShowGameInfo() {
    if (!m_pGame || !IsCreated()) {
        return;
    }
    Control<QLineEdit>(IDC_EVENT)->setText(m_pGame->GetEvent());
    Control<QDateEdit>(IDC_DATE)->setDate(m_pGame->GetDate().date());
    Control<QComboBox>(IDC_SITE)->setEditText(m_pGame->GetSite());
    const auto name = [](const CPlayer* pPlayer) { return pPlayer ? pPlayer->GetName() : QString(); };
    const auto team = [](const CPlayer* pPlayer) { return pPlayer ? pPlayer->GetTeam() : QString(); };
    Control<QLineEdit>(IDC_RED_NAME)->setText(name(m_pGame->GetPlayer(true)));
    Control<QLineEdit>(IDC_RED_TEAM)->setText(team(m_pGame->GetPlayer(true)));
    Control<QLineEdit>(IDC_BLACK_NAME)->setText(name(m_pGame->GetPlayer(false)));
    Control<QLineEdit>(IDC_BLACK_TEAM)->setText(team(m_pGame->GetPlayer(false)));
    const CGameResult result = m_pGame->GetGameResult();
    SetControlText(this, IDC_RESULT, result.GetText());
    ShowAvatar(m_pRedAvatar, true);
    ShowAvatar(m_pBlackAvatar, false);

    auto* pMoves = Control<QListWidget>(IDC_MOVES);
    pMoves->clear();
    pMoves->addItems(MoveLines(m_pGame->GetMoveTexts(), result.GetResult() != 0));
    pMoves->setCurrentRow(pMoves->count() - 1);
    pMoves->scrollToBottom();
}

void CGameInfoDlg::ShowAvatar(CImageStatic* pPicture, bool bRed) {
    const CPlayer* pPlayer = m_pGame->GetPlayer(bRed);
    if (!pPlayer || !pPicture) {
        return;
    }
    if (pPlayer->GetAvatarKind() == AVATAR_BUILT_IN) {
        ShowBitmap(pPicture, pPlayer->GetAvatarId());
    } else {
        pPicture->SetImageFile(pPlayer->GetAvatarPath());
    }
}

void CGameInfoDlg::UpdateLanguageTexts() {
    setWindowTitle(DialogText(IDS_INFO_CAPTION));
    SetGeneralTexts(this);
    SetControlTexts(this, {{IDC_RED_FRAME, IDS_INFO_RED_SIDE},
                           {IDC_RED_NAME_LABEL, IDS_INFO_PLAYER},
                           {IDC_BLACK_NAME_LABEL, IDS_INFO_PLAYER},
                           {IDC_RED_TEAM_LABEL, IDS_INFO_TEAM},
                           {IDC_BLACK_TEAM_LABEL, IDS_INFO_TEAM},
                           {IDC_BLACK_FRAME, IDS_INFO_BLACK_SIDE},
                           {IDC_RESULT_LABEL, IDS_INFO_RESULT}});
}

void CGameInfoDlg::SetGeneralTexts(QWidget* pRoot) {
    SetControlTexts(pRoot, {{IDC_GENERAL_FRAME, IDS_INFO_GENERAL},
                            {IDC_EVENT_LABEL, IDS_INFO_NAME},
                            {IDC_DATE_LABEL, IDS_INFO_DATE},
                            {IDC_SITE_LABEL, IDS_INFO_SITE},
                            {IDC_TYPE_LABEL, IDS_INFO_TYPE}});
}
