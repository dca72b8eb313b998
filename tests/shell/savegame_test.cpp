// Saving the game under a name that the user types into the file dialog.
#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/utils.h"
#include "shell/mainfrm.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class SaveGameTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(Start());
    }

    // Runs Save As, types the name into the dialog as a user does and presses its Save button.
    void SaveAs(const QString& strTyped) {
        QTimer typist;
        QObject::connect(&typist, &QTimer::timeout, [&] {
            auto* pDialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (pDialog == nullptr || pDialog->property("named").toBool()) {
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
        Frame().RunCommand(ID_GAME_SAVE_AS);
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

}  // namespace
