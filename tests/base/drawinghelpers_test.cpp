#include "base/utils.h"
#include "guiapp.h"
#include "scratchhome.h"

#include <QIcon>
#include <QImage>
#include <QImageReader>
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

}  // namespace
