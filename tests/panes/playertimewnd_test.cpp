#include "panes/playertimewnd.h"

#include "base/indexedcolors.h"
#include "base/settings.h"

#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(PlayerTimePos, PicturesAreAsLargeAsThePaneAllows) {
    CPlayerTimePos pos;
    pos.m_nBorderWidth = 1;
    pos.CalcLayout(QSize(400, 2000), 1, 1, 16);
    EXPECT_EQ(pos.m_rcAvatar[0].width(), 256);
    pos.CalcLayout(QSize(200, 2000), 1, 1, 16);
    EXPECT_EQ(pos.m_rcAvatar[0].width(), 196);
    // A low pane makes both boxes fit, one below the other.
    pos.CalcLayout(QSize(400, 700), 1, 1, 16);
    EXPECT_LE(pos.m_rcTime[1].bottom(), 700);
    EXPECT_GT(pos.m_rcAvatar[1].top(), pos.m_rcTime[0].bottom());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(pos.m_rcColorIcon[i].size(), QSize(32, 32));
        EXPECT_GT(pos.m_rcColorIcon[i].top(), pos.m_rcAvatar[i].bottom());
        EXPECT_GT(pos.m_rcTime[i].top(), pos.m_rcColorIcon[i].bottom());
    }
}

// A pane lower than its width needs (a 200-pixel pane on a 1024 x 768 screen) takes from the clock boxes
// first, then keeps the pictures square in the middle of its width.
TEST(PlayerTimePos, ALowPaneShrinksTheClocksFirstAndCentresThePictures) {
    CPlayerTimePos pos;
    pos.m_nBorderWidth = 1;
    const struct {
        int nHeight, nAvatar, nClock;
    } cases[] = {{2000, 196, 96}, {680, 196, 83}, {600, 179, 60}, {400, 79, 60}};
    for (const auto& c : cases) {
        pos.CalcLayout(QSize(200, c.nHeight), 1, 1, 16);
        for (int i = 0; i < 2; ++i) {
            const QRect& avatar = pos.m_rcAvatar[i];
            EXPECT_EQ(avatar.width(), c.nAvatar) << c.nHeight;
            EXPECT_EQ(avatar.height(), c.nAvatar) << c.nHeight;
            EXPECT_EQ(pos.m_rcTime[i].height(), c.nClock) << c.nHeight;
            EXPECT_LE(std::abs(avatar.left() - (200 - 1 - avatar.right())), 1) << c.nHeight;
            EXPECT_EQ(pos.m_rcColorIcon[i].left(), avatar.left());
        }
        EXPECT_LE(pos.m_rcTime[1].bottom(), c.nHeight - 1) << c.nHeight;
    }
}

// The names lie on a plain strip: no line of the pane's hatch runs through their letters.
TEST(PlayerTimeWnd, NamesLieOnAPlainStripOverTheHatch) {
    const OPTION_PLAYER saved = theSettings.playerTime;
    theSettings.playerTime.playerBackgndStyle = 0;
    theSettings.playerTime.playerBackgndHatch = 0;  // horizontal lines
    CPlayerTimeWnd pane(QStringLiteral("玩家和时间信息"));
    pane.resize(200, 600);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.AdjustLayout();
    const QImage shown = pane.GetBody()->grab().toImage();
    for (int i = 0; i < 2; ++i) {
        const QRect& icon = pane.GetLayout().m_rcColorIcon[i];
        const int x = pane.GetLayout().m_rcTime[i].right() - 1;
        const QRgb ground = shown.pixel(x, icon.top());
        for (int y = icon.top(); y <= icon.bottom(); ++y) {
            EXPECT_EQ(shown.pixel(x, y), ground) << "box " << i << ", row " << y;
        }
    }
    theSettings.playerTime = saved;
}

// Which side the upper box shows: the user's side, the top-bottom mirror and the rotation.
TEST(PlayerTimeWnd, TheUpperBoxFollowsTheUserAndTheBoard) {
    struct Case {
        int nHumanSide, nFlip, nRotation;
        bool bRedOnTop;
    };
    const Case cases[] = {
        {0, 0, 0, false},  {1, 0, 0, true},  {1, 2, 0, false},   {0, 2, 0, true},
        {0, 0, 180, true}, {0, 0, 90, true}, {0, 0, 270, false}, {1, 0, 180, true},
    };
    const int nSavedType = theSettings.gameType;
    const auto savedSides = theSettings.humanSide;
    theSettings.gameType = GAME_TYPE_SINGLE;
    CPlayerTimeWnd pane(QStringLiteral("玩家和时间信息"));
    for (const Case& c : cases) {
        theSettings.humanSide[GAME_TYPE_SINGLE] = c.nHumanSide;
        pane.SetBoardFlip(c.nFlip);
        pane.SetBoardRotation(c.nRotation);
        pane.UpdateTopSide();
        EXPECT_EQ(pane.IsRedOnTop(), c.bRedOnTop) << c.nHumanSide << " " << c.nFlip << " " << c.nRotation;
    }
    theSettings.gameType = nSavedType;
    theSettings.humanSide = savedSides;
}

// A line border of width 0 is the one-pixel line round each picture, in the space the layout leaves it.
TEST(PlayerTimeWnd, AnAvatarBorderOfWidthZeroIsTheThinnestLine) {
    const OPTION_PLAYER saved = theSettings.playerTime;
    theSettings.playerTime.playerBackgndStyle = 0;
    theSettings.playerTime.playerAvatarBorderStyle = 0;
    theSettings.playerTime.playerAvatarBorderLinestyle = 0;
    theSettings.playerTime.playerAvatarBorderThickness = 0;
    theSettings.playerTime.playerAvatarBorderColor = 5;
    CPlayerTimeWnd pane(QStringLiteral("玩家和时间信息"));
    pane.resize(300, 900);
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    pane.AdjustLayout();
    const QImage shown = pane.GetBody()->grab().toImage();
    const QRgb line = GetIndexedQColor(5).rgb();
    for (const QRect& rc : pane.GetLayout().m_rcAvatar) {
        const QPoint middle = rc.center();
        EXPECT_EQ(shown.pixel(rc.left() - 1, middle.y()), line);
        EXPECT_EQ(shown.pixel(rc.right() + 1, middle.y()), line);
        EXPECT_EQ(shown.pixel(middle.x(), rc.top() - 1), line);
        EXPECT_EQ(shown.pixel(middle.x(), rc.bottom() + 1), line);
    }
    theSettings.playerTime = saved;
}

}  // namespace
