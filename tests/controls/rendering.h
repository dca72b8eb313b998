// Renders a widget as the screen would show it, and keeps a copy for looking at when
// MORAVEL_GALLERY_DIR names a folder.
#pragma once

#include <QDir>
#include <QImage>
#include <QWidget>

inline QImage Render(QWidget& widget, const QString& strGalleryName = QString()) {
    widget.ensurePolished();
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QString strGallery = qEnvironmentVariable("MORAVEL_GALLERY_DIR");
    if (!strGallery.isEmpty() && !strGalleryName.isEmpty()) {
        QDir().mkpath(strGallery);
        image.save(QDir(strGallery).filePath(strGalleryName + ".png"));
    }
    return image;
}

// The colour at a point given in the widget's own coordinates, whatever the screen's scale.
inline QRgb PixelAt(const QImage& image, int x, int y) {
    const qreal dpr = image.devicePixelRatio();
    return image.pixel(int(x * dpr), int(y * dpr)) | 0xFF000000;
}
