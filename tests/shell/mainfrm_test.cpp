#include "shellfixture.h"

#include "base/languagelibrary.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "dialogs/waitingdlg.h"
#include "engines/engineinfo.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/openbookinfownd.h"
#include "panes/playertimewnd.h"
#include "panes/thinkdetailwnd.h"
#include "panes/trendcurvewnd.h"
#include "rules/myposition.h"
#include "shell/applooks.h"
#include "shell/customizedlg.h"
#include "shell/mainfrm.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <array>
#include <map>
#include <set>

namespace {

// Counts the events of one type that reach a widget.
class CEventCounter : public QObject {
public:
    CEventCounter(QObject* pWatched, QEvent::Type type, int& rCount) : m_type(type), m_rCount(rCount) {
        if (pWatched != nullptr) {
            pWatched->installEventFilter(this);
        }
    }
    bool eventFilter(QObject*, QEvent* pEvent) override {
        m_rCount += pEvent->type() == m_type ? 1 : 0;
        return false;
    }

private:
    QEvent::Type m_type;
    int& m_rCount;
};

class MainFrameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }
};

TEST_F(MainFrameTest, PanesTabTogetherFloatAndKeepTheirPlaceForTheNextRun) {
    const QList<QDockWidget*> tabbed = Frame().tabifiedDockWidgets(Frame().GetChessManualWnd());
    EXPECT_TRUE(tabbed.contains(Frame().GetThinkDetailWnd()));
    EXPECT_TRUE(tabbed.contains(Frame().GetOpenbookInfoWnd()));
    EXPECT_EQ(Frame().dockWidgetArea(Frame().GetPlayerTimeWnd()), Qt::LeftDockWidgetArea);
    EXPECT_EQ(Frame().dockWidgetArea(Frame().GetTrendCurveWnd()), Qt::RightDockWidgetArea);

    Frame().GetTrendCurveWnd()->setFloating(true);
    Frame().addDockWidget(Qt::BottomDockWidgetArea, Frame().GetPlayerTimeWnd());
    Frame().SaveLayout();

    CMainFrame next;
    next.RestoreLayout();
    EXPECT_TRUE(next.GetTrendCurveWnd()->isFloating());
    EXPECT_EQ(next.dockWidgetArea(next.GetPlayerTimeWnd()), Qt::BottomDockWidgetArea);
}

// However narrow the pane group, its tabs show their whole titles: the bar scrolls instead.
TEST_F(MainFrameTest, PaneTabsShowTheirWholeTitles) {
    ASSERT_TRUE(ResizeFrame(QSize(700, 500)));
    Frame().resizeDocks({Frame().GetChessManualWnd()}, {120}, Qt::Horizontal);
    ASSERT_TRUE(WaitFor([this] { return Frame().GetChessManualWnd()->width() <= 200; }));
    const QList<QTabBar*> bars = Frame().findChildren<QTabBar*>();
    int nTabs = 0;
    for (const QTabBar* pBar : bars) {
        for (int i = 0; i < pBar->count(); ++i, ++nTabs) {
            EXPECT_GE(pBar->tabRect(i).width(), pBar->fontMetrics().horizontalAdvance(pBar->tabText(i)))
                << pBar->tabText(i).toStdString();
        }
    }
    EXPECT_GE(nTabs, 3);
}

TEST_F(MainFrameTest, UserToolbarsAreMadeFilledAndKept) {
    CCustomizeDlg dialog(Frame());
    QToolBar* pBar = dialog.NewToolBar(QStringLiteral("Mine"));
    ASSERT_NE(pBar, nullptr);
    dialog.AddCommand(ID_GAME_NEW);
    dialog.AddCommand(ID_FLIP_LEFT_RIGHT);
    EXPECT_EQ(pBar->actions().size(), 3);  // the customisation button, then the two commands
    dialog.RemoveButton(1);
    EXPECT_EQ(pBar->actions().size(), 2);
    ASSERT_EQ(Frame().UserToolBars().size(), 1u);
    Frame().SaveLayout();

    CMainFrame next;
    next.RestoreLayout();
    ASSERT_EQ(next.UserToolBars().size(), 1u);
    QToolBar* pKept = next.UserToolBars().front();
    EXPECT_EQ(pKept->windowTitle(), QStringLiteral("Mine"));
    ASSERT_EQ(pKept->actions().size(), 2);
    EXPECT_EQ(pKept->actions().at(0)->data().toInt(), ID_VIEW_CUSTOMIZE);
    EXPECT_EQ(pKept->actions().at(1)->data().toInt(), ID_FLIP_LEFT_RIGHT);
}

// With Alt held, a button is dragged onto another toolbar, or off every toolbar to take it away.
TEST_F(MainFrameTest, AltDragMovesAButtonOrTakesItAway) {
    CCustomizeDlg dialog(Frame());
    QToolBar* pMine = dialog.NewToolBar(QStringLiteral("Mine"));
    ASSERT_NE(pMine, nullptr);
    ASSERT_TRUE(WaitFor([&] { return pMine->isVisible() && pMine->widgetForAction(pMine->actions().front()); }));
    QToolBar* pStandard = Frame().GetToolBar();
    QAction* pOpen = Frame().FindAction(ID_GAME_OPEN);
    ASSERT_TRUE(pStandard->actions().contains(pOpen));
    auto drag = [](QToolBar* pFrom, QAction* pAction, const QPoint& ptGlobal) {
        QWidget* pButton = pFrom->widgetForAction(pAction);
        ASSERT_NE(pButton, nullptr);
        QTest::mousePress(pButton, Qt::LeftButton, Qt::AltModifier, pButton->rect().center());
        QTest::mouseRelease(pButton, Qt::LeftButton, Qt::AltModifier, pButton->mapFromGlobal(ptGlobal));
    };
    // Onto the other toolbar's first button: the dragged one goes before it.
    QWidget* pFirst = pMine->widgetForAction(pMine->actions().front());
    drag(pStandard, pOpen, pFirst->mapToGlobal(pFirst->rect().center()));
    EXPECT_FALSE(pStandard->actions().contains(pOpen));
    ASSERT_EQ(pMine->actions().size(), 2);
    EXPECT_EQ(pMine->actions().front(), pOpen);
    // Off every toolbar, over the board: it is taken away, and its command stays in the menus.
    ASSERT_TRUE(WaitFor([&] { return pMine->widgetForAction(pOpen) != nullptr; }));
    drag(pMine, pOpen, View().mapToGlobal(View().rect().center()));
    EXPECT_FALSE(pMine->actions().contains(pOpen));
    EXPECT_EQ(Frame().FindAction(ID_GAME_OPEN), pOpen);
    // Without Alt a press is a press: the button does its work and stays.
    dialog.AddCommand(ID_FLIP_LEFT_RIGHT);
    QAction* pFlip = Frame().FindAction(ID_FLIP_LEFT_RIGHT);
    ASSERT_TRUE(WaitFor([&] { return pMine->widgetForAction(pFlip) != nullptr; }));
    QTest::mouseClick(pMine->widgetForAction(pFlip), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(View().GetViewState().GetMirrorFlags(), 1);
    EXPECT_TRUE(pMine->actions().contains(pFlip));
}

// The colour in the middle of a button's picture.
QRgb MiddleOf(const QIcon& icon) {
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    return image.pixel(image.width() / 2, image.height() / 2);
}

TEST_F(MainFrameTest, ButtonsTakeTheUsersPicturesFromTheStripAndKeepThem) {
    QTemporaryDir folder;
    const QString strStrip = folder.filePath(QStringLiteral("UserImages.bmp"));
    const std::array<QColor, 3> colours = {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)};
    QImage strip(16 * 3, 15, QImage::Format_RGB888);
    for (int i = 0; i < 3; ++i) {
        QPainter(&strip).fillRect(QRect(16 * i, 0, 16, 15), colours[i]);
    }
    ASSERT_TRUE(strip.save(strStrip, "BMP"));
    // A strip heavier than the frame takes is left alone, and so is a file that holds no picture.
    const QString strHeavy = folder.filePath(QStringLiteral("heavy.bmp"));
    ASSERT_TRUE(QImage(600, 480, QImage::Format_RGB888).save(strHeavy, "BMP"));
    ASSERT_GT(QFileInfo(strHeavy).size(), 819200);
    const QString strBroken = folder.filePath(QStringLiteral("broken.bmp"));
    QFile broken(strBroken);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("BM not a picture");
    broken.close();
    {
        CMainFrame other;
        EXPECT_FALSE(other.LoadUserImages(strHeavy));
        EXPECT_FALSE(other.LoadUserImages(strBroken));
        EXPECT_FALSE(other.LoadUserImages(folder.filePath(QStringLiteral("missing.bmp"))));
        EXPECT_TRUE(other.UserImages().empty());
    }

    ASSERT_TRUE(Frame().LoadUserImages(strStrip));
    ASSERT_EQ(Frame().UserImages().size(), 3u);
    CCustomizeDlg dialog(Frame());
    EXPECT_EQ(dialog.GetImages()->count(), 4);  // the button's own picture, then the strip's three
    QToolBar* pBar = dialog.NewToolBar(QStringLiteral("Pictures"));
    ASSERT_NE(pBar, nullptr);
    dialog.AddCommand(ID_ROTATE_90);
    dialog.SetButtonImage(1, 1);
    EXPECT_EQ(MiddleOf(pBar->actions().at(1)->icon()), colours[1].rgb());
    EXPECT_EQ(Frame().GetUserImage(ID_ROTATE_90), 1);
    Frame().SaveLayout();

    CMainFrame next;
    ASSERT_TRUE(next.LoadUserImages(strStrip));
    next.RestoreLayout();
    EXPECT_EQ(next.GetUserImage(ID_ROTATE_90), 1);
    EXPECT_EQ(MiddleOf(next.FindAction(ID_ROTATE_90)->icon()), colours[1].rgb());
    // The first entry gives the button its own picture back.
    next.SetUserImage(ID_ROTATE_90, -1);
    EXPECT_EQ(next.GetUserImage(ID_ROTATE_90), -1);
    EXPECT_NE(MiddleOf(next.FindAction(ID_ROTATE_90)->icon()), colours[1].rgb());
}

TEST_F(MainFrameTest, AToolbarButtonRunsItsCommand) {
    QAction* pFlip = Frame().FindAction(ID_FLIP_LEFT_RIGHT);
    ASSERT_NE(pFlip, nullptr);
    pFlip->trigger();
    EXPECT_EQ(View().GetViewState().GetMirrorFlags(), 1);
    // On a board turned sideways the screen's left-right is the board's top-bottom.
    View().RotateBy(90);
    pFlip->trigger();
    EXPECT_EQ(View().GetViewState().GetMirrorFlags(), 3);
    View().RotateBy(270);
    View().RotateBy(270);
    View().RotateBy(270);
    EXPECT_EQ(View().GetViewState().GetRotation(), 180);
}

// F11 gives the screen to the board alone, and brings back the window it left with every bar and
// pane as it was, a pane the user closed still closed.
TEST_F(MainFrameTest, FullScreenShowsTheBoardAloneAndComesBackToTheWindowItLeft) {
    ASSERT_TRUE(ResizeFrame(QSize(1000, 700)));
    Frame().GetOpenbookInfoWnd()->close();
    const QSize before = Frame().size();
    const auto barsShown = [this] {
        std::map<QString, bool> shown = {{QStringLiteral("menu"), Frame().menuBar()->isVisible()},
                                         {QStringLiteral("status"), Frame().statusBar()->isVisible()}};
        for (QWidget* pBar : Frame().findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            shown[pBar->objectName()] = pBar->isVisible();
        }
        for (QWidget* pPane : Frame().findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            shown[pPane->objectName()] = pPane->isVisible();
        }
        return shown;
    };
    const std::map<QString, bool> windowed = barsShown();
    ASSERT_TRUE(windowed.at(QStringLiteral("menu")));
    ASSERT_TRUE(windowed.at(QStringLiteral("ChessManualPane")));
    ASSERT_FALSE(windowed.at(QStringLiteral("OpenbookInfoPane")));
    const QRect screen = Frame().screen()->geometry();
    // Where the window system has the board in the window, which it tells after a change of state.
    const auto viewPlace = [this] { return QRect(View().mapToGlobal(QPoint(0, 0)), View().size()); };
    const QRect windowedView = viewPlace();
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(&Frame(), Qt::Key_F11);
        ASSERT_TRUE(WaitFor([this] { return Frame().IsFullScreen(); }));
        EXPECT_TRUE(WaitFor([&] { return viewPlace() == screen; }))
            << View().mapToGlobal(QPoint(0, 0)).x() << "," << View().mapToGlobal(QPoint(0, 0)).y() << " "
            << View().width() << "x" << View().height() << " on " << screen.width() << "x" << screen.height();
        for (const auto& [name, bShown] : barsShown()) {
            EXPECT_FALSE(bShown) << name.toStdString();
        }
        EXPECT_TRUE(Frame().FindAction(ID_VIEW_FULL_SCREEN)->isChecked());
        QTest::keyClick(&Frame(), Qt::Key_F11);
        ASSERT_TRUE(WaitFor([this] { return !Frame().IsFullScreen(); }));
        EXPECT_TRUE(WaitFor([&] { return Frame().size() == before && viewPlace() == windowedView; }))
            << Frame().width() << "x" << Frame().height();
        EXPECT_EQ(barsShown(), windowed);
    }
    // Outside full screen the bars keep their state.
    Frame().ShowToolBarInFullScreen(false);
    EXPECT_TRUE(Frame().GetToolBar()->isVisible());
}

// Full screen shows the board alone: the preferences, which tell the window their full-screen bars
// as they open and as they are applied, bring no bar onto it, and keep what they set for the bars.
TEST_F(MainFrameTest, ThePreferencesBringNoBarOntoTheFullScreen) {
    theSettings.background.fullscreenShowToolbar = 1;
    theSettings.background.fullscreenShowStatus = 1;
    Frame().OnFullScreen();
    for (const bool bAccept : {false, true}) {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [bAccept] {
            if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                bAccept ? pDialog->accept() : pDialog->reject();
            }
        });
        closer.start(20);
        Frame().RunPreferencesDialog(IDD_PAGE_BACKGND);
        EXPECT_FALSE(Frame().GetToolBar()->isVisible()) << bAccept;
        EXPECT_FALSE(Frame().statusBar()->isVisible()) << bAccept;
    }
    EXPECT_EQ(theSettings.background.fullscreenShowToolbar, 1);
    EXPECT_EQ(theSettings.background.fullscreenShowStatus, 1);
    Frame().OnFullScreen();
    EXPECT_TRUE(Frame().GetToolBar()->isVisible());
    EXPECT_TRUE(Frame().statusBar()->isVisible());
}

TEST_F(MainFrameTest, AlwaysOnTopTogglesTheWindowsBand) {
    Frame().OnAlwaysOnTop();
    EXPECT_TRUE(Frame().windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(Frame().isVisible());
    Frame().OnAlwaysOnTop();
    EXPECT_FALSE(Frame().windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(MainFrameTest, EveryLookIsVisiblyItsOwn) {
    std::set<QRgb> windows;
    const std::vector<int> looks = {205, 206, 207, 208, 209, 210, 215, 216, 217, 218, 219};
    for (int nLook : looks) {
        Frame().OnApplicationLook(nLook);
        EXPECT_EQ(Frame().GetAppLook(), nLook);
        EXPECT_TRUE(Frame().FindAction(nLook) == nullptr || Frame().FindAction(nLook)->isChecked() ||
                    !Frame().FindAction(nLook)->isCheckable());
        windows.insert(QApplication::palette().color(QPalette::Window).rgb());
    }
    EXPECT_EQ(windows.size(), looks.size());
    EXPECT_EQ(AppLookOf(212).nId, AppLookOf(210).nId);
}

TEST_F(MainFrameTest, LanguagesSwitchWhileTheProgramRuns) {
    std::set<QString> firstMenus;
    for (int nLanguage = 0; nLanguage < 4; ++nLanguage) {
        Frame().OnLanguage(nLanguage);
        EXPECT_EQ(theSettings.language, nLanguage);
        const QList<QAction*> menus = Frame().menuBar()->actions();
        ASSERT_FALSE(menus.isEmpty());
        firstMenus.insert(menus.front()->text());
        EXPECT_TRUE(Frame().FindAction(ID_LANGUAGE_SIMPLIFIED_CHINESE + nLanguage)->isChecked());
    }
    // Simplified and traditional Chinese may share a word; English and Japanese do not.
    EXPECT_GE(firstMenus.size(), 3u);
    // The panes that take their words from the language follow it at once.
    const QTreeWidget* pMoves = Frame().GetChessManualWnd()->GetMoveList();
    Frame().OnLanguage(3);
    EXPECT_EQ(pMoves->headerItem()->text(1), QStringLiteral("Move"));
    Frame().OnLanguage(0);
    EXPECT_EQ(pMoves->headerItem()->text(1), QStringLiteral("着法"));
}

// The status bar shows the score of the side to move; a side the user plays sees it mirrored.
// The waiting window is painted, its icon and its text, before the program turns to the work it waits for
// and handles no more events; and its caption follows the language, whichever language it was made in.
TEST_F(MainFrameTest, TheWaitingWindowIsPaintedAtOnceInTheLanguageShown) {
    ASSERT_TRUE(Frame().RunCommand(ID_LANGUAGE_ENGLISH));
    CWaitingDlg* pWaiting = theApp.GetWaitingDlg();
    ASSERT_NE(pWaiting, nullptr);
    ASSERT_TRUE(Frame().RunCommand(ID_LANGUAGE_SIMPLIFIED_CHINESE));
    int nPaints = 0;
    CEventCounter counter(pWaiting->findChild<QLabel*>(QStringLiteral("c1285")), QEvent::Paint, nPaints);
    for (const int nStringId : {IDS_WAITING_CLEANUP, IDS_WAITING_PREPARE}) {
        nPaints = 0;
        theApp.ShowWaitingDlg(nStringId, true);
        // Nothing is handled between the call and the checks, as in the busy program.
        EXPECT_GT(nPaints, 0) << nStringId;
        EXPECT_EQ(pWaiting->GetMessage(), theLanguageLibrary.LoadString(nStringId));
        EXPECT_EQ(pWaiting->windowTitle(), QStringLiteral("请稍等..."));
        theApp.ShowWaitingDlg(nStringId, false);
    }
}

// The first layout, on the window a first start makes on a 1024 × 768 and on a 1600 × 1000 screen, shows
// every column of the move list whole and the start of the thinking pane's principal variation.
TEST_F(MainFrameTest, TheFirstLayoutShowsEveryColumnOfTheMoveListAndThePrincipalVariation) {
    for (const QSize& size : {QSize(921, 691), QSize(1440, 900)}) {
        SCOPED_TRACE(size.width());
        ASSERT_TRUE(ResizeFrame(size));
        Frame().SetFirstStartPaneSizes();
        QApplication::processEvents();
        const QTreeWidget* pMoves = Frame().GetChessManualWnd()->GetMoveList();
        const QHeaderView* pHeader = pMoves->header();
        for (int i = 0; i < pHeader->count(); ++i) {
            EXPECT_GE(pHeader->sectionSize(i), pHeader->sectionSizeHint(i)) << i;
        }
        const int nLast = pHeader->count() - 1;
        EXPECT_LE(pHeader->sectionViewportPosition(nLast) + pHeader->sectionSizeHint(nLast),
                  pMoves->viewport()->width());

        Frame().GetThinkDetailWnd()->raise();
        QApplication::processEvents();
        const QTreeWidget* pThinking = Frame().GetThinkDetailWnd()->GetList();
        const int nVariation = pThinking->columnCount() - 1;
        EXPECT_LE(pThinking->header()->sectionViewportPosition(nVariation) +
                      pThinking->fontMetrics().horizontalAdvance(QString::fromUtf8("炮二平五 马８进７")),
                  pThinking->viewport()->width());
        Frame().GetChessManualWnd()->raise();
    }
}

TEST_F(MainFrameTest, EngineInfoReachesTheStatusBarAndTheThinkingPane) {
    theSettings.redComputer = 0;
    theSettings.blackComputer = 1;
    CEngineInfo info;
    info.SetScore(QStringLiteral("35"));
    info.SetTime(QStringLiteral("250"));
    info.SetNodes(QStringLiteral("1000000"));
    info.SetDepth(QStringLiteral("7"));
    Frame().OnEngineInfo(info, 1);
    EXPECT_EQ(Frame().GetScore(1), 35);
    EXPECT_EQ(Frame().GetScore(0), -35);
    EXPECT_EQ(Frame().GetKiloNps(1), 4000);
    EXPECT_EQ(Frame().GetStatusText(CMainFrame::PanePlayer), QStringLiteral("Current: Red"));
    EXPECT_EQ(Frame().GetStatusText(CMainFrame::PaneScore), QStringLiteral("Score:-35"));
    EXPECT_EQ(Frame().GetThinkDetailWnd()->GetList()->topLevelItem(0)->text(1), QStringLiteral("7"));

    // A record that only names the move being searched shows it and changes nothing else.
    CEngineInfo current;
    current.SetCurrMove(QStringLiteral("h2e2"));
    Frame().OnEngineInfo(current, 1);
    EXPECT_EQ(Frame().GetStatusText(CMainFrame::PaneMessage), QStringLiteral("Current move:h2e2"));
    EXPECT_EQ(g_position.GetShownMove().first, 10 * 16 + 10);
    CEngineInfo empty;
    Frame().OnEngineInfo(empty, 1);
    EXPECT_EQ(Frame().GetStatusText(CMainFrame::PaneMessage), QStringLiteral("Current move:h2e2"));

    CEngineInfo idle;
    idle.SetTime(QStringLiteral("0"));
    idle.SetNodes(QStringLiteral("5000"));
    Frame().OnEngineInfo(idle, 1);
    EXPECT_EQ(Frame().GetKiloNps(1), 0);
    Frame().UpdateStatusBar(false);
    EXPECT_TRUE(Frame().GetStatusText(CMainFrame::PaneScore).isEmpty());
}

}  // namespace
