#include "base/picturelibrary.h"

#include "base/imagecache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QResource>

CPictureLibrary thePictureLibrary;

namespace {

const QString kRoot = QStringLiteral("/velmo");
const QString kPrefix = QStringLiteral(":/velmo/");

// The library's pictures in the program's picture cache, by number and drawn size.
const QString kCachePrefix = QStringLiteral("velmo|");

QString BitmapKey(int id, const QSize& size) {
    return kCachePrefix + QStringLiteral("bitmap|%1|%2x%3").arg(id).arg(size.width()).arg(size.height());
}

QString PieceKey(int pieceSetId, int pieceCode, int size) {
    return kCachePrefix + QStringLiteral("piece|%1|%2|%3").arg(pieceSetId).arg(pieceCode).arg(size);
}

// A picture is stored as vector art where it scales well, else as a high-resolution bitmap.
QString FindPicture(const QString& folder, int id) {
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        QString path = kPrefix + folder + QString::number(id) + QLatin1String(extension);
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

}  // namespace

CPictureLibrary::~CPictureLibrary() {
    // A library still mapped while the program's globals are destroyed stays so: Qt's own records of its
    // resources may be gone by then, and the process ends anyway. The program unloads it at exit.
    if (m_loaded && QCoreApplication::instance() != nullptr)
        QResource::unregisterResource(m_registeredFile, kRoot);
}

QString CPictureLibrary::FileName() {
    return QStringLiteral("Velmo.rcc");
}

QString CPictureLibrary::Folder() const {
    return m_folder.isEmpty() ? QCoreApplication::applicationDirPath() : m_folder;
}

bool CPictureLibrary::Load() {
    if (m_loaded)
        return true;
    const QString path = QDir(Folder()).filePath(FileName());
    if (!QFileInfo::exists(path)) {
        m_lastError = path + QStringLiteral("\nThe file does not exist.");
        return false;
    }
    if (!QResource::registerResource(path, kRoot)) {
        m_lastError = path + QStringLiteral("\nThe file is not a resource library.");
        return false;
    }
    m_registeredFile = path;
    m_loaded = true;
    m_lastError.clear();
    ClearCache();
    return true;
}

void CPictureLibrary::Unload() {
    if (!m_loaded)
        return;
    // A picture still being decoded reads from the library's memory.
    DropPrefetched();
    QResource::unregisterResource(m_registeredFile, kRoot);
    m_loaded = false;
    m_registeredFile.clear();
    ClearCache();
}

bool CPictureLibrary::HasBitmap(int id) const {
    return !BitmapPath(id).isEmpty();
}

QString CPictureLibrary::BitmapPath(int id) const {
    return m_loaded ? FindPicture(QStringLiteral("bitmaps/"), id) : QString();
}

QSize CPictureLibrary::BitmapSize(int id) const {
    const QString path = BitmapPath(id);
    return path.isEmpty() ? QSize() : QImageReader(path).size();
}

QImage CPictureLibrary::Render(const QString& path, const QSize& size) {
    QImageReader reader(path);
    // Vector art is drawn at the size asked for.
    if (size.isValid())
        reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage CPictureLibrary::Bitmap(int id, const QSize& size) const {
    const QString key = BitmapKey(id, size);
    if (QImage found = theImageCache.Find(key); !found.isNull())
        return found;
    const QString path = BitmapPath(id);
    if (path.isEmpty())
        return {};
    QImage image;
    if (const auto pending = m_prefetched.constFind(id); pending != m_prefetched.cend() && !size.isValid()) {
        image = pending->get();
        m_prefetched.erase(pending);
    } else if (!size.isValid()) {
        image = Render(path, QSize());
    } else if (path.endsWith(QLatin1String(".svg"))) {
        image = Render(path, size);
    } else {
        // A bitmap is decoded once at its own size and kept; each new size is only a smooth scaling of it,
        // so resizing a window does not decode the picture again and again.
        const QImage natural = Bitmap(id);
        image =
            natural.size() == size ? natural : natural.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    theImageCache.Insert(key, image);
    return image;
}

void CPictureLibrary::Prefetch(const QList<int>& ids) const {
    for (const int id : ids) {
        const QString path = BitmapPath(id);
        // Vector art is drawn at the size of its use, so only bitmaps gain from an early decoding.
        if (path.isEmpty() || path.endsWith(QLatin1String(".svg")) || m_prefetched.contains(id) ||
            theImageCache.Contains(BitmapKey(id, QSize())))
            continue;
        m_prefetched.insert(id, std::async(std::launch::async, [path] { return Render(path, QSize()); }).share());
    }
}

void CPictureLibrary::DropPrefetched() const {
    for (const std::shared_future<QImage>& pending : std::as_const(m_prefetched))
        pending.wait();
    m_prefetched.clear();
}

QImage CPictureLibrary::PieceImage(int pieceSetId, int pieceCode, int size) const {
    if (pieceCode < 1 || pieceCode > kPiecesInStrip || size <= 0)
        return {};
    const QString key = PieceKey(pieceSetId, pieceCode, size);
    if (QImage found = theImageCache.Find(key); !found.isNull())
        return found;
    const QImage strip = Bitmap(pieceSetId);
    if (strip.isNull())
        return {};
    const int cell = strip.height();
    QImage piece = strip.copy((pieceCode - 1) * cell, 0, cell, cell);
    if (cell != size)
        piece = piece.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    theImageCache.Insert(key, piece);
    return piece;
}

QIcon CPictureLibrary::Icon(int id) const {
    const QString path = m_loaded ? FindPicture(QStringLiteral("icons/"), id) : QString();
    return path.isEmpty() ? QIcon() : QIcon(path);
}

QIcon CPictureLibrary::CommandIcon(int commandId) const {
    const QString path = m_loaded ? FindPicture(QStringLiteral("commands/"), commandId) : QString();
    return path.isEmpty() ? QIcon() : QIcon(path);
}

void CPictureLibrary::ClearCache() const {
    theImageCache.RemoveWithPrefix(kCachePrefix);
}
