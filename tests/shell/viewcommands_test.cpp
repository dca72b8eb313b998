#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "records/chessmanuallist.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QPrinter>
#include <QTest>
#include <QTimer>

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
    QGuiApplication::clipboard()->setText(QStringLiteral("not a position"));
    CBoxAnswerer answerer(Qt::Key_Return, Qt::NoModifier);
    View().OnPasteFen();
    EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("错误的Fen格式")});
    EXPECT_EQ(g_position.GetMoveCount(), 1);
}

TEST_F(ViewCommandsTest, TheBoardPictureIsWrittenOrReportedAsNotWritten) {
    QTemporaryDir folder;
    const QString strPath = View().SaveBoardPicture(folder.path());
    ASSERT_FALSE(strPath.isEmpty());
    const QImage picture(strPath);
    EXPECT_EQ(picture.size(), View().size() * View().devicePixelRatio());
    EXPECT_TRUE(View().SaveBoardPicture(folder.filePath(QStringLiteral("missing/folder"))).isEmpty());

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("board.pdf")));
    View().PrintBoard(&printer);
    EXPECT_GT(QFileInfo(folder.filePath(QStringLiteral("board.pdf"))).size(), 1000);
}

TEST_F(ViewCommandsTest, PictureAndNotationCommandsAreKeptAndMarked) {
    struct Case {
        const int* pSetting;
        int nCommand;
        int nValue;
    };
    const Case cases[] = {
        {&theSettings.resChessboardId, ID_BOARD_STONE, IDB_BOARD_STONE},
        {&theSettings.resPiecesId, ID_PIECES_CRYSTAL, IDB_PIECES_CRYSTAL},
        {&theSettings.resBackgroundId, ID_BACKGROUND_SCHOLAR, IDB_BACKGROUND_SCHOLAR},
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
