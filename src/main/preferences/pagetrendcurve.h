// The "trend curve" page: the colours and drawing style of the pane that plots both sides' scores.
#pragma once

#include "preferences/preferencepage.h"

class CPageTrendCurve : public TRecordPage<OPTION_TREND, &CSettings::trend> {
    Q_OBJECT
public:
    explicit CPageTrendCurve(QWidget* pParent = nullptr);

protected:
    TBindings<TrendValues> MakeBindings() override;
    void SetUpControls() override;
    void Refresh() override;
};
