#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "controls/dialogtemplate.h"
#include "testapp.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class DialogTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    void TearDown() override { theLanguageLibrary.Unload(); }
    static void LoadLanguage(int index) { ASSERT_TRUE(theLanguageLibrary.Load(index)); }
};

}  // namespace

TEST_F(DialogTemplateTest, ALayoutCarriesTheTextsOfTheActiveLanguage) {
    const struct {
        int language;
        const char* caption;
        const char* againstEngine;
    } cases[] = {{0, "新游戏", "人机对战"},
                 {1, "新遊戲", "人機對戰"},
                 {2, "新規対局", "エンジンと対局"},
                 {3, "New Game", "Against an engine"}};
    for (const auto& c : cases) {
        LoadLanguage(c.language);
        QDialog dialog;
        ASSERT_TRUE(CDialogTemplate::Apply(&dialog, IDD_NEW_GAME)) << c.language;
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        auto* radio = CDialogTemplate::Control<QRadioButton>(&dialog, 1123);
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->text(), QString::fromUtf8(c.againstEngine));
        // The layout is a part of the dialog, not a window of its own.
        EXPECT_FALSE(CDialogTemplate::FindControl(&dialog, IDC_OK)->window() != &dialog);
    }
}

TEST_F(DialogTemplateTest, AMissingLayoutRunsNothingAndAnswersZero) {
    LoadLanguage(3);
    QDialog dialog;
    EXPECT_EQ(CDialogTemplate::RunModal(&dialog, 9999), CDialogTemplate::kNotRun);
    EXPECT_EQ(dialog.layout(), nullptr);
    // With no language library loaded, no layout of the language can be found either.
    theLanguageLibrary.Unload();
    EXPECT_EQ(CDialogTemplate::RunModal(&dialog, IDD_ABOUTBOX), CDialogTemplate::kNotRun);
    EXPECT_TRUE(CDialogTemplate::Exists(IDD_PAGE_GENERAL, CDialogTemplate::Library::Own));
    EXPECT_EQ(CDialogTemplate::RunModal(nullptr, IDD_ABOUTBOX), CDialogTemplate::kNotRun);
}

TEST_F(DialogTemplateTest, OkAndCancelEndTheModalRun) {
    LoadLanguage(0);
    for (const int button : {IDC_OK, IDC_CANCEL}) {
        QDialog dialog;
        // The button is clicked once the modal run has begun.
        QTimer click;
        click.setSingleShot(true);
        QObject::connect(&click, &QTimer::timeout, &dialog,
                         [&dialog, button] { CDialogTemplate::Control<QPushButton>(&dialog, button)->click(); });
        click.start();
        const int result = CDialogTemplate::RunModal(&dialog, IDD_NEW_GAME);
        EXPECT_EQ(result, button == IDC_OK ? CDialogTemplate::kAccepted : CDialogTemplate::kRejected);
    }
}

TEST_F(DialogTemplateTest, TextsNamedByNumberFollowALanguageSwitch) {
    LoadLanguage(0);
    QWidget root;
    auto* label = new QLabel(&root);
    label->setProperty("textId", IDS_INFO_RESULT);
    root.setProperty("titleId", IDS_INFO_CAPTION);
    CDialogTemplate::FillTexts(&root);
    EXPECT_EQ(label->text(), QString::fromUtf8("结果："));
    EXPECT_EQ(root.windowTitle(), QString::fromUtf8("赛事信息"));
    LoadLanguage(3);
    CDialogTemplate::FillTexts(&root);
    EXPECT_EQ(label->text(), QString("Result:"));
    EXPECT_EQ(root.windowTitle(), QString("Event information"));
}
