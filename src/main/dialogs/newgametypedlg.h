// The new-game dialog: three radio buttons choose the kind of the next game, and the page of that kind,
// shown in one place beneath them, sets it up: a game against the default engine, a network game (a form
// only), or an engine league. On OK the shown page checks and stores its values.
#pragma once

#include "controls/stackdialog.h"
#include "dialogs/dataexchange.h"

#include <memory>

class CPageTypeSingle;
class CPageTypeLAN;
class CPageTypeLeague;

class CNewGameTypeDlg : public TStackedDialog {
    Q_OBJECT
public:
    explicit CNewGameTypeDlg(QWidget* pParent = nullptr);
    CNewGameTypeDlg(int nInitialType, QWidget* pParent);
    ~CNewGameTypeDlg() override;

    // Takes the controls of the dialog's layout and sets the dialog up; false without a layout.
    bool CreateOn(std::unique_ptr<QWidget> pLayout);

    // The side the user plays in the chosen type: the one the single-game page chose, otherwise the side
    // the settings hold for that type.
    int GetHumanSide() const { return m_nHumanSide; }
    // The kind of game chosen.
    int GetPageType() const { return m_nPageType; }

    CPageTypeSingle* GetSinglePage() const { return m_pSingle; }
    CPageTypeLAN* GetLanPage() const { return m_pLan; }
    CPageTypeLeague* GetLeaguePage() const { return m_pLeague; }

    void OnOK();
    void reject() override;

protected:
    TStackedPage* CreatePage(int nPageId) override;
    void OnPageChanged(int nPageId, bool bActivated) override;

private:
    void ShowPageOfType(int nType);
    void OnGameTypeClicked();

    int m_nSelectedType;
    int m_nHumanSide = 0;
    CPageTypeSingle* m_pSingle = nullptr;
    CPageTypeLAN* m_pLan = nullptr;
    CPageTypeLeague* m_pLeague = nullptr;
    int m_nPageType;
};
