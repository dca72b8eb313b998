// A dialog that shows one of several pages on the same spot, the place of a placeholder control of
// its layout; the host supplies the pages and hears when one is shown or hidden.
#pragma once

#include <QDialog>
#include <QWidget>
#include <cstdint>
#include <list>

class TStackedDialog;

// One page of a stacked dialog: a child widget with hooks for its life on the stack.
class TStackedPage : public QWidget {
    Q_OBJECT
public:
    explicit TStackedPage(QWidget* pParent = nullptr);
    ~TStackedPage() override;

    virtual void OnOK() {}
    virtual void OnCancel() {}
    virtual void OnPageActivated() {}
    virtual void OnPageDeactivated() {}
    virtual void OnPageCreated() {}
    virtual void OnPageDestroying() {}
};

// One entry of the page list.
struct TStackedPageHelper {
    bool bCreated = false;
    bool bActive = false;
    int nPageId = 0;
    TStackedPage* pPage = nullptr;  // owned by the dialog once created
    TStackedDialog* pOwner = nullptr;
    std::uint32_t dwData1 = 0, dwData2 = 0, dwData3 = 0;  // kept for the caller, never read here

    TStackedPage* GetPage() const { return pPage; }
    bool IsActive() const { return bActive; }
    void Activate();
    void Deactivate();
};

class TStackedDialog : public QDialog {
    Q_OBJECT
public:
    // The pages stand where the control with this number stands in the dialog's layout.
    explicit TStackedDialog(int nPlaceholderId, QWidget* pParent = nullptr);
    ~TStackedDialog() override;

    TStackedPageHelper* AddPage(int nPageId, std::uint32_t dwData1 = 0, std::uint32_t dwData2 = 0,
                                std::uint32_t dwData3 = 0);
    void SetPage(int nPageId);
    void SetFirstPage();
    void SetNextPage();
    void DeactivatePage();
    TStackedPageHelper* GetFirstPage();
    TStackedPageHelper* GetActivePage();
    TStackedPageHelper* GetNextPage();
    TStackedPageHelper* GetPageById(int nPageId);
    void DestroyPage(TStackedPageHelper* pEntry);
    void DestroyAllPages();
    int GetPageCount() const { return int(m_pages.size()); }

protected:
    // The host makes the page object for a number; the dialog owns it from then on.
    virtual TStackedPage* CreatePage(int nPageId) = 0;
    virtual void OnPageChanged(int nPageId, bool bActivated) = 0;

private:
    QWidget* Placeholder();
    void ActivateEntry(TStackedPageHelper& entry);
    void DeactivateEntry(TStackedPageHelper& entry);
    void DestroyEntryPage(TStackedPageHelper& entry);

    int m_nPlaceholderId;
    std::list<TStackedPageHelper> m_pages;
};
