// How the window shows what it shows, through the real program: pieces, coordinates, the players
// pane, the league statistics, the toolbar customisation, the preferences tree, the panes' buttons
// and a small window.
#include "playedleague.h"
#include "shellfixture.h"

#include "base/indexedcolors.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "board/viewdrawer.h"
#include "controls/dialogtemplate.h"
#include "dialogs/enginedetail.h"
#include "dialogs/leagueresultdlg.h"
#include "engines/engine.h"
#include "engines/enginemanager.h"
#include "engines/league.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/playertimewnd.h"
#include "preferences/preferencesdlg.h"
#include "shell/applooks.h"
#include "shell/customizedlg.h"
#include "shell/mainfrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <cmath>
#include <set>

namespace {

constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}

// The distance between two colours, channel by channel.
int Distance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

class WindowLooksTest : public ShellTest {
protected:
    // Each test starts on the defaults and leaves neither its settings nor its engines to the next.
    void SetUp() override {
        theSettings.SetDefaults();
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }
    void TearDown() override {
        ShellTest::TearDown();
        QFile::remove(SettingsFile());
        QFile::remove(EnginesFile());
        theSettings.SetDefaults();
    }

    // The board as the window shows it with the board lines in that colour.
    QImage BoardWithLines(int nLineColour) {
        theSettings.chessboard.boardLineColor = nLineColour;
        View().repaint();
        return View().grab().toImage();
    }
    double Cell() { return View().GetViewDrawer().Geometry(View().rect(), View().GetViewState()).Cell(); }
};

constexpr int kRedIndex = 249;  // a strong magenta red, like no board and no piece
constexpr int kBlackIndex = 0;

// Opaque pieces hide the lines under them, whatever the lines' colour: the crystal set too.
TEST_F(WindowLooksTest, OpaquePiecesHideTheBoardLinesUnderThem) {
    theSettings.piece.transpency = 0;
    for (const int nPieces : {ID_PIECES_WOOD, ID_PIECES_STONE, ID_PIECES_CRYSTAL}) {
        Frame().RunCommand(nPieces);
        const QImage black = BoardWithLines(kBlackIndex);
        const QImage red = BoardWithLines(kRedIndex);
        ASSERT_EQ(black.size(), red.size());
        // The rook on a1 stands on the corner, the cannon on b2 on a crossing of two lines.
        for (const int sq : {Square('a', 0), Square('b', 2), Square('e', 0)}) {
            const QPoint centre = PointOf(View(), sq);
            const int r = static_cast<int>(Cell() * 0.3);
            int nDiffering = 0;
            for (int y = -r; y <= r; ++y) {
                for (int x = -r; x <= r; ++x) {
                    const QPoint pt = centre + QPoint(x, y);
                    nDiffering += x * x + y * y <= r * r && black.pixel(pt) != red.pixel(pt) ? 1 : 0;
                }
            }
            EXPECT_EQ(nDiffering, 0) << "pieces " << nPieces << ", square " << sq;
        }
    }
}

// The coordinates are text beside the board: a red line colour leaves them dark.
TEST_F(WindowLooksTest, CoordinatesKeepTheirOwnColourWhateverTheLinesColour) {
    const QRgb line = GetIndexedQColor(kRedIndex).rgb();
    const QImage board = BoardWithLines(kRedIndex);
    // The band above the top rank and below the bottom one, where the labels stand.
    const double s = Cell();
    int nDark = 0;
    int nLineColoured = 0;
    for (const int sq : {Square('a', 9), Square('a', 0)}) {
        const QPoint centre = PointOf(View(), sq);
        const int nTop =
            sq == Square('a', 9) ? static_cast<int>(centre.y() - 1.05 * s) : centre.y() + static_cast<int>(0.6 * s);
        const int nBottom = nTop + static_cast<int>(0.42 * s);
        for (int y = std::max(nTop, 0); y < std::min(nBottom, board.height()); ++y) {
            for (int x = centre.x() - static_cast<int>(s / 2); x < centre.x() + static_cast<int>(8.5 * s); ++x) {
                const QRgb pixel = board.pixel(x, y);
                nDark += qGray(pixel) < 60 ? 1 : 0;
                nLineColoured += Distance(pixel, line) < 90 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(nDark, 20) << "the labels are drawn";
    EXPECT_EQ(nLineColoured, 0);
}

// The statistics report is laid out in columns: it shows in a face of one width with no line wrapped.
TEST_F(WindowLooksTest, LeagueStatisticsShowInColumnsWithNoLineWrapped) {
    CLeague& league = PlayedLeague();
    CLeagueResultDlg* pResults = Frame().GetLeagueResultDlg();
    ASSERT_NE(pResults, nullptr);
    pResults->SetLeague(&league);
    pResults->ReloadGames();
    pResults->show();
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
        QWidget* pBox = QApplication::activeModalWidget();
        ASSERT_NE(pBox, nullptr);
        const auto closeBox = qScopeGuard([pBox] { pBox->close(); });
        auto* pText = pBox->findChild<QPlainTextEdit*>();
        ASSERT_NE(pText, nullptr) << "the report shows as text in columns";
        EXPECT_TRUE(pText->toPlainText().startsWith(QStringLiteral("Statistics:\n")));
        int nLines = 0;
        std::set<int> scoreColumns;
        const QFontMetrics metrics(pText->font());
        for (QTextBlock block = pText->document()->begin(); block.isValid(); block = block.next()) {
            EXPECT_LE(block.layout()->lineCount(), 1) << block.text().toStdString();
            ++nLines;
            // Each engine's counts stand under the others', a Chinese name's as a Latin one's.
            const int nScore = static_cast<int>(block.text().indexOf(QStringLiteral("Score:")));
            if (nScore > 0) {
                scoreColumns.insert(metrics.horizontalAdvance(block.text().left(nScore)));
            }
        }
        EXPECT_EQ(scoreColumns.size(), 1u);
        EXPECT_EQ(nLines, pText->toPlainText().count(QLatin1Char('\n')) + 1);
        // What the screen has no room for scrolls into view.
        const QScrollBar* pAcross = pText->horizontalScrollBar();
        EXPECT_TRUE(WaitFor([pAcross] { return pAcross->maximum() == 0 || pAcross->isVisible(); }, 5000));
        bSeen = true;
    });
    QTest::mouseClick(CDialogTemplate::Control<QPushButton>(pResults, 3), Qt::LeftButton);
    EXPECT_TRUE(bSeen);
    pResults->hide();
}

// The command's row and the menus above it, innermost last.
QTreeWidgetItem* CommandRow(QTreeWidget* pTree, int nCommandId) {
    for (QTreeWidgetItemIterator it(pTree); *it != nullptr; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == nCommandId) {
            return *it;
        }
    }
    return nullptr;
}
QString PathOf(const QTreeWidgetItem* pItem) {
    return pItem == nullptr ? QString() : PathOf(pItem->parent()) + QStringLiteral(" > ") + pItem->text(0);
}

// The commands stand under the menus that hold them, so that two of one name are told apart; every
// row has one height, with a picture or without; a new toolbar is asked for by name.
TEST_F(WindowLooksTest, ToolbarCustomisationGroupsTheCommandsAndAsksForTheNewToolbarsName) {
    for (const int nLanguage : {0, 3}) {
        Frame().OnLanguage(nLanguage);
        CCustomizeDlg dialog(Frame());
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        for (const auto& [nBoard, nPieces] :
             {std::pair{ID_BOARD_WOOD, ID_PIECES_WOOD}, std::pair{ID_BOARD_CRYSTAL, ID_PIECES_CRYSTAL}}) {
            const QTreeWidgetItem* pBoard = CommandRow(dialog.GetCommands(), nBoard);
            const QTreeWidgetItem* pPieces = CommandRow(dialog.GetCommands(), nPieces);
            ASSERT_NE(pBoard, nullptr);
            ASSERT_NE(pPieces, nullptr);
            EXPECT_EQ(pBoard->text(0), pPieces->text(0)) << "twins by name";
            EXPECT_NE(PathOf(pBoard), PathOf(pPieces));
            EXPECT_FALSE(pBoard->text(0).contains(QLatin1Char('&')) || pBoard->text(0).contains(QLatin1Char('(')));
        }
        // A menu's row is no command: a double click on it adds no button.
        dialog.ChooseToolBar(0);
        const int nButtons = dialog.GetButtons()->count();
        QTreeWidget* pCommands = dialog.GetCommands();
        QTreeWidgetItem* pMenu = pCommands->topLevelItem(0);
        pCommands->scrollToItem(pMenu);
        const QPoint ptMenu = pCommands->visualItemRect(pMenu).center();
        QTest::mouseClick(pCommands->viewport(), Qt::LeftButton, {}, ptMenu);
        QTest::mouseDClick(pCommands->viewport(), Qt::LeftButton, {}, ptMenu);
        EXPECT_EQ(dialog.GetButtons()->count(), nButtons);
        // Rows with and without pictures: the commands, and the buttons with their separator.
        std::set<int> heights;
        for (QTreeWidgetItemIterator it(dialog.GetCommands()); *it != nullptr; ++it) {
            dialog.GetCommands()->scrollToItem(*it);
            heights.insert(dialog.GetCommands()->visualItemRect(*it).height());
        }
        EXPECT_EQ(heights.size(), 1u);
        heights.clear();
        dialog.ChooseToolBar(0);  // the standard toolbar, with its separator
        QListWidget* pButtons = dialog.GetButtons();
        ASSERT_GT(pButtons->count(), 3);
        for (int i = 0; i < pButtons->count(); ++i) {
            heights.insert(pButtons->visualItemRect(pButtons->item(i)).height());
        }
        EXPECT_EQ(heights.size(), 1u);

        QString strPrompt;
        QTimer::singleShot(0, [&] {
            auto* pBox = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(pBox, nullptr);
            strPrompt = pBox->labelText();
            QTest::keyClicks(pBox->findChild<QLineEdit*>(), QStringLiteral("Mine"));
            pBox->accept();
        });
        for (QPushButton* pButton : dialog.findChildren<QPushButton*>()) {
            if (pButton->text() == QStringLiteral("+")) {
                QTest::mouseClick(pButton, Qt::LeftButton);
            }
        }
        EXPECT_FALSE(strPrompt.isEmpty());
        ASSERT_FALSE(Frame().UserToolBars().empty());
        EXPECT_EQ(Frame().UserToolBars().back()->windowTitle(), QStringLiteral("Mine"));
        dialog.DeleteToolBar();
    }
}

// The contrast of two colours, as the ratio of their relative luminances: 1 for one colour, 21 for
// black on white.
double Contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The float and close buttons of a pane stand out from its title in every look.
TEST_F(WindowLooksTest, PaneButtonsStandOutFromTheTitleInEveryLook) {
    for (int nLook = ID_VIEW_APPLOOK_FIRST; nLook <= ID_VIEW_APPLOOK_LAST; ++nLook) {
        Frame().OnApplicationLook(nLook);
        const QColor title = AppLookOf(nLook).accent;
        QDockWidget* pPane = Frame().GetPlayerTimeWnd();
        for (const char* name : {"qt_dockwidget_closebutton", "qt_dockwidget_floatbutton"}) {
            auto* pButton = pPane->findChild<QAbstractButton*>(QLatin1String(name));
            ASSERT_NE(pButton, nullptr) << name;
            ASSERT_TRUE(WaitFor([pButton] { return pButton->isVisible(); }));
            const QImage shown = pPane->grab(pButton->geometry()).toImage();
            double best = 1;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    best = std::max(best, Contrast(shown.pixelColor(x, y), title));
                }
            }
            EXPECT_GE(best, 3.0) << name << " in look " << nLook;
        }
    }
}

// A selected row's picture keeps its own colours: the preferences tree shows each page's picture the
// same, chosen or not.
TEST_F(WindowLooksTest, SelectedPicturesKeepTheirColours) {
    bool bSeen = false;
    QTimer::singleShot(0, [&] {
        auto* pSheet = qobject_cast<CPreferencesDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(pSheet, nullptr);
        const auto closeSheet = qScopeGuard([pSheet] { pSheet->reject(); });
        QTreeWidget* pTree = pSheet->GetPageTree();
        ASSERT_NE(pTree, nullptr);
        const QTreeWidgetItem* pChosen = pTree->currentItem();
        ASSERT_NE(pChosen, nullptr);
        ASSERT_TRUE(pChosen->isSelected());
        const QIcon icon = pChosen->icon(0);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.pixmap(pTree->iconSize(), QIcon::Selected).toImage(),
                  icon.pixmap(pTree->iconSize(), QIcon::Normal).toImage());
        bSeen = true;
    });
    Frame().FindAction(ID_TOOLS_OPTIONS)->trigger();
    EXPECT_TRUE(bSeen);
}

// A window made without a parent, as the engine detail is, shows the program's picture in its title
// bar like every other window of the program.
TEST_F(WindowLooksTest, AWindowWithoutAParentShowsTheProgramsPicture) {
    const QImage program = Frame().windowIcon().pixmap(32).toImage();
    ASSERT_FALSE(program.isNull());
    CEngineDetail detail(theEngineManager.GetEngineList().front().GetParam(), nullptr);
    EXPECT_EQ(detail.windowIcon().pixmap(32).toImage(), program);
}

// A window made narrow takes the width from the side panes, not from the board.
TEST_F(WindowLooksTest, ANarrowWindowKeepsTheBoardsShare) {
    ASSERT_TRUE(ResizeFrame(QSize(1280, 860)));
    ASSERT_TRUE(ResizeFrame(QSize(800, 600)));
    EXPECT_GE(View().width(), Frame().width() * 2 / 5) << View().width();
    for (QDockWidget* pPane : {static_cast<QDockWidget*>(Frame().GetPlayerTimeWnd()),
                               static_cast<QDockWidget*>(Frame().GetChessManualWnd())}) {
        EXPECT_TRUE(pPane->isVisible());
        EXPECT_GE(pPane->width(), pPane->minimumSizeHint().width());
    }
    // Made wide again, the board takes the room.
    const int nNarrowPlayers = Frame().GetPlayerTimeWnd()->width();
    ASSERT_TRUE(ResizeFrame(QSize(1280, 860)));
    EXPECT_EQ(Frame().GetPlayerTimeWnd()->width(), nNarrowPlayers);
}

}  // namespace
