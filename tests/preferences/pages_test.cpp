// The preference pages through their real layouts: clicks and typing change the controls, apply writes
// the section into the settings, and the settings file keeps it across a restart.
#include "base/picturelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "controls/dialogtemplate.h"
#include "controls/genericpicker.h"
#include "controls/pickerkinds.h"
#include "dialogs/dialogtext.h"
#include "layoutfile.h"
#include "preferences/pagebackgnd.h"
#include "preferences/pageboard.h"
#include "preferences/pageengine.h"
#include "preferences/pagegeneral.h"
#include "preferences/pageother.h"
#include "preferences/pagepiece.h"
#include "preferences/pageplayer.h"
#include "preferences/pagestatus.h"
#include "preferences/pagetrendcurve.h"
#include "preferences/pickerbinding.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {

constexpr int IDC_DEFAULTS = 1169;

class PagesTest : public ::testing::Test {
protected:
    void SetUp() override { theSettings.SetDefaults(); }

    template <class Page>
    std::unique_ptr<Page> Open() {
        auto page = std::make_unique<Page>();
        EXPECT_TRUE(page->CreateOn(LoadLayoutFile(page->GetTemplateId())));
        page->show();
        return page;
    }

    static void Click(QWidget* pControl) {
        ASSERT_NE(pControl, nullptr);
        QTest::mouseClick(pControl, Qt::LeftButton, {}, QPoint(4, pControl->height() / 2));
    }
    static void Retype(QWidget* pBox, const QString& strText) {
        pBox->setFocus();
        QTest::keyClick(pBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pBox, Qt::Key_Delete);
        QTest::keyClicks(pBox, strText);
    }
    // A choice in a picker's grid, as its popup reports it when it closes.
    static void Pick(QWidget* pRoot, int nId, int nValue) {
        WritePicker(pRoot, nId, nValue);
        emit CDialogTemplate::Control<CGenericPicker>(pRoot, nId)->closeUp();
    }
};

TEST_F(PagesTest, NeverShownPageWritesNothing) {
    theSettings.piece.transpency = 42;
    CPagePiece page;
    EXPECT_TRUE(page.OnApply());
    EXPECT_EQ(theSettings.piece.transpency, 42);
}

TEST_F(PagesTest, SliderAndNumberStayInStepAndApplyStoresThem) {
    auto page = Open<CPagePiece>();
    auto* pSlider = page->Control<QSlider>(1258);
    auto* pNumber = page->Control<QSpinBox>(1048);
    pSlider->setFocus();
    QTest::keyClick(pSlider, Qt::Key_End);
    EXPECT_EQ(pNumber->value(), 100);
    EXPECT_TRUE(page->IsModified());
    Retype(pNumber, "37");
    EXPECT_EQ(pSlider->value(), 37);
    Click(page->Control(1117));  // drag the pieces
    page->OnApply();
    EXPECT_EQ(theSettings.piece.transpency, 37);
    EXPECT_EQ(theSettings.piece.pieceMoveStyle, 1);
    EXPECT_FALSE(page->IsModified());
    EXPECT_EQ(theSettings.piece.highlightArrowColor, 0x0080FF) << "no control edits it; it is carried through";
}

TEST_F(PagesTest, NumberBeyondItsRangeMovesTheSliderToItsEndAndIsRefused) {
    theSettings.piece.transpency = 10;
    auto page = Open<CPagePiece>();
    Retype(page->Control(1048), "150");
    EXPECT_EQ(page->Control<QSlider>(1258)->value(), 100);
    EXPECT_TRUE(page->IsModified());
    EXPECT_FALSE(page->Validate(true));
    EXPECT_FALSE(page->OnApply());
    EXPECT_EQ(theSettings.piece.transpency, 10);
    auto* pNumber = page->Control<QSpinBox>(1048);
    Retype(pNumber, "100");
    QTest::keyClick(pNumber, Qt::Key_Up);
    EXPECT_EQ(pNumber->value(), 100) << "the arrows stay within the box's range";
    EXPECT_TRUE(page->Validate(true));
}

TEST_F(PagesTest, DefaultsShowInTheControlsButReachTheSettingsOnlyOnApply) {
    theSettings.piece.pieceMarkStyle = 1;
    theSettings.piece.transpency = 60;
    auto page = Open<CPagePiece>();
    Click(page->Control(IDC_DEFAULTS));
    EXPECT_TRUE(page->Control<QRadioButton>(1255)->isChecked());
    EXPECT_EQ(page->Control<QSpinBox>(1048)->value(), 0);
    EXPECT_TRUE(page->IsModified());
    EXPECT_EQ(theSettings.piece.transpency, 60);
    page->OnApply();
    EXPECT_EQ(theSettings.piece.transpency, 0);
    EXPECT_EQ(theSettings.piece.pieceMarkStyle, 0);
}

TEST_F(PagesTest, DefaultsDoNothingWhileTheCopyHoldsTheDefaults) {
    auto page = Open<CPagePiece>();
    Retype(page->Control(1048), "55");
    Click(page->Control(IDC_DEFAULTS));
    EXPECT_EQ(page->Control<QSpinBox>(1048)->value(), 55);
}

TEST_F(PagesTest, StoredChoiceOutOfRangeChecksNoButtonAndIsNeverStored) {
    theSettings.piece.pieceMoveStyle = 5;
    theSettings.piece.transpency = 20;
    auto page = Open<CPagePiece>();
    EXPECT_FALSE(page->Control<QRadioButton>(1116)->isChecked());
    EXPECT_FALSE(page->Control<QRadioButton>(1117)->isChecked());
    Retype(page->Control(1048), "80");
    EXPECT_FALSE(page->Validate(true));
    EXPECT_FALSE(page->OnApply());
    EXPECT_EQ(theSettings.piece.transpency, 20) << "a page whose check fails stores nothing";
    Click(page->Control(1116));
    EXPECT_TRUE(page->Validate(true));
    page->OnApply();
    EXPECT_EQ(theSettings.piece.transpency, 80);
}

TEST_F(PagesTest, NaturalLimitListShowsSixtyForAnyOtherValue) {
    const struct {
        int nStored;
        int nRow;
        int nSaved;
    } cases[] = {{50, 0, 50}, {60, 1, 60}, {70, 1, 60}};
    for (const auto& c : cases) {
        theSettings.general.naturalLimit = c.nStored;
        auto page = Open<CPageGeneral>();
        EXPECT_EQ(page->Control<QComboBox>(1059)->currentIndex(), c.nRow) << c.nStored;
        page->OnApply();
        EXPECT_EQ(theSettings.general.naturalLimit, c.nSaved) << c.nStored;
    }
}

TEST_F(PagesTest, OwnAvatarEnablesItsPathAndBrowseButton) {
    auto page = Open<CPageGeneral>();
    EXPECT_FALSE(page->Control(1060)->isEnabled());
    Click(page->Control(1053));
    EXPECT_TRUE(page->Control(1060)->isEnabled());
    EXPECT_TRUE(page->Control(1111)->isEnabled());
    EXPECT_TRUE(page->IsModified());
    Click(page->Control(1248));
    EXPECT_FALSE(page->Control(1060)->isEnabled());
    EXPECT_FALSE(page->Control(1111)->isEnabled());
}

TEST_F(PagesTest, TooLongAvatarPathIsRefused) {
    auto page = Open<CPageGeneral>();
    Click(page->Control(1053));
    page->Control<QLineEdit>(1060)->setText(QString(CPageGeneral::MAX_AVATAR_PATH + 1, QLatin1Char('a')));
    EXPECT_FALSE(page->Validate(true));
    page->Control<QLineEdit>(1060)->setText(QStringLiteral("/tmp/me.jpg"));
    Retype(page->Control(1058), "Lin");
    EXPECT_TRUE(page->OnApply());
    EXPECT_EQ(theSettings.general.playerAvatarType, 2);
    EXPECT_EQ(theSettings.general.playerCustomAvatar, "/tmp/me.jpg");
    EXPECT_EQ(theSettings.general.playerNickname, "Lin");
}

TEST_F(PagesTest, HashSizesArePowersOfTwoUpToTheFreeMemory) {
    EXPECT_EQ(CPageEngine::HashSizeItems(0), QStringList{"1"});
    const QStringList items = CPageEngine::HashSizeItems(std::uint64_t{1536} << 20);
    EXPECT_EQ(items.first(), "1");
    EXPECT_EQ(items.last(), "1024");
    EXPECT_EQ(items.size(), 11);
    EXPECT_EQ(CPageEngine::ThreadItems(4), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(PagesTest, HashSizeNoItemShowsIsKeptUntilAnItemIsChosen) {
    theSettings.engine.hashSize = 100000;
    auto page = Open<CPageEngine>();
    EXPECT_EQ(page->Control<QComboBox>(1201)->currentText(), "1");
    page->OnApply();
    EXPECT_EQ(theSettings.engine.hashSize, 100000);
    auto* pList = page->Control<QComboBox>(1201);
    Click(page->Control(1214));
    pList->setFocus();
    QTest::keyClick(pList, Qt::Key_Down);  // "2"
    EXPECT_TRUE(page->IsModified());
    page->OnApply();
    EXPECT_EQ(theSettings.engine.hashSize, 2);
}

TEST_F(PagesTest, EnginePageDefaultsAreItsOwnAndItsLogPathIsTrimmed) {
    theSettings.engine.hashType = 1;
    theSettings.engine.hashSize = 1;
    auto page = Open<CPageEngine>();
    EXPECT_TRUE(page->Control(1201)->isEnabled());
    Click(page->Control(1213));  // the engine chooses its hash size
    EXPECT_FALSE(page->Control(1201)->isEnabled());
    EXPECT_FALSE(page->Control(1217)->isEnabled());
    Click(page->Control(1208));
    EXPECT_EQ(page->GetFields().hashSize, 64);
    EXPECT_TRUE(page->IsModified());
    Click(page->Control(1205));  // keep the log
    QTemporaryDir folder;
    page->Control<QLineEdit>(1206)->setText("  " + folder.path() + "/logs  ");
    page->OnApply();
    EXPECT_EQ(theSettings.engine.logPath, folder.path() + "/logs");
    EXPECT_EQ(theSettings.engine.usingLog, 1);
    EXPECT_EQ(theSettings.engine.hashSize, 64);
    EXPECT_TRUE(QFileInfo(folder.path() + "/logs").isDir()) << "the log writer made the folder";
}

TEST_F(PagesTest, OtherPageStoresTheChosenTrackAndShowsItAgain) {
    {
        auto page = Open<CPageOther>();
        EXPECT_FALSE(page->Control(1056)->isEnabled());
        Click(page->Control(1211));
        EXPECT_TRUE(page->Control(1056)->isEnabled());
        EXPECT_TRUE(page->Control(1179)->isEnabled());
        page->Control<QComboBox>(1056)->setCurrentIndex(2);
        page->OnApply();
    }
    EXPECT_EQ(theSettings.other.soundBackgndPath, CPageOther::TrackOfRow(2));
    EXPECT_EQ(theSettings.other.soundBackgnd, 1);
    auto page = Open<CPageOther>();
    EXPECT_EQ(page->Control<QComboBox>(1056)->currentIndex(), 2);
    Click(page->Control(IDC_DEFAULTS));  // does nothing on this page
    Click(page->Control(1179));          // nor does listening
    EXPECT_TRUE(page->Control<QCheckBox>(1211)->isChecked());
    EXPECT_FALSE(page->IsModified());
}

// Buttons that are there to be seen: pressing them marks nothing, opens nothing and stores nothing.
TEST_F(PagesTest, FontSizeListenAndTheOtherPagesDefaultsDoNothing) {
    // Values away from the defaults, so that a defaults button that worked would show.
    theSettings.other.soundBackgnd = 1;
    theSettings.other.soundEffect = 0;
    theSettings.other.soundBackgndPath = CPageOther::TrackOfRow(1);
    theSettings.playerTime.playerTextColor = 40;
    QTemporaryDir folder;
    const auto settingsText = [&folder] {
        const QString strFile = folder.path() + "/settings.xml";
        EXPECT_TRUE(theSettings.SaveFile(strFile));
        QFile file(strFile);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray before = settingsText();
    const struct {
        std::function<std::unique_ptr<CPreferencePage>()> open;
        std::vector<int> buttons;
    } cases[] = {
        {[this] { return Open<CPagePlayer>(); }, {1188, 1189}},
        {[this] { return Open<CPageOther>(); }, {1179, IDC_DEFAULTS}},
    };
    for (const auto& c : cases) {
        auto page = c.open();
        for (int nId : c.buttons) {
            ASSERT_TRUE(page->Control(nId)->isEnabled()) << nId;
            Click(page->Control(nId));
            QApplication::processEvents();
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << nId;
            EXPECT_FALSE(page->IsModified()) << nId;
        }
        EXPECT_TRUE(page->OnApply());
    }
    EXPECT_EQ(QString::fromUtf8(settingsText()), QString::fromUtf8(before));
}

TEST_F(PagesTest, BoardBorderControlsFollowTheBorderKindAndTheLineStyle) {
    auto page = Open<CPageBoard>();
    // The defaults: a picture frame, so the frame list alone is enabled.
    EXPECT_TRUE(page->Control(1179)->isEnabled());
    EXPECT_FALSE(page->Control(1178)->isEnabled());
    Click(page->Control(1174));
    EXPECT_FALSE(page->Control(1179)->isEnabled());
    EXPECT_TRUE(page->Control(1021)->isEnabled());
    Pick(page.get(), 1044, 2);  // a dotted line has no width
    EXPECT_FALSE(page->Control(1021)->isEnabled());
    EXPECT_FALSE(page->Control(1272)->isEnabled());
    Pick(page.get(), 1044, 0);
    EXPECT_TRUE(page->Control(1021)->isEnabled());
}

TEST_F(PagesTest, BoardWidthIsStoredInWholeUnits) {
    auto page = Open<CPageBoard>();
    Click(page->Control(1174));
    auto* pWidth = CDialogTemplate::Control<CPickerLineWidth>(page.get(), 1021);
    ASSERT_NE(pWidth, nullptr);
    pWidth->SetLineWidth(2.5f);
    emit pWidth->closeUp();
    EXPECT_TRUE(page->IsModified());
    page->OnApply();
    EXPECT_EQ(theSettings.chessboard.borderThickness, 2);
    auto reopened = Open<CPageBoard>();
    EXPECT_EQ(ReadPicker(reopened.get(), 1021), 2);
}

TEST_F(PagesTest, BoardRiverKindEnablesOnlyItsOwnControls) {
    auto page = Open<CPageBoard>();
    const struct {
        int nRadio;
        int nEnabled;
    } cases[] = {{1176, 1057}, {1177, 1183}, {1053, 1182}};
    for (const auto& c : cases) {
        Click(page->Control(c.nRadio));
        for (int nId : {1057, 1183, 1182}) {
            EXPECT_EQ(page->Control(nId)->isEnabled(), nId == c.nEnabled) << c.nRadio << " " << nId;
        }
    }
    // The custom river shows its text in the colour picked.
    Pick(page.get(), 1182, 1);
    const QImage first = page->RiverPreview();
    Pick(page.get(), 1182, 2);
    EXPECT_FALSE(first.isNull());
    EXPECT_NE(page->RiverPreview(), first);
}

// The river pictures show in the preview as on the board: a band of their own proportions across the
// board's wood, the same wood round every picture.
TEST_F(PagesTest, BoardRiverPreviewKeepsThePicturesProportions) {
    thePictureLibrary.SetFolder(QStringLiteral(MORAVEL_BIN_DIR));
    ASSERT_TRUE(thePictureLibrary.Load());
    auto page = Open<CPageBoard>();
    QApplication::processEvents();
    Click(page->Control(1177));
    auto* pPictures = page->Control<QComboBox>(1183);
    std::vector<QImage> previews;
    for (int nRow = 0; nRow < 2; ++nRow) {
        pPictures->setCurrentIndex(nRow);
        previews.push_back(page->RiverPreview());
    }
    ASSERT_EQ(previews[0].size(), previews[1].size());
    ASSERT_FALSE(previews[0].isNull());
    QRect changed;
    for (int y = 0; y < previews[0].height(); ++y) {
        for (int x = 0; x < previews[0].width(); ++x) {
            if (previews[0].pixel(x, y) != previews[1].pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    const QImage picture = LoadBitmapById(IDB_RIVER_REAL_0);
    ASSERT_FALSE(picture.isNull());
    const double pictureAspect = static_cast<double>(picture.width()) / picture.height();
    const double shownAspect = static_cast<double>(changed.width()) / changed.height();
    EXPECT_NEAR(shownAspect, pictureAspect, pictureAspect * 0.1) << changed.width() << " x " << changed.height();
    EXPECT_LT(changed.height(), previews[0].height()) << "the wood shows above and below the river";
}

TEST_F(PagesTest, TrendStyleOutOfRangeShowsLinesAndSmoothingAlwaysMarks) {
    theSettings.trend.trendStyle = 5;
    auto page = Open<CPageTrendCurve>();
    EXPECT_TRUE(page->Control<QRadioButton>(1280)->isChecked());
    Click(page->Control(1052));
    Click(page->Control(1052));
    EXPECT_TRUE(page->IsModified());
}

// These groups show their first button for a stored value that names none, and store it unless changed.
TEST_F(PagesTest, StoredChoiceNamingNoButtonShowsTheFirstOnTheseGroups) {
    struct Case {
        std::function<std::unique_ptr<CPreferencePage>()> open;
        int* pField;
        int nFirstButton;
    };
    const std::vector<Case> cases = {
        {[this] { return Open<CPageBackgnd>(); }, &theSettings.background.backgndFillStyle, 1104},
        {[this] { return Open<CPagePlayer>(); }, &theSettings.playerTime.playerBackgndStyle, 1051},
        {[this] { return Open<CPagePlayer>(); }, &theSettings.playerTime.playerAvatarBorderStyle, 1014},
    };
    for (const Case& c : cases) {
        *c.pField = 7;
        auto page = c.open();
        EXPECT_TRUE(page->Control<QRadioButton>(c.nFirstButton)->isChecked()) << c.nFirstButton;
        EXPECT_TRUE(page->OnApply());
        EXPECT_EQ(*c.pField, 0) << c.nFirstButton;
    }
}

TEST_F(PagesTest, SameColourAgainDoesNotMarkTheTrendPage) {
    auto page = Open<CPageTrendCurve>();
    Pick(page.get(), 1191, theSettings.trend.trendRedsideColor);
    EXPECT_FALSE(page->IsModified());
    Pick(page.get(), 1191, 200);
    EXPECT_TRUE(page->IsModified());
    page->OnApply();
    EXPECT_EQ(theSettings.trend.trendRedsideColor, 200);
}

TEST_F(PagesTest, StatusGradesFollowTheirCheckBoxes) {
    auto page = Open<CPageStatus>();
    Click(page->Control(1051));
    for (int nId : {1266, 1044, 1267, 1197, 1268, 1196, 1269, 1198, 1270, 1199}) {
        EXPECT_FALSE(page->Control(nId)->isEnabled()) << nId;
    }
    Click(page->Control(1050));
    EXPECT_FALSE(page->Control(1195)->isEnabled());
    page->OnApply();
    EXPECT_EQ(theSettings.status.usingColorblock, 0);
    EXPECT_EQ(theSettings.status.colorblockWin, 96) << "the colours are kept";
}

TEST_F(PagesTest, PlayerAvatarFrameControlsFollowTheFrameKind) {
    auto page = Open<CPagePlayer>();
    Click(page->Control(1188));  // Font and Size do nothing
    Click(page->Control(1189));
    EXPECT_FALSE(page->IsModified());
    EXPECT_TRUE(page->Control(1021)->isEnabled());
    Pick(page.get(), 1185, 1);
    EXPECT_FALSE(page->Control(1021)->isEnabled());
    Click(page->Control(1016));
    for (int nId : {1186, 1185, 1021}) {
        EXPECT_FALSE(page->Control(nId)->isEnabled()) << nId;
    }
    EXPECT_TRUE(page->Control(1058)->isEnabled());
}

TEST_F(PagesTest, BackgroundPageTellsTheFullScreenBarsOnLoadAndOnApply) {
    CPageBackgnd page;
    std::vector<std::pair<bool, bool>> told;
    QObject::connect(&page, &CPageBackgnd::fullScreenBarsChosen,
                     [&told](bool bToolbar, bool bStatus) { told.emplace_back(bToolbar, bStatus); });
    ASSERT_TRUE(page.CreateOn(LoadLayoutFile(page.GetTemplateId())));
    page.show();
    Click(page.Control(1109));
    page.OnApply();
    EXPECT_EQ(told, (std::vector<std::pair<bool, bool>>{{true, true}, {true, false}}));
}

// The background's transparency is stored as typed, with no range to refuse it: an empty box is 0.
TEST_F(PagesTest, BackgroundTransparencyIsStoredAsTypedAndAnEmptyBoxAsZero) {
    struct Case {
        const char* typed;
        int nStored;
    };
    for (const Case& c : {Case{"", 0}, Case{"250", 250}, Case{"35", 35}}) {
        theSettings.background.transpency = 60;
        auto page = Open<CPageBackgnd>();
        Retype(page->Control(1244), c.typed);
        EXPECT_TRUE(page->Validate(true)) << c.typed;
        page->OnApply();
        EXPECT_EQ(theSettings.background.transpency, c.nStored) << c.typed;
    }
}

TEST_F(PagesTest, MissingBackgroundFolderShowsTheWarning) {
    QTemporaryDir folder;
    auto page = Open<CPageBackgnd>();
    Retype(page->Control(1112), folder.path() + "/missing");
    EXPECT_TRUE(page->IsFolderWarningShown());
    Retype(page->Control(1112), folder.path());
    EXPECT_FALSE(page->IsFolderWarningShown());
    EXPECT_TRUE(page->IsModified());
}

TEST_F(PagesTest, AppliedValuesSurviveARestart) {
    // One click on each page, the field it sets, and the value the field must have after a restart.
    struct Case {
        std::function<std::unique_ptr<CPreferencePage>()> open;
        int nClick;
        std::function<int()> field;
        int nExpected;
    };
    const std::vector<Case> cases = {
        {[this] { return Open<CPageGeneral>(); }, 1209, [] { return theSettings.general.timeoutLose; }, 1},
        {[this] { return Open<CPageBoard>(); }, 1115, [] { return theSettings.chessboard.fillStyle; }, 2},
        {[this] { return Open<CPagePiece>(); }, 1117, [] { return theSettings.piece.pieceMoveStyle; }, 1},
        {[this] { return Open<CPagePlayer>(); }, 1052, [] { return theSettings.playerTime.playerBackgndStyle; }, 1},
        {[this] { return Open<CPageTrendCurve>(); }, 1281, [] { return theSettings.trend.trendStyle; }, 1},
        {[this] { return Open<CPageStatus>(); }, 1118, [] { return theSettings.status.indicatorNPS; }, 0},
        {[this] { return Open<CPageBackgnd>(); }, 1110,
         [] { return theSettings.background.fullscreenDisableScreenSaver; }, 0},
        {[this] { return Open<CPageEngine>(); }, 1214, [] { return theSettings.engine.hashType; }, 1},
        {[this] { return Open<CPageOther>(); }, 1212, [] { return theSettings.other.autoNewgame; }, 1},
    };
    for (const Case& c : cases) {
        auto page = c.open();
        Click(page->Control(c.nClick));
        EXPECT_TRUE(page->IsModified()) << c.nClick;
        page->OnApply();
    }
    QTemporaryDir folder;
    const QString strFile = folder.path() + "/settings.xml";
    ASSERT_TRUE(theSettings.SaveFile(strFile));
    theSettings.SetDefaults();
    theSettings.LoadFile(strFile);
    for (const Case& c : cases) {
        EXPECT_EQ(c.field(), c.nExpected) << "the click on " << c.nClick;
    }
}

}  // namespace
