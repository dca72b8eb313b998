#include "preferences/pagebackgnd.h"

#include "base/resourceids.h"
#include "base/utils.h"
#include "dialogs/dialogtext.h"
#include "preferences/pagerefresh.h"
#include "preferences/pickerbinding.h"
#include "preferences/sliderpair.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {
enum : int {
    IDC_TILED = 1104,
    IDC_TRANSPARENCY_SLIDER = 1107,
    IDC_TRANSPARENCY = 1244,
    IDC_FOLDER = 1112,
    IDC_BROWSE = 1111,
    IDC_WARNING = 1279,
    IDC_FILL_COLOUR = 1200,
    IDC_FILL_HATCH = 1044,
    IDC_SHOW_TOOLBAR = 1108,
    IDC_SHOW_STATUS = 1109,
    IDC_NO_SCREEN_SAVER = 1110,
};
// A stored layout outside the three shows as tiled.
constexpr int LAYOUT_COUNT = 3;
constexpr int NO_LAYOUT_CHOSEN = -1;
}  // namespace

CPageBackgnd::CPageBackgnd(QWidget* pParent) : TRecordPage(IDD_PAGE_BACKGND, IDI_PAGE_BACKGND, pParent) {}

void CPageBackgnd::SetUpControls() {
    auto* pNumber = Control<QSpinBox>(IDC_TRANSPARENCY);
    PairSliderWithNumber(Control<QSlider>(IDC_TRANSPARENCY_SLIDER), pNumber);
    AttachPicker(this, IDC_FILL_COLOUR, PickerKind::Colour);
    AttachPicker(this, IDC_FILL_HATCH, PickerKind::FillStyle);
    ShowNote(IDC_WARNING, QStringLiteral("警告：该目录不存在，将使用默认目录。"));
    connect(Control<QPushButton>(IDC_BROWSE), &QPushButton::clicked, this, [this] { OnBrowse(); });
}

TBindings<BackgndValues> CPageBackgnd::MakeBindings() {
    using V = BackgndValues;
    return {
        bind::Custom(IDC_TILED, &V::backgndFillStyle,
                     FallbackRadioAccess(this, IDC_TILED, LAYOUT_COUNT, NO_LAYOUT_CHOSEN)),
        bind::Slider(IDC_TRANSPARENCY_SLIDER, &V::transpency),
        bind::NumberAsTyped(IDC_TRANSPARENCY, &V::transpency),
        bind::Text(IDC_FOLDER, &V::randomDirectory, -1, true),
        bind::Custom(IDC_FILL_COLOUR, &V::noImageFillColor, PickerAccess(this, IDC_FILL_COLOUR)),
        bind::Custom(IDC_FILL_HATCH, &V::noImageFillHatch, PickerAccess(this, IDC_FILL_HATCH)),
        bind::Check(IDC_SHOW_TOOLBAR, &V::fullscreenShowToolbar, Marking::Always),
        bind::Check(IDC_SHOW_STATUS, &V::fullscreenShowStatus, Marking::Always),
        bind::Check(IDC_NO_SCREEN_SAVER, &V::fullscreenDisableScreenSaver, Marking::Always),
    };
}

void CPageBackgnd::OnControlsLoaded() {
    UpdateFolderWarning();
    TellFullScreenBars();
}

void CPageBackgnd::BeforeStore() {
    TellFullScreenBars();
}

void CPageBackgnd::TellFullScreenBars() {
    emit fullScreenBarsChosen(Control<QCheckBox>(IDC_SHOW_TOOLBAR)->isChecked(),
                              Control<QCheckBox>(IDC_SHOW_STATUS)->isChecked());
}

void CPageBackgnd::OnControlChanged(int nId) {
    if (nId == IDC_FOLDER) {
        UpdateFolderWarning();
    }
}

bool CPageBackgnd::IsFolderWarningShown() const {
    auto* pWarning = Control(IDC_WARNING);
    return pWarning && pWarning->isVisibleTo(this);
}

void CPageBackgnd::UpdateFolderWarning() {
    const QString strFolder = Control<QLineEdit>(IDC_FOLDER)->text().trimmed();
    if (auto* pWarning = Control(IDC_WARNING)) {
        pWarning->setVisible(!theUtils.DirExists(strFolder));
    }
}

void CPageBackgnd::OnBrowse() {
    // The chosen folder, or the text as it stands when the browser is cancelled.
    Control<QLineEdit>(IDC_FOLDER)->setText(theUtils.BrowseForFolder(this, IDC_FOLDER, IDS_CHOOSE_RANDOM_FOLDER));
}

void CPageBackgnd::Refresh() {
    RefreshView(ViewRefresh::BoardView);
}
