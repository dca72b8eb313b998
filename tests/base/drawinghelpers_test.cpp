#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "base/utils.h"
#include "guiapp.h"
#include "scratchhome.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

TEST(DrawingHelpers, IconIsSavedAsAnIconFile) {
    GuiApp();
    ScratchHome home;
    QPixmap pixmap(48, 48);
    pixmap.fill(QColor(200, 30, 40));
    const QString path = home.File(QStringLiteral("engine.ico"));
    ASSERT_TRUE(theUtils.SaveIconToFile(QIcon(pixmap), path));

    QImageReader reader(path);
    EXPECT_EQ(reader.format(), "ico");
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(image.pixelColor(10, 10).red(), 200);

    EXPECT_FALSE(theUtils.SaveIconToFile(QIcon(), home.File(QStringLiteral("none.ico"))));
    EXPECT_FALSE(theUtils.SaveIconToFile(QIcon(pixmap), QString()));
    EXPECT_FALSE(theUtils.SaveIconToFile(QIcon(pixmap), home.File(QStringLiteral("missing/x.ico"))));
}

// The bounding box of the pixels that differ from the fill colour.
QRect InkBox(const QImage& image, QColor fill) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != fill) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QImage RiverImage(QSize size, const QRect& band, int escapement) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    theUtils.DrawRiverText(painter, band, escapement, 0x0000FF);
    painter.end();
    return image;
}

TEST(DrawingHelpers, RiverTextIsCentredAcrossOrAlongTheRiver) {
    GuiApp();
    ASSERT_FALSE(theLanguageLibrary.LoadString(IDS_RIVER_TEXT).isEmpty());
    EXPECT_EQ(theUtils.GetAppTitle(), theLanguageLibrary.LoadOwnString(IDS_APP_TITLE));
    EXPECT_FALSE(theUtils.GetAppTitle().isEmpty());

    const QRect across(20, 100, 560, 60);
    const QImage flat = RiverImage(QSize(600, 260), across, 0);
    const QRect flatInk = InkBox(flat, Qt::white);
    ASSERT_TRUE(flatInk.isValid());
    EXPECT_TRUE(across.contains(flatInk));
    EXPECT_GT(flatInk.width(), flatInk.height()) << "the text runs across";
    EXPECT_NEAR(flatInk.center().x(), across.center().x(), 12);
    EXPECT_NEAR(flatInk.center().y(), across.center().y(), 12);

    const QRect along(100, 20, 60, 560);
    const QImage turned = RiverImage(QSize(260, 600), along, 900);
    const QRect turnedInk = InkBox(turned, Qt::white);
    ASSERT_TRUE(turnedInk.isValid());
    EXPECT_TRUE(along.contains(turnedInk));
    EXPECT_GT(turnedInk.height(), turnedInk.width()) << "the text runs along";
    EXPECT_NEAR(turnedInk.center().x(), along.center().x(), 12);
    EXPECT_NEAR(turnedInk.center().y(), along.center().y(), 12);

    if (const char* folder = std::getenv("MORAVEL_PICTURES")) {
        flat.save(QString::fromLocal8Bit(folder) + QStringLiteral("/river-across.png"));
        turned.save(QString::fromLocal8Bit(folder) + QStringLiteral("/river-along.png"));
    }

    // Only the two directions are drawn.
    EXPECT_FALSE(InkBox(RiverImage(QSize(600, 260), across, 450), Qt::white).isValid());
}

}  // namespace
