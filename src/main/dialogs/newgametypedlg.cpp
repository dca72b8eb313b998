#include "dialogs/newgametypedlg.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "dialogs/dialogcontrols.h"
#include "dialogs/layoutsource.h"
#include "dialogs/numberbox.h"
#include "dialogs/pagetypelan.h"
#include "dialogs/pagetypeleague.h"
#include "dialogs/pagetypesingle.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>

namespace {
enum : int { IDC_TYPE_SINGLE = 1123, IDC_PLACEHOLDER = 1122, ID_OK = 1, ID_CANCEL = 2 };
}  // namespace

CNewGameTypeDlg::CNewGameTypeDlg(QWidget* pParent) : CNewGameTypeDlg(GAME_TYPE_SINGLE, pParent) {}

CNewGameTypeDlg::CNewGameTypeDlg(int nInitialType, QWidget* pParent)
    : TStackedDialog(IDC_PLACEHOLDER, pParent), m_nSelectedType(nInitialType), m_nPageType(nInitialType) {}

CNewGameTypeDlg::~CNewGameTypeDlg() {
    DestroyAllPages();
}

bool CNewGameTypeDlg::CreateOn(std::unique_ptr<QWidget> pLayout) {
    if (!pLayout) {
        return false;
    }
    AdoptLayout(this, std::move(pLayout));
    UseNumberBoxes(this);
    if (auto* pOk = CDialogTemplate::Control<QPushButton>(this, ID_OK)) {
        connect(pOk, &QPushButton::clicked, this, [this] { OnOK(); });
    }
    if (auto* pCancel = CDialogTemplate::Control<QPushButton>(this, ID_CANCEL)) {
        connect(pCancel, &QPushButton::clicked, this, [this] { reject(); });
    }
    if (QButtonGroup* pGroup = FindRadioGroup(this, IDC_TYPE_SINGLE)) {
        connect(pGroup, &QButtonGroup::buttonClicked, this, [this] { OnGameTypeClicked(); });
    }
    SetRadioValue(this, IDC_TYPE_SINGLE, m_nSelectedType);
    for (int nPage : {IDD_NEW_GAME_SINGLE, IDD_NEW_GAME_LAN, IDD_NEW_GAME_LEAGUE}) {
        AddPage(nPage);
    }
    // The pages come after the type radios, and the dialog's buttons after the pages.
    PutClosingButtonsLast(this);
    ShowPageOfType(m_nPageType);
    return true;
}

TStackedPage* CNewGameTypeDlg::CreatePage(int nPageId) {
    switch (nPageId) {
        case IDD_NEW_GAME_SINGLE:
            if (!m_pSingle) {
                m_pSingle = new CPageTypeSingle(this);
                m_pSingle->CreateOn(LoadLayout(IDD_NEW_GAME_SINGLE));
            }
            return m_pSingle;
        case IDD_NEW_GAME_LAN:
            if (!m_pLan) {
                m_pLan = new CPageTypeLAN(this);
                m_pLan->CreateOn(LoadLayout(IDD_NEW_GAME_LAN));
            }
            return m_pLan;
        case IDD_NEW_GAME_LEAGUE:
            if (!m_pLeague) {
                m_pLeague = new CPageTypeLeague(this);
                m_pLeague->CreateOn(LoadLayout(IDD_NEW_GAME_LEAGUE));
            }
            return m_pLeague;
        default:
            return nullptr;
    }
}

void CNewGameTypeDlg::OnPageChanged(int, bool) {}

void CNewGameTypeDlg::ShowPageOfType(int nType) {
    switch (nType) {
        case GAME_TYPE_SINGLE:
            SetPage(IDD_NEW_GAME_SINGLE);
            break;
        case GAME_TYPE_LAN:
            SetPage(IDD_NEW_GAME_LAN);
            break;
        case GAME_TYPE_LEAGUE:
            SetPage(IDD_NEW_GAME_LEAGUE);
            break;
        default:
            break;
    }
}

void CNewGameTypeDlg::OnGameTypeClicked() {
    const int nBefore = m_nSelectedType;
    m_nSelectedType = GetRadioValue(this, IDC_TYPE_SINGLE);
    if (m_nSelectedType != nBefore) {
        m_nPageType = m_nSelectedType;
        ShowPageOfType(m_nPageType);
    }
}

void CNewGameTypeDlg::OnOK() {
    bool bValid = false;
    switch (m_nPageType) {
        case GAME_TYPE_SINGLE:
            bValid = m_pSingle && m_pSingle->Validate();
            if (bValid) {
                m_nHumanSide = m_pSingle->GetHumanSide();
                theSettings.humanSide[GAME_TYPE_SINGLE] = m_nHumanSide;
            }
            break;
        case GAME_TYPE_LAN:
            bValid = m_pLan && m_pLan->Validate();
            break;
        case GAME_TYPE_LEAGUE:
            bValid = m_pLeague && m_pLeague->Validate();
            if (bValid) {
                m_pLeague->ApplyToEngineManager();
                m_pLeague->StoreLeagueSettings();
            }
            break;
        default:
            break;
    }
    if (!bValid) {
        return;  // the page has said why
    }
    if (m_nPageType != GAME_TYPE_SINGLE && m_nPageType >= 0 && m_nPageType < GAME_TYPE_COUNT) {
        // The caller stores this side for the chosen type; the type's own side stays as it was.
        m_nHumanSide = theSettings.humanSide[m_nPageType];
    }
    accept();
}

void CNewGameTypeDlg::reject() {
    QDialog::reject();
}
