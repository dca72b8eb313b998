// The controls that are there to be seen and do nothing: the network game form and the time dialog's
// level button. Working them leaves the settings as they were and opens no window.
#include "base/resourceids.h"
#include "dialogs/layoutsource.h"
#include "dialogs/newgametypedlg.h"
#include "dialogs/timemanager.h"
#include "programfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// The settings as the file would hold them.
QByteArray SettingsText(const QTemporaryDir& folder) {
    const QString strFile = folder.path() + "/settings.xml";
    EXPECT_TRUE(theSettings.SaveFile(strFile));
    QFile file(strFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class InertControlsTest : public SourceLayoutFixture {
protected:
    static void Click(QWidget* pControl) {
        ASSERT_NE(pControl, nullptr);
        QTest::mouseClick(pControl, Qt::LeftButton, {}, QPoint(4, pControl->height() / 2));
    }
    QTemporaryDir m_scratch;
};

TEST_F(InertControlsTest, NetworkFormIsReadByNobody) {
    ASSERT_TRUE(Start({"A"}));
    const QByteArray before = SettingsText(m_scratch);
    CNewGameTypeDlg dialog(GAME_TYPE_LAN, nullptr);
    ASSERT_TRUE(dialog.CreateOn(LoadLayoutFile(IDD_NEW_GAME)));
    dialog.show();
    // Every part of the form filled in: another action, the other side, a game name.
    Click(CDialogTemplate::Control<QRadioButton>(&dialog, 1126));
    Click(CDialogTemplate::Control<QRadioButton>(&dialog, 1019));
    auto* pName = CDialogTemplate::Control<QLineEdit>(&dialog, 1023);
    ASSERT_NE(pName, nullptr);
    QTest::keyClicks(pName, "Friday game");
    Click(CDialogTemplate::Control<QPushButton>(&dialog, 1));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetPageType(), GAME_TYPE_LAN);
    EXPECT_EQ(dialog.GetHumanSide(), 0) << "the form's side is not the game's";
    EXPECT_EQ(SettingsText(m_scratch), before);
}

TEST_F(InertControlsTest, LevelButtonNeverShowsAndDoesNothing) {
    const QByteArray before = SettingsText(m_scratch);
    CTimeManager dialog(GAME_TYPE_SINGLE, nullptr);
    ASSERT_TRUE(dialog.CreateOn(LoadLayoutFile(IDD_TIME_MANAGER)));
    dialog.show();
    auto* pLevel = CDialogTemplate::Control<QAbstractButton>(&dialog, 4);
    ASSERT_NE(pLevel, nullptr);
    EXPECT_FALSE(pLevel->isVisible());
    pLevel->click();  // as if it could be reached
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no window opens";
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays as it was";
    EXPECT_EQ(SettingsText(m_scratch), before);
}

}  // namespace
