#include "board/picturecache.h"

#include "base/imagecache.h"
#include "base/picturelibrary.h"
#include "base/userfile.h"

namespace {
// Picture files in the program's picture cache, by path, and their copies by path and size.
const QString kFilePrefix = QStringLiteral("file|");
}  // namespace

CPictureCache& CPictureCache::Instance() {
    static CPictureCache cache;
    return cache;
}

QImage CPictureCache::Picture(int nId) const {
    return thePictureLibrary.Bitmap(nId);
}

QImage CPictureCache::Scaled(int nId, const QSize& size) const {
    if (size.isEmpty()) {
        return {};
    }
    return thePictureLibrary.Bitmap(nId, size);
}

QImage CPictureCache::PieceImage(int nPieceSetId, int nIndex, int nSize) const {
    if (nSize <= 0) {
        return {};
    }
    return thePictureLibrary.PieceImage(nPieceSetId, nIndex + 1, nSize);
}

QImage CPictureCache::File(const QString& strPath) {
    if (strPath.isEmpty() || m_failedFiles.contains(strPath)) {
        return {};
    }
    const QString key = kFilePrefix + strPath;
    if (QImage found = theImageCache.Find(key); !found.isNull()) {
        return found;
    }
    QImage image = ReadUserPicture(strPath, MAX_PICTURE_FILE_BYTES, true);
    if (image.isNull() || image.width() == 0 || image.height() == 0) {
        m_failedFiles.insert(strPath);
        return {};
    }
    theImageCache.Insert(key, image);
    return image;
}

QImage CPictureCache::ScaledFile(const QString& strPath, const QSize& size) {
    if (size.isEmpty()) {
        return {};
    }
    const QString key = KeyOf(strPath, size);
    if (QImage found = theImageCache.Find(key); !found.isNull()) {
        return found;
    }
    const QImage image = File(strPath);
    if (image.isNull()) {
        return {};
    }
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    theImageCache.Insert(key, scaled);
    return scaled;
}

bool CPictureCache::TakeFailureReport(const QString& strPath) {
    if (!m_failedFiles.contains(strPath) || m_reportedFiles.contains(strPath)) {
        return false;
    }
    m_reportedFiles.insert(strPath);
    return true;
}

void CPictureCache::Forget(const QString& strPath) {
    m_failedFiles.remove(strPath);
    m_reportedFiles.remove(strPath);
    // The file itself and its copies at every size.
    theImageCache.Remove(kFilePrefix + strPath);
    theImageCache.RemoveWithPrefix(kFilePrefix + strPath + QLatin1Char('|'));
}

QString CPictureCache::KeyOf(const QString& strPath, const QSize& size) {
    return kFilePrefix + strPath + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}
