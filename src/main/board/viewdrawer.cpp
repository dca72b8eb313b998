#include "board/viewdrawer.h"

#include "base/indexedcolors.h"
#include "base/logwriter.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "board/picturecache.h"
#include "controls/hatchpatterns.h"
#include "game/moravelapp.h"
#include "rules/myposition.h"

#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// The grey under every area fill, so that a hatch shows on something.
const QColor kFillUnderlay(128, 128, 128);
// A picture transparency outside 0-100 draws at this alpha.
constexpr int kDefaultAlpha = 196;
// A frame border is this wide; a dashed or dotted line border is one pixel.
constexpr int kFrameWidth = 5;
// The grid's outer frame stands this far outside it, in a pen this wide.
constexpr int kOuterFrameGap = 5;
constexpr double kOuterFramePen = 4;
constexpr double kRiverBankPen = 2;
constexpr double kGridOutlinePen = 2;
// Position marks: their strokes stand this far from the point, and are a fifth of a cell long.
constexpr double kMarkGap = 3;
constexpr int kMarkLengthDivisor = 5;
// The coordinates fill this part of their band, and are never smaller than this.
constexpr double kLabelSizePart = 0.75;
constexpr int kSmallestLabel = 8;
// The coordinates are written in the plain text colour, black, on every board.
const QColor kLabelColour(Qt::black);
// A piece covers this part of its cell, so that neighbours stand apart.
constexpr double kPieceFill = 0.94;
// The last-move arrow: a = cell / 14; its outline is black and two pixels wide.
constexpr double kArrowDivisor = 14;
constexpr double kArrowPen = 2;
constexpr int kPieceImages = 14;
// A folder of broken pictures gives up after this many.
constexpr int kMaxRandomAttempts = 8;

const char kIccsLetters[] = "ABCDEFGHI";
const char kIccsDigits[] = "9876543210";

// Pictures on paper are no finer than this: more only makes the page slower to print.
constexpr int kPrintedDotsPerInch = 300;

// The painter's device pixels per drawn pixel, so that pictures are scaled for the screen or the page
// they land on.
double PixelRatio(const QPainter& painter) {
    const QPaintDevice* pDevice = painter.device();
    if (pDevice == nullptr) {
        return 1.0;
    }
    const double dScale = std::sqrt(std::abs(painter.combinedTransform().determinant()));
    double dRatio = pDevice->devicePixelRatioF() * dScale;
    if (pDevice->devType() == QInternal::Printer && pDevice->logicalDpiX() > kPrintedDotsPerInch) {
        dRatio *= kPrintedDotsPerInch / static_cast<double>(pDevice->logicalDpiX());
    }
    return dRatio > 0 ? dRatio : 1.0;
}

// A picture `size` drawn pixels large, at the device's resolution.
QSize DeviceSize(const QPainter& painter, const QSize& size) {
    const double ratio = PixelRatio(painter);
    return QSize(static_cast<int>(std::lround(size.width() * ratio)),
                 static_cast<int>(std::lround(size.height() * ratio)));
}

void DrawImageAt(QPainter& painter, const QPoint& corner, QImage image) {
    if (image.isNull()) {
        return;
    }
    image.setDevicePixelRatio(PixelRatio(painter));
    painter.drawImage(corner, image);
}

// The square a piece covers in its cell, about the cell's centre.
QRectF PieceRect(const QRectF& rcCell) {
    const double side = rcCell.width() * kPieceFill;
    return QRectF(rcCell.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

// Pen styles by their stored numbers: solid, dash, dot, dash-dot, dash-dot-dot, none.
Qt::PenStyle PenStyleOf(int nStyle) {
    static constexpr std::array kStyles = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                           Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    return nStyle >= 0 && nStyle < static_cast<int>(kStyles.size()) ? kStyles[nStyle] : Qt::SolidLine;
}

QPen LinePen(int nColorIndex, double width, int nStyle) {
    // A one-pixel line is one device pixel at any scale, so that the board drawn small, as in the print
    // preview, loses none of its lines.
    QPen pen(GetIndexedQColor(nColorIndex), width <= 1 ? 0 : width, PenStyleOf(nStyle));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// One cannon or pawn point of the upright board, in cell units, with the corners it shows.
struct PositionMark {
    double u;
    double v;
    int dir;
};
constexpr std::array<PositionMark, 14> kPositionMarks = {{
    {1.5, 2.5, CViewDrawer::MarkAll},
    {7.5, 2.5, CViewDrawer::MarkAll},
    {0.5, 3.5, CViewDrawer::MarkRight},
    {2.5, 3.5, CViewDrawer::MarkAll},
    {4.5, 3.5, CViewDrawer::MarkAll},
    {6.5, 3.5, CViewDrawer::MarkAll},
    {8.5, 3.5, CViewDrawer::MarkLeft},
    {0.5, 6.5, CViewDrawer::MarkRight},
    {2.5, 6.5, CViewDrawer::MarkAll},
    {4.5, 6.5, CViewDrawer::MarkAll},
    {6.5, 6.5, CViewDrawer::MarkAll},
    {8.5, 6.5, CViewDrawer::MarkLeft},
    {1.5, 7.5, CViewDrawer::MarkAll},
    {7.5, 7.5, CViewDrawer::MarkAll},
}};

// Sideways, the edge points show their lower or upper corners instead of their right or left ones.
int SidewaysCorners(int nDir) {
    switch (nDir) {
        case CViewDrawer::MarkRight:
            return CViewDrawer::MarkLower;
        case CViewDrawer::MarkLeft:
            return CViewDrawer::MarkUpper;
        default:
            return nDir;
    }
}

// How the coordinates run for a board orientation. Turning by 180 degrees is mirroring both ways,
// so four mirror states of an upright and of a sideways board cover every orientation.
struct LabelOrder {
    bool lettersReversed;
    bool digitsReversed;
    bool redNumbersFirst;  // the red side's file numbers below (upright) or left (sideways)
    bool chineseReversed;
};
constexpr std::array<LabelOrder, 4> kUprightLabels = {{
    {false, false, true, false},
    {true, false, true, true},
    {false, true, false, false},
    {true, true, false, true},
}};
constexpr std::array<LabelOrder, 4> kSidewaysLabels = {{
    {false, true, true, false},
    {true, true, true, true},
    {false, false, false, false},
    {true, false, false, true},
}};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------------------------

double CViewDrawer::GetCellSize(const QRect& rc, const CViewState& state) const {
    return CBoardGeometry::CellSize(rc, state.IsSideways());
}

int CViewDrawer::BorderWidth(int nStyle, int nLineType, int nThickness, int nFrame) {
    if (nStyle == 0) {
        return nLineType != 0 ? 1 : nThickness;
    }
    return nFrame != 0 ? kFrameWidth : 0;
}

int CViewDrawer::GetBoardMargin() const {
    const OPTION_BOARD& board = theSettings.chessboard;
    return BorderWidth(board.borderStyle, board.borderLinetype, board.borderThickness, board.borderFrame);
}

int CViewDrawer::GetAvatarBorderWidth() const {
    const OPTION_PLAYER& player = theSettings.playerTime;
    return BorderWidth(player.playerAvatarBorderStyle, player.playerAvatarBorderLinestyle,
                       player.playerAvatarBorderThickness, player.playerAvatarBorderFrame);
}

QRect CViewDrawer::BoardRect(const QRect& rcClient) const {
    const int m = GetBoardMargin();
    return rcClient.adjusted(m, m, -m, -m);
}

CBoardGeometry CViewDrawer::Geometry(const QRect& rcClient, const CViewState& state) const {
    return CBoardGeometry(BoardRect(rcClient), state.IsSideways());
}

int CViewDrawer::Displayed(int nSquare, const CViewState& state) const {
    return theUtils.TransformSquare(nSquare, state.GetMirrorFlags(), state.GetRotation());
}

int CViewDrawer::AlphaOf(int nTransparency) {
    if (nTransparency < 0 || nTransparency > 100) {
        return kDefaultAlpha;
    }
    return 255 - nTransparency * 255 / 100;
}

int CViewDrawer::PieceStripIndex(int nPiece) {
    return nPiece >= 1 && nPiece <= kPieceImages ? nPiece - 1 : -1;
}

// ---------------------------------------------------------------------------------------------
// The scene
// ---------------------------------------------------------------------------------------------

void CViewDrawer::DrawScene(QPainter& painter, const QRect& rcClient, CViewState& state, const CMyPosition& position,
                            int nFrom, int nTo) const {
    DrawStill(painter, rcClient, state, position, nFrom, nTo);
    DrawDraggedPiece(painter, Geometry(rcClient, state), state);
}

void CViewDrawer::DrawStill(QPainter& painter, const QRect& rcClient, CViewState& state, const CMyPosition& position,
                            int nFrom, int nTo) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);

    DrawBackground(painter, rcClient, state);
    const CBoardGeometry geo = Geometry(rcClient, state);
    DrawBoardPicture(painter, geo, state);
    DrawBorder(painter, geo);
    DrawLines(painter, geo);
    DrawCoordinates(painter, geo, state);
    DrawPositionMarks(painter, geo);
    DrawRiver(painter, geo, state);
    DrawPieces(painter, geo, position.GetBoard(), state);
    DrawLegalTargets(painter, geo, state);

    const OPTION_PIECE& piece = theSettings.piece;
    const int nSelectionMark = piece.pieceMarkStyle != 0 ? IDB_MARK_BOX : IDB_MARK_TARGET;
    DrawSquareMark(painter, geo, Displayed(nFrom, state), nSelectionMark);
    DrawSquareMark(painter, geo, Displayed(nTo, state), nSelectionMark);

    const CMoveRecord* pLast = position.GetLastMove();
    if (piece.pieceMarkStyle == 0) {
        DrawLastMoveArrow(painter, geo, pLast, state);
    } else if (piece.pieceMarkStyle == 1 && pLast != nullptr) {
        DrawSquareMark(painter, geo, Displayed(pLast->from, state), IDB_MARK_BOX);
        DrawSquareMark(painter, geo, Displayed(pLast->to, state), IDB_MARK_BOX);
    }
    if (piece.showEngineNextMove != 0) {
        const auto [nShownFrom, nShownTo] = position.GetShownMove();
        DrawEngineMove(painter, geo, nShownFrom, nShownTo, state);
    }
    painter.restore();
}

// ---------------------------------------------------------------------------------------------
// Pictures and fills
// ---------------------------------------------------------------------------------------------

std::vector<CViewDrawer::Tile> CViewDrawer::Placements(const QSize& picture, const QSize& area, int nMode) {
    const int w = picture.width();
    const int h = picture.height();
    const int W = area.width();
    const int H = area.height();
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0) {
        return {};
    }
    if (nMode == PlaceStretch) {
        return {{QRect(0, 0, w, h), QRect(0, 0, W, H)}};
    }
    if (nMode == PlaceCentre) {
        // A picture larger than the area is cut equally on both sides.
        const QRect target = QRect((W - w) / 2, (H - h) / 2, w, h).intersected(QRect(0, 0, W, H));
        return {{target.translated(-(W - w) / 2, -(H - h) / 2), target}};
    }
    // Whole tiles from the corner; the strips on the right and at the bottom take the picture's
    // top-left part at its own scale.
    std::vector<Tile> tiles;
    for (int y = 0; y < H; y += h) {
        for (int x = 0; x < W; x += w) {
            const QSize part(std::min(w, W - x), std::min(h, H - y));
            tiles.push_back({QRect(QPoint(0, 0), part), QRect(QPoint(x, y), part)});
        }
    }
    return tiles;
}

int CViewDrawer::DrawPicture(QPainter& painter, const QRect& rc, int nId, int nMode, int nTransparency,
                             const QString& strPath) const {
    CPictureCache& cache = CPictureCache::Instance();
    QImage source;
    if (nId > 0) {
        source = cache.Picture(nId);
        if (source.isNull()) {
            return PictureDrawn;  // the library lacks it: nothing to draw
        }
    } else {
        if (strPath.isEmpty()) {
            return PictureNothing;
        }
        source = cache.File(strPath);
        if (source.isNull()) {
            return PictureFailed;
        }
    }

    painter.save();
    painter.setOpacity(AlphaOf(nTransparency) / 255.0);
    if (nMode == PlaceStretch) {
        // Stretched pictures are scaled once to the drawn size and kept.
        const QSize size = DeviceSize(painter, rc.size());
        DrawImageAt(painter, rc.topLeft(), nId > 0 ? cache.Scaled(nId, size) : cache.ScaledFile(strPath, size));
    } else {
        for (const Tile& tile : Placements(source.size(), rc.size(), nMode)) {
            painter.drawImage(tile.target.translated(rc.topLeft()), source, tile.source);
        }
    }
    painter.restore();
    return PictureDrawn;
}

void CViewDrawer::FillArea(QPainter& painter, int nColorIndex, int nFillStyle, const QRect& rc) const {
    painter.fillRect(rc, kFillUnderlay);
    const QColor color = GetIndexedQColor(nColorIndex);
    if (nFillStyle >= 0) {
        FillHatch(painter, QRectF(rc), nFillStyle, color);
    } else if (nFillStyle == -2) {
        painter.fillRect(rc, color);
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(color, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rc.adjusted(0, 0, -1, -1));
    painter.restore();
}

// ---------------------------------------------------------------------------------------------
// Background and board
// ---------------------------------------------------------------------------------------------

void CViewDrawer::DrawBackground(QPainter& painter, const QRect& rcClient, CViewState& state) const {
    const OPTION_BACKGND& background = theSettings.background;
    FillArea(painter, background.noImageFillColor, background.noImageFillHatch, rcClient);
    const int nId = state.GetBackgroundId();
    if (nId == PICTURE_FROM_FILE) {
        DrawCustomBackground(painter, rcClient, state);
    } else if (nId == BACKGROUND_RANDOM) {
        DrawRandomBackground(painter, rcClient, state);
    } else if (nId > 0) {
        DrawPicture(painter, rcClient, nId, background.backgndFillStyle, background.transpency, QString());
    }
}

void CViewDrawer::DrawCustomBackground(QPainter& painter, const QRect& rc, CViewState& state) const {
    const OPTION_BACKGND& background = theSettings.background;
    const QString strFile = state.GetBackgroundFile();
    const int r =
        DrawPicture(painter, rc, PICTURE_FROM_FILE, background.backgndFillStyle, background.transpency, strFile);
    if (r == PictureDrawn) {
        state.SetLastGoodBackgroundFile(strFile);
        return;
    }
    if (r != PictureFailed) {
        return;
    }
    // The message waits until the paint is over, and comes once for each broken picture.
    if (CPictureCache::Instance().TakeFailureReport(strFile)) {
        QTimer::singleShot(0, [] {
            theApp.ShowMessage(QStringLiteral("Failed to set new custom background.\nWe will use the old one."),
                               Icon::Information);
        });
    }
    // One more attempt with the last picture that was drawn; when that fails too, the fill stays.
    const QString strLastGood = state.GetLastGoodBackgroundFile();
    state.SetBackgroundFile(strLastGood);
    if (strLastGood != strFile) {
        DrawPicture(painter, rc, PICTURE_FROM_FILE, background.backgndFillStyle, background.transpency, strLastGood);
    }
}

void CViewDrawer::DrawRandomBackground(QPainter& painter, const QRect& rc, CViewState& state) const {
    const OPTION_BACKGND& background = theSettings.background;
    QString strTried;
    // Each broken picture gives way to the next one of the folder, until one draws, the folder yields
    // nothing or the pictures come round again.
    for (int nAttempt = 0; nAttempt < kMaxRandomAttempts; ++nAttempt) {
        const QString strPicture = state.GetRandomPicture();
        const int r =
            DrawPicture(painter, rc, PICTURE_FROM_FILE, background.backgndFillStyle, background.transpency, strPicture);
        if (r != PictureFailed) {
            return;
        }
        if (strTried.isEmpty()) {
            strTried = strPicture;
        }
        const QString strNext = theUtils.PickRandomJpg(background.randomDirectory);
        state.SetRandomPicture(strNext);
        if (strNext.isEmpty() || strNext == strTried) {
            return;
        }
    }
}

void CViewDrawer::DrawBoardPicture(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const {
    const OPTION_BOARD& board = theSettings.chessboard;
    DrawPicture(painter, geo.BoardArea().toRect(), state.GetBoardId(), board.fillStyle, board.transpency,
                state.GetBoardFile());
}

void CViewDrawer::DrawBorder(QPainter& painter, const CBoardGeometry& geo) const {
    const OPTION_BOARD& board = theSettings.chessboard;
    const int m = GetBoardMargin();
    const QRectF area = geo.BoardArea();
    if (board.borderStyle == 0) {
        // The line runs in the middle of the margin round the board; a line of width 0 is the
        // one-pixel line, on the board's edge, with no margin taken.
        const double h = m / 2.0;
        painter.save();
        painter.setPen(LinePen(board.borderColor, m, board.borderLinetype));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(area.adjusted(-h, -h, h, h));
        painter.restore();
        return;
    }
    if (board.borderFrame == 0 || m <= 0) {
        return;
    }
    const int nFrameId = board.borderFrame == 2   ? IDB_FRAME_BAMBOO
                         : board.borderFrame == 3 ? IDB_FRAME_METAL
                                                  : IDB_FRAME_WOOD;
    const QRect a = area.toRect();
    const int L = a.left();
    const int T = a.top();
    const int R = L + a.width();
    const int B = T + a.height();
    const std::array<QRect, 4> strips = {
        QRect(QPoint(L - m, T - m), QPoint(L - 1, B - 1)), QRect(QPoint(R, T - m), QPoint(R + m - 1, B - 1)),
        QRect(QPoint(L, T - m), QPoint(R - 1, T - 1)), QRect(QPoint(L - m, B), QPoint(R + m - 1, B + m - 1))};
    for (const QRect& strip : strips) {
        DrawPicture(painter, strip, nFrameId, PlaceStretch, 0, QString());
    }
}

void CViewDrawer::DrawLines(QPainter& painter, const CBoardGeometry& geo) const {
    const OPTION_BOARD& board = theSettings.chessboard;
    auto line = [&](double u1, double v1, double u2, double v2) {
        painter.drawLine(geo.Upright(u1, v1), geo.Upright(u2, v2));
    };
    painter.save();
    // Thin lines sit on whole pixels, so that they stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(LinePen(board.boardLineColor, 1, board.boardLineType));
    for (int i = 0; i < 10; ++i) {
        line(0.5, 0.5 + i, 8.5, 0.5 + i);
    }
    painter.setPen(LinePen(board.boardLineColor, kRiverBankPen, board.boardLineType));
    line(0.5, 4.5, 8.5, 4.5);
    line(0.5, 5.5, 8.5, 5.5);

    painter.setPen(LinePen(board.boardLineColor, 1, board.boardLineType));
    for (int i = 0; i < 9; ++i) {
        line(0.5 + i, 0.5, 0.5 + i, 4.5);
        line(0.5 + i, 5.5, 0.5 + i, 9.5);
    }
    line(0.5, 0.5, 0.5, 9.5);
    line(8.5, 0.5, 8.5, 9.5);
    line(3.5, 0.5, 5.5, 2.5);
    line(5.5, 0.5, 3.5, 2.5);
    line(3.5, 7.5, 5.5, 9.5);
    line(5.5, 7.5, 3.5, 9.5);

    // An outer frame a few pixels outside the grid, and the grid's own outline.
    const QPointF a = geo.Upright(0.5, 0.5);
    const QPointF b = geo.Upright(8.5, 9.5);
    const QRectF grid = QRectF(a, b).normalized();
    painter.setPen(LinePen(board.boardLineColor, kOuterFramePen, board.boardLineType));
    painter.drawRect(grid.adjusted(-kOuterFrameGap, -kOuterFrameGap, kOuterFrameGap, kOuterFrameGap));
    painter.setPen(LinePen(board.boardLineColor, kGridOutlinePen, board.boardLineType));
    painter.drawRect(grid);
    painter.restore();
}

void CViewDrawer::DrawCoordinates(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const {
    const int nRotation = state.GetRotation();
    const bool bTurned = nRotation == CViewState::Half || nRotation == CViewState::ThreeQuarters;
    const int nFlags = (state.GetMirrorFlags() ^ (bTurned ? 3 : 0)) & 3;
    if (nRotation != 0 && nRotation != 90 && nRotation != 180 && nRotation != 270) {
        return;
    }
    const LabelOrder order = (geo.IsSideways() ? kSidewaysLabels : kUprightLabels)[nFlags];

    const double s = geo.Cell();
    const double band = CBoardGeometry::kLabelBand * s;
    QFont font = painter.font();
    font.setPixelSize(std::max(kSmallestLabel, static_cast<int>(band * kLabelSizePart)));
    painter.save();
    painter.setFont(font);
    // The labels are text, not lines: they keep the text's own colour whatever colour the lines take.
    painter.setPen(kLabelColour);
    const QFontMetricsF metrics(font);

    // One label string along one of the four bands round the cells, character i on line i.
    enum LabelSide { Above, Below, LeftOf, RightOf };
    const QRectF grid = geo.GridArea();
    auto drawLabels = [&](const QString& text, LabelSide side, bool bReversed) {
        const int n = static_cast<int>(text.size());
        for (int i = 0; i < n; ++i) {
            const QString ch = text.mid(bReversed ? n - 1 - i : i, 1);
            const QSizeF extent(std::max(metrics.horizontalAdvance(ch), metrics.height()), metrics.height());
            QPointF centre;
            switch (side) {
                case Above:
                    centre = QPointF(grid.left() + (i + 0.5) * s, grid.top() - band / 2);
                    break;
                case Below:
                    centre = QPointF(grid.left() + (i + 0.5) * s, grid.bottom() + band / 2);
                    break;
                case LeftOf:
                    centre = QPointF(grid.left() - band / 2, grid.top() + (i + 0.5) * s);
                    break;
                case RightOf:
                    centre = QPointF(grid.right() + band / 2, grid.top() + (i + 0.5) * s);
                    break;
            }
            painter.drawText(QRectF(centre - QPointF(extent.width() / 2, extent.height() / 2), extent), Qt::AlignCenter,
                             ch);
        }
    };

    const bool bSideways = geo.IsSideways();
    if (state.GetNotationFlag() == 0) {
        const QString letters = QString::fromLatin1(kIccsLetters);
        const QString digits = QString::fromLatin1(kIccsDigits);
        drawLabels(letters, bSideways ? LeftOf : Above, order.lettersReversed);
        drawLabels(letters, bSideways ? RightOf : Below, order.lettersReversed);
        drawLabels(digits, bSideways ? Above : LeftOf, order.digitsReversed);
        drawLabels(digits, bSideways ? Below : RightOf, order.digitsReversed);
    } else {
        const QString red = theApp.LoadString(IDS_MOVE_RED_NUMBERS);
        const QString black = theApp.LoadString(IDS_MOVE_BLACK_NUMBERS);
        const LabelSide first = bSideways ? LeftOf : Below;
        const LabelSide second = bSideways ? RightOf : Above;
        drawLabels(red, order.redNumbersFirst ? first : second, order.chineseReversed);
        drawLabels(black, order.redNumbersFirst ? second : first, order.chineseReversed);
    }
    painter.restore();
}

void CViewDrawer::DrawPositionMarks(QPainter& painter, const CBoardGeometry& geo) const {
    for (const PositionMark& mark : kPositionMarks) {
        const int nDir = geo.IsSideways() ? SidewaysCorners(mark.dir) : mark.dir;
        DrawCentralMark(painter, geo.Upright(mark.u, mark.v), geo.Cell(), nDir);
    }
}

void CViewDrawer::DrawCentralMark(QPainter& painter, const QPointF& pt, double cell, int nDir) const {
    if (nDir < MarkAll || nDir > MarkUpper) {
        theLogWriter.WriteLine(LOG_DEBUG, " nDir is NOT correct.");
        return;
    }
    const OPTION_BOARD& board = theSettings.chessboard;
    // The arms are whole pixels long, as the grid they stand on.
    const double L = static_cast<int>(cell) / kMarkLengthDivisor;  // NOLINT(bugprone-integer-division)
    const double d = kMarkGap;
    const bool bUpperLeft = nDir == MarkAll || nDir == MarkLeft || nDir == MarkUpper;
    const bool bLowerLeft = nDir == MarkAll || nDir == MarkLeft || nDir == MarkLower;
    const bool bUpperRight = nDir == MarkAll || nDir == MarkRight || nDir == MarkUpper;
    const bool bLowerRight = nDir == MarkAll || nDir == MarkRight || nDir == MarkLower;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(LinePen(board.boardLineColor, 1, board.boardLineType));
    // Each corner is two strokes meeting `d` pixels off the point, `L` pixels from it.
    auto corner = [&](double sx, double sy) {
        painter.drawLine(QPointF(pt.x() + sx * L, pt.y() + sy * d), QPointF(pt.x() + sx * d, pt.y() + sy * d));
        painter.drawLine(QPointF(pt.x() + sx * d, pt.y() + sy * L), QPointF(pt.x() + sx * d, pt.y() + sy * d));
    };
    if (bUpperLeft) {
        corner(-1, -1);
    }
    if (bLowerLeft) {
        corner(-1, 1);
    }
    if (bUpperRight) {
        corner(1, -1);
    }
    if (bLowerRight) {
        corner(1, 1);
    }
    painter.restore();
}

void CViewDrawer::DrawRiver(QPainter& painter, const CBoardGeometry& geo, CViewState& state) const {
    state.ChooseRiverBitmap();
    const double s = geo.Cell();
    const QRectF band =
        geo.IsSideways() ? QRectF(geo.At(4.5, 0.5), QSizeF(s, 8 * s)) : QRectF(geo.At(0.5, 4.5), QSizeF(8 * s, s));
    const int nStyle = theSettings.chessboard.riverStyle;
    if (nStyle == 2) {
        theUtils.DrawRiverText(painter, band.toRect(), geo.IsSideways() ? 900 : 0,
                               FromQColor(state.GetRiverTextColor()));
        return;
    }
    const int nId = nStyle == 0 || nStyle == 1 ? state.GetRiverBitmapId() : IDB_RIVER_COMMON_0;
    const QRect target = band.toRect();
    DrawImageAt(painter, target.topLeft(), CPictureCache::Instance().Scaled(nId, DeviceSize(painter, target.size())));
}

// ---------------------------------------------------------------------------------------------
// Pieces and marks
// ---------------------------------------------------------------------------------------------

void CViewDrawer::DrawPiece(QPainter& painter, const QRectF& rcCell, int nPiece, int nPieceSetId, int nAlpha) const {
    const int nIndex = PieceStripIndex(nPiece);
    if (nIndex < 0) {
        return;
    }
    // The piece fills its cell at whole pixels, scaled once for the size and kept.
    const QRect target(
        QPoint(static_cast<int>(std::lround(rcCell.left())), static_cast<int>(std::lround(rcCell.top()))),
        QPoint(static_cast<int>(std::lround(rcCell.right())) - 1, static_cast<int>(std::lround(rcCell.bottom())) - 1));
    const QImage image =
        CPictureCache::Instance().PieceImage(nPieceSetId, nIndex, DeviceSize(painter, target.size()).width());
    if (image.isNull()) {
        return;
    }
    painter.save();
    // A translucent piece is drawn whole at one opacity, so that no row or column shows a seam.
    painter.setOpacity(nAlpha / 255.0);
    DrawImageAt(painter, target.topLeft(), image);
    painter.restore();
}

void CViewDrawer::DrawPieces(QPainter& painter, const CBoardGeometry& geo, const std::array<int, 256>& board,
                             const CViewState& state) const {
    const int nTransparency = theSettings.piece.transpency;
    const int nAlpha = nTransparency == 0 ? 255 : AlphaOf(nTransparency);
    for (int sq = 0; sq < 256; ++sq) {
        if (!IsPlayable(sq) || PieceStripIndex(board[sq]) < 0 || sq == state.GetDragOrigin()) {
            continue;
        }
        const int d = Displayed(sq, state);
        if (d == 0) {
            continue;
        }
        DrawPiece(painter, PieceRect(geo.CellRect(d)), board[sq], state.GetPieceSetId(), nAlpha);
    }
}

void CViewDrawer::DrawDraggedPiece(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const {
    if (PieceStripIndex(state.GetDraggedPiece()) < 0) {
        return;
    }
    const int nTransparency = theSettings.piece.transpency;
    const int nAlpha = nTransparency == 0 ? 255 : AlphaOf(nTransparency);
    const double s = geo.Cell();
    const QPointF centre = state.GetDragPoint();
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawPiece(painter, PieceRect(QRectF(centre.x() - s / 2, centre.y() - s / 2, s, s)), state.GetDraggedPiece(),
              state.GetPieceSetId(), nAlpha);
    painter.restore();
}

void CViewDrawer::DrawSquareMark(QPainter& painter, const CBoardGeometry& geo, int nDisplayed, int nBitmapId) const {
    if (nDisplayed <= 0 || nDisplayed >= 256) {
        return;
    }
    const QRectF cell = geo.CellRect(nDisplayed);
    const QRect target = cell.toAlignedRect();
    DrawImageAt(painter, target.topLeft(),
                CPictureCache::Instance().Scaled(nBitmapId, DeviceSize(painter, target.size())));
}

void CViewDrawer::DrawLegalTargets(QPainter& painter, const CBoardGeometry& geo, const CViewState& state) const {
    const auto& targets = state.GetLegalTargets();
    for (int i = 0; i < state.GetLegalTargetCount(); ++i) {
        DrawSquareMark(painter, geo, Displayed(targets[i], state), IDB_MARK_TARGET);
    }
}

QPolygonF CViewDrawer::ArrowPolygon(const QPointF& from, const QPointF& to, double a) {
    const QPointF delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    if (length <= 0) {
        return {};
    }
    const QPointF along = delta / length;
    const QPointF across(-along.y(), along.x());
    const QPointF base = to - along * (6 * a);
    return QPolygonF({from + across * a, from - across * a, base - across * a, base - across * (3 * a), to,
                      base + across * (3 * a), base + across * a});
}

void CViewDrawer::DrawLastMoveArrow(QPainter& painter, const CBoardGeometry& geo, const CMoveRecord* pLastMove,
                                    const CViewState& state) const {
    if (pLastMove == nullptr || pLastMove->from == 0) {
        return;
    }
    const int nFrom = Displayed(pLastMove->from, state);
    const int nTo = Displayed(pLastMove->to, state);
    if (nFrom <= 0 || nTo <= 0) {
        return;
    }
    const double a = geo.Cell() / kArrowDivisor;
    painter.save();
    painter.setPen(QPen(Qt::black, kArrowPen, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ToQColor(static_cast<ColorRef>(theSettings.piece.highlightArrowColor)));
    painter.drawPolygon(ArrowPolygon(geo.Centre(nFrom), geo.Centre(nTo), a));
    painter.restore();
}

void CViewDrawer::DrawEngineMove(QPainter& painter, const CBoardGeometry& geo, int nFrom, int nTo,
                                 const CViewState& state) const {
    if (nFrom < 1 || nFrom > 255 || nTo < 1 || nTo > 255) {
        return;
    }
    const int nShownFrom = Displayed(nFrom, state);
    const int nShownTo = Displayed(nTo, state);
    if (nShownFrom == 0 || nShownTo == 0) {
        return;
    }
    painter.save();
    painter.setPen(QPen(Qt::black, std::max(1.0, geo.Cell() / 30), Qt::DashLine, Qt::RoundCap));
    painter.drawLine(geo.Centre(nShownFrom), geo.Centre(nShownTo));
    painter.restore();
}
