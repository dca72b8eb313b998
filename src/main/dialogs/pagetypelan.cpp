#include "dialogs/pagetypelan.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "dialogs/dialogtext.h"
#include "dialogs/layoutsource.h"
#include "dialogs/timemanager.h"

#include <QPushButton>

namespace {
enum : int {
    IDC_TIME_FRAME = 1303,
    IDC_TIME_SETTINGS = 1021,
    IDC_ACTION_FRAME = 1029,
    IDC_CREATE = 1124,
    IDC_JOIN = 1125,
    IDC_WATCH = 1126,
    IDC_GAME_NAME_LABEL = 1032,
    IDC_SIDE_FRAME = 1031,
    IDC_PLAY_RED = 1018,
    IDC_PLAY_BLACK = 1019,
};
}  // namespace

CPageTypeLAN::CPageTypeLAN(QWidget* pParent) : CLayoutPage(pParent) {}

void CPageTypeLAN::DoDataExchange(CDataExchange& dx) {
    dx.Radio(IDC_CREATE, m_nAction, 0, 2);
    dx.Radio(IDC_PLAY_RED, m_nSide, 0, 1);
}

bool CPageTypeLAN::OnInitDialog() {
    CLayoutPage::OnInitDialog();
    SetControlTexts(this, {{IDC_TIME_FRAME, IDS_NEWGAME_TIME_ALLOTMENT},
                           {IDC_TIME_SETTINGS, IDS_NEWGAME_SETTINGS},
                           {IDC_ACTION_FRAME, IDS_LAN_ACTION},
                           {IDC_CREATE, IDS_LAN_CREATE},
                           {IDC_JOIN, IDS_LAN_JOIN},
                           {IDC_WATCH, IDS_LAN_WATCH},
                           {IDC_GAME_NAME_LABEL, IDS_LAN_GAME_NAME},
                           {IDC_SIDE_FRAME, IDS_NEWGAME_PIECE_COLOUR},
                           {IDC_PLAY_RED, IDS_NEWGAME_PLAY_RED},
                           {IDC_PLAY_BLACK, IDS_NEWGAME_PLAY_BLACK}});
    connect(Control<QPushButton>(IDC_TIME_SETTINGS), &QPushButton::clicked, this, [this] { OnTimeSettings(); });
    return true;
}

void CPageTypeLAN::OnTimeSettings() {
    // The time of network games, on the program's own layout; the page shows no summary.
    CTimeManager dialog(GAME_TYPE_LAN, this);
    if (dialog.CreateOn(LoadLayout(IDD_TIME_MANAGER, LayoutOrigin::Program))) {
        dialog.exec();
    }
}
