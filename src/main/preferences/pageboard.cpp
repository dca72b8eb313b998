#include "preferences/pageboard.h"

#include "base/indexedcolors.h"
#include "base/resourceids.h"
#include "base/utils.h"
#include "dialogs/dialogtext.h"
#include "preferences/pagerefresh.h"
#include "preferences/pickerbinding.h"
#include "preferences/sliderpair.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace {
enum : int {
    IDC_DISPLAY_FRAME = 1310,
    IDC_TILE = 1113,
    IDC_STRETCH = 1114,
    IDC_CENTRE = 1115,
    IDC_TRANSPARENCY_LABEL = 1311,
    IDC_TRANSPARENCY_SLIDER = 1173,
    IDC_TRANSPARENCY = 1172,
    IDC_BORDER_FRAME = 1312,
    IDC_BORDER_SOLID = 1174,
    IDC_BORDER_PICTURE = 1175,
    IDC_BORDER_COLOUR = 1178,
    IDC_BORDER_STYLE_LABEL = 1271,
    IDC_BORDER_STYLE = 1044,
    IDC_BORDER_WIDTH_LABEL = 1272,
    IDC_BORDER_WIDTH = 1021,
    IDC_FRAME_LIST = 1179,
    IDC_LINES_FRAME = 1313,
    IDC_LINE_COLOUR_LABEL = 1315,
    IDC_LINE_COLOUR = 1180,
    IDC_LINE_STYLE_LABEL = 1316,
    IDC_LINE_STYLE = 1181,
    IDC_RIVER_FRAME = 1314,
    IDC_RIVER_COMMON = 1176,
    IDC_RIVER_PICTURE = 1177,
    IDC_RIVER_CUSTOM = 1053,
    IDC_COMMON_LIST = 1057,
    IDC_PICTURE_LIST = 1183,
    IDC_RIVER_COLOUR_LABEL = 1273,
    IDC_RIVER_COLOUR = 1182,
    IDC_RIVER_PREVIEW = 1274,
};
enum RiverStyle { RIVER_COMMON = 0, RIVER_PICTURE = 1, RIVER_CUSTOM = 2 };
constexpr int SOLID_LINE = 0;

constexpr int UPRIGHT = 0;  // the river text runs across, as on a board that is not turned
// On the board the river spans eight of the nine columns, and its band is as wide and high as the river
// pictures are: the preview shows it so, over the middle of the board's wood.
constexpr int BOARD_COLUMNS = 9;
constexpr int RIVER_COLUMNS = 8;

// The middle of the board picture, scaled smoothly so that its river spans the band's width.
void DrawBoardMiddle(QPainter& painter, const QRect& target, const QRect& band, const QImage& board) {
    if (board.isNull()) {
        painter.fillRect(target, Qt::lightGray);
        return;
    }
    const double scale = band.width() / (board.width() * static_cast<double>(RIVER_COLUMNS) / BOARD_COLUMNS);
    const QSizeF source(target.width() / scale, target.height() / scale);
    const QRect middle =
        QRectF(QPointF(board.width() / 2.0, board.height() / 2.0) - QPointF(source.width() / 2, source.height() / 2),
               source)
            .toAlignedRect()
            .intersected(board.rect());
    painter.drawImage(target.topLeft(),
                      board.copy(middle).scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
}  // namespace

CPageBoard::CPageBoard(QWidget* pParent) : TRecordPage(IDD_PAGE_BOARD, IDI_PAGE_BOARD, pParent) {}

void CPageBoard::SetUpControls() {
    PairSliderWithNumber(Control<QSlider>(IDC_TRANSPARENCY_SLIDER), Control<QSpinBox>(IDC_TRANSPARENCY));
    AttachPicker(this, IDC_BORDER_COLOUR, PickerKind::Colour);
    AttachPicker(this, IDC_BORDER_STYLE, PickerKind::LineStyle);
    AttachPicker(this, IDC_BORDER_WIDTH, PickerKind::LineWidth);
    AttachPicker(this, IDC_LINE_COLOUR, PickerKind::Colour);
    AttachPicker(this, IDC_LINE_STYLE, PickerKind::LineStyle);
    AttachPicker(this, IDC_RIVER_COLOUR, PickerKind::Colour);
    FillComboFromProgramTexts(Control<QComboBox>(IDC_FRAME_LIST),
                              {IDS_FRAME_NONE, IDS_FRAME_WOOD, IDS_FRAME_BAMBOO, IDS_FRAME_METAL}, 0);
    FillComboFromProgramTexts(Control<QComboBox>(IDC_COMMON_LIST),
                              {IDS_RIVER_COMMON_1, IDS_RIVER_COMMON_2, IDS_RIVER_COMMON_3}, 0);
    FillComboFromProgramTexts(Control<QComboBox>(IDC_PICTURE_LIST),
                              {IDS_RIVER_REAL_1, IDS_RIVER_REAL_2, IDS_RIVER_REAL_3}, 0);
}

bool CPageBoard::InitPage() {
    TRecordPage::InitPage();
    SetPageTexts(*this);
    return true;
}

void CPageBoard::SetPageTexts(QWidget& root) const {
    SetControlTexts(&root, {{IDC_DISPLAY_FRAME, IDS_BOARD_DISPLAY},
                            {IDC_TILE, IDS_BOARD_TILE},
                            {IDC_STRETCH, IDS_BOARD_STRETCH},
                            {IDC_CENTRE, IDS_BOARD_CENTRE},
                            {IDC_TRANSPARENCY_LABEL, IDS_BOARD_TRANSPARENCY},
                            {IDC_BORDER_FRAME, IDS_BOARD_BORDER},
                            {IDC_BORDER_SOLID, IDS_BOARD_BORDER_SOLID},
                            {IDC_BORDER_PICTURE, IDS_BOARD_BORDER_FRAME},
                            {IDC_BORDER_STYLE_LABEL, IDS_LINE_TYPE},
                            {IDC_BORDER_WIDTH_LABEL, IDS_LINE_THICKNESS},
                            {IDC_LINES_FRAME, IDS_BOARD_LINES},
                            {IDC_LINE_COLOUR_LABEL, IDS_COLOUR},
                            {IDC_LINE_STYLE_LABEL, IDS_LINE_TYPE},
                            {IDC_RIVER_FRAME, IDS_BOARD_RIVER},
                            {IDC_RIVER_COMMON, IDS_RIVER_COMMON},
                            {IDC_RIVER_PICTURE, IDS_RIVER_PICTURE},
                            {IDC_RIVER_CUSTOM, IDS_CUSTOM},
                            {IDC_RIVER_COLOUR_LABEL, IDS_COLOUR},
                            {DefaultsButtonId(), IDS_DEFAULTS}});
}

TBindings<BoardValues> CPageBoard::MakeBindings() {
    using V = BoardValues;
    return {
        bind::Radio(IDC_TILE, &V::fillStyle, 0, 2),
        bind::Slider(IDC_TRANSPARENCY_SLIDER, &V::transpency),
        bind::Number(IDC_TRANSPARENCY, &V::transpency, 0, 100),
        bind::Radio(IDC_BORDER_SOLID, &V::borderStyle, 0, 1),
        bind::Custom(IDC_BORDER_COLOUR, &V::borderColor, PickerAccess(this, IDC_BORDER_COLOUR)),
        bind::Custom(IDC_BORDER_STYLE, &V::borderLinetype, PickerAccess(this, IDC_BORDER_STYLE)),
        bind::Custom(IDC_BORDER_WIDTH, &V::borderThickness, PickerAccess(this, IDC_BORDER_WIDTH)),
        bind::Custom(IDC_LINE_COLOUR, &V::boardLineColor, PickerAccess(this, IDC_LINE_COLOUR)),
        bind::Custom(IDC_LINE_STYLE, &V::boardLineType, PickerAccess(this, IDC_LINE_STYLE)),
        bind::Custom(IDC_RIVER_COLOUR, &V::boardRiverColor, PickerAccess(this, IDC_RIVER_COLOUR)),
        bind::Combo(IDC_FRAME_LIST, &V::borderFrame),
        bind::Combo(IDC_COMMON_LIST, &V::riverCommon),
        bind::Combo(IDC_PICTURE_LIST, &V::riverRealworld),
        bind::Radio(IDC_RIVER_COMMON, &V::riverStyle, 0, 2),
    };
}

void CPageBoard::OnControlsLoaded() {
    EnableBorder();
    EnableRiver();
    UpdateRiverPreview();
}

void CPageBoard::OnControlChanged(int nId) {
    switch (nId) {
        case IDC_BORDER_SOLID:
            EnableBorder();
            break;
        case IDC_BORDER_STYLE:
            // The width applies to a solid line alone, whichever border kind is chosen.
            EnableThickness(ReadPicker(this, IDC_BORDER_STYLE));
            break;
        case IDC_RIVER_COMMON:
            EnableRiver();
            UpdateRiverPreview();
            break;
        case IDC_RIVER_COLOUR:
        case IDC_COMMON_LIST:
        case IDC_PICTURE_LIST:
            UpdateRiverPreview();
            break;
        default:
            break;
    }
}

void CPageBoard::EnableBorder() {
    const int nBorder = GetRadioValue(this, IDC_BORDER_SOLID);
    if (nBorder < 0) {
        return;  // neither kind chosen: the controls stay as they are
    }
    const bool bLine = nBorder == 0;
    EnableControls(
        this, {IDC_BORDER_COLOUR, IDC_BORDER_STYLE_LABEL, IDC_BORDER_STYLE, IDC_BORDER_WIDTH_LABEL, IDC_BORDER_WIDTH},
        bLine);
    EnableControl(this, IDC_FRAME_LIST, !bLine);
    if (bLine) {
        EnableThickness(ReadPicker(this, IDC_BORDER_STYLE));
    }
}

void CPageBoard::EnableThickness(int nLineStyle) {
    EnableControls(this, {IDC_BORDER_WIDTH_LABEL, IDC_BORDER_WIDTH}, nLineStyle == SOLID_LINE);
}

void CPageBoard::EnableRiver() {
    EnableControls(this, {IDC_COMMON_LIST, IDC_PICTURE_LIST, IDC_RIVER_COLOUR, IDC_RIVER_COLOUR_LABEL}, false);
    switch (GetRadioValue(this, IDC_RIVER_COMMON)) {
        case RIVER_COMMON:
            EnableControl(this, IDC_COMMON_LIST, true);
            break;
        case RIVER_PICTURE:
            EnableControl(this, IDC_PICTURE_LIST, true);
            break;
        case RIVER_CUSTOM:
            EnableControls(this, {IDC_RIVER_COLOUR, IDC_RIVER_COLOUR_LABEL}, true);
            break;
        default:
            break;
    }
}

QImage CPageBoard::RiverPreview() const {
    auto* pPreview = Control<QLabel>(IDC_RIVER_PREVIEW);
    const QSize size = pPreview ? pPreview->contentsRect().size() : QSize();
    if (size.isEmpty()) {
        return {};
    }
    // The river shown: a text style, a river picture, or the custom text in the band they share.
    QImage picture;
    const int nStyle = GetRadioValue(this, IDC_RIVER_COMMON);
    switch (nStyle) {
        case RIVER_COMMON:
        case RIVER_PICTURE: {
            const bool bCommon = nStyle == RIVER_COMMON;
            const int nRow = Control<QComboBox>(bCommon ? IDC_COMMON_LIST : IDC_PICTURE_LIST)->currentIndex();
            if (nRow < 0) {
                return {};
            }
            picture = LoadBitmapById((bCommon ? IDB_RIVER_COMMON_0 : IDB_RIVER_REAL_0) + nRow);
            break;
        }
        case RIVER_CUSTOM:
            break;
        default:
            return {};
    }
    const QImage shape = picture.isNull() ? LoadBitmapById(IDB_RIVER_COMMON_0) : picture;
    const double aspect = shape.isNull() ? RIVER_COLUMNS : static_cast<double>(shape.width()) / shape.height();

    QImage preview(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&preview);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const int nBandWidth = size.width() * RIVER_COLUMNS / BOARD_COLUMNS;
    const int nBandHeight = std::min(size.height(), static_cast<int>(std::lround(nBandWidth / aspect)));
    const QRect band((size.width() - nBandWidth) / 2, (size.height() - nBandHeight) / 2, nBandWidth, nBandHeight);
    DrawBoardMiddle(painter, preview.rect(), band, LoadBitmapById(IDB_BOARD_WOOD));
    if (nStyle == RIVER_CUSTOM) {
        theUtils.DrawRiverText(painter, band, UPRIGHT, GetIndexedColor(ReadPicker(this, IDC_RIVER_COLOUR)));
    } else if (!picture.isNull()) {
        painter.drawImage(band.topLeft(), picture.scaled(band.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return preview;
}

void CPageBoard::UpdateRiverPreview() {
    const QImage preview = RiverPreview();
    // No choice, or no row chosen: the preview stays as it was.
    if (!preview.isNull()) {
        Control<QLabel>(IDC_RIVER_PREVIEW)->setPixmap(QPixmap::fromImage(preview));
    }
}

void CPageBoard::Refresh() {
    RefreshView(ViewRefresh::BoardView);
}
