#include "preferences/preferencesdlg.h"

#include "base/resourceids.h"
#include "dialogs/dialogtext.h"

namespace {
// The captions of the pages, as the tree and the frame show them whatever the language.
struct PageCaption {
    int nTemplateId;
    const char* pszCaption;
};
constexpr PageCaption CAPTIONS[] = {
    {IDD_PAGE_GENERAL, "常规"},          {IDD_PAGE_BOARD, "棋盘"},     {IDD_PAGE_PIECE, "棋子"},
    {IDD_PAGE_PLAYER, "玩家和时间信息"}, {IDD_PAGE_TREND, "局势曲线"}, {IDD_PAGE_STATUS, "状态栏"},
    {IDD_PAGE_BACKGND, "背景与全屏"},    {IDD_PAGE_ENGINE, "引擎"},    {IDD_PAGE_OTHER, "其他"},
};

QString CaptionOf(int nTemplateId) {
    for (const PageCaption& caption : CAPTIONS) {
        if (caption.nTemplateId == nTemplateId) {
            return QString::fromUtf8(caption.pszCaption);
        }
    }
    return {};
}
}  // namespace

CPreferencesDlg::CPreferencesDlg(QWidget* pParent) : CPageTreeSheet(pParent) {
    for (CPreferencePage* pPage : Pages()) {
        pPage->SetTitle(CaptionOf(pPage->GetTemplateId()));
        SetPageIcon(pPage, LoadIconById(pPage->GetIconId()));
        AddPage(pPage);
    }
    connect(&m_pageBackgnd, &CPageBackgnd::fullScreenBarsChosen, this, &CPreferencesDlg::fullScreenBarsChosen);
    SetTreeMode(true, false, true);
    SetTreeWidth(TREE_WIDTH);
}

CPreferencesDlg::~CPreferencesDlg() {
    // The pages are members: they leave the sheet before they are destroyed.
    for (CPreferencePage* pPage : Pages()) {
        RemovePage(pPage);
    }
}

std::array<CPreferencePage*, 9> CPreferencesDlg::Pages() {
    return {&m_pageGeneral, &m_pageBoard,   &m_pagePiece,  &m_pagePlayer, &m_pageTrendCurve,
            &m_pageStatus,  &m_pageBackgnd, &m_pageEngine, &m_pageOther};
}

bool CPreferencesDlg::OnInitDialog() {
    const bool bResult = CPageTreeSheet::OnInitDialog();
    const auto pages = Pages();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (pages[i]->GetTemplateId() == m_nStartPage) {
            SetActivePage(i);
            break;
        }
    }
    setWindowTitle(ProgramText(IDS_PREFERENCES_TITLE));
    UpdateCaption();
    return bResult;
}

bool CPreferencesDlg::ValidateShownPages() {
    const auto pages = Pages();
    // The page in view is checked first, so that its message comes where the user is looking.
    if (auto* pActive = dynamic_cast<CPreferencePage*>(GetActivePage()); pActive && !pActive->Validate()) {
        return false;
    }
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        if (pages[i]->IsPageInitialised() && !pages[i]->Validate(true)) {
            SetActivePage(i);
            pages[i]->Validate();
            return false;
        }
    }
    return true;
}

bool CPreferencesDlg::OnCommand(int nCommandId) {
    if (nCommandId != IDOK && nCommandId != ID_APPLY_NOW) {
        return false;
    }
    if (!ValidateShownPages()) {
        return true;  // the sheet stays open on the page that failed; nothing is stored
    }
    for (CPreferencePage* pPage : Pages()) {
        pPage->OnApply();
    }
    return false;  // the sheet's own handling follows and closes on OK
}

void CPreferencesDlg::done(int nResult) {
    if (CPropertyPage* pActive = GetActivePage()) {
        m_nStartPage = pActive->GetTemplateId();
    }
    CPageTreeSheet::done(nResult);
}
