// The painter of the board scene: background, board picture, border, grid, coordinates, position
// marks, river, pieces, marks and arrows. It keeps no state of its own; what it draws comes from the
// view state, the settings and the position it is handed.
#pragma once

#include "board/boardgeometry.h"
#include "board/viewstate.h"

#include <QColor>
#include <QPolygonF>
#include <QRect>

#include <array>

class CMyPosition;
class QPainter;
struct CMoveRecord;

class CViewDrawer {
public:
    // What DrawPicture did.
    enum PictureResult {
        PictureDrawn = 0,    // drawn, or a library picture that does not exist and so draws nothing
        PictureNothing = 1,  // a file picture with an empty path
        PictureFailed = 2    // the picture file could not be loaded
    };
    // How a picture covers its rectangle.
    enum Placement { PlaceTile = 0, PlaceStretch = 1, PlaceCentre = 2 };
    // Which corners a position mark draws: all, only those of one side, only the upper or lower ones.
    enum MarkCorners { MarkAll = 0, MarkRight = 1, MarkLeft = 2, MarkLower = 3, MarkUpper = 4 };

    CViewDrawer() = default;

    // The whole scene, in its order: background on the client rectangle, then the board rectangle
    // (the client shrunk by the margin) for everything else. `nFrom` and `nTo` are the view's
    // selection as logical squares, 0 for none.
    void DrawScene(QPainter& painter, const QRect& rcClient, CViewState& state, const CMyPosition& position, int nFrom,
                   int nTo) const;
    // The scene without the dragged piece, which does not change while a piece is dragged; and the
    // dragged piece on its own, on top of everything, centred on the cursor.
    void DrawStill(QPainter& painter, const QRect& rcClient, CViewState& state, const CMyPosition& position, int nFrom,
                   int nTo) const;
    void DrawDraggedPiece(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const;

    // Geometry.
    int GetRowCount(const CViewState& state) const { return state.IsSideways() ? 9 : 10; }
    int GetColumnCount(const CViewState& state) const { return state.IsSideways() ? 10 : 9; }
    double GetCellSize(const QRect& rc, const CViewState& state) const;
    // The board's and the avatars' border widths, from their settings.
    int GetBoardMargin() const;
    int GetAvatarBorderWidth() const;
    // The board rectangle of a client rectangle, and its geometry.
    QRect BoardRect(const QRect& rcClient) const;
    CBoardGeometry Geometry(const QRect& rcClient, const CViewState& state) const;

    // The shared rules.
    static int BorderWidth(int nStyle, int nLineType, int nThickness, int nFrame);
    // 255 - t * 255 / 100 for 0 <= t <= 100, else 196.
    static int AlphaOf(int nTransparency);
    // The tiles of a picture of `size` placed in a rectangle of `area` by `mode`: pairs of source and
    // target rectangles, relative to the picture and to the area's corner.
    struct Tile {
        QRect source;
        QRect target;
    };
    static std::vector<Tile> Placements(const QSize& picture, const QSize& area, int nMode);
    // The arrow from one centre to another: a shaft of half-width a and a head 6a long and 6a wide.
    static QPolygonF ArrowPolygon(const QPointF& from, const QPointF& to, double a);
    // The strip index of a piece code, -1 for no piece.
    static int PieceStripIndex(int nPiece);

    // Pictures and fills.
    int DrawPicture(QPainter& painter, const QRect& rc, int nId, int nMode, int nTransparency,
                    const QString& strPath) const;
    void FillArea(QPainter& painter, int nColorIndex, int nFillStyle, const QRect& rc) const;

    // The steps under the pieces.
    void DrawBackground(QPainter& painter, const QRect& rcClient, CViewState& state) const;
    void DrawCustomBackground(QPainter& painter, const QRect& rc, CViewState& state) const;
    void DrawRandomBackground(QPainter& painter, const QRect& rc, CViewState& state) const;
    void DrawBoardPicture(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const;
    void DrawBorder(QPainter& painter, const CBoardGeometry& geo) const;
    void DrawLines(QPainter& painter, const CBoardGeometry& geo) const;
    void DrawCoordinates(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const;
    void DrawPositionMarks(QPainter& painter, const CBoardGeometry& geo) const;
    void DrawCentralMark(QPainter& painter, const QPointF& pt, double cell, int nDir) const;
    void DrawRiver(QPainter& painter, const CBoardGeometry& geo, CViewState& state) const;

    // The steps on top of the board.
    void DrawPieces(QPainter& painter, const CBoardGeometry& geo, const std::array<int, 256>& board,
                    const CViewState& state) const;
    void DrawSquareMark(QPainter& painter, const CBoardGeometry& geo, int nDisplayed, int nBitmapId) const;
    void DrawLegalTargets(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const;
    void DrawLastMoveArrow(QPainter& painter, const CBoardGeometry& geo, const CMoveRecord* pLastMove,
                           const CViewState& state) const;
    void DrawEngineMove(QPainter& painter, const CBoardGeometry& geo, int nFrom, int nTo,
                        const CViewState& state) const;

private:
    int Displayed(int nSquare, const CViewState& state) const;
    void DrawPiece(QPainter& painter, const QRectF& rcCell, int nPiece, int nPieceSetId, int nAlpha) const;
};
