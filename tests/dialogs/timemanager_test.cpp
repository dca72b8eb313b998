// The time allotment dialog through its real layout, driven by clicks and typing.
#include "dialogs/timemanager.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "layoutfile.h"
#include "messageanswer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int IDC_PRACTICE = 1251;
constexpr int IDC_SECONDS = 1077;
constexpr int IDC_LEVELS = 1056;
constexpr int IDC_TIME_LIMIT = 1138;
constexpr int IDC_GAME_MINUTES = 1063;
constexpr int IDC_FIRST_STAGE_MINUTES = 1139;
constexpr int IDC_NETWORK_DELAY = 1071;

class TimeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        theSettings.SetDefaults();
        theSettings.gameType = GAME_TYPE_SINGLE;
    }

    std::unique_ptr<CTimeManager> Open(int nGameType = -1) {
        auto dialog =
            nGameType < 0 ? std::make_unique<CTimeManager>() : std::make_unique<CTimeManager>(nGameType, nullptr);
        EXPECT_TRUE(dialog->CreateOn(LoadLayoutFile(IDD_TIME_MANAGER)));
        dialog->show();
        return dialog;
    }

    // OK shows the range message, which the user closes, and the dialog stays open with nothing stored.
    static void ExpectOkRefused(CTimeManager& dialog) {
        AnswerNextMessage();
        QTest::mouseClick(dialog.Control<QPushButton>(1), Qt::LeftButton);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(theSettings.timeControl[GAME_TYPE_SINGLE], DEFAULT_TIME_CONTROL);
    }

    static void Retype(QSpinBox* pBox, const QString& strText) {
        pBox->setFocus();
        pBox->selectAll();
        QTest::keyClick(pBox, Qt::Key_Delete);
        QTest::keyClicks(pBox, strText);
    }
};

TEST_F(TimeManagerTest, DefaultBlockOpensInPracticeModeOnTheFirstLevel) {
    auto dialog = Open();
    EXPECT_TRUE(dialog->Control<QCheckBox>(IDC_PRACTICE)->isChecked());
    EXPECT_EQ(dialog->Control<QSpinBox>(IDC_SECONDS)->value(), 1);
    EXPECT_EQ(dialog->Control<QComboBox>(IDC_LEVELS)->currentIndex(), 0);
    EXPECT_FALSE(dialog->Control(IDC_TIME_LIMIT)->isEnabled());
    EXPECT_FALSE(dialog->Control(IDC_FIRST_STAGE_MINUTES)->isEnabled());
    EXPECT_TRUE(dialog->Control(IDC_NETWORK_DELAY)->isEnabled());
    EXPECT_TRUE(dialog->Control<QRadioButton>(1137)->isChecked());
    EXPECT_FALSE(dialog->Control(4)->isVisible()) << "the level button never shows";
}

TEST_F(TimeManagerTest, LevelOfSecondsFollowsTheLevelTable) {
    const struct {
        int nSeconds;
        int nLevel;
    } cases[] = {{1, 0},  {0, 1},  {2, 1},  {3, 1},  {4, 2},    {7, 3},  {8, 4},
                 {10, 4}, {11, 5}, {30, 5}, {31, 6}, {3600, 6}, {-5, 0}, {4000, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CTimeManager::LevelOfSeconds(c.nSeconds), c.nLevel) << c.nSeconds;
    }
}

TEST_F(TimeManagerTest, TypedSecondsAndChosenLevelStayInStep) {
    auto dialog = Open();
    auto* pSeconds = dialog->Control<QSpinBox>(IDC_SECONDS);
    auto* pLevels = dialog->Control<QComboBox>(IDC_LEVELS);
    Retype(pSeconds, "31");
    EXPECT_EQ(pLevels->currentIndex(), 6);
    Retype(pSeconds, "9");
    EXPECT_EQ(pLevels->currentIndex(), 4);
    pLevels->setFocus();
    QTest::keyClick(pLevels, Qt::Key_Up);  // a user's choice of the level above
    EXPECT_EQ(pLevels->currentIndex(), 3);
    EXPECT_EQ(pSeconds->value(), 7);
}

TEST_F(TimeManagerTest, MatchTimeWithTimeLimitIsStoredOnOk) {
    auto dialog = Open();
    QTest::mouseClick(dialog->Control<QCheckBox>(IDC_PRACTICE), Qt::LeftButton);
    QTest::mouseClick(dialog->Control<QRadioButton>(IDC_TIME_LIMIT), Qt::LeftButton);
    EXPECT_TRUE(dialog->Control(IDC_GAME_MINUTES)->isEnabled());
    EXPECT_FALSE(dialog->Control(IDC_FIRST_STAGE_MINUTES)->isEnabled());
    EXPECT_FALSE(dialog->Control(IDC_SECONDS)->isEnabled());
    Retype(dialog->Control<QSpinBox>(IDC_GAME_MINUTES), "25");
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    const TimeControlBlock& block = theSettings.timeControl[GAME_TYPE_SINGLE];
    EXPECT_EQ(block[TC_TIME_MODE], 1);
    EXPECT_EQ(block[TC_MATCH_TIME_MODE], 1);
    EXPECT_EQ(block[TC_GAME_MINUTES], 25);
}

TEST_F(TimeManagerTest, CancelAndEscapeLeaveTheBlockAsItWas) {
    for (bool bEscape : {false, true}) {
        auto dialog = Open();
        Retype(dialog->Control<QSpinBox>(IDC_NETWORK_DELAY), "2000");
        if (bEscape) {
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        } else {
            QTest::mouseClick(dialog->Control<QPushButton>(2), Qt::LeftButton);
        }
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_EQ(theSettings.timeControl[GAME_TYPE_SINGLE], DEFAULT_TIME_CONTROL);
    }
}

TEST_F(TimeManagerTest, EmptyBoxKeepsTheDialogOpenAndStoresNothing) {
    auto dialog = Open();
    Retype(dialog->Control<QSpinBox>(IDC_SECONDS), "");
    EXPECT_EQ(dialog->Control<QComboBox>(IDC_LEVELS)->currentIndex(), 1) << "an empty box counts as level 1";
    ExpectOkRefused(*dialog);
}

TEST_F(TimeManagerTest, NumberOutsideItsRangeKeepsTheDialogOpenAlsoWhenDisabled) {
    auto dialog = Open();
    // Practice mode: the byo-yomi box is disabled, and still checked.
    EXPECT_FALSE(dialog->Control(1064)->isEnabled());
    dialog->Control<QSpinBox>(1064)->setValue(5000);
    ExpectOkRefused(*dialog);
}

TEST_F(TimeManagerTest, GivenGameTypeIsEditedWhateverIsBeingPlayed) {
    theSettings.gameType = GAME_TYPE_LEAGUE;
    auto dialog = Open(GAME_TYPE_SINGLE);
    Retype(dialog->Control<QSpinBox>(IDC_SECONDS), "30");
    QTest::mouseClick(dialog->Control<QPushButton>(1), Qt::LeftButton);
    EXPECT_EQ(theSettings.timeControl[GAME_TYPE_SINGLE][TC_SECONDS_PER_STEP], 30);
    EXPECT_EQ(theSettings.timeControl[GAME_TYPE_LEAGUE], DEFAULT_TIME_CONTROL);
}

}  // namespace
