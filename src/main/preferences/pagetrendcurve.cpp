#include "preferences/pagetrendcurve.h"

#include "base/resourceids.h"
#include "preferences/pagerefresh.h"
#include "preferences/pickerbinding.h"

namespace {
enum : int {
    IDC_BACKGND_COLOUR = 1190,
    IDC_DIVIDER_COLOUR = 1044,
    IDC_RED_COLOUR = 1191,
    IDC_BLACK_COLOUR = 1192,
    IDC_LINES = 1280,
    IDC_SMOOTH = 1052,
    IDC_AUX_COLOUR = 1193,
    IDC_AUX_STYLE = 1194,
};
// A stored style outside the three shows as lines, and no radio checked reads as this.
constexpr int NO_STYLE_CHOSEN = 3;
constexpr int STYLE_COUNT = 3;
}  // namespace

CPageTrendCurve::CPageTrendCurve(QWidget* pParent) : TRecordPage(IDD_PAGE_TREND, IDI_PAGE_TREND, pParent) {}

void CPageTrendCurve::SetUpControls() {
    for (int nId : {IDC_BACKGND_COLOUR, IDC_DIVIDER_COLOUR, IDC_RED_COLOUR, IDC_BLACK_COLOUR, IDC_AUX_COLOUR}) {
        AttachPicker(this, nId, PickerKind::Colour);
    }
    AttachPicker(this, IDC_AUX_STYLE, PickerKind::LineStyle);
}

TBindings<TrendValues> CPageTrendCurve::MakeBindings() {
    using V = TrendValues;
    return {
        bind::Custom(IDC_BACKGND_COLOUR, &V::trendBackgndColor, PickerAccess(this, IDC_BACKGND_COLOUR)),
        bind::Custom(IDC_DIVIDER_COLOUR, &V::trendDividerColor, PickerAccess(this, IDC_DIVIDER_COLOUR)),
        bind::Custom(IDC_RED_COLOUR, &V::trendRedsideColor, PickerAccess(this, IDC_RED_COLOUR)),
        bind::Custom(IDC_BLACK_COLOUR, &V::trendBlacksideColor, PickerAccess(this, IDC_BLACK_COLOUR)),
        bind::Custom(IDC_AUX_COLOUR, &V::trendAuxlineColor, PickerAccess(this, IDC_AUX_COLOUR)),
        bind::Custom(IDC_AUX_STYLE, &V::trendAuxlineStyle, PickerAccess(this, IDC_AUX_STYLE)),
        bind::Custom(IDC_LINES, &V::trendStyle, FallbackRadioAccess(this, IDC_LINES, STYLE_COUNT, NO_STYLE_CHOSEN)),
        bind::Check(IDC_SMOOTH, &V::showSmoothly, Marking::Always),
    };
}

void CPageTrendCurve::Refresh() {
    RefreshView(ViewRefresh::TrendCurve);
}
