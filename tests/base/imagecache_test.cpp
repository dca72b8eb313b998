#include "base/imagecache.h"

#include <gtest/gtest.h>

namespace {

QImage Picture(int nSide) {
    QImage image(nSide, nSide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::red);
    return image;
}

TEST(ImageCache, ThePicturesUsedLeastRecentlyGiveWayAndOneBeyondTheLimitIsNotKept) {
    CImageCache cache;
    const qsizetype nPicture = Picture(100).sizeInBytes();
    cache.SetLimit(3 * nPicture);
    cache.Insert(QStringLiteral("velmo|a"), Picture(100));
    cache.Insert(QStringLiteral("file|b"), Picture(100));
    cache.Insert(QStringLiteral("file|c"), Picture(100));
    EXPECT_FALSE(cache.Find(QStringLiteral("velmo|a")).isNull());  // now the most recently used

    cache.Insert(QStringLiteral("file|d"), Picture(100));
    EXPECT_EQ(cache.Bytes(), 3 * nPicture);
    EXPECT_TRUE(cache.Contains(QStringLiteral("velmo|a")));
    EXPECT_FALSE(cache.Contains(QStringLiteral("file|b")));
    EXPECT_TRUE(cache.Contains(QStringLiteral("file|c")));

    cache.Insert(QStringLiteral("file|huge"), Picture(200));
    EXPECT_FALSE(cache.Contains(QStringLiteral("file|huge")));
    EXPECT_LE(cache.Bytes(), cache.Limit());

    cache.RemoveWithPrefix(QStringLiteral("file|"));
    EXPECT_EQ(cache.Bytes(), nPicture);
    EXPECT_TRUE(cache.Contains(QStringLiteral("velmo|a")));
}

}  // namespace
