// The level dialog, the engine console, the waiting window, the engine details and the About box on their
// real layouts.
#include "base/languagelibrary.h"
#include "base/productinfo.h"
#include "base/resourceids.h"
#include "controls/hyperlink.h"
#include "dialogs/aboutdlg.h"
#include "dialogs/debugdlg.h"
#include "dialogs/enginedetail.h"
#include "dialogs/leveldialog.h"
#include "dialogs/waitingdlg.h"
#include "layoutfile.h"
#include "messageanswer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

namespace {

template <class Dialog>
std::unique_ptr<Dialog> Open(std::unique_ptr<Dialog> dialog) {
    EXPECT_TRUE(dialog->CreateOn(LoadLayoutFile(dialog->GetTemplateId())));
    dialog->show();
    return dialog;
}

TEST(LevelDialogTest, OnlyTheChosenLevelsCountCanBeEdited) {
    auto dialog = Open(std::make_unique<CLevelDialog>());
    const int nLast = CLevelDialog::LEVEL_COUNT - 1;
    const int nLastRadio = CLevelDialog::Levels()[nLast].nRadio;
    QTest::mouseClick(dialog->Control<QRadioButton>(nLastRadio), Qt::LeftButton, {}, QPoint(4, 4));
    for (const auto& level : CLevelDialog::Levels()) {
        EXPECT_EQ(dialog->Control(level.nEdit)->isEnabled(), level.nRadio == nLastRadio) << level.nRadio;
    }
    EXPECT_EQ(dialog->m_nLevel, nLast);
}

TEST(LevelDialogTest, CountOutsideItsRangeBlocksTheChangeAndFallsBackToTheDefault) {
    auto dialog = Open(std::make_unique<CLevelDialog>());
    const auto& first = CLevelDialog::Levels()[0];
    dialog->Control<QSpinBox>(first.nEdit)->setValue(first.nMax + 1);
    AnswerNextMessage();
    QTest::mouseClick(dialog->Control<QRadioButton>(CLevelDialog::Levels()[2].nRadio), Qt::LeftButton, {},
                      QPoint(4, 4));
    EXPECT_TRUE(dialog->Control<QRadioButton>(first.nRadio)->isChecked());
    EXPECT_EQ(dialog->Control<QSpinBox>(first.nEdit)->value(), first.nDefault);
    EXPECT_EQ(dialog->m_nLevel, 0);
}

TEST(EngineConsoleTest, SendChangesNothing) {
    auto dialog = Open(std::make_unique<CDebugDlg>());
    dialog->Control<QLineEdit>(1059)->setText("ucci");
    QTest::mouseClick(dialog->Control(1219), Qt::LeftButton);
    EXPECT_EQ(dialog->Control<QLineEdit>(1059)->text(), "ucci");
    EXPECT_TRUE(dialog->Control<QPlainTextEdit>(1058)->toPlainText().isEmpty());
    EXPECT_TRUE(dialog->isVisible());
}

TEST(WaitingDlgTest, TakesTheWaitingTextOfTheNewLanguage) {
    theLanguageLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    auto dialog = Open(std::make_unique<CWaitingDlg>());
    dialog->SetMessage("adding");
    EXPECT_EQ(dialog->GetMessage(), "adding");
    int nLanguage = CLanguageLibrary::LANGUAGE_ENGLISH;
    ASSERT_TRUE(theLanguageLibrary.Load(nLanguage));
    dialog->UpdateLanguageTexts();
    EXPECT_EQ(dialog->GetMessage(), theLanguageLibrary.LoadString(IDS_WAITING_ENGINE));
    EXPECT_FALSE(dialog->GetMessage().isEmpty());
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible()) << "the program hides it, not the user";
    theLanguageLibrary.Unload();
}

TEST(EngineDetailTest, OwnPictureThatIsMissingShowsNotAvailable) {
    CEngineParam param;
    param.m_strName = "Orlo";
    param.m_nAvatarType = AVATAR_FILE;
    param.m_strAvatar = "/nowhere/missing.jpg";
    auto dialog = Open(std::make_unique<CEngineDetail>(param, nullptr));
    EXPECT_EQ(dialog->Control<QLabel>(1079)->text(), CEngineDetail::NOT_AVAILABLE);
    EXPECT_TRUE(dialog->Control<QRadioButton>(1052)->isChecked());
    EXPECT_TRUE(dialog->Control(1111)->isEnabled());
    QTest::mouseClick(dialog->Control<QRadioButton>(1051), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(dialog->Control(1111)->isEnabled());
    EXPECT_EQ(dialog->GetEngineParam().m_nAvatarType, AVATAR_BUILT_IN);
    EXPECT_EQ(param.m_nAvatarType, AVATAR_FILE) << "the caller's record is its own";
}

TEST(AboutDlgTest, ShowsTheBuildStampAndTheWebSite) {
    auto dialog = Open(std::make_unique<CAboutDlg>());
    EXPECT_EQ(GetControlText(dialog.get(), 1233), CAboutDlg::BuildStamp());
    EXPECT_TRUE(QRegularExpression(R"(^[A-Z][a-z]{2} [ \d]\d \d{4} \d\d:\d\d:\d\d$)")
                    .match(CAboutDlg::BuildStamp())
                    .hasMatch());
    const auto* pLink = dialog->findChild<CHyperLink*>();
    ASSERT_NE(pLink, nullptr);
    EXPECT_EQ(pLink->GetURL(), QString::fromLatin1(kProductWebSite));
    EXPECT_EQ(pLink->text(), QString::fromLatin1(kProductWebSite));
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

}  // namespace
