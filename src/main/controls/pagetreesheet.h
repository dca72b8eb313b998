// A property sheet that, in tree mode, lists its pages in a tree at the left instead of tabs and
// shows the chosen page in a frame. A page's title may be a path, "Board::Colours", which puts the
// page under an inner node; an inner node without a page of its own shows a message instead.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <memory>

#include "controls/propertysheet.h"

class QTreeWidget;
class QTreeWidgetItem;
class CPropPageFrame;

class CPageTreeSheet : public CPropertySheet {
    Q_OBJECT
public:
    static constexpr int kPageTreeId = 0x7EEE;
    static constexpr int kDefaultTreeWidth = 150;

    explicit CPageTreeSheet(QWidget* pParent = nullptr);
    CPageTreeSheet(const QString& strCaption, QWidget* pParent = nullptr, int nSelectPage = 0);
    // The caption is a text of the program's own string table by number.
    CPageTreeSheet(int nCaptionId, QWidget* pParent = nullptr, int nSelectPage = 0);
    ~CPageTreeSheet() override;

    // Both work only before the sheet is first shown; afterwards they change nothing.
    bool SetTreeMode(bool bTreeMode, bool bPageCaption = false, bool bTreeImages = false);
    bool SetTreeWidth(int nWidth);
    bool IsTreeMode() const { return m_bTreeViewMode; }
    int GetTreeWidth() const { return m_nPageTreeWidth; }
    // The message for an inner node; "%1" or "%s" stands for the node's text.
    void SetEmptyPageText(const QString& strText) { m_strEmptyPageMessage = strText; }
    // Returns the format it replaces; the frame must exist.
    int SetEmptyPageTextFormat(int nFormat);
    // Exactly two images: one for inner nodes, one for pages without an icon of their own.
    bool SetTreeDefaultImages(const QList<QIcon>& images);
    QTreeWidget* GetPageTree() const { return m_pwndPageTree; }
    CPropPageFrame* GetPageFrame() const { return m_pFrame; }
    static void SetPageIcon(CPropertyPage* pPage, const QIcon& icon);
    // An icon of the program by number; nothing when the program has none.
    static void SetPageIcon(CPropertyPage* pPage, int nIconId);
    static void SetPageIconId(CPropertyPage* pPage, int nIconId) { SetPageIcon(pPage, nIconId); }
    // One image of a list; nothing for an index the list does not hold.
    static void SetPageIcon(CPropertyPage* pPage, const QList<QIcon>& images, int nIndex);
    // The two images cut from a picture of the resource library, each nImageWidth wide; a
    // picture that does not hold exactly two is refused. The tree is not rebuilt.
    bool SetTreeDefaultImages(int nBitmapId, int nImageWidth);
    static void DestroyPageIcon(CPropertyPage* pPage);
    void UpdateCaption();

    // Takes the first component off a page path: components are separated by "::"; "\::" is a
    // literal "::" and "\\" a literal backslash. Empty components (as from a leading "::") are
    // skipped.
    static QString SplitPageTreePath(QString& strPath);

protected:
    bool OnInitDialog() override;
    void ActivatePreviousPage() override;
    void ActivateNextPage() override;
    void OnPagesChanged() override;
    void OnActivePageChanged() override;
    virtual QString FormatEmptyPageMessage(const QString& strFormat, const QString& strCaption) const;
    virtual QTreeWidget* CreatePageTreeObject();
    virtual CPropPageFrame* CreatePageFrameObject();

private:
    void RefillPageTree();
    QTreeWidgetItem* CreatePageTreeItem(QString strPath, QTreeWidgetItem* pParent);
    QTreeWidgetItem* GetPageTreeItem(int nPage) const;
    void SelectCurrentPageTreeItem();
    QTreeWidgetItem* PreviousTreeItem(QTreeWidgetItem* pItem) const;
    QTreeWidgetItem* NextTreeItem(QTreeWidgetItem* pItem) const;
    void OnPageTreeSelChanged(QTreeWidgetItem* pCurrent, QTreeWidgetItem* pPrevious);
    bool IsShown() const { return m_pwndPageTree != nullptr || m_bShown; }

    bool m_bTreeViewMode = true;
    QTreeWidget* m_pwndPageTree = nullptr;  // owned by this dialog as a child
    CPropPageFrame* m_pFrame = nullptr;     // its window is a child of this dialog
    bool m_bPageTreeSelChangedActive = false;
    bool m_bPageCaption = false;
    bool m_bTreeImages = false;
    QList<QIcon> m_DefaultImages;
    QString m_strEmptyPageMessage;
    int m_nPageTreeWidth = kDefaultTreeWidth;
    bool m_bShown = false;
};
