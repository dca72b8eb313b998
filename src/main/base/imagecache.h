#pragma once

// The decoded pictures the program keeps for its next paints: the resource library's pictures at the
// sizes they are drawn, and the picture files the user chose (backgrounds, boards) with their scaled
// copies. One byte limit holds them all; past it the pictures used least recently are dropped, to be
// decoded again when they are next drawn.
//
//   if (QImage image = theImageCache.Find(key); !image.isNull()) return image;
//   theImageCache.Insert(key, decoded);

#include <QCache>
#include <QImage>
#include <QString>

class CImageCache {
public:
    // A screenful of large pictures at the sizes of a window resized a few times.
    static constexpr qsizetype DEFAULT_LIMIT_BYTES = qsizetype{256} * 1024 * 1024;

    CImageCache();
    CImageCache(const CImageCache&) = delete;
    CImageCache& operator=(const CImageCache&) = delete;

    // The picture kept under the key, now the most recently used; null when there is none.
    QImage Find(const QString& strKey) const;
    bool Contains(const QString& strKey) const { return m_cache.contains(strKey); }
    // Keeps the picture, dropping the least recently used ones until the whole fits the limit. A
    // picture larger than the limit by itself is not kept.
    void Insert(const QString& strKey, const QImage& image);
    void Remove(const QString& strKey) { m_cache.remove(strKey); }
    // Drops every picture whose key begins with the prefix.
    void RemoveWithPrefix(const QString& strPrefix);
    void Clear() { m_cache.clear(); }

    qsizetype Bytes() const { return m_cache.totalCost(); }
    qsizetype Limit() const { return m_cache.maxCost(); }
    void SetLimit(qsizetype nBytes) { m_cache.setMaxCost(nBytes); }

private:
    mutable QCache<QString, QImage> m_cache;
};

// The one picture cache of the program.
extern CImageCache theImageCache;
