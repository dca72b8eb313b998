#include "dialogs/pagetypesingle.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "controls/imagestatic.h"
#include "controls/subclasscontrol.h"
#include "dialogs/dialogtext.h"
#include "dialogs/timemanager.h"
#include "game/moravelapp.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPushButton>

namespace {
enum : int {
    IDC_TIME_FRAME = 1303,
    IDC_TIME_SUMMARY = 1278,
    IDC_TIME_SETTINGS = 1021,
    IDC_SIDE_FRAME = 1031,
    IDC_PLAY_RED = 1018,
    IDC_PLAY_BLACK = 1019,
    IDC_SIDE_PICTURE = 1035,
};
}  // namespace

CPageTypeSingle::CPageTypeSingle(QWidget* pParent) : CLayoutPage(pParent) {}

void CPageTypeSingle::DoDataExchange(CDataExchange& dx) {
    dx.Radio(IDC_PLAY_RED, m_nSide, 0, 1);
}

bool CPageTypeSingle::OnInitDialog() {
    m_pSidePicture = SubclassControl<CImageStatic>(this, IDC_SIDE_PICTURE);
    UpdateTimeSummary();
    // The page proposes the other side than the last single game's.
    m_nSide = theSettings.humanSide[GAME_TYPE_SINGLE] == 0 ? 1 : 0;
    UpdateData(false);
    UpdateSidePicture();
    UpdateLanguageTexts();
    connect(Control<QPushButton>(IDC_TIME_SETTINGS), &QPushButton::clicked, this, [this] { OnTimeSettings(); });
    if (QButtonGroup* pGroup = FindRadioGroup(this, IDC_PLAY_RED)) {
        connect(pGroup, &QButtonGroup::buttonClicked, this, [this] {
            UpdateData(true);
            UpdateSidePicture();
        });
    }
    return true;
}

bool CPageTypeSingle::Validate() {
    UpdateData(true);
    return true;
}

void CPageTypeSingle::UpdateTimeSummary() {
    SetControlText(this, IDC_TIME_SUMMARY, theUtils.GetTimeControlText(GAME_TYPE_SINGLE));
}

void CPageTypeSingle::UpdateSidePicture() {
    ShowBitmap(m_pSidePicture, m_nSide == 0 ? IDB_SIDE_RED : IDB_SIDE_BLACK);
}

void CPageTypeSingle::UpdateLanguageTexts() {
    SetControlTexts(this, {{IDC_TIME_FRAME, IDS_NEWGAME_TIME_ALLOTMENT},
                           {IDC_TIME_SETTINGS, IDS_NEWGAME_SETTINGS},
                           {IDC_SIDE_FRAME, IDS_NEWGAME_PIECE_COLOUR},
                           {IDC_PLAY_RED, IDS_NEWGAME_PLAY_RED},
                           {IDC_PLAY_BLACK, IDS_NEWGAME_PLAY_BLACK}});
}

void CPageTypeSingle::OnTimeSettings() {
    // The page's button sets the time of single games, whatever game is being played.
    CTimeManager dialog(GAME_TYPE_SINGLE, this);
    if (theApp.DoModalLocalized(&dialog, IDD_TIME_MANAGER) == QDialog::Accepted) {
        UpdateTimeSummary();
    }
}
