// The "board" page: how the board picture is laid out and how transparent it is, the border round the board
// (a coloured line or a picture frame), the board lines, and the river with a live preview.
#pragma once

#include "preferences/preferencepage.h"

#include <QImage>

class CPageBoard : public TRecordPage<OPTION_BOARD, &CSettings::chessboard> {
    Q_OBJECT
public:
    explicit CPageBoard(QWidget* pParent = nullptr);

    // The river preview as the page shows it now.
    QImage RiverPreview() const;

protected:
    TBindings<BoardValues> MakeBindings() override;
    void SetUpControls() override;
    bool InitPage() override;
    void SetPageTexts(QWidget& root) const override;
    void OnControlsLoaded() override;
    void OnControlChanged(int nId) override;
    void Refresh() override;

private:
    void EnableBorder();
    void EnableThickness(int nLineStyle);
    void EnableRiver();
    void UpdateRiverPreview();
};
