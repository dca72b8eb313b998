// The engine killed under a running window: started again with its handshake when the user moves, and
// the next new game finds it ready.

#include "shellfixture.h"

#include "base/resourceids.h"
#include "base/settings.h"
#include "board/moravelview.h"
#include "controls/controlid.h"
#include "dialogs/newgametypedlg.h"
#include "engines/engine.h"
#include "game/moravelapp.h"
#include "programprocesses.h"
#include "rules/myposition.h"
#include "shell/mainfrm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

constexpr int kOkButton = 1;

constexpr int Square(char file, int rank) {
    return (12 - rank) * 16 + (file - 'a') + 3;
}

// The user's hand on the new-game flow: OK in the new-game dialog, Cancel in the offer to save.
void AnswerNewGameDialogs() {
    QWidget* pModal = QApplication::activeModalWidget();
    if (auto* pChooser = qobject_cast<QFileDialog*>(pModal)) {
        pChooser->reject();
    } else if (auto* pNewGame = qobject_cast<CNewGameTypeDlg*>(pModal)) {
        for (QPushButton* pButton : pNewGame->findChildren<QPushButton*>()) {
            if (GetControlId(pButton) == kOkButton) {
                QTest::mouseClick(pButton, Qt::LeftButton);
                return;
            }
        }
    }
}

}  // namespace

TEST_F(ShellTest, AnEngineKilledBeforeTheFirstMoveAnswersItAndTheNextNewGameIsReadyAtOnce) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(ResizeFrame(QSize(1600, 1100)));
    CEngine* pEngine = theApp.m_pDefaultEngine;
    ASSERT_NE(pEngine, nullptr);
    ASSERT_TRUE(testsupport::KillProgram(pEngine->GetParam().m_strPath));
    ASSERT_TRUE(WaitFor([&] { return !pEngine->IsOpen(); }, 5000));

    theSettings.piece.pieceMoveStyle = CMoravelView::ClickClick;
    QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square('h', 2)));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, PointOf(View(), Square('e', 2)));
    ASSERT_TRUE(WaitFor([] { return g_position.GetMoveCount() >= 2; }, 30000));
    EXPECT_TRUE(pEngine->IsInitialized());

    CBoxAnswerer answerer(Qt::Key_Y, Qt::AltModifier);
    QTimer hand;
    QObject::connect(&hand, &QTimer::timeout, &AnswerNewGameDialogs);
    hand.start(20);
    QElapsedTimer newGame;
    newGame.start();
    EXPECT_TRUE(Frame().RunCommand(ID_GAME_NEW));
    const qint64 nReadyMs = newGame.elapsed();
    hand.stop();
    std::printf("new game after the restart ready in %lld ms\n", static_cast<long long>(nReadyMs));
    RecordProperty("new_game_ready_ms", static_cast<int>(nReadyMs));
    EXPECT_EQ(g_position.GetMoveCount(), 0);
    EXPECT_EQ(theApp.m_gameState, GAME_STATE_PLAYING);
    EXPECT_TRUE(pEngine->IsInitialized());
}
