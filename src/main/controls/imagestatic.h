// A picture stretched over the whole of a small area: avatars, photos and previews in the dialogs
// and panes. Magenta (255, 0, 255) in a picture lets the background show through.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class CImageStatic : public QWidget {
    Q_OBJECT
public:
    explicit CImageStatic(QWidget* pParent = nullptr);
    ~CImageStatic() override;

    // Any picture format Qt reads. On failure the control is left empty, showing its grey ground.
    bool SetImageFile(const QString& strPath);

    bool HasImage() const { return !m_image.isNull(); }
    bool IsPairMode() const { return m_bBkgndBitmap; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void SetPicture(const QImage& picture);
    void ClearPictures();

    QImage m_image;     // the picture, magenta keyed out; null when nothing is loaded
    QImage m_bmpBkgnd;  // the tiled background of pair mode
    bool m_bBkgndBitmap = false;
    QPixmap m_scaled;  // the picture at the size last drawn, in device pixels
};
