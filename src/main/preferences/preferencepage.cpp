#include "preferences/preferencepage.h"

#include <QPushButton>

CPreferencePage::CPreferencePage(int nTemplateId, int nIconId, QWidget* pParent)
    : QWidget(pParent), m_nTemplateId(nTemplateId), m_nIconId(nIconId) {}

CPreferencePage::~CPreferencePage() = default;

int CPreferencePage::DefaultsButtonId() const {
    constexpr int IDC_DEFAULTS = 1169;
    return IDC_DEFAULTS;
}

bool CPreferencePage::CreateOn(std::unique_ptr<QWidget> pLayout) {
    if (!pLayout || m_bCreated) {
        return false;
    }
    AdoptLayout(this, std::move(pLayout));
    if (m_strCaption.isEmpty()) {
        m_strCaption = windowTitle();
    }
    if (const int nDefaults = DefaultsButtonId()) {
        if (auto* pButton = Control<QPushButton>(nDefaults)) {
            connect(pButton, &QPushButton::clicked, this, [this] { OnDefaults(); });
        }
    }
    m_bCreated = true;
    return OnInitDialog();
}

void CPreferencePage::SetModified(bool bModified) {
    if (m_bModified != bModified) {
        m_bModified = bModified;
        emit modifiedChanged(bModified);
    } else if (bModified) {
        emit modifiedChanged(true);
    }
}
