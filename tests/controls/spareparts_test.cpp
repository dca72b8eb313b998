// The two spare parts of the kit: the anonymous pipe and the frame preview.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "controls/anonymouspipe.h"
#include "controls/previewrect.h"
#include "rendering.h"

namespace {

TEST(AnonymousPipe, NewPipeIsClosedAndClosesNothing) {
    CAnonymousPipe pipe;
    EXPECT_FALSE(pipe.IsOpen());
    EXPECT_TRUE(pipe.Close());
    EXPECT_EQ(pipe.Dump(), "Open=0, Write Handle=ffffffff, Read Handle=ffffffff\n");
}

TEST(AnonymousPipe, BytesArriveInOrderAndPeekLeavesThemWaiting) {
    CAnonymousPipe pipe;
    ASSERT_TRUE(pipe.Create(4096));
    ASSERT_TRUE(pipe.IsOpen());
    std::size_t nDone = 0;
    ASSERT_TRUE(pipe.Write("position startpos\n", 18, &nDone));
    EXPECT_EQ(nDone, 18u);

    char buffer[32] = {};
    std::size_t nPeeked = 0, nAvailable = 0, nLeft = 1;
    ASSERT_TRUE(pipe.Peek(buffer, 8, &nPeeked, &nAvailable, &nLeft));
    EXPECT_EQ(nPeeked, 8u);
    EXPECT_EQ(nAvailable, 18u);
    EXPECT_EQ(std::memcmp(buffer, "position", 8), 0);

    ASSERT_TRUE(pipe.Read(buffer, sizeof buffer, &nDone));
    EXPECT_EQ(nDone, 18u);
    EXPECT_EQ(std::memcmp(buffer, "position startpos\n", 18), 0);
    ASSERT_TRUE(pipe.Peek(nullptr, 0, nullptr, &nAvailable, nullptr));
    EXPECT_EQ(nAvailable, 0u);
}

TEST(AnonymousPipe, FailingFirstCloseStillClosesTheSecond) {
    CAnonymousPipe pipe;
    ASSERT_TRUE(pipe.Create());
    const int nRead = pipe.GetReadHandle();
    ::close(pipe.GetWriteHandle());  // gone behind the pipe's back
    EXPECT_FALSE(pipe.Close());
    EXPECT_FALSE(pipe.IsOpen());
    EXPECT_EQ(pipe.GetReadHandle(), CAnonymousPipe::kInvalidHandle);
    EXPECT_NE(fcntl(nRead, F_GETFD), 0);  // the read end is closed as well
}

TEST(PreviewRect, PictureKeepsItsProportionsInTheArea) {
    CPreviewRect preview;
    preview.resize(100, 100);
    QImage wide(200, 50, QImage::Format_RGB32);
    wide.fill(Qt::darkGreen);
    preview.SetCopy(wide);
    EXPECT_EQ(preview.GetDisplaySize(), QSize(100, 25));
    const QImage shot = Render(preview, "previewrect-wide");
    EXPECT_EQ(PixelAt(shot, 99, 20), QColor(Qt::darkGreen).rgb());
    EXPECT_NE(PixelAt(shot, 50, 60), QColor(Qt::darkGreen).rgb());

    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    preview.resize(400, 400);  // scaling goes up as well as down
    EXPECT_EQ(preview.GetDisplaySize(), QSize(400, 100));
    EXPECT_EQ(CPreviewRect::FitRect(QSize(3, 2), QRect(0, 0, 10, 10)), QRect(0, 0, 10, 7));
    EXPECT_TRUE(CPreviewRect::FitRect(QSize(0, 2), QRect(0, 0, 10, 10)).isEmpty());
}

TEST(PreviewRect, FailedLoadLeavesTheControlEmpty) {
    QTemporaryDir dir;
    CPreviewRect preview;
    preview.resize(50, 50);
    const std::uint32_t bits[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    ASSERT_TRUE(preview.SetFromBits(2, 2, bits));
    EXPECT_TRUE(preview.HasBitmap());
    EXPECT_FALSE(preview.LoadFromFile(dir.filePath("none.bmp")));
    EXPECT_FALSE(preview.HasBitmap());

    ASSERT_TRUE(preview.SetFromBits(2, 2, bits));
    EXPECT_FALSE(preview.SetFromBits(0x40000000, 2, bits));  // too large to hold: refused, not copied
    EXPECT_FALSE(preview.HasBitmap());
}

}  // namespace
