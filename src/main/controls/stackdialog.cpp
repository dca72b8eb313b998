#include "controls/stackdialog.h"

#include <QGridLayout>

#include "controls/controlid.h"

TStackedPage::TStackedPage(QWidget* pParent) : QWidget(pParent) {}

TStackedPage::~TStackedPage() = default;

void TStackedPageHelper::Activate() {
    if (pOwner) {
        pOwner->SetPage(nPageId);
    }
}

void TStackedPageHelper::Deactivate() {
    if (pOwner) {
        pOwner->DeactivatePage();
    }
}

TStackedDialog::TStackedDialog(int nPlaceholderId, QWidget* pParent)
    : QDialog(pParent), m_nPlaceholderId(nPlaceholderId) {}

TStackedDialog::~TStackedDialog() {
    DestroyAllPages();
}

QWidget* TStackedDialog::Placeholder() {
    QWidget* pPlaceholder = FindControl(this, m_nPlaceholderId);
    Q_ASSERT(pPlaceholder);
    return pPlaceholder ? pPlaceholder : this;
}

TStackedPageHelper* TStackedDialog::AddPage(int nPageId, std::uint32_t dwData1, std::uint32_t dwData2,
                                            std::uint32_t dwData3) {
    TStackedPageHelper& entry = m_pages.emplace_back();
    entry.nPageId = nPageId;
    entry.pOwner = this;
    entry.dwData1 = dwData1;
    entry.dwData2 = dwData2;
    entry.dwData3 = dwData3;
    entry.pPage = CreatePage(nPageId);
    Q_ASSERT(entry.pPage);
    if (!entry.pPage) {
        return &entry;
    }
    // All pages share one cell of the placeholder's layout, so each takes the placeholder's
    // place and size, and the layout grows it to the largest page.
    QWidget* pPlaceholder = Placeholder();
    auto* pGrid = qobject_cast<QGridLayout*>(pPlaceholder->layout());
    if (!pGrid) {
        delete pPlaceholder->layout();
        pGrid = new QGridLayout(pPlaceholder);
        pGrid->setContentsMargins(0, 0, 0, 0);
    }
    entry.pPage->hide();
    pGrid->addWidget(entry.pPage, 0, 0);
    entry.pPage->setEnabled(true);
    entry.pPage->OnPageCreated();
    entry.bCreated = true;
    return &entry;
}

void TStackedDialog::SetPage(int nPageId) {
    TStackedPageHelper* pFound = nullptr;
    TStackedPageHelper* pActive = nullptr;
    for (TStackedPageHelper& entry : m_pages) {
        if (!pFound && entry.nPageId == nPageId) {
            pFound = &entry;
        }
        if (!pActive && entry.bActive) {
            pActive = &entry;
        }
    }
    if (pActive) {
        DeactivateEntry(*pActive);
    }
    if (pFound) {
        ActivateEntry(*pFound);
    }
}

void TStackedDialog::SetFirstPage() {
    if (!m_pages.empty()) {
        SetPage(m_pages.front().nPageId);
    }
}

void TStackedDialog::SetNextPage() {
    TStackedPageHelper* pNext = GetNextPage();
    if (!pNext) {
        pNext = GetFirstPage();
    }
    if (pNext) {
        SetPage(pNext->nPageId);
    }
}

void TStackedDialog::DeactivatePage() {
    if (TStackedPageHelper* pActive = GetActivePage()) {
        DeactivateEntry(*pActive);
    }
}

TStackedPageHelper* TStackedDialog::GetFirstPage() {
    return m_pages.empty() ? nullptr : &m_pages.front();
}

TStackedPageHelper* TStackedDialog::GetActivePage() {
    for (TStackedPageHelper& entry : m_pages) {
        if (entry.bActive) {
            return &entry;
        }
    }
    return nullptr;
}

TStackedPageHelper* TStackedDialog::GetNextPage() {
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (it->bActive) {
            ++it;
            return it == m_pages.end() ? nullptr : &*it;
        }
    }
    return nullptr;
}

TStackedPageHelper* TStackedDialog::GetPageById(int nPageId) {
    for (TStackedPageHelper& entry : m_pages) {
        if (entry.nPageId == nPageId) {
            return &entry;
        }
    }
    return nullptr;
}

void TStackedDialog::DestroyPage(TStackedPageHelper* pEntry) {
    for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
        if (&*it == pEntry) {
            DestroyEntryPage(*it);
            m_pages.erase(it);
            return;
        }
    }
}

void TStackedDialog::DestroyAllPages() {
    for (TStackedPageHelper& entry : m_pages) {
        DestroyEntryPage(entry);
    }
    m_pages.clear();
}

void TStackedDialog::ActivateEntry(TStackedPageHelper& entry) {
    Q_ASSERT(entry.pPage && entry.bCreated);
    entry.pPage->show();
    entry.pPage->update();
    entry.pPage->OnPageActivated();
    entry.bActive = true;
    OnPageChanged(entry.nPageId, true);
}

void TStackedDialog::DeactivateEntry(TStackedPageHelper& entry) {
    Q_ASSERT(entry.pPage && entry.bCreated);
    entry.pPage->OnPageDeactivated();
    entry.pPage->hide();
    entry.bActive = false;
    OnPageChanged(entry.nPageId, false);
}

void TStackedDialog::DestroyEntryPage(TStackedPageHelper& entry) {
    if (!entry.bCreated) {
        return;
    }
    entry.bCreated = false;
    entry.pPage->OnPageDeactivated();
    entry.pPage->OnPageDestroying();
    delete entry.pPage;
    entry.pPage = nullptr;
}
