// A dialog of pages, one shown at a time, chosen by tabs, with OK, Cancel and Apply. Pages are
// set up when first shown; leaving a page or pressing OK asks it to check its values first.
#pragma once

#include "controls/controlid.h"

#include <QDialog>
#include <QList>
#include <QString>

class QDialogButtonBox;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;
class CPropertyPage;

class CPropertySheet : public QDialog {
    Q_OBJECT
public:
    // The command of the Apply button, as OnCommand receives it beside IDOK and IDCANCEL.
    static constexpr int ID_APPLY_NOW = 12321;

    explicit CPropertySheet(QWidget* pParent = nullptr);
    CPropertySheet(const QString& strCaption, QWidget* pParent = nullptr, int nSelectPage = 0);
    ~CPropertySheet() override;

    // The page stays the caller's: a page that is a member of a derived sheet is destroyed with it.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const { return int(m_pages.size()); }
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(const CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const { return m_nActive; }
    // False when the page shown refuses to be left, or there is no such page.
    bool SetActivePage(int nPage);
    bool SetActivePage(CPropertyPage* pPage);
    // Leaves the page shown, so that no page is shown; false when it refuses.
    bool KillActiveCurrentPage();
    QTabBar* GetTabControl() const { return m_pTabs; }
    QPushButton* GetApplyButton() const;

    // The sheet's three commands; OnCommand comes first and may take one over by returning true.
    virtual bool OnCommand(int nCommandId);
    bool ApplyNow();
    // Esc, the window's close box and Cancel all come here, so that every page hears of it.
    void reject() override;
    // The sheet is set up and takes its one size before it is first placed, so that it opens centred.
    void setVisible(bool bVisible) override;

protected:
    // Called once, when the sheet is first shown, before any page is set up.
    virtual bool OnInitDialog();
    // Where the pages are shown; a derived sheet may move it.
    QStackedWidget* PageStack() const { return m_pStack; }
    QVBoxLayout* SheetLayout() const { return m_pLayout; }
    virtual void ActivatePreviousPage();
    virtual void ActivateNextPage();
    // Told after the page list changed or a page was shown.
    virtual void OnPagesChanged() {}
    virtual void OnActivePageChanged() {}

private:
    friend class CPropertyPage;
    void Build();
    void InitializeOnce();
    // The page area as large as the largest page.
    void FitPagesRoom();
    void ForgetPage(CPropertyPage* pPage);
    void OnPageModified();
    void OnPageTitleChanged(CPropertyPage* pPage);
    void OnOK();
    void OnCancel();

    QList<CPropertyPage*> m_pages;
    int m_nActive = -1;
    int m_nSelectPage = 0;
    bool m_bInitialized = false;
    bool m_bCancelling = false;
    QVBoxLayout* m_pLayout = nullptr;
    QTabBar* m_pTabs = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};
