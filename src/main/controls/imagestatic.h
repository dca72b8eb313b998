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
    // A picture of the resource library by number. A number the library lacks gives false and
    // changes nothing, so that the caller can fall back to another.
    bool SetBitmapResource(int nPictureId);
    // A picture over a background picture that is tiled under it; both from the resource library.
    bool SetBitmapPair(int nPictureId, int nBackgroundId);

    bool HasImage() const { return !m_image.isNull() || m_nPictureId >= 0; }
    bool IsPairMode() const { return m_bBkgndBitmap; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void SetPicture(const QImage& picture);
    void ClearPictures();

    // What the current size needs of the picture and the background, drawn afresh for each size.
    QImage PictureAt(QSize deviceSize) const;
    QImage BackgroundTile(qreal dpr) const;

    QImage m_image;            // a picture file, magenta keyed out; null when nothing is loaded
    int m_nPictureId = -1;     // or a picture of the resource library
    int m_nBackgroundId = -1;  // the tiled background of pair mode
    QImage m_bmpBkgnd;         // that background at the screen's density
    bool m_bBkgndBitmap = false;
    QPixmap m_scaled;  // the picture at the size last drawn, in device pixels
};
