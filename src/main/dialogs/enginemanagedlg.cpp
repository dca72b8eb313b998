#include "dialogs/enginemanagedlg.h"

#include "base/logwriter.h"
#include "base/resourceids.h"
#include "base/utils.h"
#include "controls/commandactions.h"
#include "controls/engineiconcache.h"
#include "controls/filedialogs.h"
#include "controls/iconbutton.h"
#include "controls/sortlistctrl.h"
#include "controls/subclasscontrol.h"
#include "dialogs/debugdlg.h"
#include "dialogs/dialogtext.h"
#include "dialogs/enginedetail.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "game/moravelapp.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace {
enum : int {
    IDC_ADD = 3,
    IDC_DELETE = 7,
    IDC_MOVE_UP = 5,
    IDC_MOVE_DOWN = 6,
    IDC_DEBUG = 1218,
    IDC_ENGINE_LIST = 1039,
};

// The buttons and the icons they show.
struct ButtonIcon {
    int nButton;
    int nIcon;
};
constexpr ButtonIcon BUTTON_ICONS[] = {
    {IDC_ADD, IDI_ENGINE_ADD},        {IDC_DELETE, IDI_ENGINE_DELETE}, {IDC_MOVE_UP, IDI_ENGINE_UP},
    {IDC_MOVE_DOWN, IDI_ENGINE_DOWN}, {IDC_DEBUG, IDI_ENGINE_TEST},
};

enum Column { COL_NUMBER = 0, COL_NAME, COL_AUTHOR, COL_PROTOCOL, COL_VERSION, COL_COPYRIGHT, COL_PATH };
constexpr const char* COLUMN_HEADINGS = "No.,100;Name,100;Author,100;Protocal,100;Version,80;Copyright,100;Path,300";
constexpr const char* DELETE_CAPTION = "Engine Delete";
constexpr int ENGINE_LIST_POPUP = 0;  // the engine list's sub-menu of the engine popups

// "label|pattern|label|pattern|" as a file chooser's filters. Programs have no extension here, so every
// filter matches every name and its label drops the pattern it names; the first filter then shows only
// what may be run (ProgramFilter).
QStringList FileFilters(const QString& strFilter) {
    const QStringList parts = strFilter.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString strLabel = parts[i].left(parts[i].indexOf(QLatin1Char('('))).trimmed();
        filters << strLabel + QStringLiteral(" (*)");
    }
    return filters;
}

// Under the programs' filter the chooser lists executable files and the folders that lead to them.
class ProgramFilter : public CFileListModel {
public:
    using CFileListModel::CFileListModel;

    void SetProgramsOnly(bool bProgramsOnly) {
        m_bProgramsOnly = bProgramsOnly;
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int nRow, const QModelIndex& parent) const override {
        const auto* pFiles = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!m_bProgramsOnly || pFiles == nullptr) {
            return true;
        }
        const QFileInfo info = pFiles->fileInfo(pFiles->index(nRow, 0, parent));
        return info.isDir() || info.isExecutable();
    }

private:
    bool m_bProgramsOnly = true;
};
}  // namespace

CEngineManageDlg::CEngineManageDlg(QWidget* pParent)
    : CLayoutDialog(IDD_ENGINE_MANAGE, pParent), m_pCommands(new CCommandActions(this)) {
    const struct {
        int nCommand;
        void (CEngineManageDlg::*handler)();
    } COMMANDS[] = {
        {ID_ENGINELIST_ADD, &CEngineManageDlg::OnAdd},
        {ID_ENGINELIST_DETAIL, &CEngineManageDlg::OnShowDetail},
        {ID_ENGINELIST_SET_DEFAULT, &CEngineManageDlg::OnSetDefault},
        {ID_ENGINELIST_MOVE_UP, &CEngineManageDlg::OnMoveUp},
        {ID_ENGINELIST_MOVE_DOWN, &CEngineManageDlg::OnMoveDown},
        {ID_ENGINELIST_DELETE, &CEngineManageDlg::OnDelete},
        {ID_ENGINELIST_CLEAR_ALL, &CEngineManageDlg::OnClearAll},
    };
    for (const auto& command : COMMANDS) {
        connect(m_pCommands->Action(command.nCommand), &QAction::triggered, this,
                [this, handler = command.handler] { (this->*handler)(); });
    }
}

CEngineManageDlg::~CEngineManageDlg() = default;

bool CEngineManageDlg::OnInitDialog() {
    for (const ButtonIcon& item : BUTTON_ICONS) {
        auto* pButton = SubclassControl<CIconButton>(this, item.nButton);
        if (!pButton) {
            continue;
        }
        pButton->SetIcon(LoadIconById(item.nIcon));
        pButton->SetFlat(false);
        pButton->setAutoDefault(false);
    }
    EnableControls(this, {IDC_DELETE, IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_DEBUG}, false);
    connect(Control<QPushButton>(IDC_ADD), &QPushButton::clicked, this, [this] { OnAdd(); });
    connect(Control<QPushButton>(IDC_DELETE), &QPushButton::clicked, this, [this] { OnDelete(); });
    connect(Control<QPushButton>(IDC_MOVE_UP), &QPushButton::clicked, this, [this] { OnMoveUp(); });
    connect(Control<QPushButton>(IDC_MOVE_DOWN), &QPushButton::clicked, this, [this] { OnMoveDown(); });
    connect(Control<QPushButton>(IDC_DEBUG), &QPushButton::clicked, this, [this] { OnDebugTest(); });

    m_pList = SubclassControl<CSortListCtrl>(this, IDC_ENGINE_LIST);
    m_pList->SetDlgCtrlID(IDC_ENGINE_LIST);
    m_pList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pList->setRootIsDecorated(false);
    m_pList->SetColumnHeadings(QString::fromLatin1(COLUMN_HEADINGS));
    m_pList->LoadColumnWidths();
    m_pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pList, &QTreeWidget::itemSelectionChanged, this, [this] { OnSelectionChanged(); });
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (SelectedRow() >= 0) {
            OnShowDetail();
        }
    });
    connect(m_pList, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { OnListRightClick(p); });
    connect(m_pList, &CSortListCtrl::columnClicked, this, [this] { OnRowsSorted(); });

    m_nDefaultRow = theEngineManager.GetDefaultIndex();
    ReloadEngineList();
    return true;
}

void CEngineManageDlg::ReloadEngineList() {
    m_pList->DeleteAllItems();
    m_rows.clear();
    for (CEngine& engine : theEngineManager.GetEngineList()) {
        if (static_cast<int>(m_rows.size()) >= MAX_ENGINES) {
            break;
        }
        AddEngineRow(engine.GetParam());
    }
    MarkDefault();
    OnSelectionChanged();
}

void CEngineManageDlg::AddEngineRow(const CEngineParam& param) {
    m_rows.push_back({param, CEngineIconCache::IconOf(param), m_nNextKey++});
    const int nRow = m_pList->AddRow(QStringList{});
    m_pList->SetItemData(nRow, m_rows.back().key);
    RefreshRow(nRow);
}

void CEngineManageDlg::RefreshRow(int nRow) {
    const Row& row = m_rows[nRow];
    const CEngineParam& p = row.param;
    const QStringList texts{
        QString::number(nRow + 1), p.m_strName, p.m_strAuthor, p.m_protocol.ToText(), p.m_strVersion,
        p.m_strCopyright,          p.m_strPath};
    for (int nColumn = 0; nColumn < texts.size(); ++nColumn) {
        m_pList->SetItemText(nRow, nColumn, texts[nColumn]);
    }
    m_pList->SetItemData(nRow, row.key);
    m_pList->topLevelItem(nRow)->setIcon(COL_NAME, row.icon);
}

void CEngineManageDlg::RenumberRows() {
    for (int nRow = 0; nRow < static_cast<int>(m_rows.size()); ++nRow) {
        m_pList->SetItemText(nRow, COL_NUMBER, QString::number(nRow + 1));
    }
}

void CEngineManageDlg::MarkDefault() {
    const QIcon mark = LoadIconById(IDI_DEFAULT_ENGINE);
    for (int nRow = 0; nRow < static_cast<int>(m_rows.size()); ++nRow) {
        m_pList->topLevelItem(nRow)->setIcon(COL_NUMBER, nRow == m_nDefaultRow ? mark : QIcon());
        // Without a picture of its own the default row still shows which it is.
        QFont font = m_pList->topLevelItem(nRow)->font(COL_NUMBER);
        font.setBold(nRow == m_nDefaultRow);
        m_pList->topLevelItem(nRow)->setFont(COL_NUMBER, font);
    }
}

int CEngineManageDlg::SelectedRow() const {
    return m_pList ? m_pList->GetSelectedRow() : -1;
}

std::vector<CEngineParam> CEngineManageDlg::GetRecords() const {
    std::vector<CEngineParam> records;
    for (const Row& row : m_rows) {
        records.push_back(row.param);
    }
    return records;
}

void CEngineManageDlg::OnRowsSorted() {
    // The list shows the order the user chose; the working copy and the default follow it, so that every
    // row keeps its record, icon and mark, and OK hands on what is shown.
    const quintptr nDefaultKey = m_nDefaultRow >= 0 ? m_rows[m_nDefaultRow].key : 0;
    std::vector<Row> sorted;
    for (int nRow = 0; nRow < m_pList->GetItemCount(); ++nRow) {
        const quintptr nKey = m_pList->GetItemData(nRow);
        auto it = std::find_if(m_rows.begin(), m_rows.end(), [nKey](const Row& row) { return row.key == nKey; });
        if (it != m_rows.end()) {
            sorted.push_back(*it);
        }
    }
    m_rows = std::move(sorted);
    m_nDefaultRow = -1;
    for (int nRow = 0; nRow < static_cast<int>(m_rows.size()); ++nRow) {
        if (m_rows[nRow].key == nDefaultKey) {
            m_nDefaultRow = nRow;
        }
    }
    RenumberRows();
    MarkDefault();
    // The selected row may have moved to the top or the bottom.
    OnSelectionChanged();
}

void CEngineManageDlg::OnAdd() {
    if (static_cast<int>(m_rows.size()) >= MAX_ENGINES) {
        theApp.ShowMessageById(IDS_ENGINE_LIST_FULL, Icon::Information);
        return;
    }
    const std::unique_ptr<QFileDialog> chooser = MakeEngineChooser();
    if (chooser->exec() != QDialog::Accepted || chooser->selectedFiles().isEmpty()) {
        return;
    }
    AddEngine(chooser->selectedFiles().constFirst());
}

std::unique_ptr<QFileDialog> CEngineManageDlg::MakeEngineChooser() {
    auto chooser = std::make_unique<QFileDialog>(this, DialogText(IDS_ENGINE_ADD_TITLE),
                                                 theUtils.GetAppDir() + QStringLiteral("/Engines"));
    chooser->setFileMode(QFileDialog::ExistingFile);
    // The system's chooser knows no filter by the right to run a file: ours lists through one.
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    chooser->setOption(QFileDialog::HideNameFilterDetails);
    auto* pPrograms = new ProgramFilter(chooser.get());
    chooser->setProxyModel(pPrograms);
    const QStringList filters = FileFilters(DialogText(IDS_ENGINE_FILTER));
    chooser->setNameFilters(filters);
    connect(chooser.get(), &QFileDialog::filterSelected, pPrograms,
            [pPrograms, strPrograms = filters.value(0)](const QString& strFilter) {
                pPrograms->SetProgramsOnly(strFilter == strPrograms);
            });
    PrepareFileDialog(*chooser);
    return chooser;
}

bool CEngineManageDlg::AddEngine(const QString& strPath) {
    if (static_cast<int>(m_rows.size()) >= MAX_ENGINES) {
        theApp.ShowMessageById(IDS_ENGINE_LIST_FULL, Icon::Information);
        return false;
    }
    theApp.ShowWaitingDlg(IDS_WAITING_ADD_ENGINE, true);
    const auto refuse = [](int nText) {
        theApp.ShowWaitingDlg(IDS_WAITING_ADD_ENGINE, false);
        theApp.ShowMessageBox(theApp.LoadString(IDS_WARNING), theApp.LoadString(nText), Icon::Warning);
        return false;
    };
    // The same program twice is refused before it is started.
    for (const Row& row : m_rows) {
        if (row.param.m_strPath == strPath) {
            return refuse(IDS_ENGINE_EXISTS);
        }
    }
    // The program runs only for the handshake, which tells who it is.
    CEngineParam param;
    if (!theApp.IdentifyEngine(strPath, param)) {
        return refuse(IDS_ENGINE_INIT_FAILED);
    }
    if (CEngineManager::IsEngineInList(&param, GetRecords())) {
        return refuse(IDS_ENGINE_EXISTS);
    }
    param.m_nAvatarType = AVATAR_BUILT_IN;
    param.m_nAvatarId = CEngineParam::DEFAULT_AVATAR_ID;
    param.m_strAvatar.clear();
    param.m_bInMatch = false;
    AddEngineRow(param);
    MarkDefault();
    // The selection stays, and the row that was last may now move down.
    OnSelectionChanged();
    theApp.ShowWaitingDlg(IDS_WAITING_ADD_ENGINE, false);
    return true;
}

void CEngineManageDlg::OnDelete() {
    const int nRow = SelectedRow();
    if (nRow < 0) {
        theLogWriter.WriteLine(LOG_DEBUG, "CEngineManageDlg onDelete does not select an item");
        return;
    }
    m_pList->DeleteItem(nRow);
    m_rows.erase(m_rows.begin() + nRow);
    if (nRow == m_nDefaultRow) {
        m_nDefaultRow = -1;
        if (!m_rows.empty()) {
            m_nDefaultRow = 0;
            theApp.ShowMessageBox(QString::fromLatin1(DELETE_CAPTION),
                                  QStringLiteral("Default engine is deleted, so set the first one as the default."),
                                  Icon::Warning);
        }
    } else if (nRow < m_nDefaultRow) {
        --m_nDefaultRow;
    }
    if (m_rows.empty()) {
        WarnListEmpty();
    } else {
        RenumberRows();
    }
    MarkDefault();
    OnSelectionChanged();
}

void CEngineManageDlg::WarnListEmpty() {
    theApp.ShowMessageBox(QString::fromLatin1(DELETE_CAPTION), QStringLiteral("At least 1 engine should be added."),
                          Icon::Error);
}

void CEngineManageDlg::OnMoveUp() {
    MoveSelected(-1);
}

void CEngineManageDlg::OnMoveDown() {
    MoveSelected(+1);
}

void CEngineManageDlg::MoveSelected(int nStep) {
    const int nCur = SelectedRow();
    const int nOther = nCur + nStep;
    if (nCur < 0 || nOther < 0 || nOther >= static_cast<int>(m_rows.size())) {
        return;  // the buttons and menu items are disabled where a move is impossible
    }
    std::swap(m_rows[nCur], m_rows[nOther]);
    RefreshRow(nCur);
    RefreshRow(nOther);
    if (m_nDefaultRow == nCur) {
        m_nDefaultRow = nOther;
    } else if (m_nDefaultRow == nOther) {
        m_nDefaultRow = nCur;
    }
    MarkDefault();
    m_pList->SetSelectedRow(nOther);
}

void CEngineManageDlg::OnSelectionChanged() {
    const int nRow = SelectedRow();
    const int nCount = static_cast<int>(m_rows.size());
    const bool bSelected = nRow >= 0;
    EnableControls(this, {IDC_DELETE, IDC_DEBUG}, bSelected);
    EnableControl(this, IDC_MOVE_UP, bSelected && nRow > 0 && nCount > 1);
    EnableControl(this, IDC_MOVE_DOWN, bSelected && nRow < nCount - 1 && nCount > 1);
}

void CEngineManageDlg::OnSetDefault() {
    const int nRow = SelectedRow();
    if (nRow < 0) {
        return;
    }
    m_nDefaultRow = nRow;
    MarkDefault();
}

void CEngineManageDlg::OnShowDetail() {
    const int nRow = SelectedRow();
    if (nRow < 0 || nRow >= static_cast<int>(m_rows.size())) {
        theApp.ShowMessageBox(QStringLiteral("Error"), QStringLiteral("Failed to get engine param."),
                              Icon::Information);
        return;
    }
    CEngineDetail detail(m_rows[nRow].param, this);
    if (theApp.DoModalLocalized(&detail, IDD_ENGINE_DETAIL) == QDialog::Accepted) {
        m_rows[nRow].param = detail.GetEngineParam();
    }
}

void CEngineManageDlg::OnClearAll() {
    m_pList->DeleteAllItems();
    m_rows.clear();
    m_nDefaultRow = -1;
    OnSelectionChanged();
    WarnListEmpty();
}

void CEngineManageDlg::OnDebugTest() {
    const int nRow = SelectedRow();
    if (nRow < 0) {
        return;
    }
    // The engine list file is read and written back by a manager of its own: a round trip of the file. A file
    // that is missing or does not read is left as it is, so that the test never costs the user an engine.
    {
        const QString strFile = theUtils.GetEnginesXmlPath();
        CEngineManager local;
        if (theUtils.FileExists(strFile) && local.LoadFromFile(strFile) && local.GetCount() > 0) {
            local.SaveToFile(strFile);
        }
    }
    // The selected row's program is started and closed again, then the console opens on its own.
    {
        CEngine engine(m_rows[nRow].param.m_strPath);
        engine.Open();
        engine.Close();
    }
    CDebugDlg console;
    theApp.DoModalLocalized(&console, IDD_ENGINE_CONSOLE);
}

std::unique_ptr<QMenu> CEngineManageDlg::MakePopupMenu(int nRowUnderCursor) {
    std::unique_ptr<QMenu> menu = m_pCommands->BuildPopup(IDR_ENGINE_POPUPS, ENGINE_LIST_POPUP);
    if (!menu) {
        menu = std::make_unique<QMenu>();
    }
    QAction* pDetail = m_pCommands->Action(ID_ENGINELIST_DETAIL);
    QAction* pDefault = m_pCommands->Action(ID_ENGINELIST_SET_DEFAULT);
    QAction* pUp = m_pCommands->Action(ID_ENGINELIST_MOVE_UP);
    QAction* pDown = m_pCommands->Action(ID_ENGINELIST_MOVE_DOWN);
    QAction* pDelete = m_pCommands->Action(ID_ENGINELIST_DELETE);
    QAction* pClear = m_pCommands->Action(ID_ENGINELIST_CLEAR_ALL);
    // The actions outlive each menu, so every item starts enabled and the rules below take away.
    for (QAction* pAction : {pDetail, pDefault, pUp, pDown, pDelete, pClear}) {
        pAction->setEnabled(true);
    }

    const int nSelected = SelectedRow();
    const int nCount = static_cast<int>(m_rows.size());
    if (nRowUnderCursor < 0) {
        for (QAction* pAction : {pDefault, pDetail, pUp, pDown, pDelete}) {
            pAction->setEnabled(false);
        }
    }
    if (nSelected == 0) {
        pUp->setEnabled(false);
    } else if (nSelected == nCount - 1) {
        pDown->setEnabled(false);
    }
    if (nSelected == m_nDefaultRow) {
        pDefault->setEnabled(false);
    }
    if (nCount == 0) {
        pClear->setEnabled(false);
    } else if (nCount == 1) {
        pUp->setEnabled(false);
        pDown->setEnabled(false);
    }
    return menu;
}

void CEngineManageDlg::OnListRightClick(const QPoint& position) {
    QTreeWidgetItem* pItem = m_pList->itemAt(position);
    const int nRow = pItem ? m_pList->indexOfTopLevelItem(pItem) : -1;
    auto menu = MakePopupMenu(nRow);
    menu->exec(m_pList->viewport()->mapToGlobal(position));
}

void CEngineManageDlg::OnOK() {
    if (m_rows.empty()) {
        WarnListEmpty();
        return;
    }
    theEngineManager.UpdateFrom(GetRecords());
    // Rows but no default: the first row becomes the default, so the program always has an engine to play.
    const int nDefault = m_nDefaultRow >= 0 ? m_nDefaultRow : 0;
    theEngineManager.SetDefaultEngine(&m_rows[nDefault].param);
    theApp.UpdateDefaultEngine();
    accept();
}

void CEngineManageDlg::done(int nResult) {
    if (m_pList) {
        m_pList->SaveColumnWidths();
    }
    CLayoutDialog::done(nResult);
}
