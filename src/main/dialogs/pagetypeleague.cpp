#include "dialogs/pagetypeleague.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "controls/commandactions.h"
#include "controls/sortlistctrl.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"
#include "dialogs/enginemanagedlg.h"
#include "dialogs/timemanager.h"
#include "engines/enginemanager.h"
#include "game/moravelapp.h"

#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <optional>

namespace {
enum : int {
    IDC_TIME_FRAME = 1303,
    IDC_TIME_SETTINGS = 1021,
    IDC_LIST_LABEL = 1088,
    IDC_ENGINE_LIST = 1039,
    IDC_ENGINE_MANAGE = 1089,
    IDC_JOIN_ALL = 1091,
    IDC_QUIT_ALL = 1092,
    IDC_MODE_LABEL = 1090,
    IDC_MODE = 1078,
    IDC_LOOPS_LABEL = 1094,
    IDC_LOOPS = 1095,
};
enum Column { COL_NUMBER = 0, COL_NAME = 1, COL_IN_MATCH = 2 };
const QString YES = QStringLiteral("Yes");
const QString NO = QStringLiteral("No");
constexpr int LEAGUE_POPUP = 1;  // the league page's sub-menu of the engine popups
}  // namespace

CPageTypeLeague::CPageTypeLeague(QWidget* pParent) : CLayoutPage(pParent), m_pCommands(new CCommandActions(this)) {
    const struct {
        int nCommand;
        void (CPageTypeLeague::*handler)();
    } COMMANDS[] = {
        {ID_LEAGUE_SET_CHALLENGER, &CPageTypeLeague::OnSetChallenger},
        {ID_LEAGUE_JOIN_MATCH, &CPageTypeLeague::OnJoinMatch},
        {ID_LEAGUE_QUIT_MATCH, &CPageTypeLeague::OnQuitMatch},
    };
    for (const auto& command : COMMANDS) {
        connect(m_pCommands->Action(command.nCommand), &QAction::triggered, this,
                [this, handler = command.handler] { (this->*handler)(); });
    }
}

void CPageTypeLeague::DoDataExchange(CDataExchange& dx) {
    dx.Int(IDC_LOOPS, m_nLoops, MIN_LOOPS, MAX_LOOPS);
}

bool CPageTypeLeague::OnInitDialog() {
    CLayoutPage::OnInitDialog();
    InitList();
    ReloadEngineList(nullptr);
    InitModeCombo();
    UpdateLanguageTexts();
    connect(Control<QPushButton>(IDC_TIME_SETTINGS), &QPushButton::clicked, this, [this] { OnTimeSettings(); });
    connect(Control<QPushButton>(IDC_ENGINE_MANAGE), &QPushButton::clicked, this, [this] { OnEngineManagement(); });
    connect(Control<QPushButton>(IDC_JOIN_ALL), &QPushButton::clicked, this, [this] { OnJoinAll(); });
    connect(Control<QPushButton>(IDC_QUIT_ALL), &QPushButton::clicked, this, [this] { OnQuitAll(); });
    return true;
}

void CPageTypeLeague::InitList() {
    m_pList = SubclassControl<CSortListCtrl>(this, IDC_ENGINE_LIST);
    m_pList->SetDlgCtrlID(IDC_ENGINE_LIST);
    m_pList->setRootIsDecorated(false);
    m_pList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pList->SetColumnHeadings(DialogText(IDS_LEAGUE_COLUMNS));
    m_pList->LoadColumnWidths();
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { OnListRightClick(p); });
}

void CPageTypeLeague::InitModeCombo() {
    auto* pModes = Control<QComboBox>(IDC_MODE);
    pModes->clear();
    pModes->addItem(DialogText(IDS_LEAGUE_MODE_CHALLENGE));
    pModes->addItem(DialogText(IDS_LEAGUE_MODE_LOOP));
    // The list sorts its items, so the first item is whichever sorts first in the user's language; the mode
    // is therefore always told by the text, never by the position.
    pModes->model()->sort(0);
    pModes->setCurrentIndex(0);
}

void CPageTypeLeague::UpdateLanguageTexts() {
    SetControlTexts(this, {{IDC_TIME_FRAME, IDS_NEWGAME_TIME_ALLOTMENT},
                           {IDC_TIME_SETTINGS, IDS_NEWGAME_SETTINGS},
                           {IDC_LIST_LABEL, IDS_LEAGUE_ENGINE_LIST},
                           {IDC_ENGINE_MANAGE, IDS_LEAGUE_ENGINE_MANAGE},
                           {IDC_JOIN_ALL, IDS_LEAGUE_JOIN_ALL},
                           {IDC_QUIT_ALL, IDS_LEAGUE_QUIT_ALL},
                           {IDC_MODE_LABEL, IDS_LEAGUE_MODE},
                           {IDC_LOOPS_LABEL, IDS_LEAGUE_LOOPS}});
}

void CPageTypeLeague::ReloadEngineList(const CEngineParam* pChallenger) {
    m_pList->DeleteAllItems();
    for (CEngine& engine : theEngineManager.GetEngineList()) {
        AddEngineRow(engine.GetParam());
    }
    // A challenger that is no longer in the list gives way to the first row, in the match or not.
    CEngine* pEngine = theEngineManager.GetEngine(theEngineManager.FindEngine(pChallenger));
    m_pChallenger = pEngine != nullptr ? &pEngine->GetParam() : RowRecord(0);
    MarkChallenger();
}

void CPageTypeLeague::AddEngineRow(CEngineParam& record) {
    const int nRow = m_pList->GetItemCount();
    m_pList->AddRow(QString::number(nRow + 1), record.m_strName, record.m_bInMatch ? YES : NO);
    m_pList->SetItemData(nRow, reinterpret_cast<quintptr>(&record));
    m_pList->topLevelItem(nRow)->setIcon(COL_IN_MATCH, record.m_bInMatch ? LoadIconById(IDI_IN_MATCH) : QIcon());
}

CEngineParam* CPageTypeLeague::RowRecord(int nRow) const {
    if (nRow < 0 || nRow >= m_pList->GetItemCount()) {
        return nullptr;
    }
    // A row's user value is its record's address, so that the row keeps its record through sorting.
    return reinterpret_cast<CEngineParam*>(m_pList->GetItemData(nRow));  // NOLINT(performance-no-int-to-ptr)
}

int CPageTypeLeague::RowOfRecord(const CEngineParam* pRecord) const {
    for (int nRow = 0; nRow < m_pList->GetItemCount(); ++nRow) {
        if (RowRecord(nRow) == pRecord) {
            return nRow;
        }
    }
    return -1;
}

int CPageTypeLeague::GetChallenger() const {
    if (!m_pChallenger) {
        return -1;
    }
    int nIndex = 0;
    for (CEngine& engine : theEngineManager.GetEngineList()) {
        if (&engine.GetParam() == m_pChallenger) {
            return nIndex;
        }
        ++nIndex;
    }
    return -1;
}

void CPageTypeLeague::MarkChallenger() {
    const QIcon mark = LoadIconById(IDI_CHALLENGER);
    for (int nRow = 0; nRow < m_pList->GetItemCount(); ++nRow) {
        const bool bChallenger = RowRecord(nRow) == m_pChallenger;
        QTreeWidgetItem* pItem = m_pList->topLevelItem(nRow);
        pItem->setIcon(COL_NUMBER, bChallenger ? mark : QIcon());
        QFont font = pItem->font(COL_NUMBER);
        font.setBold(bChallenger);
        pItem->setFont(COL_NUMBER, font);
    }
}

bool CPageTypeLeague::IsChallengeMode() const {
    return Control<QComboBox>(IDC_MODE)->currentText() == DialogText(IDS_LEAGUE_MODE_CHALLENGE);
}

int CPageTypeLeague::CountInMatch() const {
    int nCount = 0;
    for (int nRow = 0; nRow < m_pList->GetItemCount(); ++nRow) {
        if (RowRecord(nRow)->m_bInMatch) {
            ++nCount;
        }
    }
    return nCount;
}

void CPageTypeLeague::SetRowInMatch(int nRow, bool bInMatch) {
    CEngineParam* pRecord = RowRecord(nRow);
    if (!pRecord) {
        return;
    }
    pRecord->m_bInMatch = bInMatch;
    m_pList->SetItemText(nRow, COL_IN_MATCH, bInMatch ? YES : NO);
    m_pList->topLevelItem(nRow)->setIcon(COL_IN_MATCH, bInMatch ? LoadIconById(IDI_IN_MATCH) : QIcon());
}

void CPageTypeLeague::OnSetChallenger() {
    const int nRow = m_pList->GetSelectedRow();
    if (nRow < 0) {
        return;
    }
    m_pChallenger = RowRecord(nRow);
    SetRowInMatch(nRow, true);
    MarkChallenger();
}

void CPageTypeLeague::OnJoinMatch() {
    SetRowInMatch(m_pList->GetSelectedRow(), true);
}

void CPageTypeLeague::OnQuitMatch() {
    const int nRow = m_pList->GetSelectedRow();
    SetRowInMatch(nRow, false);
    if (nRow >= 0 && RowRecord(nRow) == m_pChallenger) {
        m_pChallenger = nullptr;
        MarkChallenger();
    }
}

void CPageTypeLeague::OnJoinAll() {
    for (int nRow = 0; nRow < m_pList->GetItemCount(); ++nRow) {
        SetRowInMatch(nRow, true);
    }
}

void CPageTypeLeague::OnQuitAll() {
    // The challenger keeps its mark although it has left the match: OK then says too few engines take part.
    for (int nRow = 0; nRow < m_pList->GetItemCount(); ++nRow) {
        SetRowInMatch(nRow, false);
    }
}

void CPageTypeLeague::OnTimeSettings() {
    CTimeManager dialog(GAME_TYPE_LEAGUE, this);
    theApp.DoModalLocalized(&dialog, IDD_TIME_MANAGER);
}

void CPageTypeLeague::OnEngineManagement() {
    // The dialog may remove the challenger's record, and a record it adds may take the same address: the
    // challenger is found again by the engine it names.
    const std::optional<CEngineParam> challenger =
        m_pChallenger != nullptr ? std::optional<CEngineParam>(*m_pChallenger) : std::nullopt;
    CEngineManageDlg dialog(this);
    if (theApp.DoModalLocalized(&dialog, IDD_ENGINE_MANAGE) == QDialog::Accepted) {
        ReloadEngineList(challenger ? &*challenger : nullptr);
    }
}

std::unique_ptr<QMenu> CPageTypeLeague::MakePopupMenu(int nRowUnderCursor) {
    std::unique_ptr<QMenu> menu = m_pCommands->BuildPopup(IDR_ENGINE_POPUPS, LEAGUE_POPUP);
    if (!menu) {
        menu = std::make_unique<QMenu>();
    }
    QAction* pChallenger = m_pCommands->Action(ID_LEAGUE_SET_CHALLENGER);
    QAction* pJoin = m_pCommands->Action(ID_LEAGUE_JOIN_MATCH);
    QAction* pQuit = m_pCommands->Action(ID_LEAGUE_QUIT_MATCH);
    // The actions outlive each menu, so every item starts enabled and the rules below take away.
    for (QAction* pAction : {pChallenger, pJoin, pQuit}) {
        pAction->setEnabled(true);
    }
    if (nRowUnderCursor < 0) {
        for (QAction* pAction : {pChallenger, pJoin, pQuit}) {
            pAction->setEnabled(false);
        }
    }
    if (!IsChallengeMode()) {
        pChallenger->setEnabled(false);
    }
    const int nSelected = m_pList->GetSelectedRow();
    if (const CEngineParam* pRecord = RowRecord(nSelected)) {
        (pRecord->m_bInMatch ? pJoin : pQuit)->setEnabled(false);
        if (pRecord == m_pChallenger) {
            pChallenger->setEnabled(false);
        }
    }
    return menu;
}

void CPageTypeLeague::OnListRightClick(const QPoint& position) {
    QTreeWidgetItem* pItem = m_pList->itemAt(position);
    auto menu = MakePopupMenu(pItem ? m_pList->indexOfTopLevelItem(pItem) : -1);
    menu->exec(m_pList->viewport()->mapToGlobal(position));
}

bool CPageTypeLeague::Validate() {
    if (CountInMatch() < 2) {
        theApp.ShowMessage(ProgramText(IDS_LEAGUE_TOO_FEW_ENGINES), Icon::Warning);
        return false;
    }
    if (IsChallengeMode() && GetChallenger() < 0) {
        theApp.ShowMessage(ProgramText(IDS_LEAGUE_CHOOSE_CHALLENGER), Icon::Warning);
        return false;
    }
    return UpdateData(true);
}

void CPageTypeLeague::ApplyToEngineManager() {
    const int nChallenger = GetChallenger();
    theEngineManager.SetChallengerIndex(nChallenger);
    // The rows are the engine list's own records: the list is rebuilt as it stands, with their flags.
    std::vector<CEngineParam> rows;
    for (CEngine& engine : theEngineManager.GetEngineList()) {
        rows.push_back(engine.GetParam());
    }
    theEngineManager.UpdateFrom(rows);
}

void CPageTypeLeague::StoreLeagueSettings() {
    UpdateData(true);
    theSettings.leagueMode = IsChallengeMode() ? 0 : 1;
    theSettings.leagueEngine = GetChallenger();
    theSettings.leagueLoops = m_nLoops;
}
