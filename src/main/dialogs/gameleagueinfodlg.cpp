#include "dialogs/gameleagueinfodlg.h"

#include "base/resourceids.h"
#include "controls/controlid.h"
#include "controls/sortlistctrl.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"
#include "dialogs/gameinfodlg.h"
#include "engines/aiplayer.h"
#include "engines/engine.h"
#include "engines/league.h"
#include "game/moravelapp.h"

#include <QDate>
#include <QDateEdit>
#include <QPushButton>

#include <array>

namespace {
enum : int {
    IDC_DATE = 1077,
    IDC_LOOPS = 1284,
    IDC_PARTICIPANTS = 1283,
    IDC_MODE = 1229,
    IDC_SHOW_RESULT = 1219,
    IDC_ENGINES_LABEL = 1301,
    IDC_MODE_LABEL = 1300,
    IDC_LOOPS_LABEL = 1299,
};
constexpr std::array<const char*, 4> MODE_NAMES = {"Challenge", "Loop", "Tournament", "Knockout"};
}  // namespace

CGameLeagueInfoDlg::CGameLeagueInfoDlg(QWidget* pParent) : CGameLeagueInfoDlg(nullptr, pParent) {}

CGameLeagueInfoDlg::CGameLeagueInfoDlg(CLeague* pLeague, QWidget* pParent)
    : CLayoutDialog(IDD_LEAGUE_INFO, pParent), m_pLeague(pLeague) {
    setModal(false);
}

QString CGameLeagueInfoDlg::ModeName(int nMode) {
    return nMode >= 0 && nMode < static_cast<int>(MODE_NAMES.size()) ? QString::fromLatin1(MODE_NAMES[nMode])
                                                                     : QString();
}

bool CGameLeagueInfoDlg::OnInitDialog() {
    m_pList = SubclassControl<CSortListCtrl>(this, IDC_PARTICIPANTS);
    m_pList->SetDlgCtrlID(IDC_PARTICIPANTS);
    m_pList->setRootIsDecorated(false);
    m_pList->SetColumnHeadings(QStringLiteral("No.,50;Engine Name in League,250"));
    m_pList->LoadColumnWidths();
    // Nothing in a league names a date: the picker shows the day, as a date picker does of itself.
    Control<QDateEdit>(IDC_DATE)->setDate(QDate::currentDate());
    connect(Control<QPushButton>(IDC_SHOW_RESULT), &QPushButton::clicked, this, [] {
        if (CMoravelUi* pUi = theApp.GetUi()) {
            pUi->ShowLeagueResult();
        }
    });
    FillLeagueInfo();
    return true;
}

// A league set up after the window was made must show too: the window refills whenever it is shown.
void CGameLeagueInfoDlg::showEvent(QShowEvent* pEvent) {
    FillLeagueInfo();
    CLayoutDialog::showEvent(pEvent);
}

void CGameLeagueInfoDlg::FillLeagueInfo() {
    if (!m_pList) {
        return;
    }
    SetLeague(theApp.m_pLeague);
    if (!m_pLeague) {
        return;
    }
    m_pList->DeleteAllItems();
    SetControlText(this, IDC_MODE, ModeName(m_pLeague->GetMode()));
    SetControlText(this, IDC_LOOPS, QString::number(m_pLeague->GetLoopCount()));
    int n = 1;
    for (const CAIPlayer& player : m_pLeague->GetPlayers()) {
        const CEngine* pEngine = player.GetEngine();
        m_pList->AddRow(QString::number(n++), pEngine ? pEngine->GetParam().m_strName : player.GetName());
    }
}

void CGameLeagueInfoDlg::UpdateLanguageTexts() {
    setWindowTitle(DialogText(IDS_LEAGUE_INFO_CAPTION));
    CGameInfoDlg::SetGeneralTexts(this);
    SetControlTexts(this, {{IDC_ENGINES_LABEL, IDS_LEAGUE_ENGINES},
                           {IDC_MODE_LABEL, IDS_LEAGUE_MODE},
                           {IDC_LOOPS_LABEL, IDS_LEAGUE_LOOPS},
                           {IDC_SHOW_RESULT, IDS_LEAGUE_PROGRESS},
                           {IDOK, IDS_OK},
                           {IDCANCEL, IDS_CANCEL}});
}
