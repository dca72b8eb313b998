#include "controls/propertypage.h"

#include "controls/propertysheet.h"

CPropertyPage::CPropertyPage(int nTemplateId, QWidget* pParent) : QWidget(pParent), m_nTemplateId(nTemplateId) {}

CPropertyPage::~CPropertyPage() {
    if (m_pSheet) {
        m_pSheet->ForgetPage(this);
    }
}

void CPropertyPage::SetTitle(const QString& strTitle) {
    m_strTitle = strTitle;
    if (m_pSheet) {
        m_pSheet->OnPageTitleChanged(this);
    }
}

void CPropertyPage::SetModified(bool bChanged) {
    m_bModified = bChanged;
    if (m_pSheet) {
        m_pSheet->OnPageModified();
    }
}
