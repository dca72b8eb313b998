// Saving the game under a name that the user types into the file dialog.
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "base/utils.h"
#include "game/moravelapp.h"
#include "panes/chessmanualwnd.h"
#include "panes/commentedit.h"
#include "records/chessmanuallist.h"
#include "records/pgnfile.h"
#include "records/textencoding.h"
#include "shell/mainfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

namespace {

class SaveGameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // Runs Save As, types the name into the dialog as a user does and presses its Save button.
    void SaveAs(const QString& strTyped) { Save(ID_GAME_SAVE_AS, strTyped); }

    // Runs the command; the save dialog it opens is typed into once the condition holds.
    void Save(
        int nCommand, const QString& strTyped, const std::function<bool()>& ready = [] { return true; }) {
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr || pDialog->property("named").toBool() || !ready()) {
                return;
            }
            pDialog->setProperty("named", true);
            auto* pName = pDialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* pButtons = pDialog->findChild<QDialogButtonBox*>();
            if (pName == nullptr || pButtons == nullptr || pButtons->button(QDialogButtonBox::Save) == nullptr) {
                pDialog->reject();
                return;
            }
            pName->selectAll();
            QTest::keyClicks(pName, strTyped);
            pButtons->button(QDialogButtonBox::Save)->click();
        });
        typist.start(20);
        Frame().RunCommand(nCommand);
    }

    // Runs the action and cancels any file dialog it opens; whether one opened.
    static bool ClosesAnySaveDialog(const std::function<void()>& action) {
        bool bAsked = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); pDialog != nullptr) {
                bAsked = true;
                pDialog->reject();
            }
        });
        closer.start(20);
        action();
        return bAsked;
    }
};

// A name typed without an extension is saved as a record file, which the records folder's filter shows;
// the dialog asks about overwriting the file that will be written.
TEST_F(SaveGameTest, ANameTypedWithoutTheExtensionIsSavedAsARecord) {
    const QDir records(theUtils.GetManualsDir());
    struct Case {
        const char* typed;
        const char* written;
    };
    for (const Case& c : {Case{"first", "first.pgn"}, Case{"second.pgn", "second.pgn"}}) {
        CBoxAnswerer answerer;
        SaveAs(QString::fromLatin1(c.typed));
        EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("棋谱文件已保存。")}) << c.typed;
        EXPECT_TRUE(records.exists(QString::fromLatin1(c.written))) << c.typed;
    }
    EXPECT_EQ(records.entryList({QStringLiteral("*.pgn")}, QDir::Files),
              (QStringList{QStringLiteral("first.pgn"), QStringLiteral("second.pgn")}));
    EXPECT_EQ(records.entryList(QDir::Files).size(), 2);

    CBoxAnswerer answerer;
    SaveAs(QStringLiteral("first"));
    ASSERT_EQ(answerer.Texts().size(), 2);
    EXPECT_TRUE(answerer.Texts().front().contains(QStringLiteral("first.pgn")))
        << answerer.Texts().front().toStdString();
    EXPECT_EQ(answerer.Texts().back(), QStringLiteral("棋谱文件已保存。"));
}

// A record opened from a file and annotated is saved back to its own file by Save, with the note and
// everything it held before.
TEST_F(SaveGameTest, AnOpenedRecordAnnotatedIsSavedBackToItsOwnFile) {
    QTemporaryDir folder;
    const QString strPath = folder.filePath(QStringLiteral("梅花谱.pgn"));
    const QString original = QStringLiteral(
        "[Event \"象棋公开赛\"]\r\n[Round \"3\"]\r\n[Red \"郑石\"]\r\n[Black \"毛叶\"]\r\n"
        "[Result \"1-0\"]\r\n{开局}\r\n  1. 炮二平五 马８进７ \r\n  2. 马二进三 车９平８ \r\n  3. 车一平二 {出车} "
        "\r\n");
    {
        QFile file(strPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EncodeGb18030(original));
    }
    {
        CBoxAnswerer answerer;
        CFileChooser chooser(strPath);
        Frame().RunCommand(ID_GAME_OPEN);
    }
    auto& list = *Frame().GetChessManualWnd()->GetMoveList();
    ASSERT_EQ(list.topLevelItemCount(), 6);
    list.setCurrentItem(list.topLevelItem(5));  // the fifth move
    QTest::keyClick(Frame().GetChessManualWnd()->GetComment(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Frame().GetChessManualWnd()->GetComment(), QStringLiteral(" at once"));
    list.setCurrentItem(list.topLevelItem(0));

    const QStringList records = QDir(theUtils.GetManualsDir()).entryList(QDir::Files);
    CBoxAnswerer answerer;
    const bool bAsked = ClosesAnySaveDialog([&] { Frame().RunCommand(ID_GAME_SAVE); });
    EXPECT_FALSE(bAsked);  // the record has its file
    EXPECT_EQ(answerer.Texts(), QStringList{QStringLiteral("Pgn file was saved successfully.")});
    EXPECT_EQ(QDir(theUtils.GetManualsDir()).entryList(QDir::Files), records);

    CPgnFile saved;
    ASSERT_TRUE(saved.Load(strPath));
    const CChessManualData& record = saved.GetManualData();
    const CManualInfo& info = record.GetManualInfo();
    EXPECT_EQ(info.GetText(INFO_EVENT), QStringLiteral("象棋公开赛"));
    EXPECT_EQ(info.GetText(INFO_ROUND), QStringLiteral("3"));
    EXPECT_EQ(info.GetText(INFO_RED), QStringLiteral("郑石"));
    EXPECT_EQ(info.GetText(INFO_BLACK), QStringLiteral("毛叶"));
    EXPECT_EQ(info.GetComment(), QStringLiteral("开局"));
    EXPECT_EQ(record.GetResult(), RESULT_RED_WINS);
    ASSERT_EQ(record.GetMoveCount(), 5);
    EXPECT_EQ(record.GetMoveEntry(4).GetComment(), QStringLiteral("出车 at once"));
    EXPECT_TRUE(record.GetMoveEntry(4).HasSquares());
}

// Save pressed while the engine is to move: the engine mates, the game ends and the next one begins
// while the dialog is open. The file holds the game that Save was pressed for, and the path is that
// game's: the new game has none, so that its own Save asks again.
TEST_F(SaveGameTest, AGameSavedAfterTheNextOneBeganIsTheOneSaved) {
    theSettings.other.autoNewgame = 1;
    theSettings.engine.usingOpenbook = 0;
    // Black to move mates at once: a rook to the red king's rank, the other rook holds the rank above.
    const QString strFen = QStringLiteral("4k4/9/9/9/8r/9/9/9/r8/3K5 b - - 0 1");
    QGuiApplication::clipboard()->setText(strFen);
    Frame().RunCommand(ID_POSITION_PASTE);
    const CChessManualData* pFirst = theApp.GetGameRecord();
    ASSERT_NE(pFirst, nullptr);

    CBoxAnswerer answerer;
    Save(ID_GAME_SAVE, QStringLiteral("mated"),
         [&] { return theApp.GetGameRecord() != pFirst && theApp.m_gameState == GAME_STATE_PLAYING; });
    theSettings.other.autoNewgame = 0;
    EXPECT_TRUE(answerer.Texts().contains(QStringLiteral("棋谱文件已保存。")))
        << answerer.Texts().join(u'|').toStdString();

    const QString strSaved = QDir(theUtils.GetManualsDir()).filePath(QStringLiteral("mated.pgn"));
    CPgnFile saved;
    ASSERT_TRUE(saved.Load(strSaved));
    const CChessManualData& record = saved.GetManualData();
    EXPECT_EQ(record.GetResult(), RESULT_BLACK_WINS);
    ASSERT_EQ(record.GetMoveCount(), 1);
    EXPECT_EQ(record.GetStartFen(), QStringLiteral("4k4/9/9/9/8r/9/9/9/r8/3K5 b"));
    EXPECT_FALSE(record.GetManualInfo().GetText(INFO_RED).isEmpty());
    EXPECT_EQ(pFirst->GetFilePath(), strSaved);
    EXPECT_TRUE(theApp.GetGamePath().isEmpty());

    // Ctrl+S on the new game asks where, and the finished game's file stays as it was.
    const QByteArray bytes = [&] {
        QFile file(strSaved);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    EXPECT_TRUE(ClosesAnySaveDialog([&] { Frame().RunCommand(ID_GAME_SAVE); }));
    QFile file(strSaved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

}  // namespace
