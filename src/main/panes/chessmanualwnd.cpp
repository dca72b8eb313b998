#include "panes/chessmanualwnd.h"

#include "base/languagelibrary.h"
#include "base/logwriter.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "controls/commandactions.h"
#include "engines/bestmove.h"
#include "engines/engineinfo.h"
#include "game/moravelapp.h"
#include "panes/commentedit.h"
#include "panes/panetoolbars.h"
#include "records/chessmanuallist.h"
#include "rules/myposition.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr std::array<int, CChessManualWnd::ColCount> kHeadingIds = {
    IDS_MANUAL_COL_ROUND, IDS_MANUAL_COL_MOVE, IDS_MANUAL_COL_PONDER, IDS_MANUAL_COL_TIME, IDS_MANUAL_COL_SCORE};
constexpr int kCommentHeight = 100;
constexpr int kSideMarkSize = 16;
const char kStartMarks[] = "===";
// A move as tall as any text a row holds: Chinese with Latin capitals and descenders.
const char kTallestText[] = "炮二平五 Qg";

// The side marks of the rows: red's moves on odd rows, black's on even ones.
QIcon SideMark(int nIndex) {
    // The strip holds red's mark and black's side by side, at whatever resolution the library has.
    const QImage strip = thePictureLibrary.Bitmap(IDB_MANUAL_SIDE_MARKS);
    if (!strip.isNull() && strip.width() >= 2) {
        const int nWidth = strip.width() / 2;
        return QIcon(QPixmap::fromImage(strip.copy(nIndex * nWidth, 0, nWidth, strip.height())));
    }
    // Without the picture the marks are drawn: a red and a black stone.
    QPixmap mark(kSideMarkSize, kSideMarkSize);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(nIndex == 0 ? QColor(200, 30, 30) : QColor(30, 30, 30));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(3, 3, 10, 10));
    return QIcon(mark);
}

// The list's grid: every cell ruled off from its neighbours to the right and below.
class CGridLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Every row is as tall as a line of Chinese in the list's font, whatever the row holds: the rows share
    // one height, and a move written in Chinese under a Latin interface is not cut by the grid.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem tall(option);
        initStyleOption(&tall, index);
        tall.text = QString::fromUtf8(kTallestText);
        const QStyle* pStyle = tall.widget != nullptr ? tall.widget->style() : QApplication::style();
        size.setHeight(std::max(
            size.height(), pStyle->sizeFromContents(QStyle::CT_ItemViewItem, &tall, QSize(), tall.widget).height()));
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        const QRect& rc = option.rect;
        painter->save();
        painter->setPen(QPen(option.palette.color(QPalette::Mid), 0));
        painter->drawLine(rc.topRight(), rc.bottomRight());
        painter->drawLine(rc.bottomLeft(), rc.bottomRight());
        painter->restore();
    }
};

}  // namespace

CChessManualWnd::CChessManualWnd(const QString& strTitle, QWidget* parent) : QDockWidget(strTitle, parent) {
    setObjectName(QStringLiteral("ChessManualPane"));
    setProperty("controlId", IDC_PANE_MANUAL);
    g_nCurrentManual = -1;

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(kBodyMargin, 0, kBodyMargin, 1);
    layout->setSpacing(1);

    m_wndToolBar = new CChessManualToolBar(body);
    connect(m_wndToolBar, &CChessManualToolBar::gotoLatestManual, this, &CChessManualWnd::OnGotoLatestManual);
    layout->addWidget(m_wndToolBar);

    m_wndGameCombo = new QComboBox(body);
    m_wndGameCombo->setProperty("controlId", IDC_MANUAL_GAME_COMBO);
    layout->addWidget(m_wndGameCombo);
    connect(m_wndGameCombo, &QComboBox::activated, this, &CChessManualWnd::OnSelchangeGame);

    m_wndMoveList = new QTreeWidget(body);
    m_wndMoveList->setProperty("controlId", IDC_MANUAL_MOVE_LIST);
    m_wndMoveList->setRootIsDecorated(false);
    m_wndMoveList->setUniformRowHeights(true);
    m_wndMoveList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_wndMoveList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_wndMoveList->setColumnCount(ColCount);
    m_wndMoveList->setItemDelegate(new CGridLineDelegate(m_wndMoveList));
    m_wndMoveList->setMinimumHeight(m_wndMoveList->header()->sizeHint().height() +
                                    3 * m_wndMoveList->fontMetrics().lineSpacing() + 2 * m_wndMoveList->frameWidth());
    layout->addWidget(m_wndMoveList, 1);
    connect(m_wndMoveList, &QTreeWidget::itemSelectionChanged, this, &CChessManualWnd::OnRowChanged);

    m_wndComment = new CCommentEdit(body);
    m_wndComment->setProperty("controlId", IDC_MANUAL_COMMENT);
    // The comment takes its height below the list; in a pane too low for both, the two share what
    // there is, so that the pane never reaches over its neighbours.
    m_wndComment->setMaximumHeight(kCommentHeight);
    m_wndComment->setMinimumHeight(2 * m_wndComment->fontMetrics().lineSpacing() + 2 * m_wndComment->frameWidth());
    m_wndComment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(m_wndComment);
    connect(m_wndComment, &CCommentEdit::textChanged, this, &CChessManualWnd::OnChangeComment);

    setWidget(body);
    RetranslateTexts();
    FitColumns(ColumnFit::Exactly);
}

void CChessManualWnd::FitColumns(ColumnFit fit) {
    // The texts the columns hold at their widest: a move number, a move in either notation with its side
    // mark or the start row's words, the time it took, its score.
    const QString strMove = QString::fromUtf8("炮二平五");
    const std::vector<QStringList> samples = {
        {QStringLiteral("999")},
        {strMove, QStringLiteral("H2-E2"), theLanguageLibrary.LoadString(IDS_MANUAL_START_POSITION)},
        {strMove, QStringLiteral("H2-E2")},
        {QStringLiteral("99999")},
        {QStringLiteral("-9999")}};
    m_nWidthShowingColumns =
        FitColumnsToTexts(*m_wndMoveList, samples, fit, ColMove,
                          m_wndMoveList->iconSize().width() > 0 ? m_wndMoveList->iconSize().width() : kSideMarkSize);
}

void CChessManualWnd::RetranslateTexts() {
    QStringList headings;
    for (int nId : kHeadingIds) {
        headings << theLanguageLibrary.LoadString(nId);
    }
    m_wndMoveList->setHeaderLabels(headings);
    m_wndToolBar->RetranslateTexts();
    FitColumns(ColumnFit::OnlyWider);
    if (m_wndMoveList->topLevelItemCount() > 0) {
        m_wndMoveList->topLevelItem(0)->setText(ColMove, theLanguageLibrary.LoadString(IDS_MANUAL_START_POSITION));
    }
}

// ---------------------------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------------------------

void CChessManualWnd::AddManualTitle(const QString& strTitle) {
    bool bTaken = false;
    for (int i = 0; i < m_wndGameCombo->count(); ++i) {
        if (m_wndGameCombo->itemText(i).compare(strTitle, Qt::CaseInsensitive) == 0) {
            bTaken = true;
            break;
        }
    }
    if (!bTaken) {
        m_wndGameCombo->addItem(strTitle);
        m_nTitleSerial = 2;
        return;
    }
    m_wndGameCombo->addItem(strTitle + QStringLiteral("(第%1局)").arg(m_nTitleSerial, 3, 10, QLatin1Char('0')));
    m_nTitleSerial += 1;
}

void CChessManualWnd::AddNewManual(const CChessManualData& record) {
    // The record is the last of the list; a list that was full did not take it.
    if (m_wndGameCombo->count() >= theManualList.GetCount()) {
        theLogWriter.Write(LOG_DEBUG, "AddNewManual manusl count = %d\n", theManualList.GetCount());
        return;
    }
    // A record is listed under its own title: a new game's is the running game's, an opened file's
    // the one its file gave it.
    const QString strTitle = record.GetManualInfo().GetTitle();
    AddManualTitle(strTitle.isEmpty() ? theApp.GetGameTitle() : strTitle);
    m_wndGameCombo->setCurrentIndex(m_wndGameCombo->count() - 1);
    // The controller has made the new record the current one already; the pane shows it.
    ShowRecord(m_wndGameCombo->count() - 1);
}

void CChessManualWnd::OnSelchangeGame() {
    const int nIndex = m_wndGameCombo->currentIndex();
    if (nIndex < 0 || nIndex == g_nCurrentManual) {
        return;
    }
    ShowRecord(nIndex);
}

void CChessManualWnd::ShowRecord(int nIndex) {
    // While a game is played the board is the game's: another record waits until the game is over.
    const CChessManualData* pGame = theApp.GetGameRecord();
    if (theApp.m_gameState == GAME_STATE_PLAYING && theManualList.GetAt(nIndex) != pGame &&
        theManualList.GetAt(g_nCurrentManual) == pGame) {
        m_wndGameCombo->setCurrentIndex(g_nCurrentManual);
        FillMoveList(g_nCurrentManual);
        SelectRow(g_position.GetCurrentIndex());
        return;
    }
    g_nCurrentManual = nIndex;
    FillMoveList(nIndex);
    LoadRecordPosition(nIndex);
    // The list follows the board to the record's final position, so that the start row, chosen, shows the start.
    SelectRow(g_position.GetCurrentIndex());
    if (CMoravelUi* pUi = theApp.GetUi()) {
        pUi->RedrawBoard();
    }
}

void CChessManualWnd::LoadRecordPosition(int nRecord) {
    if (const CChessManualData* pRecord = theManualList.GetAt(nRecord)) {
        g_position = pRecord->PositionAfter();
    }
}

void CChessManualWnd::OnGotoLatestManual() {
    const int nLast = theManualList.GetCount() - 1;
    if (nLast >= 0 && g_nCurrentManual != nLast) {
        m_wndGameCombo->setCurrentIndex(nLast);
        OnSelchangeGame();
    }
}

// ---------------------------------------------------------------------------------------------
// Rows
// ---------------------------------------------------------------------------------------------

void CChessManualWnd::ClearMoveList() {
    m_bFilling = true;
    m_wndMoveList->clear();
    m_wndComment->clear();
    m_nSelectedRow = -1;
    m_bFilling = false;
}

void CChessManualWnd::AddStartRow() {
    auto* row = new QTreeWidgetItem(QStringList{QString::fromLatin1(kStartMarks),
                                                theLanguageLibrary.LoadString(IDS_MANUAL_START_POSITION),
                                                QString::fromLatin1(kStartMarks)});
    m_wndMoveList->addTopLevelItem(row);
}

QString CChessManualWnd::MoveTextOf(const CChessManualData& record, int nIndex) const {
    const CManualMove entry = record.GetMoveEntry(nIndex);
    int nSlot = MANUAL_TEXT_CHINESE;
    switch (record.GetNotation()) {
        case NOTATION_WXF:
            nSlot = MANUAL_TEXT_WXF;
            break;
        case NOTATION_ICCS:
            nSlot = MANUAL_TEXT_ICCS;
            break;
        default:
            // The running game's moves carry the notation that the user chose.
            nSlot = theSettings.ICCS != 0 ? MANUAL_TEXT_ICCS : MANUAL_TEXT_CHINESE;
            break;
    }
    const QString& text = entry.texts[nSlot];
    return text.isEmpty() ? entry.texts[MANUAL_TEXT_ICCS] : text;
}

void CChessManualWnd::FillMoveList(int nRecord) {
    m_bFilling = true;
    m_wndMoveList->clear();
    AddStartRow();
    if (const CChessManualData* pRecord = theManualList.GetAt(nRecord)) {
        for (int i = 0; i < pRecord->GetMoveCount(); ++i) {
            const CManualMove entry = pRecord->GetMoveEntry(i);
            AppendRow(MoveTextOf(*pRecord, i), entry.texts[MANUAL_TEXT_PONDER], entry.texts[MANUAL_TEXT_TIME],
                      entry.texts[MANUAL_TEXT_SCORE]);
        }
    }
    m_wndMoveList->setCurrentItem(m_wndMoveList->topLevelItem(0));
    m_nSelectedRow = -1;
    ShowComment(0);
    m_bFilling = false;
}

void CChessManualWnd::AppendRow(const QString& strMove, const QString& strPonder, const QString& strTime,
                                const QString& strScore) {
    const int n = m_wndMoveList->topLevelItemCount();
    auto* row = new QTreeWidgetItem(QStringList{n % 2 == 1 ? QStringLiteral("%1").arg(n / 2 + 1, 3) : QString(),
                                                strMove, strPonder, strTime, strScore});
    row->setIcon(ColMove, SideMark(n % 2 == 1 ? 0 : 1));
    m_wndMoveList->addTopLevelItem(row);
}

const CChessManualData* CChessManualWnd::ShownGameRecord() const {
    // The game's record need not be the last: records opened during the game come after it.
    const CChessManualData* pRecord = theApp.GetGameRecord();
    return pRecord != nullptr && theManualList.GetAt(g_nCurrentManual) == pRecord ? pRecord : nullptr;
}

void CChessManualWnd::AddUserMove(int nPly) {
    if (const CChessManualData* pRecord = ShownGameRecord()) {
        const CManualMove entry = pRecord->GetMoveEntry(nPly);
        AddMoveRow(nPly, MoveTextOf(*pRecord, nPly), entry.texts[MANUAL_TEXT_PONDER], entry.texts[MANUAL_TEXT_TIME],
                   entry.texts[MANUAL_TEXT_SCORE]);
    }
}

void CChessManualWnd::AddEngineMove(int nPly, const CBestMove& move, const CEngineInfo& search) {
    const CChessManualData* pRecord = ShownGameRecord();
    if (pRecord == nullptr) {
        return;
    }
    const CManualMove entry = pRecord->GetMoveEntry(nPly);
    QString strMove = MoveTextOf(*pRecord, nPly);
    QString strPonder = entry.texts[MANUAL_TEXT_PONDER];
    // In Chinese notation the row shows the texts that the answer was given.
    if (theSettings.ICCS == 0 && !move.GetMoveText().isEmpty()) {
        strMove = move.GetMoveText();
        if (!move.GetPonderText().isEmpty()) {
            strPonder = move.GetPonderText();
        }
    }
    const bool bTimed = !entry.texts[MANUAL_TEXT_TIME].isEmpty();
    AddMoveRow(nPly, strMove, strPonder, bTimed ? entry.texts[MANUAL_TEXT_TIME] : search.m_strTime,
               bTimed ? entry.texts[MANUAL_TEXT_SCORE] : search.m_strScore);
}

void CChessManualWnd::AddMoveRow(int nPly, const QString& strMove, const QString& strPonder, const QString& strTime,
                                 const QString& strScore) {
    m_bFilling = true;
    if (m_wndMoveList->topLevelItemCount() == 0) {
        AddStartRow();
    }
    // Rows past the ply belong to a line that has been left.
    while (m_wndMoveList->topLevelItemCount() > nPly + 1) {
        delete m_wndMoveList->takeTopLevelItem(m_wndMoveList->topLevelItemCount() - 1);
    }
    m_bFilling = false;
    AppendRow(strMove, strPonder, strTime, strScore);
    SelectRow(nPly);
}

void CChessManualWnd::RemoveLastTwoRows() {
    m_bFilling = true;
    for (int i = 0; i < PLIES_PER_MOVE && m_wndMoveList->topLevelItemCount() > 1; ++i) {
        delete m_wndMoveList->takeTopLevelItem(m_wndMoveList->topLevelItemCount() - 1);
    }
    m_bFilling = false;
    SelectRow(m_wndMoveList->topLevelItemCount() - 2);
}

void CChessManualWnd::SelectRow(int nPly) {
    const int nRow = nPly + 1;
    QTreeWidgetItem* pItem = m_wndMoveList->topLevelItem(nRow);
    if (pItem == nullptr) {
        return;
    }
    // The board is already on this move; the list only follows it.
    m_bFilling = true;
    m_wndMoveList->setCurrentItem(pItem);
    m_wndMoveList->scrollToItem(pItem, QAbstractItemView::PositionAtCenter);
    m_nSelectedRow = nRow;
    ShowComment(nRow);
    m_bFilling = false;
}

void CChessManualWnd::OnRowChanged() {
    if (m_bFilling) {
        return;
    }
    QTreeWidgetItem* pItem = m_wndMoveList->currentItem();
    const int nRow = pItem == nullptr ? -1 : m_wndMoveList->indexOfTopLevelItem(pItem);
    if (nRow != -1) {
        theApp.GotoMove(nRow - 1);
    }
    m_nSelectedRow = nRow;
    theLogWriter.Write(LOG_DEBUG, "OnItemchangedList nSelectedItem = %d\n", nRow);
    m_bFilling = true;
    ShowComment(nRow);
    m_bFilling = false;
}

void CChessManualWnd::ShowComment(int nRow) {
    const CChessManualData* pRecord = theManualList.GetAt(g_nCurrentManual);
    QString strComment;
    if (pRecord != nullptr && nRow == 0) {
        strComment = pRecord->GetManualInfo().GetComment();
    } else if (pRecord != nullptr && nRow >= 1) {
        strComment = pRecord->GetMoveEntry(nRow - 1).GetComment();
    }
    if (m_wndComment->Comment() != strComment) {
        m_wndComment->SetComment(strComment);
    }
}

void CChessManualWnd::OnChangeComment() {
    // Only what the user types is written back: the pane's own filling never touches a comment.
    if (m_bFilling) {
        return;
    }
    CChessManualData* pRecord = theManualList.GetAt(g_nCurrentManual);
    if (pRecord == nullptr || m_nSelectedRow < 0) {
        return;
    }
    const QString strText = m_wndComment->Comment();
    if (m_nSelectedRow == 0) {
        pRecord->GetManualInfo().SetComment(strText);
        return;
    }
    CManualMove entry = pRecord->GetMoveEntry(m_nSelectedRow - 1);
    entry.SetComment(strText);
    pRecord->SetMoveEntry(m_nSelectedRow - 1, entry);
}

void CChessManualWnd::contextMenuEvent(QContextMenuEvent* event) {
    // Only Properties acts; the other items of the popup are there to be seen.
    CCommandActions commands(this);
    const std::unique_ptr<QMenu> pMenu = commands.BuildPopup(IDR_MANUAL_POPUP, 0, this);
    if (pMenu == nullptr) {
        return;
    }
    const QAction* pChosen = pMenu->exec(event->globalPos());
    if (pChosen != nullptr && pChosen->data().toInt() == ID_MANUAL_POPUP_PROPERTIES) {
        theApp.ShowMessage(QStringLiteral("属性...."), Icon::Information);
    }
}
