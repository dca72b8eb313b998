#include "controls/iconbutton.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QSoundEffect>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include "base/languagelibrary.h"
#include "base/picturelibrary.h"

namespace {

constexpr int kDefaultIconSide = 16;
constexpr double kDarkerFactor = 0.25;

// An icon made from another by changing each pixel; built for the ordinary and the doubled
// screen density, so that it stays sharp on both.
QIcon DeriveIcon(const QIcon& source, QSize size, QImage (*pDerive)(const QImage&)) {
    QIcon derived;
    for (qreal dpr : {1.0, 2.0}) {
        QImage image = source.pixmap(size, dpr).toImage();
        image = pDerive(image);
        image.setDevicePixelRatio(dpr);
        derived.addPixmap(QPixmap::fromImage(image));
    }
    return derived;
}

// A picture whose pixels of the transparent colour become see-through.
QPixmap Masked(const QPixmap& bitmap, QColor crTrans) {
    if (!crTrans.isValid()) {
        return bitmap;
    }
    QImage image = bitmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = crTrans.rgb() & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((pLine[x] & 0xFFFFFF) == key) {
                pLine[x] = 0;
            }
        }
    }
    QPixmap masked = QPixmap::fromImage(image);
    masked.setDevicePixelRatio(bitmap.devicePixelRatio());
    return masked;
}

// The colour a palette role stands for, for each of the six colour slots.
constexpr QPalette::ColorRole kDefaultRoles[CIconButton::BTNST_MAX_COLORS] = {
    QPalette::Button,     QPalette::ButtonText, QPalette::Button,
    QPalette::ButtonText, QPalette::Button,     QPalette::ButtonText,
};

}  // namespace

CIconButton::CIconButton(QWidget* pParent) : CIconButton(QString(), pParent) {}

CIconButton::CIconButton(const QString& strText, QWidget* pParent) : QPushButton(strText, pParent) {
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    connect(this, &QAbstractButton::clicked, this, &CIconButton::OnClicked);
}

CIconButton::~CIconButton() = default;

int CIconButton::SetIcon(const QIcon& iconIn, const QIcon& iconOut, QSize size) {
    FreeImages();
    if (iconIn.isNull()) {
        update();
        return BUTTON_OK;
    }
    if (!size.isValid()) {
        const QList<QSize> sizes = iconIn.availableSizes();
        size = sizes.isEmpty() ? QSize(kDefaultIconSide, kDefaultIconSide) : sizes.first();
    }
    m_image = Image{iconIn, iconOut, size};
    updateGeometry();
    update();
    return BUTTON_OK;
}

int CIconButton::SetIcon(const QIcon& iconIn, Derived derivedOut, QSize size) {
    const int nResult = SetIcon(iconIn, QIcon(), size);
    if (m_image && derivedOut != Derived::None) {
        m_image->out = DeriveIcon(iconIn, m_image->size, derivedOut == Derived::Grey ? MakeGreyImage : MakeDarkerImage);
    }
    return nResult;
}

int CIconButton::SetIcon(int nIconIn, int nIconOut, QSize size) {
    const QIcon iconIn = thePictureLibrary.Icon(nIconIn);
    if (iconIn.isNull()) {
        FreeImages();
        update();
        return BUTTON_INVALID_RESOURCE;
    }
    switch (nIconOut) {
        case 0:
            return SetIcon(iconIn, QIcon(), size);
        case BUTTON_AUTO_GREY:
            return SetIcon(iconIn, Derived::Grey, size);
        case BUTTON_AUTO_DARKER:
            return SetIcon(iconIn, Derived::Darker, size);
        default: {
            const QIcon iconOut = thePictureLibrary.Icon(nIconOut);
            if (iconOut.isNull()) {
                FreeImages();
                update();
                return BUTTON_INVALID_RESOURCE;
            }
            return SetIcon(iconIn, iconOut, size);
        }
    }
}

int CIconButton::SetBitmaps(int nBitmapIn, QColor crTransIn, int nBitmapOut, QColor crTransOut) {
    // Pictures are drawn at twice their own size, so that they stay sharp on a dense screen.
    auto load = [](int nId) {
        const QSize own = thePictureLibrary.BitmapSize(nId);
        QPixmap pixmap = QPixmap::fromImage(thePictureLibrary.Bitmap(nId, own * 2));
        pixmap.setDevicePixelRatio(2.0);
        return pixmap;
    };
    if (!thePictureLibrary.HasBitmap(nBitmapIn)) {
        FreeImages();
        update();
        return BUTTON_INVALID_RESOURCE;
    }
    switch (nBitmapOut) {
        case 0:
            return SetBitmaps(load(nBitmapIn), crTransIn);
        case BUTTON_AUTO_GREY:
            return SetBitmaps(load(nBitmapIn), crTransIn, Derived::Grey);
        case BUTTON_AUTO_DARKER:
            return SetBitmaps(load(nBitmapIn), crTransIn, Derived::Darker);
        default:
            if (!thePictureLibrary.HasBitmap(nBitmapOut)) {
                FreeImages();
                update();
                return BUTTON_INVALID_RESOURCE;
            }
            return SetBitmaps(load(nBitmapIn), crTransIn, load(nBitmapOut), crTransOut);
    }
}

int CIconButton::SetBitmaps(const QPixmap& bitmapIn, QColor crTransIn, const QPixmap& bitmapOut, QColor crTransOut) {
    FreeImages();
    if (bitmapIn.isNull()) {
        update();
        return BUTTON_OK;
    }
    const QSize size = bitmapIn.deviceIndependentSize().toSize();
    if (size.isEmpty()) {
        return BUTTON_INVALID_RESOURCE;
    }
    m_image = Image{QIcon(Masked(bitmapIn, crTransIn)),
                    bitmapOut.isNull() ? QIcon() : QIcon(Masked(bitmapOut, crTransOut)), size};
    updateGeometry();
    update();
    return BUTTON_OK;
}

int CIconButton::SetBitmaps(const QPixmap& bitmapIn, QColor crTransIn, Derived derivedOut) {
    const int nResult = SetBitmaps(bitmapIn, crTransIn);
    if (m_image && derivedOut != Derived::None) {
        m_image->out =
            DeriveIcon(m_image->in, m_image->size, derivedOut == Derived::Grey ? MakeGreyImage : MakeDarkerImage);
    }
    return nResult;
}

int CIconButton::SetFlat(bool bFlat, bool bRepaint) {
    m_bFlat = bFlat;
    if (!m_bFlat) {
        CancelHover();
    }
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SetAlign(int nAlign, bool bRepaint) {
    if (nAlign < ST_ALIGN_HORIZ || nAlign > ST_ALIGN_OVERLAP) {
        return BUTTON_INVALID_ALIGN;
    }
    m_nAlign = nAlign;
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SetPressedStyle(int nStyle, bool bRepaint) {
    switch (nStyle) {
        case BTNST_PRESSED_LEFTRIGHT:
            m_ptPressedShift = {1, 1};
            break;
        case BTNST_PRESSED_TOPBOTTOM:
            m_ptPressedShift = {0, 2};
            break;
        default:
            return BUTTON_INVALID_PRESSED_STYLE;
    }
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SetCheck(int nCheck, bool bRepaint) {
    if (isCheckable()) {
        setChecked(nCheck != 0);
        if (bRepaint) {
            update();
        }
    }
    return BUTTON_OK;
}

int CIconButton::GetCheck() const {
    return isCheckable() && isChecked() ? 1 : 0;
}

int CIconButton::SetDefaultColors(bool bRepaint) {
    m_crColors.fill(std::nullopt);
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SetColor(int nIndex, QColor color, bool bRepaint) {
    if (nIndex < 0 || nIndex >= BTNST_MAX_COLORS) {
        return BUTTON_INVALID_INDEX;
    }
    m_crColors[nIndex] = color;
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::GetColor(int nIndex, QColor* pColor) const {
    if (nIndex < 0 || nIndex >= BTNST_MAX_COLORS) {
        return BUTTON_INVALID_INDEX;
    }
    if (pColor) {
        *pColor = EffectiveColor(nIndex);
    }
    return BUTTON_OK;
}

int CIconButton::OffsetColor(int nIndex, int nOffset, bool bRepaint) {
    if (nIndex < 0 || nIndex >= BTNST_MAX_COLORS) {
        return BUTTON_INVALID_INDEX;
    }
    constexpr int kChannelMax = 255;
    if (nOffset < -kChannelMax || nOffset > kChannelMax) {
        return BUTTON_BAD_PARAM;
    }
    const QColor colour = EffectiveColor(nIndex);
    const int r = colour.red(), g = colour.green(), b = colour.blue();
    // The offset is limited so that all three channels can follow it and the hue is kept.
    if (nOffset > 0) {
        nOffset = std::min(nOffset, kChannelMax - std::max({r, g, b}));
    } else if (nOffset < 0) {
        nOffset = std::max(nOffset, -std::min({r, g, b}));
    }
    if (nOffset == 0) {
        return BUTTON_OK;  // nothing to change, and a colour that follows the look keeps following it
    }
    m_crColors[nIndex] = QColor(r + nOffset, g + nOffset, b + nOffset);
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SetAlwaysTrack(bool bAlwaysTrack) {
    m_bAlwaysTrack = bAlwaysTrack;
    return BUTTON_OK;
}

int CIconButton::SetBtnCursor(const std::optional<QCursor>& cursor, bool bRepaint) {
    m_cursor = cursor;
    if (m_cursor) {
        setCursor(*m_cursor);
    } else {
        unsetCursor();
    }
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SetDrawBorder(bool bDrawBorder, bool bRepaint) {
    m_bDrawBorder = bDrawBorder;
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SetDrawFlatFocus(bool bDrawFlatFocus, bool bRepaint) {
    m_bFlatFocus = bDrawFlatFocus;
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

void CIconButton::SetTooltipText(const QString& strText, bool bActivate) {
    m_strTooltip = strText;
    ActivateTooltip(bActivate);
}

void CIconButton::SetTooltipText(int nStringId, bool bActivate) {
    const QString strText = theLanguageLibrary.LoadString(nStringId);
    if (!strText.isEmpty()) {
        SetTooltipText(strText, bActivate);
    }
}

void CIconButton::ActivateTooltip(bool bActivate) {
    m_bTooltipActive = bActivate;
    setToolTip(bActivate ? m_strTooltip : QString());
}

int CIconButton::EnableBalloonTooltip() {
    return BUTTON_OK;
}  // the look's own tooltips serve

int CIconButton::SetTransparent(bool bRepaint) {
    // The parent's own paint shows through wherever this button leaves its background alone.
    m_bTransparent = true;
    setAttribute(Qt::WA_NoSystemBackground);
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

void CIconButton::SetURL(const QString& strURL) {
    m_url = strURL.isEmpty() ? QUrl() : QUrl::fromUserInput(strURL);
}

int CIconButton::SetMenu(QMenu* pMenu, bool bRepaint) {
    m_pMenu.reset(pMenu);
    m_bMenuShown = false;
    if (bRepaint) {
        update();
    }
    return BUTTON_OK;
}

int CIconButton::SizeToContent() {
    if (m_image) {
        m_ptImageMargin = {0, 0};
        resize(m_image->size);
    }
    return BUTTON_OK;
}

int CIconButton::SetSound(const QString& strPath, bool bOnClick) {
    std::unique_ptr<QSoundEffect>& pSound = m_sounds[bOnClick ? 1 : 0];
    if (strPath.isEmpty()) {
        pSound.reset();
        return BUTTON_OK;
    }
    pSound = std::make_unique<QSoundEffect>();
    pSound->setSource(QUrl::fromLocalFile(strPath));
    return BUTTON_OK;
}

QImage CIconButton::MakeGreyImage(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = pLine[x];
            if ((p & 0xFFFFFF) == 0) {
                continue;  // black stays black
            }
            const int g = int(0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p));
            pLine[x] = qRgba(g, g, g, qAlpha(p));
        }
    }
    return image;
}

QImage CIconButton::MakeDarkerImage(const QImage& source) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((pLine[x] & 0xFFFFFF) != 0) {
                pLine[x] = DarkenColour(pLine[x], kDarkerFactor);
            }
        }
    }
    return image;
}

QRgb CIconButton::DarkenColour(QRgb colour, double dFactor) {
    if (dFactor <= 0.0 || dFactor > 1.0) {
        return colour;
    }
    auto darken = [dFactor](int c) { return int(c - c * dFactor); };
    return qRgba(darken(qRed(colour)), darken(qGreen(colour)), darken(qBlue(colour)), qAlpha(colour));
}

QSize CIconButton::sizeHint() const {
    const QFontMetrics metrics(font());
    const QSize caption = text().isEmpty() ? QSize() : metrics.size(Qt::TextShowMnemonic, text());
    QSize image = m_image ? m_image->size : QSize();
    int w = 0, h = 0;
    if (m_nAlign == ST_ALIGN_VERT) {
        w = std::max(image.width(), caption.width());
        h = image.height() + caption.height();
    } else {
        w = image.width() + caption.width();
        h = std::max(image.height(), caption.height());
    }
    const int nMargin = 2 * (m_ptImageMargin.x() + 4);
    return QSize(std::max(w + nMargin, 2 * nMargin), h + 2 * (m_ptImageMargin.y() + 4));
}

// --- Drawing --------------------------------------------------------------------------------------------

QColor CIconButton::EffectiveColor(int nIndex) const {
    return m_crColors[nIndex].value_or(palette().color(kDefaultRoles[nIndex]));
}

CIconButton::DrawState CIconButton::CurrentState() const {
    DrawState state{};
    state.bPressed = isDown() || (isCheckable() && isChecked()) || (m_pMenu && m_bMenuShown);
    state.bFocused = hasFocus();
    state.bDisabled = !isEnabled();
    return state;
}

void CIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const DrawState state = CurrentState();
    QRect item = rect();
    if (!m_bTransparent) {
        DrawBackground(painter, item, state);
    }
    DrawFrame(painter, item, state);

    QRect caption = item;
    if (m_image) {
        DrawImage(painter, !text().isEmpty(), item, caption, state);
    }
    if (!text().isEmpty()) {
        DrawCaption(painter, item, caption, state);
    }
    if (state.bFocused && (!m_bFlat || m_bFlatFocus)) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void CIconButton::DrawBackground(QPainter& painter, QRect& rect, const DrawState& state) const {
    if (!m_bFlat && (state.bFocused || isDefault())) {
        painter.setPen(palette().color(QPalette::Shadow));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        rect.adjust(1, 1, -1, -1);
    }
    int nColour = BTNST_COLOR_BK_OUT;
    if (m_bHover || state.bPressed) {
        nColour = BTNST_COLOR_BK_IN;
    } else if (state.bFocused) {
        nColour = BTNST_COLOR_BK_FOCUS;
    }
    painter.fillRect(rect, EffectiveColor(nColour));
}

void CIconButton::DrawFrame(QPainter& painter, const QRect& rect, const DrawState& state) const {
    const QPalette& pal = palette();
    auto draw3dRect = [&](QColor topLeft, QColor bottomRight) {
        const QRect r = rect.adjusted(0, 0, -1, -1);
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    if (state.bPressed) {
        if (m_bFlat && m_bDrawBorder) {
            draw3dRect(pal.color(QPalette::Dark), pal.color(QPalette::Light));
        } else if (!m_bFlat) {
            painter.setPen(pal.color(QPalette::Dark));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect.adjusted(0, 0, -1, -1));
        }
        return;
    }
    if (m_bFlat) {
        if (m_bHover && m_bDrawBorder) {
            draw3dRect(pal.color(QPalette::Light), pal.color(QPalette::Dark));
        }
        return;
    }
    // Raised: a light outer and inner edge at the top and left, a dark one at the bottom and right.
    const int l = rect.left(), t = rect.top(), r = rect.right() + 1, b = rect.bottom() + 1;
    struct Stroke {
        QPalette::ColorRole role;
        QPoint a, corner, z;
    };
    const Stroke strokes[] = {
        {QPalette::Light, {l, b - 1}, {l, t}, {r, t}},
        {QPalette::Midlight, {l + 1, b - 2}, {l + 1, t + 1}, {r - 1, t + 1}},
        {QPalette::Shadow, {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1}},
        {QPalette::Dark, {l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t}},
    };
    for (const Stroke& s : strokes) {
        painter.setPen(pal.color(s.role));
        const QPoint points[] = {s.a, s.corner, s.z};
        painter.drawPolyline(points, 3);
    }
}

QRect CIconButton::PlaceImage(bool bHasCaption, const QRect& item, QRect& caption, bool bPressed, QSize image) const {
    QRect place(item.topLeft(), image);
    const int W = item.width(), H = item.height(), w = image.width(), h = image.height();
    switch (m_nAlign) {
        case ST_ALIGN_HORIZ:
            if (bHasCaption) {
                place.moveLeft(item.left() + m_ptImageMargin.x());
                caption.setLeft(caption.left() + w + m_ptImageMargin.x());
            } else {
                place.moveLeft(item.left() + (W - w) / 2);
            }
            place.moveTop(item.top() + (H - h) / 2);
            break;
        case ST_ALIGN_VERT:
            place.moveLeft(item.left() + (W - w) / 2);
            if (bHasCaption) {
                place.moveTop(item.top() + m_ptImageMargin.y());
                caption.setTop(caption.top() + h);
            } else {
                place.moveTop(item.top() + (H - h) / 2);
            }
            break;
        case ST_ALIGN_HORIZ_RIGHT:
            if (bHasCaption) {
                caption.setRight(item.right() - w - m_ptImageMargin.x());
                caption.setLeft(item.left() + m_ptImageMargin.x());
                place.moveLeft(rect().right() + 1 - w - m_ptImageMargin.x());
                place.moveTop(item.top() + (H - h) / 2);
            } else {
                place.moveLeft(item.left() + (W - w) / 2);
            }
            break;
        default:  // overlap: the image stays at the corner where it starts
            break;
    }
    if (bPressed && !isCheckable()) {
        place.translate(m_ptPressedShift);
    }
    return place;
}

void CIconButton::DrawImage(QPainter& painter, bool bHasCaption, const QRect& item, QRect& caption,
                            const DrawState& state) const {
    const bool bIn = isCheckable() ? state.bPressed : (state.bPressed || m_bHover);
    const QIcon& icon = (bIn || m_image->out.isNull()) ? m_image->in : m_image->out;
    const QRect place = PlaceImage(bHasCaption, item, caption, state.bPressed, m_image->size);
    icon.paint(&painter, place, Qt::AlignCenter, state.bDisabled ? QIcon::Disabled : QIcon::Normal);
}

void CIconButton::DrawCaption(QPainter& painter, const QRect& item, QRect caption, const DrawState& state) const {
    Q_UNUSED(item);
    if (state.bPressed && !isCheckable()) {
        caption.translate(m_ptPressedShift);
    }
    constexpr int kFlags = Qt::TextWordWrap | Qt::AlignCenter | Qt::TextShowMnemonic;
    if (state.bDisabled) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(caption.translated(1, 1), kFlags, text());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawText(caption, kFlags, text());
        return;
    }
    int nText = BTNST_COLOR_FG_OUT;
    if (m_bHover || state.bPressed) {
        nText = BTNST_COLOR_FG_IN;
    } else if (state.bFocused) {
        nText = BTNST_COLOR_FG_FOCUS;
    }
    painter.setPen(EffectiveColor(nText));
    painter.drawText(caption, kFlags, text());
}

// --- Hover and click ------------------------------------------------------------------------------------

void CIconButton::enterEvent(QEnterEvent* pEvent) {
    QPushButton::enterEvent(pEvent);
    // Raised buttons never take on the hover look.
    if (!m_bFlat || m_bHover || (QApplication::mouseButtons() & Qt::LeftButton)) {
        return;
    }
    if (!m_bAlwaysTrack && !QApplication::activeWindow()) {
        return;
    }
    m_bHover = true;
    update();
    if (m_sounds[0]) {
        m_sounds[0]->play();
    }
}

void CIconButton::leaveEvent(QEvent* pEvent) {
    QPushButton::leaveEvent(pEvent);
    CancelHover();
}

void CIconButton::focusOutEvent(QFocusEvent* pEvent) {
    QPushButton::focusOutEvent(pEvent);
    CancelHover();
}

void CIconButton::changeEvent(QEvent* pEvent) {
    QPushButton::changeEvent(pEvent);
    if (pEvent->type() == QEvent::EnabledChange && !isEnabled()) {
        if (hasFocus()) {
            focusNextChild();
        }
        CancelHover();
    } else if (pEvent->type() == QEvent::ActivationChange && !isActiveWindow()) {
        CancelHover();
    } else if (pEvent->type() == QEvent::PaletteChange) {
        SetDefaultColors();  // a new look: the button takes its colours, as at the start
    }
}

bool CIconButton::event(QEvent* pEvent) {
    if (pEvent->type() == QEvent::ToolTip && !m_bTooltipActive) {
        return true;
    }
    return QPushButton::event(pEvent);
}

void CIconButton::CancelHover() {
    if (m_bHover) {
        m_bHover = false;
        update();
    }
}

void CIconButton::FreeImages() {
    m_image.reset();
}

void CIconButton::OnClicked() {
    setFocus(Qt::MouseFocusReason);
    if (m_sounds[1]) {
        m_sounds[1]->play();
    }
    if (isCheckable()) {
        update();  // the button has toggled itself
        return;
    }
    if (m_pMenu) {
        m_bMenuShown = true;
        update();
        emit menuAboutToOpen(m_pMenu.get());
        QAction* pChosen = m_pMenu->exec(mapToGlobal(rect().bottomLeft()));
        m_bMenuShown = false;
        update();
        if (pChosen) {
            emit menuCommand(pChosen->data().toInt());
        }
        return;
    }
    if (!m_url.isEmpty()) {
        QDesktopServices::openUrl(m_url);
    }
}
