// The preferences sheet: nine pages in a tree, each editing one section of the settings. Every shown page
// is checked before any is stored, so a value that fails its check never reaches the settings.
#pragma once

#include "controls/pagetreesheet.h"
#include "preferences/pagebackgnd.h"
#include "preferences/pageboard.h"
#include "preferences/pageengine.h"
#include "preferences/pagegeneral.h"
#include "preferences/pageother.h"
#include "preferences/pagepiece.h"
#include "preferences/pageplayer.h"
#include "preferences/pagestatus.h"
#include "preferences/pagetrendcurve.h"

class CPreferencesDlg : public CPageTreeSheet {
    Q_OBJECT
public:
    static constexpr int TREE_WIDTH = 170;

    explicit CPreferencesDlg(QWidget* pParent = nullptr);
    ~CPreferencesDlg() override;

    // The page shown first, by its layout number; only before the sheet is run.
    void SetStartPage(int nTemplateId) { m_nStartPage = nTemplateId; }
    int GetStartPage() const { return m_nStartPage; }

    // The pages in the order of the tree.
    std::array<CPreferencePage*, 9> Pages();

    // OK and Apply: every shown page is checked first; the first that fails is shown with its message and
    // nothing is stored. Then every shown page stores its section.
    bool OnCommand(int nCommandId) override;

signals:
    // The background page's full-screen choice of toolbar and status bar, for the main window.
    void fullScreenBarsChosen(bool bToolbar, bool bStatusBar);

protected:
    bool OnInitDialog() override;
    void done(int nResult) override;

private:
    bool ValidateShownPages();

    // Members in the order of construction; the tree shows them in the order of Pages().
    CPageGeneral m_pageGeneral;
    CPagePiece m_pagePiece;
    CPageBoard m_pageBoard;
    CPagePlayer m_pagePlayer;
    CPageTrendCurve m_pageTrendCurve;
    CPageStatus m_pageStatus;
    CPageBackgnd m_pageBackgnd;
    CPageEngine m_pageEngine;
    CPageOther m_pageOther;
    int m_nStartPage = 0;
};
