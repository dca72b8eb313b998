#pragma once

// The resource library Velmo.rcc beside the program: the pictures of the board, the pieces, the
// backgrounds, frames, marks, avatars and panes by number, the program's icons by number, and an icon
// for each command that a toolbar shows. Pictures are vector or high-resolution art with alpha; each is
// drawn once at the size the caller asks for and kept in the program's picture cache (base/imagecache.h),
// so a repaint costs a look-up.
//
//   thePictureLibrary.Load();
//   QImage board = thePictureLibrary.Bitmap(IDB_BOARD_WOOD, boardRect.size() * devicePixelRatio);
//   QImage rook = thePictureLibrary.PieceImage(IDB_PIECES_WOOD, 1, cell);

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <future>

class CPictureLibrary {
public:
    // The number of pieces in a piece set's strip, in piece-code order: red rook, knight, cannon, pawn,
    // bishop, advisor, general, then black's in the same order.
    static constexpr int kPiecesInStrip = 14;

    CPictureLibrary() = default;
    ~CPictureLibrary();
    CPictureLibrary(const CPictureLibrary&) = delete;
    CPictureLibrary& operator=(const CPictureLibrary&) = delete;

    // Maps Velmo.rcc into the program's resources; true when it is (also when it was already).
    bool Load();
    void Unload();
    bool IsLoaded() const { return m_loaded; }
    // Why the last load failed: the library's path and the reason, one to a line.
    QString LastError() const { return m_lastError; }
    void SetFolder(const QString& folder) { m_folder = folder; }
    QString Folder() const;
    static QString FileName();

    // True when the library holds a picture of the number.
    bool HasBitmap(int id) const;
    // The picture of the number at the size given in device pixels, or at its own size for an empty
    // size; a null image when the library lacks it. A picture drawn at one size is drawn only once.
    QImage Bitmap(int id, const QSize& size = QSize()) const;
    // Starts decoding the pictures of the numbers at their own size on threads of their own, so that
    // the first paint that needs them finds them ready; Bitmap() waits for one still being decoded.
    void Prefetch(const QList<int>& ids) const;
    // The picture's own size (for vector art, the size it was designed at); invalid when missing.
    QSize BitmapSize(int id) const;
    // The resource path of the picture, for callers that read it themselves; empty when missing.
    QString BitmapPath(int id) const;

    // The piece of a code 1..14 from a piece set's strip, square, size × size device pixels.
    QImage PieceImage(int pieceSetId, int pieceCode, int size) const;

    // The program's icon of the number; a null icon when missing.
    QIcon Icon(int id) const;
    // The toolbar icon of a command; a null icon when the command has none.
    QIcon CommandIcon(int commandId) const;

    // Forgets every drawn picture of the library (after the library changes, or to free memory).
    void ClearCache() const;

private:
    static QImage Render(const QString& path, const QSize& size);
    // Waits for every picture still being decoded and drops it.
    void DropPrefetched() const;

    QString m_folder;
    bool m_loaded = false;
    QString m_registeredFile;
    QString m_lastError;

    // Pictures being decoded at their own size, by number.
    mutable QHash<int, std::shared_future<QImage>> m_prefetched;
};

// The one resource library of the program.
extern CPictureLibrary thePictureLibrary;
