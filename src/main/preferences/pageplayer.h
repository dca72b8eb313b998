// The "players and time" page: how the players-and-clocks pane paints its background, the frame round each
// avatar, and the colour of its texts.
#pragma once

#include "preferences/preferencepage.h"

class CPagePlayer : public TRecordPage<OPTION_PLAYER, &CSettings::playerTime> {
    Q_OBJECT
public:
    explicit CPagePlayer(QWidget* pParent = nullptr);

protected:
    TBindings<PlayerValues> MakeBindings() override;
    void SetUpControls() override;
    void OnControlsLoaded() override;
    void OnControlChanged(int nId) override;
    void Refresh() override;

private:
    void EnableBackground();
    void EnableAvatarFrame();
};
