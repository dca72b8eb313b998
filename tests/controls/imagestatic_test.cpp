#include "controls/imagestatic.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "rendering.h"

namespace {

class ImageStaticTest : public ::testing::Test {
protected:
    QString WriteImage(const QString& strName, const QImage& image) {
        QString strPath = m_dir.filePath(strName);
        EXPECT_TRUE(image.save(strPath));
        return strPath;
    }
    QTemporaryDir m_dir;
};

QImage Filled(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

const QRgb kGround = qRgb(100, 100, 100);

TEST_F(ImageStaticTest, EmptyControlIsUniformGrey) {
    CImageStatic control;
    control.resize(40, 30);
    const QImage shot = Render(control, "imagestatic-empty");
    for (QPoint p : {QPoint(0, 0), QPoint(39, 29), QPoint(20, 15)}) {
        EXPECT_EQ(PixelAt(shot, p.x(), p.y()), kGround);
    }
}

TEST_F(ImageStaticTest, PictureIsStretchedOverTheWholeArea) {
    QImage picture = Filled({32, 32}, Qt::blue);
    CImageStatic control;
    control.resize(100, 60);
    ASSERT_TRUE(control.SetImageFile(WriteImage("blue.png", picture)));
    const QImage shot = Render(control, "imagestatic-picture");
    for (QPoint p : {QPoint(0, 0), QPoint(99, 59), QPoint(99, 0), QPoint(0, 59)}) {
        EXPECT_EQ(PixelAt(shot, p.x(), p.y()), qRgb(0, 0, 255)) << p.x() << "," << p.y();
    }
}

TEST_F(ImageStaticTest, MagentaLetsTheGroundShowThrough) {
    QImage picture = Filled({20, 20}, QColor(255, 0, 255));
    for (int y = 0; y < 20; ++y) {
        for (int x = 10; x < 20; ++x) {
            picture.setPixel(x, y, qRgb(0, 160, 0));
        }
    }
    CImageStatic control;
    control.resize(80, 40);
    ASSERT_TRUE(control.SetImageFile(WriteImage("keyed.bmp", picture)));
    const QImage shot = Render(control, "imagestatic-keyed");
    EXPECT_EQ(PixelAt(shot, 5, 20), kGround);
    EXPECT_EQ(PixelAt(shot, 75, 20), qRgb(0, 160, 0));
}

TEST_F(ImageStaticTest, FailedLoadLeavesTheControlEmpty) {
    CImageStatic control;
    control.resize(30, 30);
    ASSERT_TRUE(control.SetImageFile(WriteImage("red.jpg", Filled({8, 8}, Qt::red))));
    EXPECT_TRUE(control.HasImage());
    EXPECT_FALSE(control.SetImageFile(m_dir.filePath("missing.png")));
    EXPECT_FALSE(control.HasImage());
    EXPECT_EQ(PixelAt(Render(control), 15, 15), kGround);
}

}  // namespace
