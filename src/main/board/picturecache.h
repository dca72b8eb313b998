// Pictures as the board draws them: those of the resource library by number, and picture files
// chosen by the user, each read once and scaled once to every size at which it is drawn, so that a
// paint only copies pixels. They are kept in the program's one picture cache (base/imagecache.h),
// whose byte limit drops the pictures not drawn for longest. Sizes are in device pixels.
#pragma once

#include <QImage>
#include <QSet>
#include <QSize>
#include <QString>

class CPictureCache {
public:
    static CPictureCache& Instance();

    // A library picture at its own size, or stretched to `size`; null when the library lacks it.
    QImage Picture(int nId) const;
    QImage Scaled(int nId, const QSize& size) const;
    // Image `nIndex` (0-13) of a piece set, `size` device pixels square.
    QImage PieceImage(int nPieceSetId, int nIndex, int nSize) const;

    // A picture file; null when it cannot be read. A file that failed is not read again until it is
    // forgotten, so that a broken picture costs one attempt, not one a paint.
    QImage File(const QString& strPath);
    QImage ScaledFile(const QString& strPath, const QSize& size);
    // True the first time a failed file is asked about, so that its message comes once.
    bool TakeFailureReport(const QString& strPath);
    // Forgets a file (the user chose it again), so that it is read anew.
    void Forget(const QString& strPath);

private:
    CPictureCache() = default;
    static QString KeyOf(const QString& strPath, const QSize& size);

    QSet<QString> m_failedFiles;
    QSet<QString> m_reportedFiles;
};
