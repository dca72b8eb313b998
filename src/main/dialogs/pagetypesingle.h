// The single-game page of the new-game dialog: the time control of single games and the side the user
// plays, with a picture of that side.
#pragma once

#include "dialogs/layoutpage.h"

class CImageStatic;

class CPageTypeSingle : public CLayoutPage {
    Q_OBJECT
public:
    explicit CPageTypeSingle(QWidget* pParent = nullptr);

    bool Validate() override;
    int GetHumanSide() const { return m_nSide; }
    void OnTimeSettings();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    void UpdateTimeSummary();
    void UpdateSidePicture();
    void UpdateLanguageTexts();

    int m_nSide = 0;
    CImageStatic* m_pSidePicture = nullptr;
};
