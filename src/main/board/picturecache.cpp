#include "board/picturecache.h"

#include <QImageReader>

namespace {
// A window being resized asks for many sizes; older ones are dropped past this many.
constexpr int kMaxScaledPictures = 96;
}  // namespace

CPictureCache& CPictureCache::Instance() {
    static CPictureCache cache;
    return cache;
}

QImage CPictureCache::Picture(int nId) {
    auto it = m_pictures.find(nId);
    if (it == m_pictures.end()) {
        it = m_pictures.insert(nId, LoadLibraryPicture(nId));
    }
    return *it;
}

QPixmap CPictureCache::Scaled(int nId, const QSize& size) {
    return StripImage(nId, -1, size);
}

QPixmap CPictureCache::StripImage(int nId, int nIndex, const QSize& size) {
    if (size.isEmpty()) {
        return {};
    }
    const quint64 key = KeyOf(nId, nIndex, size);
    if (auto it = m_scaled.find(key); it != m_scaled.end()) {
        return *it;
    }
    QImage source = Picture(nId);
    if (source.isNull()) {
        return {};
    }
    if (nIndex >= 0) {
        const int side = source.height();
        if ((nIndex + 1) * side > source.width()) {
            return {};
        }
        source = source.copy(nIndex * side, 0, side, side);
    }
    Trim();
    QPixmap scaled = QPixmap::fromImage(source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_scaled.insert(key, scaled);
    return scaled;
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

QPixmap CPictureCache::ScaledFile(const QString& strPath, const QSize& size) {
    if (size.isEmpty()) {
        return {};
    }
    const QString key = FileKeyOf(strPath, size);
    if (auto it = m_scaledFiles.find(key); it != m_scaledFiles.end()) {
        return *it;
    }
    const QImage image = File(strPath);
    if (image.isNull()) {
        return {};
    }
    Trim();
    QPixmap scaled = QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
    for (auto it = m_scaledFiles.begin(); it != m_scaledFiles.end();) {
        it = it.key().startsWith(strPath + QLatin1Char('|')) ? m_scaledFiles.erase(it) : std::next(it);
    }
}

void CPictureCache::Clear() {
    m_pictures.clear();
    m_scaled.clear();
    m_files.clear();
    m_scaledFiles.clear();
    m_failedFiles.clear();
    m_reportedFiles.clear();
}

quint64 CPictureCache::KeyOf(int nId, int nIndex, const QSize& size) {
    return static_cast<quint64>(static_cast<quint16>(nId)) << 48 |
           static_cast<quint64>(static_cast<quint8>(nIndex + 1)) << 40 |
           static_cast<quint64>(size.width() & 0xFFFFF) << 20 | static_cast<quint64>(size.height() & 0xFFFFF);
}

QString CPictureCache::FileKeyOf(const QString& strPath, const QSize& size) {
    return strPath + QLatin1Char('|') + QString::number(size.width()) + QLatin1Char('x') +
           QString::number(size.height());
}

void CPictureCache::Trim() {
    if (m_scaled.size() + m_scaledFiles.size() >= kMaxScaledPictures) {
        m_scaled.clear();
        m_scaledFiles.clear();
    }
}
