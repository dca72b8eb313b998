// The engine details dialog: one engine's identity, and its avatar, a picture of the program's own or a
// picture file of the user's. It works on a copy of the engine's record; the caller takes the copy back
// after OK.
#pragma once

#include "dialogs/layoutdialog.h"
#include "engines/engineparam.h"

class CEngineDetail : public CLayoutDialog {
    Q_OBJECT
public:
    explicit CEngineDetail(QWidget* pParent = nullptr);
    CEngineDetail(const CEngineParam& param, QWidget* pParent);

    const CEngineParam& GetEngineParam() const { return m_param; }

    static constexpr const char* NOT_AVAILABLE = "Not available";

protected:
    bool OnInitDialog() override;

private:
    void ShowAvatar();
    void ShowPreset();
    void ShowFile(const QString& strPath);
    void OnAvatarClicked();
    void OnBrowse();

    CEngineParam m_param;
};
