// A picture shown scaled down (or up) to fit the area, keeping its proportions, at the top-left.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>

class QPainter;

class CPreviewRect : public QWidget {
    Q_OBJECT
public:
    explicit CPreviewRect(QWidget* pParent = nullptr);
    ~CPreviewRect() override;

    void Clear(bool bRedraw = true);
    bool LoadFromFile(const QString& strPath);
    // A picture of the resource library by number.
    bool LoadFromResource(int nBitmapId);
    void SetCopy(const QImage& image);
    // The caller keeps its picture; it is shown at its own size until the area changes.
    void SetBorrowed(const QImage& image);
    // A picture of width × height 32-bit pixels.
    bool SetFromBits(int nWidth, int nHeight, const std::uint32_t* pBits);
    // Replaces an own picture larger than the size, in either dimension, by one that fits it.
    void ShrinkSource(int nWidth, int nHeight);
    bool HasBitmap() const { return !m_source.isNull(); }
    bool IsBorrowed() const { return m_bBorrowed; }
    QSize GetSourceSize() const { return m_source.size(); }
    // The size the picture is drawn at, in the area's own units.
    QSize GetDisplaySize() const;
    void Redraw();
    // Fills what the picture leaves of the area, the strip at its right and the strip below it,
    // with the dialog face colour.
    void FillMargins(QPainter& painter) const;

    // (0, 0, w, h): the picture's size scaled by the smaller of the two ratios, rounded.
    static QRect FitRect(QSize bitmap, const QRect& target);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    QImage ScaleBitmap(const QImage& source, const QRect& target) const;
    bool NeedsRescale() const;
    void BuildDisplay();

    QImage m_source;
    QImage m_display;  // in device pixels
    bool m_bBorrowed = false;
};
