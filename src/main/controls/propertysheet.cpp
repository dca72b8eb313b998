#include "controls/propertysheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "controls/propertypage.h"

CPropertySheet::CPropertySheet(QWidget* pParent) : QDialog(pParent) {
    Build();
}

CPropertySheet::CPropertySheet(const QString& strCaption, QWidget* pParent, int nSelectPage)
    : QDialog(pParent), m_nSelectPage(nSelectPage) {
    setWindowTitle(strCaption);
    Build();
}

CPropertySheet::~CPropertySheet() {
    // Pages that outlive the sheet no longer belong to it.
    for (CPropertyPage* pPage : m_pages) {
        pPage->m_pSheet = nullptr;
        pPage->setParent(nullptr);
    }
}

void CPropertySheet::Build() {
    m_pLayout = new QVBoxLayout(this);
    m_pTabs = new QTabBar(this);
    m_pTabs->setExpanding(false);
    m_pTabs->setDrawBase(true);
    m_pStack = new QStackedWidget(this);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    m_pButtons->button(QDialogButtonBox::Apply)->setEnabled(false);
    m_pLayout->addWidget(m_pTabs);
    m_pLayout->addWidget(m_pStack, 1);
    m_pLayout->addWidget(m_pButtons);
    // Ctrl+Tab and Ctrl+Page Down step forwards through the pages, Ctrl+Shift+Tab and Ctrl+Page Up
    // backwards. They are the sheet's before any control's, so that a list or a spin box with the
    // focus does not take Page Up and Page Down for itself.
    struct Step {
        QKeyCombination keys;
        bool bForwards;
    };
    const Step steps[] = {
        {Qt::CTRL | Qt::Key_Tab, true},
        {Qt::CTRL | Qt::Key_PageDown, true},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false},
        {Qt::CTRL | Qt::Key_Backtab, false},
        {Qt::CTRL | Qt::Key_PageUp, false},
    };
    for (const Step& step : steps) {
        auto* pShortcut = new QShortcut(QKeySequence(step.keys), this);
        pShortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(pShortcut, &QShortcut::activated, this,
                step.bForwards ? &CPropertySheet::ActivateNextPage : &CPropertySheet::ActivatePreviousPage);
    }
    connect(m_pTabs, &QTabBar::tabBarClicked, this, [this](int nPage) {
        if (nPage >= 0 && nPage != m_nActive) {
            SetActivePage(nPage);
        }
    });
    connect(m_pButtons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this, [this] {
        if (!OnCommand(IDOK)) {
            OnOK();
        }
    });
    connect(m_pButtons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this, &CPropertySheet::reject);
    connect(m_pButtons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
        if (!OnCommand(ID_APPLY_NOW)) {
            ApplyNow();
        }
    });
}

QPushButton* CPropertySheet::GetApplyButton() const {
    return m_pButtons->button(QDialogButtonBox::Apply);
}

void CPropertySheet::AddPage(CPropertyPage* pPage) {
    pPage->m_pSheet = this;
    m_pages << pPage;
    m_pStack->addWidget(pPage);
    m_pTabs->addTab(pPage->GetPageIcon(), pPage->GetTitle());
    if (m_bInitialized && m_nActive < 0) {
        SetActivePage(0);
    }
    OnPagesChanged();
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) {
    RemovePage(GetPageIndex(pPage));
}

void CPropertySheet::RemovePage(int nPage) {
    if (nPage < 0 || nPage >= m_pages.size()) {
        return;
    }
    CPropertyPage* pPage = m_pages.takeAt(nPage);
    pPage->m_pSheet = nullptr;
    m_pStack->removeWidget(pPage);
    pPage->setParent(nullptr);
    m_pTabs->removeTab(nPage);
    if (m_nActive == nPage) {
        m_nActive = -1;
        if (!m_pages.isEmpty()) {
            SetActivePage(std::min(nPage, int(m_pages.size()) - 1));
        }
    } else if (m_nActive > nPage) {
        --m_nActive;
    }
    OnPagesChanged();
}

void CPropertySheet::ForgetPage(CPropertyPage* pPage) {
    const int nPage = GetPageIndex(pPage);
    if (nPage < 0) {
        return;
    }
    m_pages.removeAt(nPage);
    m_pTabs->removeTab(nPage);
    if (m_nActive == nPage) {
        m_nActive = -1;
    } else if (m_nActive > nPage) {
        --m_nActive;
    }
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const {
    return nPage >= 0 && nPage < m_pages.size() ? m_pages[nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* pPage) const {
    return int(m_pages.indexOf(const_cast<CPropertyPage*>(pPage)));
}

CPropertyPage* CPropertySheet::GetActivePage() const {
    return GetPage(m_nActive);
}

bool CPropertySheet::KillActiveCurrentPage() {
    CPropertyPage* pActive = GetActivePage();
    if (!pActive || !pActive->isVisible()) {
        return true;
    }
    if (!pActive->OnKillActive()) {
        return false;
    }
    pActive->hide();
    return true;
}

bool CPropertySheet::SetActivePage(int nPage) {
    CPropertyPage* pPage = GetPage(nPage);
    if (!pPage) {
        return false;
    }
    if (CPropertyPage* pActive = GetActivePage();
        pActive && pActive != pPage && pActive->isVisible() && !pActive->OnKillActive()) {
        return false;
    }
    m_nActive = nPage;
    if (!pPage->m_bInitialized) {
        pPage->m_bInitialized = true;
        pPage->OnInitDialog();
    }
    m_pStack->setCurrentWidget(pPage);
    pPage->show();
    m_pTabs->setCurrentIndex(nPage);
    pPage->OnSetActive();
    OnActivePageChanged();
    return true;
}

bool CPropertySheet::SetActivePage(CPropertyPage* pPage) {
    return SetActivePage(GetPageIndex(pPage));
}

bool CPropertySheet::OnCommand(int) {
    return false;
}

bool CPropertySheet::ApplyNow() {
    CPropertyPage* pActive = GetActivePage();
    if (pActive && pActive->isVisible() && !pActive->OnKillActive()) {
        return false;
    }
    for (CPropertyPage* pPage : m_pages) {
        if (pPage->m_bInitialized) {
            pPage->OnApply();
        }
    }
    OnPageModified();
    return true;
}

void CPropertySheet::OnOK() {
    if (ApplyNow()) {
        accept();
    }
}

void CPropertySheet::reject() {
    if (m_bCancelling) {
        QDialog::reject();  // a derived sheet's own cancel handling ends here
        return;
    }
    m_bCancelling = true;
    if (!OnCommand(IDCANCEL)) {
        OnCancel();
    }
    m_bCancelling = false;
}

void CPropertySheet::OnCancel() {
    for (CPropertyPage* pPage : m_pages) {
        if (pPage->m_bInitialized) {
            pPage->OnCancel();
        }
    }
    QDialog::reject();
}

void CPropertySheet::OnPageModified() {
    bool bAny = false;
    for (const CPropertyPage* pPage : m_pages) {
        bAny = bAny || pPage->IsModified();
    }
    m_pButtons->button(QDialogButtonBox::Apply)->setEnabled(bAny);
}

void CPropertySheet::OnPageTitleChanged(CPropertyPage* pPage) {
    const int nPage = GetPageIndex(pPage);
    if (nPage >= 0) {
        m_pTabs->setTabText(nPage, pPage->GetTitle());
        OnPagesChanged();
    }
}

bool CPropertySheet::OnInitDialog() {
    return true;
}

void CPropertySheet::setVisible(bool bVisible) {
    if (bVisible) {
        InitializeOnce();
    }
    QDialog::setVisible(bVisible);
}

void CPropertySheet::InitializeOnce() {
    if (m_bInitialized) {
        return;
    }
    m_bInitialized = true;
    OnInitDialog();
    if (m_nActive < 0 && !m_pages.isEmpty()) {
        SetActivePage(m_nSelectPage >= 0 && m_nSelectPage < m_pages.size() ? m_nSelectPage : 0);
    }
    FitPagesRoom();
    adjustSize();
}

void CPropertySheet::FitPagesRoom() {
    QSize room;
    for (const CPropertyPage* pPage : m_pages) {
        room = room.expandedTo(pPage->PageSizeHint());
    }
    m_pStack->setMinimumSize(room);
}

void CPropertySheet::ActivatePreviousPage() {
    if (!m_pages.isEmpty()) {
        SetActivePage((m_nActive - 1 + int(m_pages.size())) % int(m_pages.size()));
    }
}

void CPropertySheet::ActivateNextPage() {
    if (!m_pages.isEmpty()) {
        SetActivePage((m_nActive + 1) % int(m_pages.size()));
    }
}
