// The "general" page: the user's nickname and avatar, and the match rules (rule set, natural move limit,
// loss on time).
#pragma once

#include "preferences/preferencepage.h"

class CImageStatic;

class CPageGeneral : public TRecordPage<OPTION_GENERAL, &CSettings::general> {
    Q_OBJECT
public:
    explicit CPageGeneral(QWidget* pParent = nullptr);

    // The longest path of an own picture that the page takes.
    static constexpr int MAX_AVATAR_PATH = 256;

protected:
    TBindings<GeneralValues> MakeBindings() override;
    void SetUpControls() override;
    bool InitPage() override;
    void SetPageTexts(QWidget& root) const override;
    void OnControlsLoaded() override;
    void OnControlChanged(int nId) override;
    void Refresh() override;

private:
    void OnAvatarClicked();
    void OnBrowse();
    void UpdateAvatarPicture();
    void EnableCustomAvatar(bool bEnable);

    CImageStatic* m_pAvatar = nullptr;
};
