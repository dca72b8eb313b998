#include "controls/iconbutton.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "rendering.h"

namespace {

QIcon SolidIcon(QColor colour, int nSide = 16) {
    QPixmap pixmap(nSide, nSide);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// Where the red of the icon starts and ends on a row.
std::pair<int, int> RedSpan(const QImage& shot, int y) {
    int nFirst = -1, nLast = -1;
    for (int x = 0; x < shot.width(); ++x) {
        if (PixelAt(shot, x, y) == qRgb(255, 0, 0)) {
            nLast = x;
            if (nFirst < 0) {
                nFirst = x;
            }
        }
    }
    return {nFirst, nLast};
}

class IconButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_button.resize(120, 40);
        m_button.SetIcon(SolidIcon(Qt::red));
        m_button.SetFlat(false);
    }
    CIconButton m_button{"Add"};
};

TEST_F(IconButtonTest, RaisedButtonPlacesItsIconAndShiftsItWhilePressed) {
    const QImage rest = Render(m_button, "iconbutton-raised");
    EXPECT_EQ(RedSpan(rest, 20), std::make_pair(3, 18));  // 3 from the left edge
    EXPECT_EQ(RedSpan(rest, 12).first, 3);                // vertically centred: rows 12..27
    EXPECT_EQ(RedSpan(rest, 11).first, -1);
    const QPalette& pal = m_button.palette();
    EXPECT_EQ(PixelAt(rest, 0, 0), pal.color(QPalette::Light).rgb() | 0xFF000000);
    EXPECT_EQ(PixelAt(rest, 119, 39), pal.color(QPalette::Shadow).rgb() | 0xFF000000);

    m_button.setDown(true);
    const QImage pressed = Render(m_button, "iconbutton-pressed");
    EXPECT_EQ(RedSpan(pressed, 21), std::make_pair(4, 19));
    EXPECT_EQ(PixelAt(pressed, 0, 0), pal.color(QPalette::Dark).rgb() | 0xFF000000);
    EXPECT_EQ(PixelAt(pressed, 119, 39), pal.color(QPalette::Dark).rgb() | 0xFF000000);
}

TEST_F(IconButtonTest, DisabledDefaultAndFocusedLooks) {
    m_button.setEnabled(false);
    const QImage disabled = Render(m_button, "iconbutton-disabled");
    EXPECT_EQ(RedSpan(disabled, 20).first, -1);  // the icon is drawn in the disabled manner

    m_button.setEnabled(true);
    m_button.setDefault(true);
    const QImage byDefault = Render(m_button, "iconbutton-default");
    EXPECT_EQ(PixelAt(byDefault, 0, 0), m_button.palette().color(QPalette::Shadow).rgb() | 0xFF000000);
    EXPECT_EQ(PixelAt(byDefault, 60, 0), m_button.palette().color(QPalette::Shadow).rgb() | 0xFF000000);
}

TEST_F(IconButtonTest, IconWithoutCaptionIsCentred) {
    for (int nAlign : {CIconButton::ST_ALIGN_HORIZ, CIconButton::ST_ALIGN_VERT}) {
        CIconButton button;
        button.resize(40, 30);
        button.SetIcon(SolidIcon(Qt::red));
        button.SetAlign(nAlign);
        const QImage shot = Render(button);
        EXPECT_EQ(RedSpan(shot, 15), std::make_pair(12, 27)) << nAlign;
        EXPECT_EQ(RedSpan(shot, 7).first, 12) << nAlign;
        EXPECT_EQ(RedSpan(shot, 6).first, -1) << nAlign;
    }
}

TEST_F(IconButtonTest, OnlyFlatButtonsTakeTheHoverLook) {
    m_button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_button));
    QTest::mouseMove(&m_button, {60, 20});
    EXPECT_FALSE(m_button.IsHover());

    m_button.SetFlat(true);
    QTest::mouseMove(&m_button, {10, 10});
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), m_button.mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(&m_button, &enter);
    EXPECT_TRUE(m_button.IsHover());
    const QImage hovered = Render(m_button, "iconbutton-flat-hover");
    EXPECT_EQ(PixelAt(hovered, 0, 0), m_button.palette().color(QPalette::Light).rgb() | 0xFF000000);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&m_button, &leave);
    EXPECT_FALSE(m_button.IsHover());
    const QImage flat = Render(m_button, "iconbutton-flat");
    EXPECT_EQ(PixelAt(flat, 0, 0), m_button.palette().color(QPalette::Button).rgb() | 0xFF000000);
}

TEST_F(IconButtonTest, DoubleClickPressesTwice) {
    m_button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_button));
    QSignalSpy clicks(&m_button, &QAbstractButton::clicked);
    // What the window system sends for a double click: press, release, double click, release.
    QTest::mouseClick(&m_button, Qt::LeftButton, {}, {60, 20});
    const QPointF at(60, 20);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, at, m_button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&m_button, &dbl);
    QTest::mouseRelease(&m_button, Qt::LeftButton, {}, {60, 20});
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(IconButtonTest, MenuReportsTheChosenCommand) {
    auto* pMenu = new QMenu;
    pMenu->addAction("First")->setData(32001);
    pMenu->addAction("Second")->setData(32002);
    m_button.SetMenu(pMenu);
    QSignalSpy commands(&m_button, &CIconButton::menuCommand);
    QTimer chooser;  // chooses the second item once the menu is up
    chooser.setSingleShot(true);
    QObject::connect(&chooser, &QTimer::timeout, pMenu, [pMenu] {
        EXPECT_TRUE(pMenu->isVisible());
        QTest::keyClick(pMenu, Qt::Key_Down);
        QTest::keyClick(pMenu, Qt::Key_Down);
        QTest::keyClick(pMenu, Qt::Key_Return);
    });
    chooser.start(0);
    m_button.click();
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands[0][0].toInt(), 32002);
    EXPECT_FALSE(m_button.IsMenuShown());
}

TEST_F(IconButtonTest, SettersRefuseWhatTheyCannotUse) {
    EXPECT_EQ(m_button.SetAlign(4), BUTTON_INVALID_ALIGN);
    EXPECT_EQ(m_button.SetPressedStyle(2), BUTTON_INVALID_PRESSED_STYLE);
    EXPECT_EQ(m_button.SetColor(6, Qt::red), BUTTON_INVALID_INDEX);
    EXPECT_EQ(m_button.OffsetColor(0, 256), BUTTON_BAD_PARAM);

    // The offset stops where the first channel would leave 0..255.
    m_button.SetColor(CIconButton::BTNST_COLOR_BK_IN, QColor(200, 100, 50));
    EXPECT_EQ(m_button.OffsetColor(CIconButton::BTNST_COLOR_BK_IN, 100), BUTTON_OK);
    QColor colour;
    m_button.GetColor(CIconButton::BTNST_COLOR_BK_IN, &colour);
    EXPECT_EQ(colour, QColor(255, 155, 105));
    m_button.OffsetColor(CIconButton::BTNST_COLOR_BK_IN, -200);
    m_button.GetColor(CIconButton::BTNST_COLOR_BK_IN, &colour);
    EXPECT_EQ(colour, QColor(150, 50, 0));

    EXPECT_EQ(m_button.SetCheck(1), BUTTON_OK);  // a push button ignores it
    EXPECT_EQ(m_button.GetCheck(), 0);
}

TEST(IconButtonImages, DerivedImagesKeepBlackAndChangeTheRest) {
    QImage source(2, 1, QImage::Format_ARGB32);
    source.setPixel(0, 0, qRgb(0, 0, 0));
    source.setPixel(1, 0, qRgb(200, 100, 40));
    const QImage grey = CIconButton::MakeGreyImage(source);
    EXPECT_EQ(grey.pixel(0, 0), qRgb(0, 0, 0));
    const int g = int(0.299 * 200 + 0.587 * 100 + 0.114 * 40);
    EXPECT_EQ(grey.pixel(1, 0), qRgb(g, g, g));
    EXPECT_EQ(CIconButton::MakeDarkerImage(source).pixel(1, 0), qRgb(150, 75, 30));
    EXPECT_EQ(CIconButton::DarkenColour(qRgb(8, 8, 8), 1.5), qRgb(8, 8, 8));
}

}  // namespace
