#include "shellfixture.h"

#include "board/moravelview.h"
#include "infoflood.h"
#include "panes/thinkdetailwnd.h"
#include "shell/mainfrm.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

// An engine that prints "info" lines as fast as its pipe takes them, read by a reader thread and
// shown by the window line by line, while the mouse moves over the board: every move gets through,
// and the lines keep coming.
TEST_F(ShellTest, AFloodOfInfoLinesLeavesTheMouseItsTurn) {
    ASSERT_TRUE(Start());
    QTemporaryDir folder;
    testsupport::InfoFlood flood(Frame(), folder.filePath(QStringLiteral("flood.sh")));
    ASSERT_TRUE(flood.Started());

    testsupport::MouseMoveCount moves;
    View().installEventFilter(&moves);
    constexpr int kMoves = 50;
    for (int i = 0; i < kMoves; ++i) {
        const QPointF pt(100 + i, 100);
        QCoreApplication::postEvent(&View(), new QMouseEvent(QEvent::MouseMove, pt, View().mapToGlobal(pt),
                                                             Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        ASSERT_TRUE(WaitFor([&] { return moves.nArrived == i + 1; })) << "move " << i;
    }
    const int nAfterMoves = flood.Lines();
    EXPECT_TRUE(WaitFor([&] { return flood.Lines() >= nAfterMoves + 500; }));
    View().removeEventFilter(&moves);
    flood.Stop();
    EXPECT_GT(Frame().GetThinkDetailWnd()->GetList()->topLevelItemCount(), 0);
}

}  // namespace
