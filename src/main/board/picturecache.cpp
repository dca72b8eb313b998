#include "board/picturecache.h"

#include "base/picturelibrary.h"

#include <QImageReader>

namespace {
// A window being resized asks for many sizes; all are dropped past this many.
constexpr int kMaxScaledFiles = 32;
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
    if (auto it = m_files.find(strPath); it != m_files.end()) {
        return *it;
    }
    QImageReader reader(strPath);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull() || image.width() == 0 || image.height() == 0) {
        m_failedFiles.insert(strPath);
        return {};
    }
    m_files.insert(strPath, image);
    return image;
}

QImage CPictureCache::ScaledFile(const QString& strPath, const QSize& size) {
    if (size.isEmpty()) {
        return {};
    }
    const QString key = KeyOf(strPath, size);
    if (auto it = m_scaledFiles.find(key); it != m_scaledFiles.end()) {
        return *it;
    }
    const QImage image = File(strPath);
    if (image.isNull()) {
        return {};
    }
    if (m_scaledFiles.size() >= kMaxScaledFiles) {
        m_scaledFiles.clear();
    }
    QImage scaled = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_scaledFiles.insert(key, scaled);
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
    m_files.remove(strPath);
    m_failedFiles.remove(strPath);
    m_reportedFiles.remove(strPath);
    const QString prefix = strPath + QLatin1Char('|');
    for (auto it = m_scaledFiles.begin(); it != m_scaledFiles.end();) {
        it = it.key().startsWith(prefix) ? m_scaledFiles.erase(it) : std::next(it);
    }
}

void CPictureCache::Clear() {
    m_files.clear();
    m_scaledFiles.clear();
    m_failedFiles.clear();
    m_reportedFiles.clear();
}

QString CPictureCache::KeyOf(const QString& strPath, const QSize& size) {
    return strPath + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}
