// The controls that take pictures, icons and texts by number, over the built resource library.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "base/languagelibrary.h"
#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/utils.h"
#include "controls/controlid.h"
#include "controls/iconbutton.h"
#include "controls/imagestatic.h"
#include "controls/pagetreesheet.h"
#include "controls/propertypage.h"
#include "controls/sortlistctrl.h"
#include "rendering.h"

namespace {

class ResourceControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        thePictureLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
        ASSERT_TRUE(thePictureLibrary.Load()) << thePictureLibrary.LastError().toStdString();
    }
    void SetUp() override {
        if (!thePictureLibrary.HasBitmap(IDB_AVATAR_ENGINE) || thePictureLibrary.Icon(IDI_ENGINE_ADD).isNull()) {
            GTEST_SKIP() << "the built resource library holds no art";
        }
    }
};

bool IsUniform(const QImage& shot, QRgb colour) {
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3) {
            if ((shot.pixel(x, y) | 0xFF000000) != colour) {
                return false;
            }
        }
    }
    return true;
}

TEST_F(ResourceControlsTest, PictureByNumberAndItsFallBack) {
    CImageStatic control;
    control.resize(64, 64);
    ASSERT_TRUE(control.SetBitmapResource(IDB_AVATAR_ENGINE));
    const QImage avatar = Render(control, "imagestatic-avatar");
    EXPECT_FALSE(IsUniform(avatar, qRgb(100, 100, 100)));
    // A number the library lacks changes nothing: the caller falls back to its default.
    EXPECT_FALSE(control.SetBitmapResource(0));
    EXPECT_EQ(Render(control), avatar);
}

TEST_F(ResourceControlsTest, PairModeTilesTheBackgroundUnderThePicture) {
    CImageStatic control;
    control.resize(200, 80);
    EXPECT_TRUE(control.SetBitmapPair(IDB_RIVER_COMMON_0, IDB_BOARD_WOOD));
    EXPECT_TRUE(control.IsPairMode());
    const QImage pair = Render(control, "imagestatic-pair");
    EXPECT_FALSE(IsUniform(pair, qRgb(100, 100, 100)));
    CImageStatic background;
    background.resize(200, 80);
    background.SetBitmapPair(0, IDB_BOARD_WOOD);  // no picture: the tiled background alone
    EXPECT_NE(Render(background), pair);
}

TEST_F(ResourceControlsTest, ButtonIconsByNumber) {
    CIconButton button("添加");
    button.resize(100, 32);
    button.SetFlat(false);
    EXPECT_EQ(button.SetIcon(IDI_ENGINE_ADD), BUTTON_OK);
    Render(button, "iconbutton-engine-add");
    EXPECT_EQ(button.SetIcon(IDI_ENGINE_ADD, BUTTON_AUTO_GREY), BUTTON_OK);
    EXPECT_EQ(button.SetIcon(1), BUTTON_INVALID_RESOURCE);
}

TEST_F(ResourceControlsTest, SheetPagesTakeTheirIconsByNumber) {
    CPropertyPage page;
    CPageTreeSheet::SetPageIcon(&page, IDI_PAGE_GENERAL);
    EXPECT_FALSE(page.GetPageIcon().isNull());
    CPropertyPage other;
    CPageTreeSheet::SetPageIcon(&other, 1);  // no such icon: none
    EXPECT_TRUE(other.GetPageIcon().isNull());
}

TEST(DialogHelpers, ComboAndCheckValuesTravelBothWays) {
    QComboBox combo;
    const QString texts[] = {"甲", "乙", "丙"};
    theUtils.FillComboBox(&combo, texts, 3, 1);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 1);
    int nValue = 2;
    theUtils.DDXComboSel(&combo, nValue, false);
    EXPECT_EQ(combo.currentIndex(), 2);
    combo.setCurrentIndex(0);
    theUtils.DDXComboSel(&combo, nValue, true);
    EXPECT_EQ(nValue, 0);
    nValue = 7;
    theUtils.DDXComboSel(&combo, nValue, false);  // out of range: nothing chosen
    EXPECT_EQ(combo.currentIndex(), -1);

    QCheckBox check;
    nValue = 1;
    theUtils.DDXButtonCheck(&check, nValue, false);
    EXPECT_TRUE(check.isChecked());
    check.setChecked(false);
    theUtils.DDXButtonCheck(&check, nValue, true);
    EXPECT_EQ(nValue, 0);
}

// Answers the folder dialog that BrowseForFolder opens, once it is up.
class FolderDialogAnswer {
public:
    explicit FolderDialogAnswer(std::function<void(QFileDialog&)> answer) : m_answer(std::move(answer)) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                m_timer.stop();
                m_answer(*pDialog);
            }
        });
        m_timer.start(0);
    }

private:
    std::function<void(QFileDialog&)> m_answer;
    QTimer m_timer;
};

TEST(DialogHelpers, FolderChooserStartsAtTheFieldAndKeepsItWhenCancelled) {
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir("games"));
    const QString strChosen = QDir(root.path()).filePath("games");
    QWidget dialog;
    auto* pEdit = new QLineEdit(root.path(), &dialog);
    SetControlId(pEdit, 1058);

    QString strStart;
    {
        const FolderDialogAnswer cancel([&](QFileDialog& chooser) {
            strStart = chooser.directory().absolutePath();
            chooser.reject();
        });
        EXPECT_EQ(theUtils.BrowseForFolder(&dialog, 1058, IDS_BROWSE), root.path());
    }
    EXPECT_EQ(strStart, QDir(root.path()).absolutePath());

    const FolderDialogAnswer choose([&](QFileDialog& chooser) {
        chooser.setDirectory(strChosen);
        static_cast<QDialog&>(chooser).accept();  // as the Choose button does
    });
    EXPECT_EQ(QDir(theUtils.BrowseForFolder(&dialog, 1058, IDS_BROWSE)).absolutePath(), QDir(strChosen).absolutePath());
    EXPECT_EQ(pEdit->text(), root.path());  // the caller puts the answer into the field
}

}  // namespace
