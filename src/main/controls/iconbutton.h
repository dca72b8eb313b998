// A push button that draws itself: an icon or picture beside or above its caption, a raised or flat
// frame, colours per state, and optionally hover feedback, a tooltip, its own cursor, a popup
// menu, a web address and sounds.
#pragma once

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QUrl>
#include <array>
#include <memory>
#include <optional>

class QMenu;
class QSoundEffect;

// Results of the setters.
// The second image made from the first, for the setters that take numbers.
inline constexpr int BUTTON_AUTO_GREY = -2;
inline constexpr int BUTTON_AUTO_DARKER = -3;

enum : int {
    BUTTON_OK = 0,
    BUTTON_INVALID_RESOURCE = 1,
    BUTTON_FAILED_MASK = 2,
    BUTTON_INVALID_INDEX = 3,
    BUTTON_INVALID_ALIGN = 4,
    BUTTON_BAD_PARAM = 5,
    BUTTON_INVALID_PRESSED_STYLE = 6,
};

class CIconButton : public QPushButton {
    Q_OBJECT
public:
    // Where the image stands against the caption.
    enum Align { ST_ALIGN_HORIZ = 0, ST_ALIGN_VERT = 1, ST_ALIGN_HORIZ_RIGHT = 2, ST_ALIGN_OVERLAP = 3 };
    // How the image and caption move while the button is held down.
    enum PressedStyle { BTNST_PRESSED_LEFTRIGHT = 0, BTNST_PRESSED_TOPBOTTOM = 1 };
    // The six colours: background and text, while hovered or pressed ("in"), at rest ("out") and
    // with the focus.
    enum ColorIndex {
        BTNST_COLOR_BK_IN = 0,
        BTNST_COLOR_FG_IN,
        BTNST_COLOR_BK_OUT,
        BTNST_COLOR_FG_OUT,
        BTNST_COLOR_BK_FOCUS,
        BTNST_COLOR_FG_FOCUS,
        BTNST_MAX_COLORS
    };
    // The second image: none, or derived from the first.
    enum class Derived { None, Grey, Darker };

    explicit CIconButton(QWidget* pParent = nullptr);
    explicit CIconButton(const QString& strText, QWidget* pParent = nullptr);
    ~CIconButton() override;

    // The "in" icon is shown while pressed or hovered; the "out" icon at rest, when there is one.
    // An empty size takes the icon's own first size.
    int SetIcon(const QIcon& iconIn, const QIcon& iconOut = QIcon(), QSize size = QSize());
    int SetIcon(const QIcon& iconIn, Derived derivedOut, QSize size = QSize());
    // Icons of the program by number; the out number may be 0 (none), BUTTON_AUTO_GREY or
    // BUTTON_AUTO_DARKER. BUTTON_INVALID_RESOURCE when the program has no such icon.
    int SetIcon(int nIconIn, int nIconOut = 0, QSize size = QSize());
    // Pictures whose pixels of the transparent colour let the background show.
    int SetBitmaps(const QPixmap& bitmapIn, QColor crTransIn, const QPixmap& bitmapOut = QPixmap(),
                   QColor crTransOut = QColor());
    int SetBitmaps(const QPixmap& bitmapIn, QColor crTransIn, Derived derivedOut);
    int SetBitmaps(int nBitmapIn, QColor crTransIn, int nBitmapOut = 0, QColor crTransOut = QColor());
    int SetFlat(bool bFlat, bool bRepaint = true);
    bool IsFlatLook() const { return m_bFlat; }
    int SetAlign(int nAlign, bool bRepaint = true);
    int SetPressedStyle(int nStyle, bool bRepaint = true);
    // Check-box mode only (a checkable button): any non-zero value checks it.
    int SetCheck(int nCheck, bool bRepaint = true);
    int GetCheck() const;
    int SetDefaultColors(bool bRepaint = true);
    int SetColor(int nIndex, QColor color, bool bRepaint = true);
    int GetColor(int nIndex, QColor* pColor) const;
    // Lightens (positive) or darkens (negative) one colour, as far as every channel can follow.
    int OffsetColor(int nIndex, int nOffset, bool bRepaint = true);
    int SetAlwaysTrack(bool bAlwaysTrack = true);
    int SetBtnCursor(const std::optional<QCursor>& cursor, bool bRepaint = true);
    int SetDrawBorder(bool bDrawBorder = true, bool bRepaint = true);
    int SetDrawFlatFocus(bool bDrawFlatFocus, bool bRepaint = true);
    void SetTooltipText(const QString& strText, bool bActivate = true);
    // A text of the active language by number; an empty text changes nothing.
    void SetTooltipText(int nStringId, bool bActivate = true);
    void ActivateTooltip(bool bActivate = true);
    int EnableBalloonTooltip();
    bool IsDefault() const { return isDefault(); }
    int SetTransparent(bool bRepaint = true);
    void SetURL(const QString& strURL);
    // The menu shown on a click; the button takes it over. The chosen action's command number
    // (its data) is reported through menuCommand.
    int SetMenu(QMenu* pMenu, bool bRepaint = true);
    int SizeToContent();
    // A sound file played on hover (bOnClick false) or on a click; an empty path clears the slot.
    int SetSound(const QString& strPath, bool bOnClick);

    bool IsHover() const { return m_bHover; }
    bool IsMenuShown() const { return m_bMenuShown; }

    // Derived images: grey keeps black black and turns every other pixel to its brightness;
    // darker takes a quarter off each channel.
    static QImage MakeGreyImage(const QImage& source);
    static QImage MakeDarkerImage(const QImage& source);
    static QRgb DarkenColour(QRgb colour, double dFactor);

    QSize sizeHint() const override;

signals:
    // Told before the menu opens, so that its owner can prepare its items.
    void menuAboutToOpen(QMenu* pMenu);
    // The command number of the item chosen from the menu.
    void menuCommand(int nCommandId);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    bool event(QEvent* pEvent) override;

private:
    struct Image {
        QIcon in, out;  // out may be null
        QSize size;     // drawn at this size, in the screen's own pixels
    };
    struct DrawState {
        bool bPressed, bFocused, bDisabled;
    };

    void OnClicked();
    void CancelHover();
    void FreeImages();
    QColor EffectiveColor(int nIndex) const;
    DrawState CurrentState() const;
    void DrawBackground(QPainter& painter, QRect& rect, const DrawState& state) const;
    void DrawFrame(QPainter& painter, const QRect& rect, const DrawState& state) const;
    QRect PlaceImage(bool bHasCaption, const QRect& item, QRect& caption, bool bPressed, QSize image) const;
    void DrawImage(QPainter& painter, bool bHasCaption, const QRect& item, QRect& caption,
                   const DrawState& state) const;
    void DrawCaption(QPainter& painter, const QRect& item, QRect caption, const DrawState& state) const;

    QPoint m_ptImageMargin{3, 3};
    QPoint m_ptPressedShift{1, 1};
    bool m_bFlat = true;
    bool m_bHover = false;
    bool m_bTransparent = false;
    int m_nAlign = ST_ALIGN_HORIZ;
    bool m_bDrawBorder = true;
    bool m_bFlatFocus = false;
    std::array<std::optional<QColor>, BTNST_MAX_COLORS> m_crColors;  // unset: the look's own
    bool m_bMenuShown = false;
    std::unique_ptr<QMenu> m_pMenu;
    std::optional<QCursor> m_cursor;
    bool m_bAlwaysTrack = true;
    bool m_bTooltipActive = false;
    QString m_strTooltip;
    QUrl m_url;
    std::optional<Image> m_image;
    std::array<std::unique_ptr<QSoundEffect>, 2> m_sounds;  // [0] hover, [1] click
};
