#include "board/viewstate.h"

#include "base/indexedcolors.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"

void CViewState::LoadFromSettings() {
    m_nBackgroundId = theSettings.resBackgroundId;
    m_nBoardId = theSettings.resChessboardId;
    m_strBackgroundFile = theSettings.resBackgroundPath;
    m_strLastGoodBackgroundFile = theSettings.resBackgroundPath;
    m_strBoardFile = theSettings.resChessboardPath;
    m_nPieceSetId = theSettings.resPiecesId;
    m_nNotation = theSettings.ICCS == 0 ? 1 : 0;
    m_nMirror = 0;
    m_nRotation = Upright;
    ChooseRiverBitmap();
    m_strRandomPicture = theUtils.PickRandomJpg(theSettings.background.randomDirectory);
    m_nLegalTargetCount = 0;
    m_legalTargets[0] = 0;
    m_nLoaded = 1;
}

void CViewState::ChooseRiverBitmap() {
    const OPTION_BOARD& board = theSettings.chessboard;
    const int nSideways = IsSideways() ? IDB_RIVER_SIDEWAYS_OFFSET : 0;
    auto variant = [](int nChoice, int nFirst) {
        return nChoice == 1 ? nFirst + 1 : nChoice == 2 ? nFirst + 2 : nFirst;
    };
    switch (board.riverStyle) {
        case 0:
            m_nRiverBitmapId = variant(board.riverCommon, IDB_RIVER_COMMON_0) + nSideways;
            break;
        case 1:
            m_nRiverBitmapId = variant(board.riverRealworld, IDB_RIVER_REAL_0) + nSideways;
            break;
        case 2:
            m_crRiverText = GetIndexedQColor(board.boardRiverColor);
            break;
        default:
            m_nRiverBitmapId = IDB_RIVER_COMMON_0 + nSideways;
            m_crRiverText = QColor(0, 0, 0);
            break;
    }
}
