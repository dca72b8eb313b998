#include "dialogs/leagueresultdlg.h"

#include "base/resourceids.h"
#include "base/utils.h"
#include "controls/controlid.h"
#include "controls/iconbutton.h"
#include "controls/sortlistctrl.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"
#include "dialogs/gameinfodlg.h"
#include "engines/league.h"
#include "engines/leaguestatistics.h"
#include "game/moravelapp.h"
#include "records/game.h"
#include "records/player.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cstddef>

namespace {
enum : int { IDC_GAME_LIST = 1039, IDC_GOTO = 4, IDC_PROGRESS = 1243, IDC_STATISTICS = 3 };
enum Column { COL_NUMBER = 0, COL_RED, COL_BLACK, COL_RESULT };
// Faces of one width for the statistics. The first writes a Chinese or Japanese character exactly two
// Latin ones wide, as the report counts its columns; the second stands in where it is missing.
constexpr std::array<const char*, 2> REPORT_FONTS = {"Noto Sans Mono CJK SC", "DejaVu Sans Mono"};
}  // namespace

CLeagueResultDlg::CLeagueResultDlg(QWidget* pParent) : CLeagueResultDlg(nullptr, pParent) {}

CLeagueResultDlg::CLeagueResultDlg(CLeague* pLeague, QWidget* pParent)
    : CLayoutDialog(IDD_LEAGUE_RESULT, pParent), m_pLeague(pLeague) {
    setModal(false);
}

bool CLeagueResultDlg::OnInitDialog() {
    m_pList = SubclassControl<CSortListCtrl>(this, IDC_GAME_LIST);
    m_pList->SetDlgCtrlID(IDC_GAME_LIST);
    m_pList->setRootIsDecorated(false);
    m_pList->SetColumnHeadings(QStringLiteral("No.,50;Red,120;Black,120;Result,220"));
    m_pList->LoadColumnWidths();
    connect(m_pList, &QTreeWidget::itemDoubleClicked, this, [this] { OnGameDoubleClick(); });

    auto* pGoto = SubclassControl<CIconButton>(this, IDC_GOTO);
    pGoto->SetIcon(LoadIconById(IDI_LEAGUE_GAME));
    pGoto->SetFlat(false);
    pGoto->setAutoDefault(false);
    pGoto->SetTooltipText(QStringLiteral("goto the current game"));
    // The button's tip stands out from the list: black on yellow.
    pGoto->setStyleSheet(QStringLiteral("QToolTip { color: #000000; background-color: #FFFF00; }"));
    connect(pGoto, &QPushButton::clicked, this, [this] { OnGotoCurrentGame(); });
    connect(Control<QPushButton>(IDC_STATISTICS), &QPushButton::clicked, this, [this] { OnStatistics(); });
    ReloadGames();
    return true;
}

void CLeagueResultDlg::ForgetShownGames() {
    for (const CGame* pGame : m_shownGames) {
        CGameInfoDlg::ForgetGame(pGame);
    }
    m_shownGames.clear();
}

void CLeagueResultDlg::SetLeague(CLeague* pLeague) {
    // The games of the league listed so far may be gone already: they are only compared from here on.
    ForgetShownGames();
    if (m_pList) {
        m_pList->DeleteAllItems();
    }
    m_pLeague = pLeague;
}

void CLeagueResultDlg::ReloadGames() {
    FillGames();
    UpdateProgress();
}

CGame* CLeagueResultDlg::RowGame(int nRow) const {
    if (!m_pList || nRow < 0 || nRow >= m_pList->GetItemCount()) {
        return nullptr;
    }
    // A row's user value is its game's address, so that the row keeps its game through sorting.
    return reinterpret_cast<CGame*>(m_pList->GetItemData(nRow));  // NOLINT(performance-no-int-to-ptr)
}

int CLeagueResultDlg::RowOfGame(const CGame* pGame) const {
    for (int nRow = 0; pGame && nRow < m_pList->GetItemCount(); ++nRow) {
        if (RowGame(nRow) == pGame) {
            return nRow;
        }
    }
    return -1;
}

void CLeagueResultDlg::FillGames() {
    if (!m_pLeague || !m_pList) {
        return;
    }
    // Games that the league no longer holds must not stay in any window.
    std::vector<const CGame*> games;
    games.reserve(static_cast<std::size_t>(std::max(0, m_pLeague->GetGameCount())));
    for (int i = 0; i < m_pLeague->GetGameCount(); ++i) {
        games.push_back(m_pLeague->GetGame(i));
    }
    for (const CGame* pOld : m_shownGames) {
        if (std::find(games.begin(), games.end(), pOld) == games.end()) {
            CGameInfoDlg::ForgetGame(pOld);
        }
    }
    m_shownGames = games;

    m_pList->DeleteAllItems();
    const auto name = [](const CPlayer* pPlayer) { return pPlayer ? pPlayer->GetName() : QString(); };
    for (int i = 0; i < m_pLeague->GetGameCount(); ++i) {
        CGame* pGame = m_pLeague->GetGame(i);
        const int nRow = m_pList->AddRow(QString::number(i + 1), name(pGame->GetPlayer(true)),
                                         name(pGame->GetPlayer(false)), pGame->GetGameResult().GetText());
        m_pList->SetItemData(nRow, reinterpret_cast<quintptr>(pGame));
    }
}

int CLeagueResultDlg::MarkedRow() const {
    for (int nRow = 0; m_pList && nRow < m_pList->GetItemCount(); ++nRow) {
        if (!m_pList->topLevelItem(nRow)->icon(COL_NUMBER).isNull() ||
            m_pList->topLevelItem(nRow)->font(COL_NUMBER).bold()) {
            return nRow;
        }
    }
    return -1;
}

void CLeagueResultDlg::UpdateProgress() {
    if (!m_pLeague || !m_pList) {
        return;
    }
    const int nCurrent = m_pLeague->GetCurrentIndex();
    const QString strCurrent = QString::number(nCurrent + 1);
    const QIcon mark = LoadIconById(IDI_LEAGUE_GAME);
    int nMarked = -1;
    // Rows are found by their number, so the mark lands right in any sort order.
    for (int nRow = 0; nRow < m_pList->GetItemCount(); ++nRow) {
        QTreeWidgetItem* pItem = m_pList->topLevelItem(nRow);
        const bool bCurrent = pItem->text(COL_NUMBER) == strCurrent;
        pItem->setIcon(COL_NUMBER, bCurrent ? mark : QIcon());
        QFont font = pItem->font(COL_NUMBER);
        font.setBold(bCurrent);
        pItem->setFont(COL_NUMBER, font);
        if (bCurrent) {
            nMarked = nRow;
        }
    }
    const int nCount = m_pList->GetItemCount();
    if (nCurrent >= 0 && nCurrent < nCount) {
        m_pList->setFocus();
        CenterRow(nMarked >= 0 ? nMarked : 0);
    }
    SetControlText(this, IDC_PROGRESS, GetProgressText());
}

QString CLeagueResultDlg::GetProgressText() const {
    const int nCount = m_pList ? m_pList->GetItemCount() : 0;
    if (!m_pLeague) {
        return {};
    }
    if (m_pLeague->IsOver()) {
        return QStringLiteral("Game Over. %1 processed.").arg(nCount);
    }
    return QStringLiteral("Processing %1/%2 ...").arg(m_pLeague->GetCurrentIndex() + 1).arg(nCount);
}

void CLeagueResultDlg::CenterRow(int nRow) {
    if (QTreeWidgetItem* pItem = m_pList->topLevelItem(nRow)) {
        m_pList->scrollToItem(pItem, QAbstractItemView::PositionAtCenter);
    }
}

void CLeagueResultDlg::UpdateCurrentGameResult() {
    if (!m_pLeague || !m_pList) {
        return;
    }
    // The row is found by its game, so a sorted list gets the result in the right row.
    CGame* pGame = m_pLeague->GetCurrentGame();
    const int nRow = RowOfGame(pGame);
    if (nRow >= 0) {
        m_pList->SetItemText(nRow, COL_RESULT, pGame->GetGameResult().GetText());
    }
    UpdateProgress();
}

void CLeagueResultDlg::OnGotoCurrentGame() {
    UpdateProgress();
}

void CLeagueResultDlg::OnGameDoubleClick() {
    CGame* pGame = RowGame(m_pList->GetSelectedRow());
    if (pGame && theApp.GetUi()) {
        theApp.GetUi()->ShowGameInfo(pGame);
    }
}

void CLeagueResultDlg::OnStatistics() {
    if (!m_pLeague) {
        return;
    }
    CLeagueStatistics statistics;
    statistics.AddGames(m_pLeague);
    ShowReport(statistics.GetReport());
}

void CLeagueResultDlg::ShowReport(const QString& strReport) {
    // The report is laid out in columns of characters, so it is shown in a face of one width and its
    // lines never wrap; a screen too narrow for them scrolls them instead.
    QDialog box(this);
    box.setObjectName(QStringLiteral("StatisticsReport"));
    box.setWindowTitle(theUtils.GetAppTitle());
    auto* pIcon = new QLabel(&box);
    const int nIconSide = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    pIcon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(nIconSide));
    pIcon->setAlignment(Qt::AlignTop);
    auto* pText = new QPlainTextEdit(strReport.endsWith(QLatin1Char('\n')) ? strReport.chopped(1) : strReport, &box);
    pText->setReadOnly(true);
    pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    pText->setFrameShape(QFrame::NoFrame);
    QFont font = pText->font();
    font.setFamilies({QLatin1String(REPORT_FONTS[0]), QLatin1String(REPORT_FONTS[1])});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    pText->setFont(font);
    QPalette palette = pText->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    pText->setPalette(palette);
    auto* pButtons = new QDialogButtonBox(&box);
    pButtons->addButton(DialogText(IDS_OK), QDialogButtonBox::AcceptRole);
    connect(pButtons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* pLayout = new QGridLayout(&box);
    pLayout->addWidget(pIcon, 0, 0);
    pLayout->addWidget(pText, 0, 1);
    pLayout->addWidget(pButtons, 1, 0, 1, 2);

    // The whole report, with a line to spare, when the screen has room for it; what it has no room
    // for scrolls.
    const QFontMetrics metrics(pText->font());
    const QStringList lines = pText->toPlainText().split(QLatin1Char('\n'));
    int nWidest = 0;
    for (const QString& line : lines) {
        nWidest = std::max(nWidest, metrics.horizontalAdvance(line));
    }
    const int nMargins = 2 * static_cast<int>(pText->document()->documentMargin()) + 2 * pText->frameWidth();
    const QSize whole(nWidest + nMargins + metrics.averageCharWidth(),
                      metrics.lineSpacing() * static_cast<int>(lines.size() + 1) + nMargins);
    const QScreen* pScreen = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
    const QMargins margins = pLayout->contentsMargins();
    const QSize room = pScreen->availableGeometry().size() * 2 / 3 -
                       QSize(nIconSide + pLayout->spacing() + margins.left() + margins.right(), 0);
    const bool bAcross = whole.width() > room.width();
    const bool bDown = whole.height() > room.height();
    pText->setHorizontalScrollBarPolicy(bAcross ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    pText->setVerticalScrollBarPolicy(bDown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    const int nBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    pText->setFixedSize(std::min(whole.width() + (bDown ? nBar : 0), room.width()),
                        std::min(whole.height() + (bAcross ? nBar : 0), room.height()));
    box.exec();
}

void CLeagueResultDlg::UpdateLanguageTexts() {
    setWindowTitle(DialogText(IDS_LEAGUE_RESULT_CAPTION));
    SetControlTexts(this, {{IDC_STATISTICS, IDS_LEAGUE_STATISTICS}, {IDOK, IDS_OK}, {IDCANCEL, IDS_CANCEL}});
}
