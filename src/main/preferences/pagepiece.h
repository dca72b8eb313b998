// The "pieces" page: how the user moves pieces, how the last move is marked, whether the engine's next move
// shows, the pieces' transparency and the random angle.
#pragma once

#include "preferences/preferencepage.h"

class CPagePiece : public TRecordPage<OPTION_PIECE, &CSettings::piece> {
    Q_OBJECT
public:
    explicit CPagePiece(QWidget* pParent = nullptr);

protected:
    TBindings<PieceValues> MakeBindings() override;
    void SetUpControls() override;
    void Refresh() override;
};
