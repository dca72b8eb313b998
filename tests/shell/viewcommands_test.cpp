#include "shellfixture.h"

#include "base/imagecache.h"
#include "base/productinfo.h"
#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "board/viewdrawer.h"
#include "browserrecorder.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <optional>

namespace {

constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}

class ViewCommandsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        theSettings.redComputer = 0;
        theSettings.blackComputer = 0;
    }

    void Move(int nFrom, int nTo) {
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), nFrom));
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), nTo));
    }
};

TEST_F(ViewCommandsTest, ACopiedPositionPastesBackAsANewGameFromThatPosition) {
    Move(Square('h', 2), Square('e', 2));
    {
        CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
        View().OnCopyFen();
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Fen string is copyed to the clipboard.")});
    }
    const QString strCopied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(strCopied, g_position.ToFen());
    EXPECT_EQ(strCopied.split(QLatin1Char(' ')).size(), 2);

    // Cancel keeps the game as it is.
    {
        CBoxAnswerer answerer(Qt::Key_C, Qt::AltModifier);
        View().OnPasteFen();
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("The position is changed, save?")});
    }
    EXPECT_EQ(g_position.GetMoveCount(), 1);

    // So does a save that was asked for and not made: here the file's name is not given.
    {
        CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                pDialog->reject();
            }
        });
        closer.start(20);
        View().OnPasteFen();
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("The position is changed, save?")});
    }
    EXPECT_EQ(g_position.GetMoveCount(), 1);

    {
        CBoxAnswerer answerer(Qt::Key_N, Qt::AltModifier);
        View().OnPasteFen();
    }
    EXPECT_EQ(g_position.GetMoveCount(), 0);
    EXPECT_EQ(g_position.ToFen(), strCopied);
    ASSERT_NE(theManualList.GetLast(), nullptr);
    EXPECT_TRUE(theManualList.GetLast()->GetStartFen().startsWith(strCopied));
    EXPECT_EQ(theSettings.gameType, GAME_TYPE_SINGLE);
}

TEST_F(ViewCommandsTest, ATextThatIsNoPositionIsRefusedBeforeTheGameIsGivenUp) {
    Move(Square('h', 2), Square('e', 2));
    struct Case {
        QString strClipboard;
        QString strMessage;
    };
    for (const Case& c : {Case{QStringLiteral("not a position"), QStringLiteral("错误的Fen格式")},
                          Case{QString(), QStringLiteral("Failed to paste fen string: the clipboard holds no text")}}) {
        QGuiApplication::clipboard()->setText(c.strClipboard);
        CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
        View().OnPasteFen();
        EXPECT_EQ(answerer.Texts(), QStringList{c.strMessage});
        EXPECT_EQ(g_position.GetMoveCount(), 1);
    }
}

TEST_F(ViewCommandsTest, TheBoardPictureIsWrittenOrReportedAsNotWritten) {
    QTemporaryDir folder;
    const QString strPath = View().SaveBoardPicture(folder.path());
    ASSERT_FALSE(strPath.isEmpty());
    const QImage picture(strPath);
    EXPECT_EQ(picture.size(), View().size() * View().devicePixelRatio());
    EXPECT_TRUE(View().SaveBoardPicture(folder.filePath(QStringLiteral("missing/folder"))).isEmpty());
}

// The printed board is drawn for the paper, finer than the screen shows it, not the screen's picture blown up.
TEST_F(ViewCommandsTest, TheBoardIsPrintedAtThePapersResolution) {
    QTemporaryDir folder;
    const QString strPdf = folder.filePath(QStringLiteral("board.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPdf);
    View().PrintBoard(&printer);
    QFile pdf(strPdf);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Each picture on the page names its width in pixels in its own plain header.
    int nWidest = 0;
    const QRegularExpression width(QStringLiteral("/Width (\\d+)"));
    for (const QRegularExpressionMatch& match : width.globalMatch(QString::fromLatin1(pdf.readAll()))) {
        nWidest = std::max(nWidest, match.captured(1).toInt());
    }
    EXPECT_GE(nWidest, 2 * View().width() * View().devicePixelRatio());
}

TEST_F(ViewCommandsTest, PictureAndNotationCommandsAreKeptAndMarked) {
    struct Case {
        const int* pSetting;
        int nCommand;
        int nValue;
    };
    const Case cases[] = {
        {&theSettings.resChessboardId, ID_BOARD_STONE, IDB_BOARD_STONE},
        {&theSettings.resChessboardId, ID_BOARD_CRYSTAL, IDB_BOARD_CRYSTAL},
        {&theSettings.resChessboardId, ID_BOARD_WOOD, IDB_BOARD_WOOD},
        {&theSettings.resPiecesId, ID_PIECES_CRYSTAL, IDB_PIECES_CRYSTAL},
        {&theSettings.resPiecesId, ID_PIECES_STONE, IDB_PIECES_STONE},
        {&theSettings.resPiecesId, ID_PIECES_WOOD, IDB_PIECES_WOOD},
        {&theSettings.resBackgroundId, ID_BACKGROUND_SCHOLAR, IDB_BACKGROUND_SCHOLAR},
        {&theSettings.resBackgroundId, ID_BACKGROUND_SPLENDOUR, IDB_BACKGROUND_SPLENDOUR},
        {&theSettings.resBackgroundId, ID_BACKGROUND_GREAT_WALL, IDB_BACKGROUND_GREAT_WALL},
        {&theSettings.resBackgroundId, ID_BACKGROUND_RIVERSIDE, IDB_BACKGROUND_RIVERSIDE},
        {&theSettings.resBackgroundId, ID_BACKGROUND_NONE, BACKGROUND_NONE},
        {&theSettings.ICCS, ID_NOTATION_ICCS, 1},
        {&theSettings.ICCS, ID_NOTATION_CHINESE, 0},
    };
    for (const Case& c : cases) {
        Frame().RunCommand(c.nCommand);
        EXPECT_EQ(*c.pSetting, c.nValue) << c.nCommand;
        Frame().UpdateCommandStates();
        EXPECT_TRUE(Frame().FindAction(c.nCommand)->isChecked()) << c.nCommand;
    }
    EXPECT_EQ(View().GetViewState().GetNotationFlag(), 1);
}

TEST_F(ViewCommandsTest, TheRandomBackgroundComesFromItsFolderOrSaysWhyNot) {
    QTemporaryDir folder;
    struct Case {
        QString strFolder;
        const char* pszMessage;  // null: the picture is taken
    };
    const QString strPicture = folder.filePath(QStringLiteral("pictures/scroll.jpg"));
    const Case cases[] = {
        {folder.filePath(QStringLiteral("missing")),
         "The specified directory does not exist!\nPlease check the directory by Option->Background->Random Directory"},
        {folder.path(), "Random jpg file does not exist!"},
        {QFileInfo(strPicture).absolutePath(), nullptr},
    };
    QDir().mkpath(QFileInfo(strPicture).absolutePath());
    ASSERT_TRUE(QImage(64, 48, QImage::Format_RGB32).save(strPicture, "JPG"));
    View().SetBackground(IDB_BACKGROUND_SCHOLAR);
    for (const Case& c : cases) {
        theSettings.background.randomDirectory = c.strFolder;
        CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
        Frame().RunCommand(ID_BACKGROUND_RANDOM);
        Frame().UpdateCommandStates();
        if (c.pszMessage != nullptr) {
            EXPECT_EQ(answerer.Texts(), QStringList{QString::fromLatin1(c.pszMessage)});
            EXPECT_EQ(View().GetViewState().GetBackgroundId(), IDB_BACKGROUND_SCHOLAR);
        } else {
            EXPECT_TRUE(answerer.Texts().isEmpty());
            EXPECT_EQ(theSettings.resBackgroundId, BACKGROUND_RANDOM);
            EXPECT_EQ(View().GetViewState().GetRandomPicture(), strPicture);
            EXPECT_TRUE(Frame().FindAction(ID_BACKGROUND_RANDOM)->isChecked());
        }
    }
}

// Each picture double-clicked in is decoded and kept for the paints to come; the ones shown before give way
// once the pictures of the board, the pieces and the backgrounds together reach the cache's limit.
TEST_F(ViewCommandsTest, DoubleClickingThroughLargeRandomBackgroundsStaysWithinThePictureCachesLimit) {
    QTemporaryDir folder;
    constexpr int PICTURES = 8;
    for (int i = 0; i < PICTURES; ++i) {
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 40, 200, 200));
        ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("background%1.jpg").arg(i)), "JPG"));
    }
    const qsizetype nPicture = QImage(1600, 1200, QImage::Format_RGB32).sizeInBytes();
    const qsizetype nLimit = 3 * nPicture;
    theImageCache.SetLimit(nLimit);
    theSettings.background.randomDirectory = folder.path();
    theSettings.background.backgndFillStyle = CViewDrawer::PlaceStretch;
    View().SetBackground(BACKGROUND_RANDOM);
    QSet<QString> shown;
    for (int nClick = 0; nClick < 4 * PICTURES; ++nClick) {
        QTest::mouseDClick(&View(), Qt::LeftButton, {}, QPoint(2, 2));
        const QImage painted = View().grab().toImage();
        shown.insert(View().GetViewState().GetRandomPicture());
        EXPECT_LE(theImageCache.Bytes(), nLimit) << "after click " << nClick;
        // The picture of the moment is drawn: the corner shows its colour, not the plain fill.
        EXPECT_NE(painted.pixelColor(2, 2), QColor(0x80, 0x80, 0x80)) << "after click " << nClick;
    }
    EXPECT_GT(shown.size(), 3) << "the clicks went through more pictures than the cache holds";
    theImageCache.SetLimit(CImageCache::DEFAULT_LIMIT_BYTES);
}

// The custom background and board commands ask for a file; a file chosen is kept in the settings
// and marked, and a dialog cancelled changes nothing.
TEST_F(ViewCommandsTest, CustomPicturesAreAskedForAndKept) {
    QTemporaryDir folder;
    const QString strPicture = folder.filePath(QStringLiteral("mine.jpg"));
    ASSERT_TRUE(QImage(80, 60, QImage::Format_RGB32).save(strPicture, "JPG"));
    int nAsked = 0;
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        if (auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            ++nAsked;
            pDialog->reject();
        }
    });
    canceller.start(20);
    struct Case {
        int nCommand;
        const int* pId;
        const QString* pPath;
        void (CMoravelView::*pChoose)(const QString&);
    };
    for (const Case& c : {Case{ID_BACKGROUND_CUSTOM, &theSettings.resBackgroundId, &theSettings.resBackgroundPath,
                               &CMoravelView::SetCustomBackground},
                          Case{ID_BOARD_CUSTOM, &theSettings.resChessboardId, &theSettings.resChessboardPath,
                               &CMoravelView::SetCustomBoard}}) {
        const int nIdBefore = *c.pId;
        const int nAskedBefore = nAsked;
        Frame().RunCommand(c.nCommand);
        EXPECT_EQ(nAsked, nAskedBefore + 1) << c.nCommand;
        EXPECT_EQ(*c.pId, nIdBefore) << c.nCommand;
        (View().*c.pChoose)(strPicture);
        EXPECT_EQ(*c.pId, PICTURE_FROM_FILE) << c.nCommand;
        EXPECT_EQ(*c.pPath, strPicture) << c.nCommand;
        Frame().UpdateCommandStates();
        EXPECT_TRUE(Frame().FindAction(c.nCommand)->isChecked()) << c.nCommand;
    }
    EXPECT_EQ(View().GetViewState().GetBackgroundFile(), strPicture);
    EXPECT_EQ(View().GetViewState().GetBoardFile(), strPicture);
}

TEST_F(ViewCommandsTest, ThePrintPreviewShowsTheBoardOnAPage) {
    int nPages = -1;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (pDialog == nullptr) {
            return;
        }
        if (auto* pPreview = pDialog->findChild<QPrintPreviewWidget*>()) {
            nPages = pPreview->pageCount();
        }
        pDialog->reject();
    });
    closer.start(20);
    Frame().RunCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(nPages, 1);
}

// The rows of the picture that hold a long horizontal line: a run, at least `nLength` long, of pixels darker
// than those two rows above and below them, where the lines that cross it may break it for a pixel or two.
// Neighbouring rows count as one line.
int LongHorizontalLines(const QImage& picture, int nLength) {
    constexpr int kCrossing = 2;
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int nLines = 0;
    bool bInLine = false;
    for (int y = 2; y < grey.height() - 2; ++y) {
        int nRun = 0;
        int nGap = 0;
        int nLongest = 0;
        for (int x = 0; x < grey.width(); ++x) {
            const int v = qGray(grey.pixel(x, y));
            const bool bDark = v + 24 < qGray(grey.pixel(x, y - 2)) && v + 24 < qGray(grey.pixel(x, y + 2));
            nGap = bDark ? 0 : nGap + 1;
            nRun = nGap > kCrossing ? 0 : nRun + 1;
            nLongest = std::max(nLongest, nRun);
        }
        const bool bLine = nLongest >= nLength;
        nLines += bLine && !bInLine ? 1 : 0;
        bInLine = bLine;
    }
    return nLines;
}

// The print preview shows every line of the board at any of its scales: the ten ranks of an empty board are
// long lines across it however small the page is drawn.
TEST_F(ViewCommandsTest, ThePrintPreviewShowsEveryLineAtAnyScale) {
    ASSERT_TRUE(ResizeFrame(QSize(1600, 1000)));
    g_position.FromFen(QStringLiteral("3k5/9/9/9/9/9/9/9/9/4K4 w - - 0 1"));
    // Round the board a plain fill, which has no lines of its own.
    theSettings.background.noImageFillHatch = -2;
    Frame().RunCommand(ID_BACKGROUND_NONE);
    std::vector<std::pair<double, int>> seen;
    QTimer looker;
    QObject::connect(&looker, &QTimer::timeout, [&] {
        auto* pDialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (pDialog == nullptr) {
            return;
        }
        looker.stop();
        pDialog->resize(1200, 1000);
        auto* pPreview = pDialog->findChild<QPrintPreviewWidget*>();
        for (const double dZoom : {1.0, 0.6, 0.4, 0.3}) {
            pPreview->setZoomFactor(dZoom);
            QApplication::processEvents();
            const QImage shot = pPreview->grab().toImage();
            seen.emplace_back(dZoom, LongHorizontalLines(shot, 60));
        }
        pDialog->reject();
    });
    looker.start(20);
    Frame().RunCommand(ID_FILE_PRINT_PREVIEW);
    for (const auto& [dZoom, nLines] : seen) {
        EXPECT_GE(nLines, 10) << dZoom;
    }
}

// The page chosen in the page setup is the page that printing and the print preview use.
TEST_F(ViewCommandsTest, ThePageSetUpIsThePagePrintedAndPreviewed) {
    Frame().UpdateCommandStates();
    ASSERT_NE(Frame().FindAction(ID_FILE_PRINT_SETUP), nullptr);
    EXPECT_TRUE(Frame().FindAction(ID_FILE_PRINT_SETUP)->isEnabled());

    bool bSetUp = false;
    std::optional<QPageLayout::Orientation> printed, previewed;
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, [&] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (auto* pSetup = qobject_cast<QPageSetupDialog*>(pModal)) {
            if (auto* pLandscape = pSetup->findChild<QRadioButton*>(QStringLiteral("landscape"))) {
                pLandscape->click();
                bSetUp = true;
            }
            pSetup->accept();
        } else if (auto* pPrint = qobject_cast<QPrintDialog*>(pModal)) {
            printed = pPrint->printer()->pageLayout().orientation();
            pPrint->reject();
        } else if (auto* pPreview = qobject_cast<QPrintPreviewDialog*>(pModal)) {
            if (auto* pWidget = pPreview->findChild<QPrintPreviewWidget*>()) {
                previewed = pWidget->orientation();
            }
            pPreview->reject();
        }
    });
    hand.start(20);
    Frame().RunCommand(ID_FILE_PRINT_SETUP);
    ASSERT_TRUE(bSetUp);
    Frame().RunCommand(ID_FILE_PRINT);
    Frame().RunCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(printed, QPageLayout::Landscape);
    EXPECT_EQ(previewed, QPageLayout::Landscape);
}

// Where the desktop opens no address, the web site goes to the session's browser.
TEST_F(ViewCommandsTest, TheWebSiteFallsBackOnTheSessionsBrowser) {
    const CBrowserRecorder browser(QStringLiteral("%s"));
    Frame().RunCommand(ID_HELP_WEB_SITE);
    EXPECT_EQ(browser.WaitForArguments(20000), QStringList{QString::fromLatin1(kProductWebSite)});
}

TEST_F(ViewCommandsTest, TheContextMenuOffersTheEditCommandsGreyed) {
    QStringList items;
    bool bAnyEnabled = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (pMenu == nullptr) {
            return;
        }
        for (const QAction* pAction : pMenu->actions()) {
            if (!pAction->isSeparator()) {
                items << pAction->text();
                bAnyEnabled = bAnyEnabled || pAction->isEnabled();
            }
        }
        pMenu->close();
    });
    closer.start(20);
    const QPoint pt = View().rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, View().mapToGlobal(pt));
    QApplication::sendEvent(&View(), &event);
    EXPECT_EQ(items.size(), 3) << items.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(bAnyEnabled);
}

// The position editor shows its layout and changes nothing, whichever of its buttons is pressed.
TEST_F(ViewCommandsTest, ThePositionEditorLeavesThePositionAsItIs) {
    Move(Square('h', 2), Square('e', 2));
    const QString strFen = g_position.ToFen();
    for (const char* pszButton : {"添加", "确定", "取消"}) {
        QStringList pressed;
        QTimer presser;
        QObject::connect(&presser, &QTimer::timeout, [&] {
            auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr || !pressed.isEmpty()) {
                return;
            }
            for (QAbstractButton* pButton : pDialog->findChildren<QAbstractButton*>()) {
                if (pButton->text().remove(QLatin1Char('&')).startsWith(QString::fromUtf8(pszButton))) {
                    pressed << pButton->text();
                    pButton->click();
                }
            }
            // The add button leaves the dialog open.
            if (pDialog->isVisible()) {
                pDialog->reject();
            }
        });
        presser.start(20);
        Frame().RunCommand(ID_POSITION_EDIT);
        EXPECT_EQ(pressed.size(), 1) << pszButton;
        EXPECT_EQ(g_position.ToFen(), strFen) << pszButton;
        EXPECT_EQ(g_position.GetMoveCount(), 1) << pszButton;
    }
}

// Esc cancels the position editor and Return answers as OK does: either key closes the whole window, which
// never stays up empty with its list and buttons gone.
TEST_F(ViewCommandsTest, ThePositionEditorClosesOnEscAndReturn) {
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        bool bPressed = false;
        bool bStayedOpen = false;
        QTimer presser;
        QObject::connect(&presser, &QTimer::timeout, [&] {
            auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr) {
                return;
            }
            if (!bPressed) {
                bPressed = true;
                // The key goes where the window sends it once it is active, to its focus widget, also when
                // the window system has not activated it yet on a busy machine.
                QTest::keyClick(pDialog->focusWidget() != nullptr ? pDialog->focusWidget() : pDialog, key);
                return;
            }
            // Still open after the key: closed here, so that the test goes on.
            bStayedOpen = true;
            pDialog->reject();
        });
        presser.start(20);
        Frame().RunCommand(ID_POSITION_EDIT);
        presser.stop();
        EXPECT_TRUE(bPressed) << key;
        EXPECT_FALSE(bStayedOpen) << key;
    }
}

// A broken picture costs one message and one attempt, not one a paint.
TEST_F(ViewCommandsTest, ABrokenBackgroundPictureIsReportedOnce) {
    QTemporaryDir folder;
    const QString strGood = folder.filePath(QStringLiteral("good.png"));
    QImage(40, 30, QImage::Format_RGB32).save(strGood);
    const QString strBroken = folder.filePath(QStringLiteral("broken.jpg"));
    QFile broken(strBroken);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();

    View().SetCustomBackground(strGood);
    View().repaint();
    EXPECT_EQ(View().GetViewState().GetLastGoodBackgroundFile(), strGood);

    CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
    View().SetCustomBackground(strBroken);
    // The message is posted from the paint; handling what each paint posted shows any message it
    // asked for, and the answerer has closed it before the handling returns.
    for (int i = 0; i < 3; ++i) {
        View().resize(View().width() - 1, View().height());
        View().repaint();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(answerer.Texts().size(), 1);
    EXPECT_EQ(View().GetViewState().GetBackgroundFile(), strGood);
}

TEST_F(ViewCommandsTest, AutoPlayWalksToTheLastMoveAndStops) {
    Move(Square('h', 2), Square('e', 2));
    Move(Square('h', 9), Square('g', 7));
    theApp.OnFirstMove();
    ASSERT_EQ(g_position.GetCurrentIndex(), -1);
    Frame().RunCommand(ID_MOVE_AUTO_PLAY);
    EXPECT_TRUE(WaitFor([] { return g_position.IsAtLastMove(); }, 5000));
    EXPECT_TRUE(WaitFor([this] { return !View().IsAutoPlaying(); }, 2000));
}

}  // namespace
