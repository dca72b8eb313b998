#include "board/viewdrawer.h"

#include "base/indexedcolors.h"
#include "base/settings.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ViewDrawer, TransparencyGivesTheConstantAlpha) {
    const std::vector<std::pair<int, int>> cases = {{0, 255},   {15, 217}, {30, 179}, {100, 0},
                                                    {101, 196}, {-1, 196}, {150, 196}};
    for (const auto& [nTransparency, nAlpha] : cases) {
        EXPECT_EQ(CViewDrawer::AlphaOf(nTransparency), nAlpha) << nTransparency;
    }
}

TEST(ViewDrawer, BorderWidthFollowsItsStyle) {
    struct Case {
        int style, lineType, thickness, frame, width;
    };
    const Case cases[] = {
        {0, 0, 3, 0, 3},  // a solid line is as thick as set
        {0, 2, 3, 0, 1},  // a dotted line is one pixel
        {1, 0, 3, 0, 0},  // a frame style without a frame
        {1, 0, 3, 2, 5},  // a frame picture
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CViewDrawer::BorderWidth(c.style, c.lineType, c.thickness, c.frame), c.width);
    }
}

// A solid border of width 0 is the one-pixel line on the board's edge, as thick ones lie in their
// margin; either way the line's colour is on the board's left edge, and the margin is the width.
TEST(ViewDrawer, ASolidBorderOfEveryWidthIsDrawn) {
    const OPTION_BOARD saved = theSettings.chessboard;
    theSettings.chessboard.borderStyle = 0;
    theSettings.chessboard.borderLinetype = 0;
    theSettings.chessboard.borderColor = 5;
    const QRgb line = GetIndexedQColor(5).rgb();
    CViewDrawer drawer;
    CViewState state;
    for (const int nThickness : {0, 1, 3}) {
        theSettings.chessboard.borderThickness = nThickness;
        const QRect client(0, 0, 460, 500);
        const CBoardGeometry geo = drawer.Geometry(client, state);
        QImage image(client.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawer.DrawBorder(painter, geo);
        painter.end();
        EXPECT_EQ(drawer.GetBoardMargin(), nThickness);
        // The first inked pixel of a row through the board's middle is the line's, at the board's edge
        // less the margin.
        const QRectF area = geo.BoardArea();
        const int y = static_cast<int>(area.center().y());
        int x = 0;
        while (x < area.center().x() && image.pixel(x, y) == QColor(Qt::white).rgb()) {
            ++x;
        }
        EXPECT_EQ(image.pixel(x, y), line) << nThickness;
        EXPECT_NEAR(x, area.left() - nThickness, 1.0) << nThickness;
    }
    theSettings.chessboard = saved;
}

TEST(ViewDrawer, TilesAreWholeFromTheCornerAndCutAtTheEdges) {
    const auto tiles = CViewDrawer::Placements(QSize(100, 80), QSize(250, 170), CViewDrawer::PlaceTile);
    ASSERT_EQ(tiles.size(), 9u);
    int nArea = 0;
    for (const CViewDrawer::Tile& tile : tiles) {
        // Edge pieces show the picture's top-left part at its own scale.
        EXPECT_EQ(tile.source.topLeft(), QPoint(0, 0));
        EXPECT_EQ(tile.source.size(), tile.target.size());
        nArea += tile.target.width() * tile.target.height();
    }
    EXPECT_EQ(nArea, 250 * 170);
    EXPECT_EQ(tiles[2].target, QRect(200, 0, 50, 80));
    EXPECT_EQ(tiles[8].target, QRect(200, 160, 50, 10));
}

TEST(ViewDrawer, CentredPictureIsCutEquallyOnBothSides) {
    const auto small = CViewDrawer::Placements(QSize(100, 80), QSize(250, 170), CViewDrawer::PlaceCentre);
    ASSERT_EQ(small.size(), 1u);
    EXPECT_EQ(small[0].target, QRect(75, 45, 100, 80));
    const auto large = CViewDrawer::Placements(QSize(300, 100), QSize(200, 100), CViewDrawer::PlaceCentre);
    ASSERT_EQ(large.size(), 1u);
    EXPECT_EQ(large[0].target, QRect(0, 0, 200, 100));
    EXPECT_EQ(large[0].source, QRect(50, 0, 200, 100));
    EXPECT_TRUE(CViewDrawer::Placements(QSize(0, 10), QSize(20, 20), CViewDrawer::PlaceTile).empty());
}

// The arrow keeps one shape whichever way it points: its tip on the target, the shaft 2a wide
// and the head 6a long and 6a wide.
TEST(ViewDrawer, ArrowHasOneShapeInEveryDirection) {
    const double a = 5;
    const QPointF from(100, 100);
    for (const QPointF& to : {QPointF(100, 300), QPointF(300, 100), QPointF(200, 300), QPointF(20, 60)}) {
        const QPolygonF arrow = CViewDrawer::ArrowPolygon(from, to, a);
        ASSERT_EQ(arrow.size(), 7);
        EXPECT_EQ(arrow[4], to);
        auto dist = [](const QPointF& p, const QPointF& q) { return std::hypot(p.x() - q.x(), p.y() - q.y()); };
        EXPECT_NEAR(dist(arrow[0], arrow[1]), 2 * a, 1e-9);
        EXPECT_NEAR(dist(arrow[3], arrow[5]), 6 * a, 1e-9);
        const QPointF base = (arrow[3] + arrow[5]) / 2;
        EXPECT_NEAR(dist(base, to), 6 * a, 1e-9);
    }
    EXPECT_TRUE(CViewDrawer::ArrowPolygon(from, from, a).isEmpty());
}

TEST(ViewDrawer, PieceCodesIndexTheStrip) {
    EXPECT_EQ(CViewDrawer::PieceStripIndex(1), 0);
    EXPECT_EQ(CViewDrawer::PieceStripIndex(14), 13);
    EXPECT_EQ(CViewDrawer::PieceStripIndex(0), -1);
    EXPECT_EQ(CViewDrawer::PieceStripIndex(15), -1);
}

}  // namespace
