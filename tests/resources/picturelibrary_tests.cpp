#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "testapp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PictureLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        thePictureLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
        ASSERT_TRUE(thePictureLibrary.Load()) << qPrintable(thePictureLibrary.LastError());
    }
};

}  // namespace

TEST_F(PictureLibraryTest, HoldsEveryPictureTheProgramDrawsByNumber) {
    for (int id : {IDB_PIECES_WOOD,
                   IDB_PIECES_STONE,
                   IDB_PIECES_CRYSTAL,
                   IDB_BACKGROUND_GREAT_WALL,
                   IDB_BACKGROUND_SPLENDOUR,
                   IDB_BACKGROUND_SCHOLAR,
                   IDB_BACKGROUND_RIVERSIDE,
                   IDB_BOARD_WOOD,
                   IDB_BOARD_STONE,
                   IDB_BOARD_CRYSTAL,
                   IDB_PLAYER_BACKGND_1,
                   IDB_PLAYER_BACKGND_2,
                   IDB_PLAYER_BACKGND_3,
                   IDB_PLAYER_CLOCK_BACKGND,
                   IDB_SIDE_BLACK,
                   IDB_SIDE_RED,
                   IDB_MARK_BOX,
                   IDB_MARK_TARGET,
                   IDB_DONATE_CODE_1,
                   IDB_DONATE_CODE_2,
                   IDB_FRAME_WOOD,
                   IDB_FRAME_BAMBOO,
                   IDB_FRAME_METAL,
                   IDB_AVATAR_ENGINE,
                   IDB_AVATAR_MALE,
                   IDB_AVATAR_FEMALE,
                   IDB_MANUAL_SIDE_MARKS})
        EXPECT_FALSE(thePictureLibrary.Bitmap(id).isNull()) << id;
    for (int id = IDB_RIVER_COMMON_0; id < IDB_RIVER_COMMON_0 + 2 * IDB_RIVER_SIDEWAYS_OFFSET; ++id)
        EXPECT_FALSE(thePictureLibrary.Bitmap(id).isNull()) << id;
    // A sideways river is the upright one turned.
    EXPECT_EQ(thePictureLibrary.BitmapSize(IDB_RIVER_COMMON_0).transposed(),
              thePictureLibrary.BitmapSize(IDB_RIVER_COMMON_0 + IDB_RIVER_SIDEWAYS_OFFSET));
    EXPECT_TRUE(thePictureLibrary.Bitmap(9999).isNull());
}

TEST_F(PictureLibraryTest, AnIconForEveryPaneButtonAndPage) {
    for (int id :
         {IDI_MAINFRAME,     IDI_PAGE_BOARD,        IDI_PAGE_PIECE,       IDI_PAGE_PLAYER,    IDI_ENGINE_ADD,
          IDI_ENGINE_DELETE, IDI_ENGINE_UP,         IDI_ENGINE_DOWN,      IDI_PANE_OPENBOOK,  IDI_PANE_PLAYER_TIME,
          IDI_PANE_MANUAL,   IDI_PANE_THINK_DETAIL, IDI_PANE_TREND_CURVE, IDI_DEFAULT_ENGINE, IDI_CHALLENGER,
          IDI_IN_MATCH,      IDI_ENGINE_TEST,       IDI_LEAGUE_GAME,      IDI_PAGE_GENERAL,   IDI_PAGE_TREND,
          IDI_PAGE_BACKGND,  IDI_PAGE_ENGINE,       IDI_TIME_ALLOTMENT,   IDI_PAGE_STATUS})
        EXPECT_FALSE(thePictureLibrary.Icon(id).isNull()) << id;
    for (int command : {ID_GAME_NEW, ID_GAME_OPEN, ID_GAME_SAVE, ID_MANUAL_GOTO_LATEST, ID_OPENBOOK_BUTTON_1,
                        ID_OPENBOOK_BUTTON_2, ID_OPENBOOK_BUTTON_3, ID_OPENBOOK_BUTTON_4})
        EXPECT_FALSE(thePictureLibrary.CommandIcon(command).isNull()) << command;
}

TEST_F(PictureLibraryTest, VectorArtIsDrawnAtTheSizeAskedForAndKept) {
    const QIcon icon = thePictureLibrary.Icon(IDI_MAINFRAME);
    const QImage large = icon.pixmap(256, 256).toImage();
    EXPECT_EQ(large.size(), QSize(256, 256));
    const QImage board = thePictureLibrary.Bitmap(IDB_BOARD_WOOD, QSize(900, 1000));
    EXPECT_EQ(board.size(), QSize(900, 1000));
    // The second look-up is the drawn picture itself, not a new drawing.
    EXPECT_EQ(thePictureLibrary.Bitmap(IDB_BOARD_WOOD, QSize(900, 1000)).cacheKey(), board.cacheKey());
}

TEST_F(PictureLibraryTest, PiecesComeSquareFromTheStripInCodeOrderWithATransparentCorner) {
    const QImage strip = thePictureLibrary.Bitmap(IDB_PIECES_WOOD);
    ASSERT_EQ(strip.width(), strip.height() * CPictureLibrary::kPiecesInStrip);
    for (int set : {IDB_PIECES_WOOD, IDB_PIECES_STONE, IDB_PIECES_CRYSTAL}) {
        const QImage rook = thePictureLibrary.PieceImage(set, 1, 120);
        ASSERT_EQ(rook.size(), QSize(120, 120)) << set;
        EXPECT_EQ(qAlpha(rook.pixel(0, 0)), 0) << set;
        EXPECT_GT(qAlpha(rook.pixel(60, 60)), 200) << set;
        // Red and black pieces differ, and so do two red pieces.
        EXPECT_NE(rook, thePictureLibrary.PieceImage(set, 8, 120)) << set;
        EXPECT_NE(rook, thePictureLibrary.PieceImage(set, 7, 120)) << set;
    }
    EXPECT_TRUE(thePictureLibrary.PieceImage(IDB_PIECES_WOOD, 0, 120).isNull());
    EXPECT_TRUE(thePictureLibrary.PieceImage(IDB_PIECES_WOOD, 15, 120).isNull());
}

TEST_F(PictureLibraryTest, BackgroundsAndBoardsMeetThemselvesAtTheirEdges) {
    // A tile's last column must continue into its first like any two neighbouring columns do.
    for (int id : {IDB_BACKGROUND_GREAT_WALL, IDB_BACKGROUND_SPLENDOUR, IDB_BACKGROUND_SCHOLAR,
                   IDB_BACKGROUND_RIVERSIDE, IDB_BOARD_WOOD, IDB_BOARD_STONE, IDB_BOARD_CRYSTAL}) {
        const QImage tile = thePictureLibrary.Bitmap(id).convertToFormat(QImage::Format_RGB32);
        auto columnStep = [&](int a, int b) {
            double sum = 0;
            for (int y = 0; y < tile.height(); ++y) {
                const QRgb p = tile.pixel(a, y), q = tile.pixel(b, y);
                sum += std::abs(qGray(p) - qGray(q));
            }
            return sum / tile.height();
        };
        auto rowStep = [&](int a, int b) {
            double sum = 0;
            for (int x = 0; x < tile.width(); ++x)
                sum += std::abs(qGray(tile.pixel(x, a)) - qGray(tile.pixel(x, b)));
            return sum / tile.width();
        };
        const int w = tile.width(), h = tile.height();
        double inner = 0, innerRows = 0;
        for (int x = 1; x < w; ++x)
            inner = std::max(inner, columnStep(x - 1, x));
        for (int y = 1; y < h; ++y)
            innerRows = std::max(innerRows, rowStep(y - 1, y));
        EXPECT_LE(columnStep(w - 1, 0), inner * 1.5 + 1) << id;
        EXPECT_LE(rowStep(h - 1, 0), innerRows * 1.5 + 1) << id;
    }
}

TEST(PictureLibrary, AMissingLibraryIsReportedWithItsPath) {
    TestApp();
    CPictureLibrary library;
    QTemporaryDir empty;
    library.SetFolder(empty.path());
    EXPECT_FALSE(library.Load());
    EXPECT_TRUE(library.LastError().startsWith(QDir(empty.path()).filePath("Velmo.rcc")));
    EXPECT_TRUE(library.Bitmap(IDB_BOARD_WOOD).isNull());
}

TEST_F(PictureLibraryTest, APrefetchedPictureIsTheDecodedOneAndAnUnloadWaitsForIt) {
    thePictureLibrary.ClearCache();
    const QImage decoded = thePictureLibrary.Bitmap(IDB_BOARD_STONE);
    thePictureLibrary.ClearCache();
    thePictureLibrary.Prefetch({IDB_BOARD_STONE, IDB_PIECES_STONE, 0});
    EXPECT_EQ(thePictureLibrary.Bitmap(IDB_BOARD_STONE), decoded);
    // A picture still being decoded when the library goes reads from memory that is no longer mapped.
    thePictureLibrary.Prefetch({IDB_BOARD_CRYSTAL, IDB_BACKGROUND_SCHOLAR});
    thePictureLibrary.Unload();
    ASSERT_TRUE(thePictureLibrary.Load());
    EXPECT_FALSE(thePictureLibrary.Bitmap(IDB_BOARD_CRYSTAL).isNull());
}
