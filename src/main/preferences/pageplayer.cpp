#include "preferences/pageplayer.h"

#include "base/resourceids.h"
#include "dialogs/dialogtext.h"
#include "preferences/pagerefresh.h"
#include "preferences/pickerbinding.h"

#include <QComboBox>

namespace {
enum : int {
    IDC_BACKGND_PLAIN = 1051,
    IDC_BACKGND_COLOUR = 1184,
    IDC_HATCH_LABEL = 1260,
    IDC_HATCH = 1044,
    IDC_BACKGND_PICTURE_LIST = 1117,
    IDC_AVATAR_LINE = 1014,
    IDC_AVATAR_COLOUR = 1186,
    IDC_AVATAR_STYLE_LABEL = 1261,
    IDC_AVATAR_STYLE = 1185,
    IDC_AVATAR_WIDTH_LABEL = 1262,
    IDC_AVATAR_WIDTH = 1021,
    IDC_AVATAR_FRAME_LIST = 1058,
    IDC_NOTE = 1287,
    IDC_TEXT_COLOUR = 1187,
};
constexpr int SOLID_LINE = 0;
constexpr int NO_HATCH = -1;
// Both radio pairs show the first kind for any stored value but the second.
constexpr int KIND_COUNT = 2;
constexpr int NO_KIND_CHOSEN = -1;
}  // namespace

CPagePlayer::CPagePlayer(QWidget* pParent) : TRecordPage(IDD_PAGE_PLAYER, IDI_PAGE_PLAYER, pParent) {}

void CPagePlayer::SetUpControls() {
    AttachPicker(this, IDC_BACKGND_COLOUR, PickerKind::Colour);
    AttachPicker(this, IDC_HATCH, PickerKind::FillStyle, NO_HATCH);
    AttachPicker(this, IDC_AVATAR_COLOUR, PickerKind::Colour);
    AttachPicker(this, IDC_AVATAR_STYLE, PickerKind::LineStyle);
    AttachPicker(this, IDC_AVATAR_WIDTH, PickerKind::LineWidth);
    AttachPicker(this, IDC_TEXT_COLOUR, PickerKind::Colour);
    FillComboFromProgramTexts(Control<QComboBox>(IDC_BACKGND_PICTURE_LIST),
                              {IDS_PLAYER_BACKGND_1, IDS_PLAYER_BACKGND_2, IDS_PLAYER_BACKGND_3}, 0);
    FillComboFromProgramTexts(Control<QComboBox>(IDC_AVATAR_FRAME_LIST),
                              {IDS_FRAME_NONE, IDS_FRAME_WOOD, IDS_FRAME_BAMBOO, IDS_FRAME_METAL}, 0);
    ShowNote(IDC_NOTE, QStringLiteral("注意：粗细仅在线型为实线时生效。"));
    // The Font and Size buttons have no handler: they do nothing.
}

TBindings<PlayerValues> CPagePlayer::MakeBindings() {
    using V = PlayerValues;
    return {
        bind::Custom(IDC_BACKGND_PLAIN, &V::playerBackgndStyle,
                     FallbackRadioAccess(this, IDC_BACKGND_PLAIN, KIND_COUNT, NO_KIND_CHOSEN)),
        bind::Custom(IDC_AVATAR_LINE, &V::playerAvatarBorderStyle,
                     FallbackRadioAccess(this, IDC_AVATAR_LINE, KIND_COUNT, NO_KIND_CHOSEN)),
        bind::Custom(IDC_BACKGND_COLOUR, &V::playerBackgndColor, PickerAccess(this, IDC_BACKGND_COLOUR)),
        bind::Custom(IDC_HATCH, &V::playerBackgndHatch, PickerAccess(this, IDC_HATCH)),
        bind::Custom(IDC_AVATAR_COLOUR, &V::playerAvatarBorderColor, PickerAccess(this, IDC_AVATAR_COLOUR)),
        bind::Custom(IDC_AVATAR_STYLE, &V::playerAvatarBorderLinestyle, PickerAccess(this, IDC_AVATAR_STYLE)),
        bind::Custom(IDC_AVATAR_WIDTH, &V::playerAvatarBorderThickness, PickerAccess(this, IDC_AVATAR_WIDTH)),
        bind::Custom(IDC_TEXT_COLOUR, &V::playerTextColor, PickerAccess(this, IDC_TEXT_COLOUR)),
        bind::Combo(IDC_BACKGND_PICTURE_LIST, &V::playerBackgndImage),
        bind::Combo(IDC_AVATAR_FRAME_LIST, &V::playerAvatarBorderFrame),
    };
}

void CPagePlayer::OnControlsLoaded() {
    EnableBackground();
    EnableAvatarFrame();
}

void CPagePlayer::OnControlChanged(int nId) {
    if (nId == IDC_BACKGND_PLAIN) {
        EnableBackground();
    } else if (nId == IDC_AVATAR_LINE || nId == IDC_AVATAR_STYLE) {
        EnableAvatarFrame();
    }
}

void CPagePlayer::EnableBackground() {
    const int nStyle = GetRadioValue(this, IDC_BACKGND_PLAIN);
    if (nStyle < 0) {
        return;
    }
    EnableControls(this, {IDC_BACKGND_COLOUR, IDC_HATCH_LABEL, IDC_HATCH}, nStyle == 0);
    EnableControl(this, IDC_BACKGND_PICTURE_LIST, nStyle == 1);
}

void CPagePlayer::EnableAvatarFrame() {
    const int nStyle = GetRadioValue(this, IDC_AVATAR_LINE);
    if (nStyle < 0) {
        return;
    }
    const bool bLine = nStyle == 0;
    EnableControls(this, {IDC_AVATAR_COLOUR, IDC_AVATAR_STYLE_LABEL, IDC_AVATAR_STYLE}, bLine);
    EnableControl(this, IDC_AVATAR_FRAME_LIST, !bLine);
    // The width applies to a solid line alone.
    const bool bWidth = bLine && ReadPicker(this, IDC_AVATAR_STYLE) == SOLID_LINE;
    EnableControls(this, {IDC_AVATAR_WIDTH_LABEL, IDC_AVATAR_WIDTH}, bWidth);
}

void CPagePlayer::Refresh() {
    RefreshView(ViewRefresh::PlayerPane);
}
