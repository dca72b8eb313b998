#include "preferences/preferencepage.h"

#include "controls/styledlabel.h"
#include "controls/subclasscontrol.h"
#include "dialogs/layoutsource.h"
#include "dialogs/numberbox.h"

#include <QPushButton>

CPreferencePage::CPreferencePage(int nTemplateId, int nIconId, QWidget* pParent)
    : CPropertyPage(nTemplateId, pParent), m_nIconId(nIconId) {}

bool CPreferencePage::OnInitDialog() {
    return CreateOn(LoadLayout(GetTemplateId(), LayoutOrigin::Program));
}

CPreferencePage::~CPreferencePage() = default;

QSize CPreferencePage::PageSizeHint() const {
    if (m_bCreated) {
        return sizeHint();
    }
    if (!m_layoutSize.isValid()) {
        QWidget probe;
        AdoptLayout(&probe, LoadLayout(GetTemplateId(), LayoutOrigin::Program));
        UseNumberBoxes(&probe);
        SetPageTexts(probe);
        m_layoutSize = probe.sizeHint();
    }
    return m_layoutSize;
}

int CPreferencePage::DefaultsButtonId() const {
    constexpr int IDC_DEFAULTS = 1169;
    return IDC_DEFAULTS;
}

bool CPreferencePage::CreateOn(std::unique_ptr<QWidget> pLayout) {
    if (!pLayout || m_bCreated) {
        return false;
    }
    const QString strTitle = GetTitle();
    AdoptLayout(this, std::move(pLayout));
    UseNumberBoxes(this);
    if (!strTitle.isEmpty()) {
        setWindowTitle(strTitle);
    } else {
        SetTitle(windowTitle());
    }
    if (const int nDefaults = DefaultsButtonId()) {
        if (auto* pButton = Control<QPushButton>(nDefaults)) {
            connect(pButton, &QPushButton::clicked, this, [this] { OnDefaults(); });
        }
    }
    m_bCreated = true;
    return InitPage();
}

void CPreferencePage::ShowNote(int nLabelId, const QString& strText) {
    // A warm red: it draws the eye without reading as an error box.
    static const QColor noteColour(250, 60, 20);
    if (auto* pNote = SubclassControl<CStyledLabel>(this, nLabelId)) {
        pNote->setWordWrap(true);
        pNote->SetWindowText(strText);
        pNote->SetTextColor(noteColour);
    }
}
