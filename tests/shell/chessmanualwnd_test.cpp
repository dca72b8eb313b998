#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/commentedit.h"
#include "records/chessmanuallist.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTreeWidget>

#include <cmath>

namespace {

constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}

// The move list of a game that the user plays on both sides, with the mouse.
class MoveListTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
        ASSERT_TRUE(ResizeFrame(QSize(1600, 1100)));
        theSettings.redComputer = 0;
        theSettings.blackComputer = 0;
        theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
        // A game of the user against the user: no engine moves in between.
        theApp.StartNewGame(GAME_TYPE_SINGLE);
    }
    void Move(char f1, int r1, char f2, int r2) {
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square(f1, r1)));
        QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square(f2, r2)));
    }
    CChessManualWnd& Pane() { return *Frame().GetChessManualWnd(); }
    QTreeWidget& List() { return *Pane().GetMoveList(); }
    void ChooseRow(int nRow) { List().setCurrentItem(List().topLevelItem(nRow)); }
};

TEST_F(MoveListTest, RowsAreNumberedByMoveAndMarkedBySide) {
    Move('h', 2, 'e', 2);
    Move('h', 9, 'g', 7);
    Move('h', 0, 'g', 2);
    ASSERT_EQ(List().topLevelItemCount(), 4);
    EXPECT_EQ(List().topLevelItem(0)->text(CChessManualWnd::ColRound), QStringLiteral("==="));
    EXPECT_EQ(List().topLevelItem(1)->text(CChessManualWnd::ColRound), QStringLiteral("  1"));
    EXPECT_EQ(List().topLevelItem(2)->text(CChessManualWnd::ColRound), QString());
    EXPECT_EQ(List().topLevelItem(3)->text(CChessManualWnd::ColRound), QStringLiteral("  2"));
    const auto markOf = [this](int nRow) {
        return List().topLevelItem(nRow)->icon(CChessManualWnd::ColMove).pixmap(16).toImage();
    };
    EXPECT_EQ(markOf(1), markOf(3));
    EXPECT_NE(markOf(1), markOf(2));
    // The newest row is the current one.
    EXPECT_EQ(List().currentItem(), List().topLevelItem(3));
}

TEST_F(MoveListTest, ARowChosenShowsItsMoveAndItsCommentWhichTypingChanges) {
    Move('h', 2, 'e', 2);
    Move('h', 9, 'g', 7);
    ChooseRow(0);
    EXPECT_EQ(g_position.GetCurrentIndex(), -1);
    Pane().GetComment()->setPlainText(QStringLiteral("the game's own words"));
    ChooseRow(2);
    EXPECT_EQ(g_position.GetCurrentIndex(), 1);
    EXPECT_TRUE(Pane().GetComment()->toPlainText().isEmpty());
    QTest::keyClicks(Pane().GetComment(), QStringLiteral("a knight out"));
    ChooseRow(1);
    ChooseRow(2);
    EXPECT_EQ(Pane().GetComment()->toPlainText(), QStringLiteral("a knight out"));
    const CChessManualData* pRecord = theManualList.GetLast();
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(pRecord->GetMoveEntry(1).GetComment(), QStringLiteral("a knight out"));
    EXPECT_EQ(pRecord->GetManualInfo().GetComment(), QStringLiteral("the game's own words"));
    // Choosing rows never writes a comment over another.
    EXPECT_TRUE(pRecord->GetMoveEntry(0).GetComment().isEmpty());
}

TEST_F(MoveListTest, ATakeBackRemovesTheLastTwoRows) {
    Move('h', 2, 'e', 2);
    Move('h', 9, 'g', 7);
    Move('h', 0, 'g', 2);
    Move('i', 9, 'h', 9);
    ASSERT_EQ(List().topLevelItemCount(), 5);
    theApp.OnUndo();
    EXPECT_EQ(List().topLevelItemCount(), 3);
    EXPECT_EQ(List().currentItem(), List().topLevelItem(2));
}

// The rows keep the height of the tallest text they hold after the interface turns Latin: the Chinese moves
// already listed are not cut by the grid, and the columns show the new words whole.
TEST_F(MoveListTest, RowsStayAsTallAsTheirTextAfterALanguageSwitch) {
    Move('h', 2, 'e', 2);
    Move('h', 9, 'g', 7);
    ASSERT_TRUE(Frame().RunCommand(ID_LANGUAGE_ENGLISH));
    Move('b', 2, 'b', 9);
    ASSERT_EQ(List().topLevelItemCount(), 4);
    List().doItemsLayout();
    // The height a line of the text takes in the list's font, its fall-back fonts included.
    const auto lineHeight = [this](const QString& strText) {
        QTextLayout layout(strText, List().font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return static_cast<int>(std::ceil(line.height()));
    };
    for (int nRow = 0; nRow < List().topLevelItemCount(); ++nRow) {
        QTreeWidgetItem* pRow = List().topLevelItem(nRow);
        for (int nColumn = 0; nColumn < CChessManualWnd::ColCount; ++nColumn) {
            EXPECT_GE(List().visualItemRect(pRow).height(), lineHeight(pRow->text(nColumn)))
                << nRow << " " << pRow->text(nColumn).toStdString();
            // and the columns, widened for the new words, show them whole
            EXPECT_GE(List().header()->sectionSize(nColumn),
                      List().fontMetrics().horizontalAdvance(pRow->text(nColumn)) +
                          (pRow->icon(nColumn).isNull() ? 0 : List().iconSize().width()))
                << nRow << " " << pRow->text(nColumn).toStdString();
        }
    }
    Frame().RunCommand(ID_LANGUAGE_SIMPLIFIED_CHINESE);
}

TEST_F(MoveListTest, GamesOfOneTitleAreNumberedInTheBox) {
    theApp.StartNewGame(GAME_TYPE_SINGLE);
    theApp.StartNewGame(GAME_TYPE_SINGLE);
    const QComboBox& box = *Pane().GetGameCombo();
    // The first game of the start, then three more of the same players.
    ASSERT_EQ(box.count(), 4);
    const QString strTitle = box.itemText(0);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(box.itemText(i), strTitle + QStringLiteral("(第%1局)").arg(i + 1, 3, 10, QLatin1Char('0')));
    }
    EXPECT_EQ(box.currentIndex(), 3);
}

// Two records opened from their files are listed under their files' names beside the running game,
// and the list rules its cells off as a grid.
TEST_F(MoveListTest, OpenedRecordsAreListedUnderTheirOwnTitles) {
    QTemporaryDir folder;
    const QStringList names = {QStringLiteral("梅花谱"), QStringLiteral("Endgame study")};
    for (const QString& strName : names) {
        QFile file(folder.filePath(strName + QStringLiteral(".pgn")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Format \"ICCS\"]\n1. H2-E2 H9-G7\n");
    }
    const QComboBox& box = *Pane().GetGameCombo();
    const int nGames = box.count();
    for (const QString& strName : names) {
        CFileChooser chooser(folder.filePath(strName + QStringLiteral(".pgn")));
        theApp.OnOpenManual();
    }
    ASSERT_EQ(box.count(), nGames + 2);
    EXPECT_EQ(box.itemText(nGames).toStdString(), names[0].toStdString());
    EXPECT_EQ(box.itemText(nGames + 1).toStdString(), names[1].toStdString());
    EXPECT_EQ(box.currentIndex(), nGames + 1);

    // The line between the first two columns of the start row is drawn in the grid's colour.
    ASSERT_EQ(List().topLevelItemCount(), 3);
    const QRect cell = List().visualRect(List().model()->index(0, CChessManualWnd::ColRound));
    const QImage shown = List().viewport()->grab().toImage();
    const QRgb grid = List().palette().color(QPalette::Mid).rgb();
    EXPECT_EQ(shown.pixel(cell.right(), cell.center().y()), grid);
    EXPECT_EQ(shown.pixel(cell.center().x(), cell.bottom()), grid);
}

// A record whose last move carries a comment of 200,000 letters without a blank opens with that move
// chosen: the box lays out only the part it shows, so the window answers at once; the comment is there
// whole, and what the user types, at its end or across a place where the box cut it, goes into it whole.
TEST_F(MoveListTest, ALongCommentWithoutBlanksShowsAtOnceAndIsKeptWhole) {
    QTemporaryDir folder;
    const QString strLetters(200000, QLatin1Char('a'));
    const QString strRecord = folder.filePath(QStringLiteral("long comment.pgn"));
    QFile file(strRecord);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Format \"ICCS\"]\n1. H2-E2 H9-G7 {" + strLetters.toLatin1() + "} *\n");
    file.close();
    {
        CFileChooser chooser(strRecord);
        theApp.OnOpenManual();
    }
    ASSERT_EQ(List().topLevelItemCount(), 3);
    ASSERT_EQ(List().currentItem(), List().topLevelItem(2));
    CCommentEdit& box = *Pane().GetComment();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.repaint();
    EXPECT_EQ(box.Comment().size(), strLetters.size());
    EXPECT_EQ(box.Comment(), strLetters);
    int nLaidOut = 0;
    for (QTextBlock block = box.document()->firstBlock(); block.isValid(); block = block.next()) {
        nLaidOut += block.layout()->lineCount() > 0 ? block.length() : 0;
    }
    EXPECT_LT(nLaidOut, 4 * CCommentEdit::kPieceLength) << "the box laid out what it does not show";

    const CChessManualData* pRecord = theManualList.GetLast();
    ASSERT_NE(pRecord, nullptr);
    const auto comment = [pRecord] { return pRecord->GetMoveEntry(1).GetComment(); };
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("!"));
    EXPECT_EQ(comment(), strLetters + QLatin1Char('!'));
    // Backspace at the start of the second piece takes the letter before it; Delete at the end of the first
    // piece the letter after it; Enter there breaks the line.
    QTextCursor cursor(box.document()->firstBlock().next());
    box.setTextCursor(cursor);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(comment().size(), strLetters.size());
    cursor = QTextCursor(box.document()->firstBlock());
    cursor.movePosition(QTextCursor::EndOfBlock);
    box.setTextCursor(cursor);
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(comment().size(), strLetters.size() - 1);
    QTest::keyClick(&box, Qt::Key_Return);
    const qsizetype nBreak = comment().indexOf(QLatin1Char('\n'));
    EXPECT_GT(nBreak, 0);
    EXPECT_EQ(comment().remove(QLatin1Char('\n')), QString(strLetters.size() - 2, QLatin1Char('a')) + QLatin1Char('!'));
    // What the user copies across a place where the box cut the line is one line.
    cursor = QTextCursor(box.document()->lastBlock());
    cursor.movePosition(QTextCursor::PreviousBlock, QTextCursor::KeepAnchor, 2);
    box.setTextCursor(cursor);
    box.copy();
    const QString strCopied = QGuiApplication::clipboard()->text();
    EXPECT_GT(strCopied.size(), CCommentEdit::kPieceLength);
    EXPECT_EQ(strCopied.count(QLatin1Char('a')), strCopied.size()) << "the copy holds breaks the user never made";
}

}  // namespace
