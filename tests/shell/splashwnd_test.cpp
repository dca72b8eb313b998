#include "shellfixture.h"

#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/utils.h"
#include "shell/splashthread.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

namespace {

TEST(SplashWnd, StandsInTheMiddleAThirdOfTheScreenEachWayWhateverThePicture) {
    QTemporaryDir folder;
    const QString strWide = folder.filePath(QStringLiteral("wide.png"));
    QImage wide(900, 100, QImage::Format_RGB32);
    wide.fill(Qt::darkRed);
    ASSERT_TRUE(wide.save(strWide));

    CSplashThread thread;
    CSplashWnd& splash = thread.GetSplashWnd();
    splash.SetBitmapFile(strWide);
    thread.InitInstance();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(splash.size(), QSize(screen.width() / 3, screen.height() / 3));
    EXPECT_LE(std::abs(splash.geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(splash.geometry().center().y() - screen.center().y()), 1);
    // The picture covers the whole window, stretched.
    const QImage shown = splash.grab().toImage();
    for (const QPoint& pt : {QPoint(1, 1), QPoint(shown.width() - 2, shown.height() - 2)}) {
        EXPECT_EQ(QColor(shown.pixel(pt)), QColor(Qt::darkRed));
    }
    thread.HideSplash();
}

TEST(SplashWnd, ClosesOnlyWhenTheStartLetsItAndMovesWhenDragged) {
    CSplashThread thread;
    thread.InitInstance();
    CSplashWnd& splash = thread.GetSplashWnd();
    EXPECT_FALSE(splash.close());
    EXPECT_TRUE(splash.isVisible());

    const QPoint before = splash.pos();
    QTest::mousePress(&splash, Qt::LeftButton, {}, QPoint(10, 10));
    MoveMouse(splash, QPoint(40, 30), Qt::LeftButton);
    QTest::mouseRelease(&splash, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(splash.pos(), before + QPoint(30, 20));

    thread.HideSplash();
    EXPECT_FALSE(splash.isVisible());
}

TEST(SplashWnd, TakesTheLibrarysPictureByNumberOrByName) {
    thePictureLibrary.SetFolder(theUtils.GetAppDir());
    ASSERT_TRUE(thePictureLibrary.Load());
    CSplashThread byNumber;
    byNumber.SetBitmapResource(IDB_SPLASH);
    CSplashThread byName;
    byName.GetSplashWnd().SetBitmapName(QString::number(IDB_SPLASH));
    CSplashThread missing;
    missing.GetSplashWnd().SetBitmapName(QStringLiteral("no such picture"));
    for (CSplashThread* pSplash : {&byNumber, &byName, &missing}) {
        pSplash->InitInstance();
    }
    const QImage a = byNumber.GetSplashWnd().grab().toImage();
    const QImage b = byName.GetSplashWnd().grab().toImage();
    const QImage none = missing.GetSplashWnd().grab().toImage();
    const QPoint middle(a.width() / 2, a.height() / 2);
    // The same picture, drawn from a different size, differs by rounding only.
    auto near = [](QRgb x, QRgb y) {
        return std::abs(qRed(x) - qRed(y)) + std::abs(qGreen(x) - qGreen(y)) + std::abs(qBlue(x) - qBlue(y)) < 24;
    };
    EXPECT_TRUE(near(a.pixel(middle), b.pixel(middle)));
    EXPECT_FALSE(near(a.pixel(middle), none.pixel(middle)));
    for (CSplashThread* pSplash : {&byNumber, &byName, &missing}) {
        pSplash->HideSplash();
    }
    thePictureLibrary.Unload();
}

}  // namespace
