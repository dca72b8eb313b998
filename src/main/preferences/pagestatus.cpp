#include "preferences/pagestatus.h"

#include "base/resourceids.h"
#include "preferences/pickerbinding.h"

#include <QCheckBox>

namespace {
enum : int {
    IDC_USE_TEXT = 1050,
    IDC_TEXT_COLOUR_LABEL = 1042,
    IDC_TEXT_COLOUR = 1195,
    IDC_USE_BLOCKS = 1051,
    IDC_WIN_LABEL = 1266,
    IDC_WIN = 1044,
    IDC_ADVANTAGE_LABEL = 1267,
    IDC_ADVANTAGE = 1197,
    IDC_DRAW_LABEL = 1268,
    IDC_DRAW = 1196,
    IDC_INFERIORITY_LABEL = 1269,
    IDC_INFERIORITY = 1198,
    IDC_LOSE_LABEL = 1270,
    IDC_LOSE = 1199,
    IDC_SIDE = 1053,
    IDC_SCORE = 1054,
    IDC_NPS = 1118,
};
}  // namespace

CPageStatus::CPageStatus(QWidget* pParent) : TRecordPage(IDD_PAGE_STATUS, IDI_PAGE_STATUS, pParent) {}

void CPageStatus::SetUpControls() {
    for (int nId : {IDC_TEXT_COLOUR, IDC_WIN, IDC_ADVANTAGE, IDC_DRAW, IDC_INFERIORITY, IDC_LOSE}) {
        AttachPicker(this, nId, PickerKind::Colour);
    }
}

TBindings<StatusValues> CPageStatus::MakeBindings() {
    using V = StatusValues;
    return {
        bind::Custom(IDC_TEXT_COLOUR, &V::textColor, PickerAccess(this, IDC_TEXT_COLOUR)),
        bind::Custom(IDC_WIN, &V::colorblockWin, PickerAccess(this, IDC_WIN)),
        bind::Custom(IDC_ADVANTAGE, &V::colorblockAdvantage, PickerAccess(this, IDC_ADVANTAGE)),
        bind::Custom(IDC_DRAW, &V::colorblockDraw, PickerAccess(this, IDC_DRAW)),
        bind::Custom(IDC_INFERIORITY, &V::colorblockInferiority, PickerAccess(this, IDC_INFERIORITY)),
        bind::Custom(IDC_LOSE, &V::colorblockLose, PickerAccess(this, IDC_LOSE)),
        bind::Check(IDC_USE_TEXT, &V::usingText, Marking::Always),
        bind::Check(IDC_USE_BLOCKS, &V::usingColorblock, Marking::Always),
        bind::Check(IDC_SIDE, &V::indicatorSide, Marking::Always),
        bind::Check(IDC_SCORE, &V::indicatorScore, Marking::Always),
        bind::Check(IDC_NPS, &V::indicatorNPS, Marking::Always),
    };
}

void CPageStatus::OnControlsLoaded() {
    EnableGrades();
}

void CPageStatus::OnControlChanged(int nId) {
    if (nId == IDC_USE_TEXT || nId == IDC_USE_BLOCKS) {
        EnableGrades();
    }
}

void CPageStatus::EnableGrades() {
    EnableControls(this, {IDC_TEXT_COLOUR_LABEL, IDC_TEXT_COLOUR}, Control<QCheckBox>(IDC_USE_TEXT)->isChecked());
    EnableControls(this,
                   {IDC_WIN_LABEL, IDC_WIN, IDC_ADVANTAGE_LABEL, IDC_ADVANTAGE, IDC_DRAW_LABEL, IDC_DRAW,
                    IDC_INFERIORITY_LABEL, IDC_INFERIORITY, IDC_LOSE_LABEL, IDC_LOSE},
                   Control<QCheckBox>(IDC_USE_BLOCKS)->isChecked());
}
