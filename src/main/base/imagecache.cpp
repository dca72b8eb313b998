#include "base/imagecache.h"

CImageCache theImageCache;

CImageCache::CImageCache() : m_cache(DEFAULT_LIMIT_BYTES) {}

QImage CImageCache::Find(const QString& strKey) const {
    const QImage* pImage = m_cache.object(strKey);
    return pImage != nullptr ? *pImage : QImage();
}

void CImageCache::Insert(const QString& strKey, const QImage& image) {
    m_cache.insert(strKey, new QImage(image), image.sizeInBytes());
}

void CImageCache::RemoveWithPrefix(const QString& strPrefix) {
    for (const QString& strKey : m_cache.keys()) {
        if (strKey.startsWith(strPrefix)) {
            m_cache.remove(strKey);
        }
    }
}
