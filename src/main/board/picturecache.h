// Pictures of the resource library and of picture files, each loaded once and scaled once to every
// size at which it is drawn, so that a paint only copies pixels.
#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QSize>
#include <QString>

class CPictureCache {
public:
    static CPictureCache& Instance();

    // A picture of the resource library at its own size; null when the library lacks it.
    QImage Picture(int nId);
    // The same stretched to `size`; null when missing or when the size is empty.
    QPixmap Scaled(int nId, const QSize& size);
    // Image `nIndex` of a strip of square images side by side, stretched to `size`.
    QPixmap StripImage(int nId, int nIndex, const QSize& size);

    // A picture file; null when it cannot be read. A file that failed is not read again until it is
    // forgotten, so a broken picture costs one attempt, not one a paint.
    QImage File(const QString& strPath);
    QPixmap ScaledFile(const QString& strPath, const QSize& size);
    // True the first time a failed file is asked about, so that its message is given once.
    bool TakeFailureReport(const QString& strPath);
    // Forgets a file (chosen again by the user), so that it is read anew.
    void Forget(const QString& strPath);

    void Clear();

private:
    CPictureCache() = default;
    // One number for a picture, an image of it and a size.
    static quint64 KeyOf(int nId, int nIndex, const QSize& size);
    static QString FileKeyOf(const QString& strPath, const QSize& size);
    void Trim();

    QHash<int, QImage> m_pictures;
    QHash<quint64, QPixmap> m_scaled;
    QHash<QString, QImage> m_files;
    QHash<QString, QPixmap> m_scaledFiles;
    QSet<QString> m_failedFiles;
    QSet<QString> m_reportedFiles;
};
