// The preferences sheet with its nine pages on their real layouts: the tree, OK, Apply and Cancel, and the
// check of every shown page before anything is stored.
#include "preferences/preferencesdlg.h"
#include "controls/dialogtemplate.h"

#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "dialogs/layoutsource.h"
#include "layoutfile.h"
#include "messageanswer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

namespace {

class PreferencesDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        theSettings.SetDefaults();
        SetLayoutSource([](int nId, LayoutOrigin) { return LoadLayoutFile(nId); });
    }
    void TearDown() override { SetLayoutSource({}); }

    static QPushButton* Button(CPreferencesDlg& sheet, QDialogButtonBox::StandardButton which) {
        return sheet.findChild<QDialogButtonBox*>()->button(which);
    }
    static void ShowPage(CPreferencesDlg& sheet, int nTemplateId) {
        const auto pages = sheet.Pages();
        for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
            if (pages[i]->GetTemplateId() == nTemplateId) {
                ASSERT_TRUE(sheet.SetActivePage(i));
            }
        }
    }
};

TEST_F(PreferencesDlgTest, TreeListsTheNinePagesInOrderAndOpensOnTheStartPage) {
    // The pages' icons come from the picture library.
    thePictureLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    ASSERT_TRUE(thePictureLibrary.Load());
    CPreferencesDlg sheet;
    sheet.SetStartPage(IDD_PAGE_GENERAL);
    sheet.show();
    QApplication::processEvents();
    const QStringList expected{"常规",       "棋盘", "棋子", "玩家和时间信息", "局势曲线", "状态栏",
                               "背景与全屏", "引擎", "其他"};
    QTreeWidget* pTree = sheet.GetPageTree();
    ASSERT_NE(pTree, nullptr);
    ASSERT_EQ(pTree->topLevelItemCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pTree->topLevelItem(i)->text(0), expected[i]);
        EXPECT_FALSE(pTree->topLevelItem(i)->icon(0).isNull()) << expected[i].toStdString();
    }
    EXPECT_EQ(Button(sheet, QDialogButtonBox::Help), nullptr);
    EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), IDD_PAGE_GENERAL);
}

TEST_F(PreferencesDlgTest, OkAtOnceWritesOnlyTheGeneralPage) {
    theSettings.general.playerNickname = "Mei";
    theSettings.piece.transpency = 33;
    CPreferencesDlg sheet;
    sheet.SetStartPage(IDD_PAGE_GENERAL);
    sheet.show();
    QApplication::processEvents();
    theSettings.general.playerNickname = "changed behind the sheet";
    theSettings.piece.transpency = 44;
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(theSettings.general.playerNickname, "Mei") << "the shown page writes its section, changed or not";
    EXPECT_EQ(theSettings.piece.transpency, 44) << "a page never shown writes nothing";
}

TEST_F(PreferencesDlgTest, ValueThatFailsItsCheckKeepsTheSheetOpenAndStoresNothing) {
    theSettings.piece.pieceMoveStyle = 5;  // no button of the group stands for it
    CPreferencesDlg sheet;
    sheet.show();
    QApplication::processEvents();
    ShowPage(sheet, IDD_PAGE_BOARD);
    QTest::mouseClick(CDialogTemplate::Control<QRadioButton>(&sheet, 1115), Qt::LeftButton, {}, QPoint(4, 4));
    ShowPage(sheet, IDD_PAGE_PIECE);
    auto* pPiece = sheet.Pages()[2];
    EXPECT_TRUE(pPiece->isVisible());
    EXPECT_FALSE(pPiece->Validate(true));
    AnswerNextMessage();
    EXPECT_FALSE(sheet.SetActivePage(1)) << "the page refuses to be left";
    AnswerNextMessage();
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.GetActivePage()->GetTemplateId(), IDD_PAGE_PIECE) << "the page that failed is shown";
    EXPECT_EQ(theSettings.chessboard.fillStyle, 1) << "no page stored anything";
}

TEST_F(PreferencesDlgTest, AppliedValuesStayAfterCancel) {
    CPreferencesDlg sheet;
    sheet.show();
    QApplication::processEvents();
    ShowPage(sheet, IDD_PAGE_PIECE);
    QTest::mouseClick(CDialogTemplate::Control<QRadioButton>(&sheet, 1117), Qt::LeftButton, {}, QPoint(4, 4));
    QPushButton* pApply = Button(sheet, QDialogButtonBox::Apply);
    EXPECT_TRUE(pApply->isEnabled()) << "a changed page enables Apply";
    QTest::mouseClick(pApply, Qt::LeftButton);
    EXPECT_EQ(theSettings.piece.pieceMoveStyle, 1);
    QTest::mouseClick(CDialogTemplate::Control<QRadioButton>(&sheet, 1116), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(Button(sheet, QDialogButtonBox::Cancel), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(theSettings.piece.pieceMoveStyle, 1);
}

// The keyboard alone: Tab goes from the tree through the shown page to the sheet's buttons, Enter answers
// as OK does and Escape as Cancel does.
TEST_F(PreferencesDlgTest, TabEnterAndEscapeWorkTheSheet) {
    for (int nPage = 0; nPage < 9; ++nPage) {
        CPreferencesDlg sheet;
        sheet.show();
        QApplication::processEvents();
        ASSERT_TRUE(sheet.SetActivePage(nPage));
        std::vector<QWidget*> chain;
        for (QWidget* pWidget = sheet.nextInFocusChain(); pWidget != &sheet; pWidget = pWidget->nextInFocusChain()) {
            if (pWidget->isVisibleTo(&sheet) && pWidget->isEnabled() && (pWidget->focusPolicy() & Qt::TabFocus) &&
                pWidget->focusProxy() == nullptr && pWidget->window() == &sheet) {
                chain.push_back(pWidget);
            }
        }
        // Tab goes round: read from the tree on.
        const auto tree = std::find(chain.begin(), chain.end(), sheet.GetPageTree());
        ASSERT_NE(tree, chain.end());
        std::rotate(chain.begin(), tree, chain.end());
        auto* pButtons = sheet.findChild<QDialogButtonBox*>();
        for (QWidget* pWidget : std::vector<QWidget*>(chain.begin() + 1, chain.end())) {
            const bool bOnPage = sheet.GetActivePage()->isAncestorOf(pWidget);
            const bool bButton = pButtons->isAncestorOf(pWidget);
            EXPECT_TRUE(bOnPage || bButton) << pWidget->objectName().toStdString();
        }
        // The page's controls come before the buttons.
        auto firstButton =
            std::find_if(chain.begin(), chain.end(), [&](QWidget* w) { return pButtons->isAncestorOf(w); });
        EXPECT_TRUE(std::all_of(firstButton, chain.end(), [&](QWidget* w) { return pButtons->isAncestorOf(w); }))
            << "page " << nPage;
    }
    const struct {
        Qt::Key key;
        QDialog::DialogCode result;
    } cases[] = {{Qt::Key_Return, QDialog::Accepted}, {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& c : cases) {
        CPreferencesDlg sheet;
        sheet.show();
        QApplication::processEvents();
        QTest::keyClick(sheet.GetPageTree(), c.key);
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(sheet.result(), c.result);
    }
}

}  // namespace
