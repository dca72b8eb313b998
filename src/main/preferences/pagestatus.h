// The "status bar" page: how the status bar shows who stands better (a text, coloured blocks for five
// grades) and which indicators it shows.
#pragma once

#include "preferences/preferencepage.h"

class CPageStatus : public TRecordPage<OPTION_STATUS, &CSettings::status> {
    Q_OBJECT
public:
    explicit CPageStatus(QWidget* pParent = nullptr);

protected:
    TBindings<StatusValues> MakeBindings() override;
    void SetUpControls() override;
    void OnControlsLoaded() override;
    void OnControlChanged(int nId) override;

private:
    void EnableGrades();
};
