#include "controls/pagetreesheet.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/propertypage.h"
#include "controls/proppageframe.h"
#include "rendering.h"

namespace {

class Page : public CPropertyPage {
public:
    Page(const QString& strTitle, int nTemplateId = 0) : CPropertyPage(nTemplateId) {
        SetTitle(strTitle);
        auto* pLayout = new QVBoxLayout(this);
        pLayout->addWidget(new QLabel(strTitle, this));
        pLayout->addStretch();
    }
    bool OnInitDialog() override {
        ++nInits;
        return true;
    }
    bool OnKillActive() override { return bMayLeave; }
    void OnCancel() override { ++nCancels; }
    bool OnApply() override {
        ++nApplies;
        return CPropertyPage::OnApply();
    }
    int nInits = 0, nApplies = 0, nCancels = 0;
    bool bMayLeave = true;
};

QStringList TreeTexts(const QTreeWidget& tree) {
    QStringList texts;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        QString strIndent((*it)->parent() ? 1 : 0, u'-');
        texts << strIndent + (*it)->text(0);
    }
    return texts;
}

TEST(PageTreePath, DoubleColonsSplitUnlessEscaped) {
    struct Case {
        const char* path;
        const char* first;
        const char* rest;
    };
    const Case cases[] = {
        {"Board::Colours", "Board", "Colours"},
        {"Board\\::Colours", "Board::Colours", ""},
        {"Board\\\\::Colours", "Board\\", "Colours"},
        {"General", "General", ""},
        {"::Colours", "Colours", ""},
        {"A::B::C", "A", "B::C"},
    };
    for (const Case& c : cases) {
        QString strPath = c.path;
        EXPECT_EQ(CPageTreeSheet::SplitPageTreePath(strPath), c.first) << c.path;
        EXPECT_EQ(strPath, c.rest) << c.path;
    }
}

class TreeSheetTest : public ::testing::Test {
protected:
    void Open(const QStringList& titles) {
        for (const QString& t : titles) {
            m_pages.push_back(std::make_unique<Page>(t));
            m_sheet.AddPage(m_pages.back().get());
        }
        m_sheet.SetEmptyPageText("Choose a page below %1");
        m_sheet.resize(480, 300);
        m_sheet.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_sheet));
    }
    Page& PageAt(int i) { return *m_pages[i]; }
    std::vector<std::unique_ptr<Page>> m_pages;  // outlives the sheet, as members of a derived sheet would
    CPageTreeSheet m_sheet{"选项"};
};

TEST_F(TreeSheetTest, TitlesWithPathsBuildInnerNodesAndEqualTitlesShareAnItem) {
    Open({"常规", "Board::Colours", "Board::Lines", "Engine", "Engine"});
    QTreeWidget* pTree = m_sheet.GetPageTree();
    ASSERT_NE(pTree, nullptr);
    EXPECT_EQ(TreeTexts(*pTree), QStringList({"常规", "Board", "-Colours", "-Lines", "Engine"}));
    EXPECT_EQ(pTree->topLevelItem(2)->data(0, Qt::UserRole + 1).toInt(), 4);  // the later page
    EXPECT_FALSE(m_sheet.GetTabControl()->isVisible());
    EXPECT_TRUE(PageAt(0).isVisible());
    Render(m_sheet, "pagetreesheet-page");

    // An inner node shows no page, only the frame's message.
    pTree->setCurrentItem(pTree->topLevelItem(1));
    EXPECT_FALSE(PageAt(0).isVisible());
    EXPECT_EQ(m_sheet.GetPageFrame()->GetMessageText(), "Choose a page below Board");
    Render(m_sheet, "pagetreesheet-inner-node");
    pTree->setCurrentItem(pTree->topLevelItem(1)->child(1));
    EXPECT_TRUE(PageAt(2).isVisible());
    EXPECT_EQ(m_sheet.GetActiveIndex(), 2);
}

TEST_F(TreeSheetTest, SettingsAfterShowingChangeNothing) {
    Open({"General"});
    EXPECT_FALSE(m_sheet.SetTreeMode(false));
    EXPECT_FALSE(m_sheet.SetTreeWidth(300));
    EXPECT_TRUE(m_sheet.IsTreeMode());
    EXPECT_FALSE(m_sheet.SetTreeDefaultImages({QIcon()}));
    EXPECT_TRUE(m_sheet.SetTreeDefaultImages({QIcon(), QIcon()}));
}

TEST_F(TreeSheetTest, PageThatRefusesToBeLeftKeepsTheTreeOnItsItem) {
    Open({"General", "Board", "Piece"});
    PageAt(0).bMayLeave = false;
    QTreeWidget* pTree = m_sheet.GetPageTree();
    pTree->setCurrentItem(pTree->topLevelItem(2));
    EXPECT_EQ(pTree->currentItem(), pTree->topLevelItem(0));
    EXPECT_EQ(m_sheet.GetActiveIndex(), 0);
    EXPECT_EQ(PageAt(2).nInits, 0);
}

TEST_F(TreeSheetTest, StepsWrapRoundTheTreeWhateverHasTheFocus) {
    Open({"General", "Board::Colours", "Other"});
    QTreeWidget* pTree = m_sheet.GetPageTree();
    pTree->setFocus();  // the tree takes Page Up and Page Down for itself, but not with Ctrl held
    QTest::keyClick(pTree, Qt::Key_PageUp, Qt::ControlModifier);  // before the first: the last
    EXPECT_EQ(pTree->currentItem()->text(0), "Other");
    QTest::keyClick(pTree, Qt::Key_PageDown, Qt::ControlModifier);  // after the last: the first
    EXPECT_EQ(pTree->currentItem()->text(0), "General");
    QTest::keyClick(pTree, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(pTree->currentItem()->text(0), "Board");
    QTest::keyClick(pTree, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pTree->currentItem()->text(0), "Colours");
    EXPECT_EQ(m_sheet.GetActiveIndex(), 1);

    // Nor does a spin box of the page step its value.
    auto* pSpin = new QSpinBox(&PageAt(1));
    pSpin->show();
    pSpin->setFocus();
    QTest::keyClick(pSpin, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(pTree->currentItem()->text(0), "Board");
    EXPECT_EQ(pSpin->value(), 0);

    // A closed node is walked through all the same, both ways.
    pTree->collapseItem(pTree->topLevelItem(1));
    QTest::keyClick(pTree, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pTree->currentItem()->text(0), "Colours");
    QTest::keyClick(pTree, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pTree->currentItem()->text(0), "Other");
    pTree->collapseItem(pTree->topLevelItem(1));
    QTest::keyClick(pTree, Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pTree->currentItem()->text(0), "Colours");
}

TEST_F(TreeSheetTest, OkAppliesOnlyThePagesThatWereShown) {
    Open({"General", "Board", "Piece"});
    EXPECT_FALSE(m_sheet.GetApplyButton()->isEnabled());
    PageAt(0).SetModified(true);
    EXPECT_TRUE(m_sheet.GetApplyButton()->isEnabled());
    m_sheet.GetApplyButton()->click();
    EXPECT_EQ(PageAt(0).nApplies, 1);
    EXPECT_FALSE(m_sheet.GetApplyButton()->isEnabled());

    PageAt(0).bMayLeave = false;  // a value fails its check: the sheet stays open
    EXPECT_FALSE(m_sheet.ApplyNow());
    PageAt(0).bMayLeave = true;
    m_sheet.SetActivePage(2);
    EXPECT_TRUE(m_sheet.ApplyNow());
    EXPECT_EQ(PageAt(0).nApplies, 2);
    EXPECT_EQ(PageAt(1).nApplies, 0);  // never shown: writes nothing
    EXPECT_EQ(PageAt(2).nApplies, 1);
}

TEST_F(TreeSheetTest, EscapeCancelsThroughThePagesThatWereShown) {
    Open({"General", "Board"});
    QTest::keyClick(&m_sheet, Qt::Key_Escape);
    EXPECT_FALSE(m_sheet.isVisible());
    EXPECT_EQ(m_sheet.result(), QDialog::Rejected);
    EXPECT_EQ(PageAt(0).nCancels, 1);
    EXPECT_EQ(PageAt(1).nCancels, 0);
}

TEST(PropPageFrame, MessageStandsBelowTheCaptionAndTheCaptionKeepsItsIcon) {
    CPropPageFrameDefault frame;
    frame.resize(200, 100);
    frame.ShowCaption(true);
    frame.SetCaptionHeight(20);
    EXPECT_EQ(frame.CalcMessageArea(), QRect(0, 20, 200, 80));
    frame.SetMessageText("Nothing to set here");
    const QImage shot = Render(frame, "proppageframe-message");
    // The text's rows lie in the middle of the area below the caption: around y = 60.
    bool bTextNearMiddle = false, bTextNearTop = false;
    const QRgb ground = PixelAt(shot, 2, 98);
    for (int x = 0; x < 200; ++x) {
        bTextNearMiddle = bTextNearMiddle || PixelAt(shot, x, 60) != ground;
        bTextNearTop = bTextNearTop || PixelAt(shot, x, 45) != ground;
    }
    EXPECT_TRUE(bTextNearMiddle);
    EXPECT_FALSE(bTextNearTop);

    frame.SetCaption("Board", QIcon());
    EXPECT_FALSE(frame.HasCaptionImage());
    EXPECT_EQ(frame.GetCaption(), "Board");
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    frame.SetCaption("Board", QIcon(pixmap));
    QIcon icon;
    EXPECT_EQ(frame.GetCaption(&icon), "Board");
    EXPECT_FALSE(icon.isNull());
    EXPECT_TRUE(frame.HasCaptionImage());
}

TEST(PropPageFrame, GradientRunsFromTheFirstColourToTheSecond) {
    QImage image(101, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    CPropPageFrameDefault::FillGradient(painter, QRect(0, 0, 100, 4), QColor(0, 0, 0), QColor(200, 100, 0));
    painter.end();
    EXPECT_EQ(image.pixel(0, 2), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(50, 2), qRgb(100, 50, 0));
    EXPECT_EQ(image.pixel(100, 2), qRgb(200, 100, 0));
}

}  // namespace
