#include "controls/genericpicker.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "controls/controlid.h"
#include "controls/hatchpatterns.h"
#include "controls/pickerkinds.h"
#include "controls/subclasscontrol.h"
#include "rendering.h"

namespace {

// Records the notifications of a picker in the order they come.
QStringList* Journal(CGenericPicker& picker) {
    auto* pEvents = new QStringList;
    QObject::connect(&picker, &CGenericPicker::selChange, [pEvents] { *pEvents << "selchange"; });
    QObject::connect(&picker, &CGenericPicker::closeUp, [pEvents] { *pEvents << "closeup"; });
    QObject::connect(&picker, &CGenericPicker::selEndOk, [pEvents] { *pEvents << "selendok"; });
    QObject::connect(&picker, &CGenericPicker::selEndCancel, [pEvents] { *pEvents << "selendcancel"; });
    QObject::connect(&picker, &CGenericPicker::dropDown, [pEvents] { *pEvents << "dropdown"; });
    QObject::connect(&picker, &QObject::destroyed, [pEvents] { delete pEvents; });
    return pEvents;
}

// The centre of a cell of the open grid, in the popup's coordinates.
QPoint CellCentre(const CGenericPickerPopup& popup, int nColumn, int nRow) {
    const QSize box = popup.GetCellSize() + QSize(2 * CGenericPicker::kEdge, 2 * CGenericPicker::kEdge);
    return popup.CellOrigin(nColumn, nRow) + QPoint(box.width() / 2, box.height() / 2);
}

void MoveTo(QWidget& widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(&widget, &move);
}

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dialog.resize(300, 200);
        m_picker = new CPickerFillStyle(&m_dialog);
        m_picker->setGeometry(20, 20, 100, 24);
        m_dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dialog));
        m_pEvents = Journal(*m_picker);
    }
    CGenericPickerPopup& Open() {
        QTest::mouseClick(m_picker, Qt::LeftButton, {}, QPoint(10, 10));
        EXPECT_TRUE(m_picker->IsPopupOpen());
        return *m_picker->GetPopup();
    }
    QWidget m_dialog;
    CPickerFillStyle* m_picker = nullptr;
    QStringList* m_pEvents = nullptr;
};

TEST_F(PickerTest, HoverChoosesLiveAndReleaseInsideEndsTheChoice) {
    m_picker->SetFillStyle(CPickerFillStyle::kSolidFill);
    CGenericPickerPopup& popup = Open();
    MoveTo(popup, CellCentre(popup, 3, 2));                 // pattern 11
    MoveTo(popup, CellCentre(popup, 3, 2) + QPoint(1, 1));  // the same cell: nothing
    MoveTo(popup, CellCentre(popup, 4, 0));                 // not a choice: nothing
    EXPECT_EQ(m_picker->GetFillStyle(), 11);
    QTest::mouseRelease(&popup, Qt::LeftButton, {}, CellCentre(popup, 3, 2));
    EXPECT_EQ(*m_pEvents, QStringList({"dropdown", "selchange", "closeup", "selendok"}));
    EXPECT_FALSE(m_picker->IsPopupOpen());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(m_picker->GetPopup(), nullptr);
}

TEST_F(PickerTest, CancellingKeepsTheHoveredCell) {
    CGenericPickerPopup& popup = Open();
    MoveTo(popup, CellCentre(popup, 0, 7));
    QTest::mousePress(&popup, Qt::LeftButton, {}, QPoint(-20, -20));  // outside the grid
    EXPECT_EQ(*m_pEvents, QStringList({"dropdown", "selchange", "closeup", "selendcancel"}));
    EXPECT_EQ(m_picker->GetFillStyle(), 48);
}

TEST_F(PickerTest, KeyboardWalksTheValidCellsAndEscapeCancels) {
    m_picker->setFocus();
    QTest::keyClick(m_picker, Qt::Key_F4);
    CGenericPickerPopup* pPopup = m_picker->GetPopup();
    ASSERT_NE(pPopup, nullptr);
    QTest::keyClick(pPopup, Qt::Key_Right);  // nothing chosen: the first valid cell
    EXPECT_EQ(m_picker->GetFillStyle(), CPickerFillStyle::kNoFill);
    QTest::keyClick(pPopup, Qt::Key_Right);
    EXPECT_EQ(m_picker->GetFillStyle(), CPickerFillStyle::kSolidFill);
    QTest::keyClick(pPopup, Qt::Key_Right);  // the rest of the first row is no choice
    EXPECT_EQ(m_picker->GetFillStyle(), CPickerFillStyle::kSolidFill);
    QTest::keyClick(pPopup, Qt::Key_Down);
    EXPECT_EQ(m_picker->GetFillStyle(), 1);
    QTest::keyClick(pPopup, Qt::Key_Return);
    EXPECT_EQ(m_pEvents->mid(m_pEvents->size() - 2), QStringList({"closeup", "selendok"}));

    QTest::keyClick(m_picker, Qt::Key_Space);
    QTest::keyClick(m_picker->GetPopup(), Qt::Key_Escape);
    EXPECT_EQ(m_pEvents->last(), "selendcancel");
    EXPECT_EQ(m_picker->GetFillStyle(), 1);
}

TEST_F(PickerTest, LeavingTheApplicationCancels) {
    Open();
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    EXPECT_EQ(m_pEvents->last(), "selendcancel");
    EXPECT_FALSE(m_picker->IsPopupOpen());
}

TEST_F(PickerTest, PickerThatGoesAwayTakesItsOpenGridWithItAndTellsNobody) {
    QPointer<CGenericPickerPopup> pPopup = &Open();
    int nHeard = 0;
    for (auto signal : {&CGenericPicker::closeUp, &CGenericPicker::selEndCancel, &CGenericPicker::selChange}) {
        QObject::connect(m_picker, signal, [&nHeard] { ++nHeard; });
    }
    delete m_picker;  // as when a page is rebuilt while the user holds its grid open
    m_pEvents = nullptr;
    EXPECT_EQ(nHeard, 0);
    EXPECT_TRUE(pPopup.isNull());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST(PickerPlace, PopupStaysOnTheScreen) {
    const QRect screen(0, 0, 800, 600);
    const QRect button(700, 570, 100, 24);
    const QRect popup = CGenericPickerPopup::PlaceOnScreen(QRect(700, 594, 180, 180), button, screen);
    EXPECT_EQ(popup.right(), 799);                // shifted left
    EXPECT_EQ(popup.bottom(), button.top() - 1);  // opened above the button
    EXPECT_EQ(CGenericPickerPopup::PlaceOnScreen(QRect(10, 40, 50, 50), QRect(10, 16, 50, 24), screen),
              QRect(10, 40, 50, 50));
}

TEST(PickerKinds, ValuesAndCellsTranslateBothWays) {
    CPickerDefaultColour colour;
    EXPECT_EQ(colour.GetColorIndex(), -17);
    colour.SetColorIndex(255);
    EXPECT_EQ(colour.GetCell(), (PICKERCELL{15, 15}));
    EXPECT_EQ(colour.GetColorIndex(), 255);

    CPickerLineWidth width;
    EXPECT_FLOAT_EQ(width.GetLineWidth(), -5.5f);
    width.SetLineWidth(2.75f);
    EXPECT_EQ(width.GetCell(), (PICKERCELL{0, 5}));
    EXPECT_FLOAT_EQ(width.GetLineWidth(), 2.5f);
    width.SetLineWidth(9.5f);
    EXPECT_EQ(width.GetCell(), (PICKERCELL{1, 9}));

    CPickerLineStyle style;
    style.SetLineStyle(3);
    EXPECT_EQ(style.GetCell(), (PICKERCELL{0, 3}));
    EXPECT_EQ(style.GetLineStyle(), 3);

    CPickerFillStyle fill;
    EXPECT_EQ(fill.GetFillStyle(), CPickerFillStyle::kNoFill);
    struct Case {
        int nSet, nGet;
        PICKERCELL cell;
    };
    for (const Case& c : {Case{-2, -2, {1, 0}}, Case{-5, -1, {0, 0}}, Case{52, 52, {4, 7}}, Case{0, 0, {0, 1}}}) {
        fill.SetFillStyle(c.nSet);
        EXPECT_EQ(fill.GetFillStyle(), c.nGet) << c.nSet;
        EXPECT_EQ(fill.GetCell(), c.cell) << c.nSet;
    }
    EXPECT_FALSE(fill.IsCellValid(2, 0));
    EXPECT_FALSE(fill.IsCellValid(5, 7));
    EXPECT_TRUE(fill.IsCellValid(4, 7));
}

TEST(PickerKinds, SmallButtonGrowsToHoldItsArrow) {
    const QSize least(2 * CGenericPicker::kEdge + 2 * CGenericPicker::kArrowSide,
                      CGenericPicker::kArrowSide + 2 * CGenericPicker::kEdge);
    CPickerLineStyle picker;
    picker.resize(10, 5);
    EXPECT_GE(picker.width(), least.width());
    EXPECT_GE(picker.height(), least.height());

    // The same when it takes the place of a small button of a dialog layout.
    QWidget dialog;
    auto* pButton = new QPushButton(&dialog);
    SetControlId(pButton, 1200);
    pButton->setFixedSize(12, 8);
    auto* pPicker = SubclassControl<CPickerLineWidth>(&dialog, 1200);
    ASSERT_NE(pPicker, nullptr);
    EXPECT_GE(pPicker->width(), least.width());
    EXPECT_GE(pPicker->height(), least.height());
}

// A fill shows a pattern from wherever its tiling starts, so two patterns differ only when no shift of
// one gives the other.
TEST(HatchPatterns, NoTwoPatternsAreOneTextureMoved) {
    constexpr int kTile = HATCH_TILE_SIZE;
    auto filled = [](int nStyle) {
        QImage image(2 * kTile, 2 * kTile, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        FillHatch(painter, QRectF(image.rect()), nStyle, Qt::black);
        return image;
    };
    std::vector<QImage> fills;
    for (int s = 0; s < HATCH_STYLE_COUNT; ++s) {
        fills.push_back(filled(s));
    }
    for (int a = 0; a < HATCH_STYLE_COUNT; ++a) {
        const QImage tile = fills[a].copy(0, 0, kTile, kTile);
        for (int b = a + 1; b < HATCH_STYLE_COUNT; ++b) {
            for (int dy = 0; dy < kTile; ++dy) {
                for (int dx = 0; dx < kTile; ++dx) {
                    EXPECT_NE(fills[b].copy(dx, dy, kTile, kTile), tile)
                        << "pattern " << b << " is pattern " << a << " moved by " << dx << "," << dy;
                }
            }
        }
    }
}

TEST(HatchPatterns, EveryPatternIsNamedAndFillsSharplyAtAnyScale) {
    for (int s = 0; s < HATCH_STYLE_COUNT; ++s) {
        EXPECT_FALSE(HatchStyleName(s).isEmpty());
    }
    EXPECT_FALSE(HatchBit(53, 0, 0));
    // At twice the density each pattern pixel is a whole 2 × 2 block of one colour.
    for (int s = 0; s < HATCH_STYLE_COUNT; ++s) {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::white);
        QPainter painter(&image);
        FillHatch(painter, QRectF(0, 0, 16, 16), s, Qt::black);
        painter.end();
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QRgb expected = HatchBit(s, x % 8, y % 8) ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
                ASSERT_EQ(image.pixel(2 * x + 1, 2 * y + 1), expected) << s << " at " << x << "," << y;
                ASSERT_EQ(image.pixel(2 * x, 2 * y), expected) << s << " at " << x << "," << y;
            }
        }
    }
}

// The width-0 cell shows the one-pixel line, as a pen of that width draws it, not an empty box.
TEST(PickerKinds, TheWidthZeroCellShowsTheThinnestLine) {
    QWidget dialog;
    dialog.resize(200, 80);
    auto* pWidth = new CPickerLineWidth(&dialog);
    pWidth->setGeometry(10, 10, 90, 24);
    pWidth->SetLineWidth(3.0f);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(pWidth, Qt::LeftButton, {}, QPoint(10, 10));
    CGenericPickerPopup* pPopup = pWidth->GetPopup();
    ASSERT_NE(pPopup, nullptr);
    const QImage grid = Render(*pPopup);
    const QPoint origin = pPopup->CellOrigin(0, 0);
    const QSize box = pPopup->GetCellSize() + QSize(2 * CGenericPicker::kEdge, 2 * CGenericPicker::kEdge);
    const QRgb background = PixelAt(grid, origin.x() + box.width() / 2, origin.y() + box.height() - 2);
    int nInked = 0;
    for (int x = origin.x() + CGenericPicker::kEdge; x < origin.x() + box.width() - CGenericPicker::kEdge; ++x) {
        for (int y = origin.y() + CGenericPicker::kEdge; y < origin.y() + box.height() - CGenericPicker::kEdge; ++y) {
            nInked += qGray(PixelAt(grid, x, y)) + 40 < qGray(background) ? 1 : 0;
        }
    }
    EXPECT_GT(nInked, box.width() / 2);
    pPopup->EndSelection(CGenericPickerPopup::Ending::Cancel);
}

TEST(PickerGallery, EveryKindDrawsItsFaceAndItsGrid) {
    QWidget dialog;
    dialog.resize(420, 120);
    auto* pColour = new CPickerDefaultColour(&dialog);
    auto* pStyle = new CPickerLineStyle(&dialog);
    auto* pWidth = new CPickerLineWidth(&dialog);
    auto* pFill = new CPickerFillStyle(&dialog);
    CGenericPicker* pickers[] = {pColour, pStyle, pWidth, pFill};
    const char* names[] = {"colour", "linestyle", "linewidth", "fill"};
    pColour->SetColorIndex(37);
    pStyle->SetLineStyle(1);
    pWidth->SetLineWidth(3.0f);
    pFill->SetFillStyle(44);
    for (int i = 0; i < 4; ++i) {
        pickers[i]->setGeometry(10 + i * 100, 10, 90, 24);
    }
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QImage faces = Render(dialog, "picker-faces");
    EXPECT_NE(PixelAt(faces, 20, 22), PixelAt(faces, 40, 60));
    pWidth->setEnabled(false);
    Render(*pWidth, "picker-linewidth-disabled");
    pWidth->setEnabled(true);
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(pickers[i], Qt::LeftButton, {}, QPoint(10, 10));
        CGenericPickerPopup* pPopup = pickers[i]->GetPopup();
        ASSERT_NE(pPopup, nullptr);
        const QImage grid = Render(*pPopup, QStringLiteral("picker-grid-%1").arg(names[i]));
        EXPECT_EQ(grid.size() / grid.devicePixelRatio(), pPopup->size());
        pPopup->EndSelection(CGenericPickerPopup::Ending::Cancel);
    }
}

}  // namespace
