// A text label with its own colours: a text colour, a solid or two-colour gradient background or
// a picture behind it, its own font, word wrapping, a font that shrinks until the text fits, an
// embossed look, a ".bmp" file dropped on it as its background, and a mode in which the right
// mouse button moves or resizes it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <optional>

class QMimeData;

class CStyledLabel : public QLabel {
    Q_OBJECT
public:
    enum Gradient { GRADIENT_NONE = 0, GRADIENT_HORIZONTAL = 1, GRADIENT_VERTICAL = 2 };

    explicit CStyledLabel(QWidget* pParent = nullptr);
    explicit CStyledLabel(const QString& strText, QWidget* pParent = nullptr);
    ~CStyledLabel() override;

    void SetTextColor(QColor crText);
    QColor GetTextColor() const;
    // The background, and for a gradient the colour it runs to at the right or the bottom.
    void SetBkColor(QColor crBack, QColor crGradientTo = QColor(), int nGradient = GRADIENT_NONE);
    void SetTransparent(bool bTransparent);
    CStyledLabel& SetAutoFontShrink(bool bAutoFontShrink);
    CStyledLabel& SetMoveMode(int nMode);
    void Set3DText(bool b3DText, int nDirection = 0);
    void SetWordWrap(bool bWordWrap);
    void SetElideMode(Qt::TextElideMode mode);
    void SetFont(const QString& strFace, int nPixelHeight, int nWeight, bool bRedraw = true);
    void SetFont(const QFont& font, bool bRedraw = true);
    // A picture stretched over the whole label; false, with the background unchanged, when the
    // picture is empty or the file cannot be read.
    bool SetBitmap(const QImage& image);
    bool SetBitmap(const QString& strPath);
    // A picture of the resource library by number.
    bool SetBitmap(int nBitmapId);
    int GetBitmapId() const { return m_nBitmapId; }
    bool HasBitmap() const { return !m_bitmap.isNull(); }
    QString GetBitmapPath() const { return m_strBitmapPath; }
    void SetWindowText(const QString& strText);
    // Qt's numbered markers: Format("%1 of %2", 3, 9). The text may be of any length.
    template <typename... Args>
    void Format(const QString& strFormat, const Args&... args) {
        SetWindowText(ApplyArgs(strFormat, args...));
    }
    template <typename... Args>
    void AppendFormat(const QString& strFormat, const Args&... args) {
        SetWindowText(text() + ApplyArgs(strFormat, args...));
    }
    bool IsHover() const { return m_bHover; }

    // Typographic points and pixel heights on this screen.
    int HeightToPoints(int nHeight) const;
    int PointsToHeight(int nPoints) const;

    // The lines a text is broken into for a width: at line ends (CR LF, LF CR, LF or CR) and, with
    // word wrap, before the last blank that fits or else after the last character that fits. When
    // not even one character fits, the rest of the text is the last line.
    static QStringList SplitLines(const QFontMetrics& metrics, int nWidth, const QString& strText, bool bWordWrap);
    // The top of the first line: vertically centred lines start half the spare height down.
    static int FirstLineTop(int nAreaTop, int nAreaHeight, int nLineHeight, int nLines, bool bCentred);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;

private:
    qreal DotsPerInch() const;
    template <typename... Args>
    static QString ApplyArgs(QString strText, const Args&... args) {
        ((strText = strText.arg(args)), ...);
        return strText;
    }
    static std::optional<QString> DroppedBitmapPath(const QMimeData* pMime);
    void DrawLines(QPainter& painter, const QRect& rect, const QString& strText);

    bool m_bTransparent = false;
    bool m_bAutoFontShrink = false;
    bool m_bWordWrap = true;
    Qt::TextElideMode m_elide = Qt::ElideNone;
    std::optional<QColor> m_crText, m_crBack;  // unset: the look's own
    QColor m_crGradientTo;
    int m_nGradient = GRADIENT_NONE;
    QImage m_bitmap;
    QString m_strBitmapPath;
    int m_nBitmapId = -1;  // -1 for a picture from a file
    int m_n3DDirection = 0;
    bool m_b3DText = false;
    int m_nMoveMode = 0;
    bool m_bHover = false;
    std::optional<QPoint> m_ptDown;  // where the right button went down, in the parent
    QRect m_rectDown;
};
