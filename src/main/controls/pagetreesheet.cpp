#include "controls/pagetreesheet.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/languagelibrary.h"
#include "base/picturelibrary.h"
#include "controls/controlid.h"
#include "controls/propertypage.h"
#include "controls/proppageframe.h"

namespace {

constexpr int kItemDataRole = Qt::UserRole + 1;  // the page index, -1 for an inner node
constexpr int kExtraItemHeight = 6;
constexpr int kTreeGap = 5;

// Rows a little taller than the look's own, so that the page names breathe.
class CRoomyItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, kExtraItemHeight);
    }
};

QString Unescape(QString strText) {
    strText.replace(QStringLiteral("\\::"), QStringLiteral("::"));
    strText.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    return strText;
}

int PageOf(const QTreeWidgetItem* pItem) {
    return pItem ? pItem->data(0, kItemDataRole).toInt() : -1;
}

}  // namespace

CPageTreeSheet::CPageTreeSheet(QWidget* pParent) : CPropertySheet(pParent) {}

CPageTreeSheet::CPageTreeSheet(const QString& strCaption, QWidget* pParent, int nSelectPage)
    : CPropertySheet(strCaption, pParent, nSelectPage) {}

CPageTreeSheet::CPageTreeSheet(int nCaptionId, QWidget* pParent, int nSelectPage)
    : CPageTreeSheet(theLanguageLibrary.LoadOwnString(nCaptionId), pParent, nSelectPage) {}

CPageTreeSheet::~CPageTreeSheet() = default;

bool CPageTreeSheet::SetTreeMode(bool bTreeMode, bool bPageCaption, bool bTreeImages) {
    if (IsShown()) {
        return false;  // the layout is made once, when the sheet is first shown
    }
    m_bTreeViewMode = bTreeMode;
    if (bTreeMode) {
        m_bPageCaption = bPageCaption;
        m_bTreeImages = bTreeImages;
    }
    return true;
}

bool CPageTreeSheet::SetTreeWidth(int nWidth) {
    if (IsShown()) {
        return false;
    }
    m_nPageTreeWidth = nWidth;
    return true;
}

int CPageTreeSheet::SetEmptyPageTextFormat(int nFormat) {
    Q_ASSERT(m_pFrame);
    if (!m_pFrame) {
        return 0;
    }
    const int nOld = m_pFrame->GetMessageFormat();
    m_pFrame->SetMessageFormat(nFormat);
    return nOld;
}

bool CPageTreeSheet::SetTreeDefaultImages(const QList<QIcon>& images) {
    if (images.size() != 2) {
        return false;
    }
    m_DefaultImages = images;
    if (m_pwndPageTree) {
        RefillPageTree();
        SelectCurrentPageTreeItem();
    }
    return true;
}

void CPageTreeSheet::SetPageIcon(CPropertyPage* pPage, const QIcon& icon) {
    if (pPage) {
        pPage->SetPageIcon(icon);
    }
}

void CPageTreeSheet::SetPageIcon(CPropertyPage* pPage, int nIconId) {
    const QIcon icon = thePictureLibrary.Icon(nIconId);
    if (!icon.isNull()) {
        SetPageIcon(pPage, icon);
    }
}

void CPageTreeSheet::SetPageIcon(CPropertyPage* pPage, const QList<QIcon>& images, int nIndex) {
    if (nIndex >= 0 && nIndex < images.size()) {
        SetPageIcon(pPage, images[nIndex]);
    }
}

bool CPageTreeSheet::SetTreeDefaultImages(int nBitmapId, int nImageWidth) {
    const QSize own = thePictureLibrary.BitmapSize(nBitmapId);
    if (!own.isValid() || nImageWidth <= 0 || own.width() != 2 * nImageWidth) {
        return false;
    }
    const QImage strip = thePictureLibrary.Bitmap(nBitmapId, own * 2);
    QList<QIcon> images;
    for (int i = 0; i < 2; ++i) {
        QPixmap image = QPixmap::fromImage(strip.copy(i * nImageWidth * 2, 0, nImageWidth * 2, strip.height()));
        image.setDevicePixelRatio(2.0);
        images << QIcon(image);
    }
    m_DefaultImages = images;
    return true;
}

void CPageTreeSheet::DestroyPageIcon(CPropertyPage* pPage) {
    if (pPage) {
        pPage->SetPageIcon(QIcon());
    }
}

QString CPageTreeSheet::FormatEmptyPageMessage(const QString& strFormat, const QString& strCaption) const {
    QString strText = strFormat;
    strText.replace(QStringLiteral("%s"), QStringLiteral("%1"));
    return strText.contains(QStringLiteral("%1")) ? strText.arg(strCaption) : strText;
}

QTreeWidget* CPageTreeSheet::CreatePageTreeObject() {
    return new QTreeWidget(this);
}

CPropPageFrame* CPageTreeSheet::CreatePageFrameObject() {
    return new CPropPageFrameDefault(this);
}

// --- Paths and the tree ----------------------------------------------------------------------------------

QString CPageTreeSheet::SplitPageTreePath(QString& strPath) {
    for (;;) {
        int nFrom = 0;
        int nFound = -1;
        while ((nFound = int(strPath.indexOf(QStringLiteral("::"), nFrom))) > 0) {
            int nBackslashes = 0;
            while (nFound - 1 - nBackslashes >= 0 && strPath[nFound - 1 - nBackslashes] == u'\\') {
                ++nBackslashes;
            }
            if (nBackslashes % 2 == 0) {
                break;  // a separator
            }
            nFrom = nFound + 1;  // escaped: search on
        }
        if (nFound < 0) {
            QString strLast = Unescape(strPath);
            strPath.clear();
            return strLast;
        }
        QString strFirst = Unescape(strPath.left(nFound));
        strPath = strPath.mid(nFound + 2);
        if (!strFirst.isEmpty() || strPath.isEmpty()) {
            return strFirst;
        }
        // An empty component names nothing: go on with the rest.
    }
}

QTreeWidgetItem* CPageTreeSheet::CreatePageTreeItem(QString strPath, QTreeWidgetItem* pParent) {
    const QString strComponent = SplitPageTreePath(strPath);
    QTreeWidgetItem* pItem = nullptr;
    for (int i = 0; i < pParent->childCount() && !pItem; ++i) {
        if (pParent->child(i)->text(0) == strComponent) {
            pItem = pParent->child(i);
        }
    }
    if (!pItem) {
        pItem = new QTreeWidgetItem(pParent, QStringList(strComponent));
        pItem->setData(0, kItemDataRole, -1);
        if (!strPath.isEmpty() && m_bTreeImages && !m_DefaultImages.isEmpty()) {
            pItem->setIcon(0, m_DefaultImages[0]);
        }
    }
    return strPath.isEmpty() ? pItem : CreatePageTreeItem(strPath, pItem);
}

void CPageTreeSheet::RefillPageTree() {
    if (!m_pwndPageTree) {
        return;
    }
    m_bPageTreeSelChangedActive = true;
    m_pwndPageTree->clear();
    for (int i = 0; i < GetPageCount(); ++i) {
        QTreeWidgetItem* pItem = CreatePageTreeItem(GetPage(i)->GetTitle(), m_pwndPageTree->invisibleRootItem());
        pItem->setData(0, kItemDataRole, i);
        if (m_bTreeImages) {
            const QIcon icon = GetPage(i)->GetPageIcon();
            pItem->setIcon(0, !icon.isNull() ? icon : (m_DefaultImages.size() == 2 ? m_DefaultImages[1] : QIcon()));
        }
    }
    m_pwndPageTree->expandAll();
    m_bPageTreeSelChangedActive = false;
}

QTreeWidgetItem* CPageTreeSheet::GetPageTreeItem(int nPage) const {
    if (!m_pwndPageTree || nPage < 0 || nPage >= GetPageCount()) {
        return nullptr;
    }
    for (QTreeWidgetItemIterator it(m_pwndPageTree); *it; ++it) {
        if (PageOf(*it) == nPage) {
            return *it;
        }
    }
    return nullptr;
}

void CPageTreeSheet::SelectCurrentPageTreeItem() {
    if (QTreeWidgetItem* pItem = GetPageTreeItem(GetActiveIndex())) {
        m_bPageTreeSelChangedActive = true;
        m_pwndPageTree->setCurrentItem(pItem);
        m_bPageTreeSelChangedActive = false;
    }
}

void CPageTreeSheet::OnPageTreeSelChanged(QTreeWidgetItem* pCurrent, QTreeWidgetItem* pPrevious) {
    if (m_bPageTreeSelChangedActive || !pCurrent) {
        return;
    }
    m_bPageTreeSelChangedActive = true;
    // The page is switched first; a page that refuses to be left keeps the tree on its item.
    const int nPage = PageOf(pCurrent);
    const bool bOk = nPage >= 0 && nPage < GetPageCount() ? SetActivePage(nPage) : KillActiveCurrentPage();
    if (!bOk && pPrevious) {
        m_pwndPageTree->setCurrentItem(pPrevious);
    }
    m_bPageTreeSelChangedActive = false;
    UpdateCaption();
}

void CPageTreeSheet::UpdateCaption() {
    if (!m_pwndPageTree || !m_pFrame) {
        return;
    }
    const QTreeWidgetItem* pItem = m_pwndPageTree->currentItem();
    if (!pItem) {
        return;
    }
    const CPropertyPage* pActive = GetActivePage();
    const bool bRealPage = pActive && !pActive->isHidden();
    const QString strCaption = pItem->text(0);
    if (!bRealPage) {
        m_pFrame->SetMessageText(FormatEmptyPageMessage(m_strEmptyPageMessage, strCaption));
    }
    if (!m_pFrame->GetShowCaption()) {
        return;
    }
    QIcon icon;
    if (m_bTreeImages) {
        icon = pItem->icon(0);
    } else if (bRealPage) {
        icon = pActive->GetPageIcon();
    }
    m_pFrame->SetCaption(strCaption, icon);
}

// --- Layout and stepping ---------------------------------------------------------------------------------

bool CPageTreeSheet::OnInitDialog() {
    m_bShown = true;
    const bool bResult = CPropertySheet::OnInitDialog();
    if (!m_bTreeViewMode) {
        return bResult;
    }
    // The tabs give way to the tree, and the pages move into the frame.
    GetTabControl()->hide();
    GetTabControl()->setEnabled(false);
    m_pFrame = CreatePageFrameObject();
    QWidget* pFrame = m_pFrame->GetWnd();
    m_pFrame->ShowCaption(m_bPageCaption);
    // The caption is as high as a tab; without captions the pages take that room too.
    m_pFrame->SetCaptionHeight(GetTabControl()->sizeHint().height());
    auto* pFrameLayout = new QVBoxLayout(pFrame);
    pFrameLayout->setContentsMargins(0, m_bPageCaption ? m_pFrame->GetCaptionHeight() : 0, 0, 0);
    SheetLayout()->removeWidget(PageStack());
    pFrameLayout->addWidget(PageStack());

    m_pwndPageTree = CreatePageTreeObject();
    SetControlId(m_pwndPageTree, kPageTreeId);
    m_pwndPageTree->setHeaderHidden(true);
    m_pwndPageTree->setRootIsDecorated(false);
    m_pwndPageTree->setItemDelegate(new CRoomyItemDelegate(m_pwndPageTree));
    m_pwndPageTree->setFixedWidth(std::max(0, m_nPageTreeWidth - kTreeGap));
    const int nIconSide = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_pwndPageTree);
    m_pwndPageTree->setIconSize(QSize(nIconSide, nIconSide));
    connect(m_pwndPageTree, &QTreeWidget::currentItemChanged, this, &CPageTreeSheet::OnPageTreeSelChanged);

    auto* pRow = new QHBoxLayout;
    pRow->setSpacing(kTreeGap);
    pRow->addWidget(m_pwndPageTree);
    pRow->addWidget(pFrame, 1);
    SheetLayout()->insertLayout(SheetLayout()->indexOf(GetTabControl()) + 1, pRow, 1);

    RefillPageTree();
    SelectCurrentPageTreeItem();
    return bResult;
}

void CPageTreeSheet::OnPagesChanged() {
    if (m_pwndPageTree) {
        RefillPageTree();
        SelectCurrentPageTreeItem();
    }
}

void CPageTreeSheet::OnActivePageChanged() {
    if (m_pwndPageTree && !m_bPageTreeSelChangedActive) {
        SelectCurrentPageTreeItem();
        UpdateCaption();
    }
}

// The tree is walked in the order it is shown when every node is open, so that a closed node
// hides none of its pages from the keys.
QTreeWidgetItem* CPageTreeSheet::PreviousTreeItem(QTreeWidgetItem* pItem) const {
    QTreeWidgetItem* pParent = pItem ? pItem->parent() : nullptr;
    QTreeWidgetItem* pLevel = pParent ? pParent : m_pwndPageTree->invisibleRootItem();
    const int nIndex = pItem ? pLevel->indexOfChild(pItem) : -1;
    QTreeWidgetItem* pPrevious = nullptr;
    if (nIndex > 0) {
        pPrevious = pLevel->child(nIndex - 1);
    } else if (pParent) {
        return pParent;
    } else {
        // Before the first item comes the last one of the whole tree.
        pPrevious = m_pwndPageTree->topLevelItem(m_pwndPageTree->topLevelItemCount() - 1);
    }
    while (pPrevious && pPrevious->childCount() > 0) {
        pPrevious = pPrevious->child(pPrevious->childCount() - 1);
    }
    return pPrevious;
}

QTreeWidgetItem* CPageTreeSheet::NextTreeItem(QTreeWidgetItem* pItem) const {
    if (pItem && pItem->childCount() > 0) {
        return pItem->child(0);
    }
    for (QTreeWidgetItem* pAt = pItem; pAt; pAt = pAt->parent()) {
        QTreeWidgetItem* pLevel = pAt->parent() ? pAt->parent() : m_pwndPageTree->invisibleRootItem();
        const int nIndex = pLevel->indexOfChild(pAt);
        if (nIndex + 1 < pLevel->childCount()) {
            return pLevel->child(nIndex + 1);
        }
    }
    return m_pwndPageTree->topLevelItem(0);  // after the last item comes the first
}

void CPageTreeSheet::ActivatePreviousPage() {
    if (!m_pwndPageTree) {
        CPropertySheet::ActivatePreviousPage();
        return;
    }
    if (QTreeWidgetItem* pPrevious = PreviousTreeItem(m_pwndPageTree->currentItem())) {
        m_pwndPageTree->setCurrentItem(pPrevious);
    }
}

void CPageTreeSheet::ActivateNextPage() {
    if (!m_pwndPageTree) {
        CPropertySheet::ActivateNextPage();
        return;
    }
    if (QTreeWidgetItem* pNext = NextTreeItem(m_pwndPageTree->currentItem())) {
        m_pwndPageTree->setCurrentItem(pNext);
    }
}
