// The Options command through the real window: a value changed on each of the nine pages and applied
// shows where the program shows it, and is still there after a restart; Cancel changes nothing.
#include "shellfixture.h"

#include "base/logwriter.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "controls/dialogtemplate.h"
#include "controls/genericpicker.h"
#include "game/moravelapp.h"
#include "panes/playertimewnd.h"
#include "panes/trendcurvewnd.h"
#include "preferences/pickerbinding.h"
#include "preferences/preferencepage.h"
#include "preferences/preferencesdlg.h"
#include "shell/mainfrm.h"
#include "shell/moravel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

enum SheetPage { GENERAL, BOARD, PIECE, PLAYER, TREND, STATUS, BACKGND, ENGINE, OTHER };

constexpr auto NICKNAME = "Mei Lan";

// ICCS squares: file a-i from red's left, rank 0-9 from red's side.
constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}

// The share of pixels in which two pictures of one widget differ.
double ChangedShare(const QImage& before, const QImage& after) {
    if (before.size() != after.size() || before.isNull()) {
        return 1.0;
    }
    qint64 nChanged = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            nChanged += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
        }
    }
    return static_cast<double>(nChanged) / (static_cast<double>(before.width()) * before.height());
}

QByteArray SettingsText(const QString& strFile) {
    EXPECT_TRUE(theSettings.SaveFile(strFile));
    QFile file(strFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class PreferencesAppliedTest : public ShellTest {
protected:
    // Each test starts on the defaults and leaves none of its settings to the tests after it.
    void SetUp() override {
        QFile::remove(SettingsFile());
        theSettings.SetDefaults();
        ShellTest::SetUp();
    }
    void TearDown() override {
        ShellTest::TearDown();
        QFile::remove(SettingsFile());
        theSettings.SetDefaults();
    }

    // What the window shows of the preferences: the board, the players pane and the trend curve.
    struct Look {
        QImage view;
        QImage players;
        QImage trend;
    };
    Look TakeLook() {
        return {View().grab().toImage(), Frame().GetPlayerTimeWnd()->GetBody()->grab().toImage(),
                Frame().GetTrendCurveWnd()->GetDialog().GetGraph().grab().toImage()};
    }

    // Runs the Options command as the menu does; the hand works the sheet once it is up and closes it.
    void RunOptions(const std::function<void(CPreferencesDlg&)>& hand) {
        bool bWorked = false;
        QTimer::singleShot(0, [&] {
            auto* pSheet = qobject_cast<CPreferencesDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(pSheet, nullptr);
            hand(*pSheet);
            bWorked = true;
        });
        QAction* pOptions = Frame().FindAction(ID_TOOLS_OPTIONS);
        ASSERT_NE(pOptions, nullptr);
        pOptions->trigger();
        EXPECT_TRUE(bWorked);
    }

    static CPreferencePage* Show(CPreferencesDlg& sheet, SheetPage page) {
        EXPECT_TRUE(sheet.SetActivePage(page));
        return sheet.Pages()[page];
    }
    static void Press(CPreferencesDlg& sheet, QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(sheet.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    static void Click(CPreferencePage* pPage, int nId) {
        QWidget* pControl = pPage->Control(nId);
        ASSERT_NE(pControl, nullptr) << nId;
        QTest::mouseClick(pControl, Qt::LeftButton, {}, QPoint(4, pControl->height() / 2));
    }
    static void Retype(CPreferencePage* pPage, int nId, const QString& strText) {
        QWidget* pBox = pPage->Control(nId);
        ASSERT_NE(pBox, nullptr) << nId;
        QTest::keyClick(pBox, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(pBox, Qt::Key_Delete);
        QTest::keyClicks(pBox, strText);
    }
    static void Pick(CPreferencePage* pPage, int nId, int nValue) {
        WritePicker(pPage, nId, nValue);
        emit CDialogTemplate::Control<CGenericPicker>(pPage, nId)->closeUp();
    }

    // One change on every page, as a user makes it.
    void ChangeEveryPage(CPreferencesDlg& sheet) {
        Retype(Show(sheet, GENERAL), 1058, NICKNAME);
        Retype(Show(sheet, BOARD), 1172, "90");    // the board shows through the background
        Retype(Show(sheet, PIECE), 1048, "70");    // so do the pieces
        Click(Show(sheet, PLAYER), 1052);          // a picture behind the players
        Pick(Show(sheet, TREND), 1190, 200);       // another colour behind the curve
        Click(Show(sheet, STATUS), 1118);          // no speed indicator
        Retype(Show(sheet, BACKGND), 1244, "80");  // a fainter background picture
        CPreferencePage* pEngine = Show(sheet, ENGINE);
        Click(pEngine, 1205);                  // the engine log on,
        Retype(pEngine, 1206, m_logs.path());  // in a folder of our own
        Click(Show(sheet, OTHER), 1212);       // a new game after each game
    }

    // Every change of ChangeEveryPage, as the settings hold it.
    void ExpectEveryChangeStored() const {
        EXPECT_EQ(theSettings.general.playerNickname, NICKNAME);
        EXPECT_EQ(theSettings.chessboard.transpency, 90);
        EXPECT_EQ(theSettings.piece.transpency, 70);
        EXPECT_EQ(theSettings.playerTime.playerBackgndStyle, 1);
        EXPECT_EQ(theSettings.trend.trendBackgndColor, 200);
        EXPECT_EQ(theSettings.status.indicatorNPS, 0);
        EXPECT_EQ(theSettings.background.transpency, 80);
        EXPECT_EQ(theSettings.engine.usingLog, 1);
        EXPECT_EQ(theSettings.engine.logPath, m_logs.path());
        EXPECT_EQ(theSettings.other.autoNewgame, 1);
    }

    bool HumanIsNamed(const QString& strName) {
        Frame().GetPlayerTimeWnd()->GetBody()->grab();  // the pane takes the players' names as it paints
        return Frame().GetPlayerTimeWnd()->GetNames()[0] == strName ||
               Frame().GetPlayerTimeWnd()->GetNames()[1] == strName;
    }

    QTemporaryDir m_logs;
};

TEST_F(PreferencesAppliedTest, EachPageShowsInTheWindowAndStaysAfterARestart) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(theSettings.gameType, GAME_TYPE_SINGLE);
    const Look before = TakeLook();
    RunOptions([this](CPreferencesDlg& sheet) {
        ChangeEveryPage(sheet);
        Press(sheet, QDialogButtonBox::Ok);
    });
    ExpectEveryChangeStored();
    const Look after = TakeLook();
    EXPECT_GT(ChangedShare(before.view, after.view), 0.2) << "board, pieces and background look different";
    EXPECT_GT(ChangedShare(before.players, after.players), 0.2) << "the players stand on a picture";
    EXPECT_GT(ChangedShare(before.trend, after.trend), 0.5) << "the curve has another background";
    EXPECT_TRUE(HumanIsNamed(NICKNAME));
    // The engine took its options, the log among them: its answer to a move is written in our folder.
    EXPECT_EQ(theLogWriter.GetFolder(), m_logs.path());
    ASSERT_TRUE(theApp.OnUserMove(Square('h', 2), Square('e', 2)));
    EXPECT_TRUE(WaitFor(
        [this] {
            QFile log(m_logs.path() + "/Engines.log");
            return log.open(QIODevice::ReadOnly) && log.readAll().contains("bestmove");
        },
        30000));

    // The program ends as a person ends it, and a new one starts on the same files.
    {
        CBoxAnswerer answerer;
        Frame().close();
    }
    m_program.reset();
    theSettings.SetDefaults();
    m_program = std::make_unique<CMoravelProgram>();
    ASSERT_TRUE(Start());
    ExpectEveryChangeStored();
    EXPECT_TRUE(HumanIsNamed(NICKNAME));
    EXPECT_EQ(theSettings.gameType, GAME_TYPE_SINGLE);
}

// Each page on its own: applied, it shows at once, before the sheet is closed.
TEST_F(PreferencesAppliedTest, ApplyShowsEachPageAtOnce) {
    ASSERT_TRUE(Start());
    RunOptions([this](CPreferencesDlg& sheet) {
        struct Case {
            SheetPage page;
            std::function<void(CPreferencePage*)> change;
            std::function<QImage(const Look&)> part;  // where it shows
        };
        const auto view = [](const Look& look) { return look.view; };
        const std::vector<Case> cases = {
            {BOARD, [](CPreferencePage* p) { Retype(p, 1172, "90"); }, view},
            {PIECE, [](CPreferencePage* p) { Retype(p, 1048, "70"); }, view},
            {PLAYER, [](CPreferencePage* p) { Click(p, 1052); }, [](const Look& look) { return look.players; }},
            {TREND, [](CPreferencePage* p) { Pick(p, 1190, 200); }, [](const Look& look) { return look.trend; }},
            {BACKGND, [](CPreferencePage* p) { Retype(p, 1244, "80"); }, view},
        };
        for (const Case& c : cases) {
            const QImage before = c.part(TakeLook());
            c.change(Show(sheet, c.page));
            Press(sheet, QDialogButtonBox::Apply);
            EXPECT_GT(ChangedShare(before, c.part(TakeLook())), 0.01) << "page " << c.page;
        }
        Retype(Show(sheet, GENERAL), 1058, NICKNAME);
        Press(sheet, QDialogButtonBox::Apply);
        EXPECT_TRUE(HumanIsNamed(NICKNAME)) << "the player takes the name at once";
        Press(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(theSettings.chessboard.transpency, 90) << "what was applied stays after Cancel";
}

TEST_F(PreferencesAppliedTest, CancelChangesNothing) {
    ASSERT_TRUE(Start());
    const QString strScratch = m_logs.path() + "/settings-copy.xml";
    const QByteArray settingsBefore = SettingsText(strScratch);
    const QString strLogFolder = theLogWriter.GetFolder();
    const Look before = TakeLook();
    RunOptions([this](CPreferencesDlg& sheet) {
        ChangeEveryPage(sheet);
        Press(sheet, QDialogButtonBox::Cancel);
    });
    EXPECT_EQ(QString::fromUtf8(SettingsText(strScratch)), QString::fromUtf8(settingsBefore));
    const Look after = TakeLook();
    EXPECT_EQ(ChangedShare(before.view, after.view), 0.0);
    EXPECT_EQ(ChangedShare(before.trend, after.trend), 0.0);
    EXPECT_LT(ChangedShare(before.players, after.players), 0.05) << "at most the running clock";
    EXPECT_FALSE(HumanIsNamed(NICKNAME));
    EXPECT_EQ(theLogWriter.GetFolder(), strLogFolder);
}

}  // namespace
