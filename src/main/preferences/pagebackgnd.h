// The "background and full screen" page: how the picture behind the board is laid out and how transparent
// it is, the folder a random picture is taken from, the fill used without a picture, and what full-screen
// mode keeps visible.
#pragma once

#include "preferences/preferencepage.h"

class CPageBackgnd : public TRecordPage<OPTION_BACKGND, &CSettings::background> {
    Q_OBJECT
public:
    explicit CPageBackgnd(QWidget* pParent = nullptr);

    // The warning under the folder shows while the folder does not exist.
    bool IsFolderWarningShown() const;

signals:
    // Whether full-screen mode keeps the toolbar and the status bar, each time the page loads or reads its
    // check boxes; the main window applies it at once while it is in full-screen mode.
    void fullScreenBarsChosen(bool bToolbar, bool bStatusBar);

protected:
    TBindings<BackgndValues> MakeBindings() override;
    void SetUpControls() override;
    void OnControlsLoaded() override;
    void OnControlChanged(int nId) override;
    void BeforeStore() override;
    void Refresh() override;

private:
    void UpdateFolderWarning();
    void TellFullScreenBars();
    void OnBrowse();
};
