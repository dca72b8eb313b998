#include "preferences/pagepiece.h"

#include "base/resourceids.h"
#include "preferences/pagerefresh.h"
#include "preferences/sliderpair.h"

#include <QSlider>
#include <QSpinBox>

namespace {
enum : int {
    IDC_MOVE_CLICK = 1116,
    IDC_MOVE_ANIMATE = 1254,
    IDC_MARK_ARROW = 1255,
    IDC_ENGINE_NEXT_MOVE = 1257,
    IDC_TRANSPARENCY_SLIDER = 1258,
    IDC_TRANSPARENCY = 1048,
    IDC_ROTATE_RANDOM = 1259,
};
}  // namespace

CPagePiece::CPagePiece(QWidget* pParent) : TRecordPage(IDD_PAGE_PIECE, IDI_PAGE_PIECE, pParent) {}

void CPagePiece::SetUpControls() {
    PairSliderWithNumber(Control<QSlider>(IDC_TRANSPARENCY_SLIDER), Control<QSpinBox>(IDC_TRANSPARENCY));
}

TBindings<PieceValues> CPagePiece::MakeBindings() {
    using V = PieceValues;
    return {
        bind::Radio(IDC_MOVE_CLICK, &V::pieceMoveStyle, 0, 1),
        bind::Check(IDC_MOVE_ANIMATE, &V::picecMoveAnimate, Marking::Always),
        bind::Radio(IDC_MARK_ARROW, &V::pieceMarkStyle, 0, 1),
        bind::Check(IDC_ENGINE_NEXT_MOVE, &V::showEngineNextMove, Marking::Always),
        bind::Slider(IDC_TRANSPARENCY_SLIDER, &V::transpency),
        bind::Number(IDC_TRANSPARENCY, &V::transpency, 0, 100),
        bind::Check(IDC_ROTATE_RANDOM, &V::rotateRandom, Marking::Always),
    };
}

void CPagePiece::Refresh() {
    RefreshView(ViewRefresh::BoardView);
}
