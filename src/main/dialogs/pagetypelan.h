// The network-game page of the new-game dialog. It is a form only: what it holds is read by nobody, and no
// network game exists behind it.
#pragma once

#include "dialogs/layoutpage.h"

class CPageTypeLAN : public CLayoutPage {
    Q_OBJECT
public:
    explicit CPageTypeLAN(QWidget* pParent = nullptr);

    bool Validate() override { return true; }
    void OnTimeSettings();

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;

private:
    int m_nAction = 0;  // create, join, watch
    int m_nSide = 0;
};
