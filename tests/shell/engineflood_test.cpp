#include "shellfixture.h"

#include "board/moravelview.h"
#include "engines/engine.h"
#include "engines/enginereply.h"
#include "game/enginereader.h"
#include "game/moravelapp.h"
#include "panes/thinkdetailwnd.h"
#include "shell/mainfrm.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTreeWidget>

#include <atomic>

namespace {

// Counts the mouse moves that reach the board.
class MouseMoves : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            ++nArrived;
        }
        return QObject::eventFilter(watched, event);
    }
    int nArrived = 0;
};

// An engine that prints "info" lines as fast as its pipe takes them, read by a reader thread and
// shown by the window line by line, while the mouse moves over the board: every move gets through,
// and the lines keep coming.
TEST_F(ShellTest, AFloodOfInfoLinesLeavesTheMouseItsTurn) {
    ASSERT_TRUE(Start());
    QTemporaryDir folder;
    const QString strFlood = folder.filePath(QStringLiteral("flood.sh"));
    {
        QFile script(strFlood);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(
            "#!/bin/sh\ni=0\nwhile :; do i=$((i + 1)); echo \"info depth $i score 31 time 250 nodes 1000000 pv h2e2 "
            "h9g7\"; done\n");
    }
    QFile::setPermissions(strFlood, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // This reader alone reads the pipes while it runs: the pipe library keeps one line buffer for all.
    CReaderHold hold(theApp.GetReader());
    CEngine engine(strFlood);
    ASSERT_TRUE(engine.Open());
    CEngineReply reply;
    std::atomic<int> nLines = 0;
    CEngine* pFlood = &engine;
    CEngine* pNone = nullptr;
    CEngineReader reader;
    reader.Start(
        pFlood, pNone,
        [&](CEngine*, const char* pszLine, const CSearchRequest*) {
            if (reply.Parse(pszLine) == CEngineReply::REPLY_INFO) {
                Frame().ShowEngineInfo(reply.GetInfo(), true);
                ++nLines;
            }
        },
        [](CEngine*) {});

    MouseMoves moves;
    View().installEventFilter(&moves);
    constexpr int kMoves = 50;
    for (int i = 0; i < kMoves; ++i) {
        const QPointF pt(100 + i, 100);
        QCoreApplication::postEvent(&View(), new QMouseEvent(QEvent::MouseMove, pt, View().mapToGlobal(pt),
                                                             Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        ASSERT_TRUE(WaitFor([&] { return moves.nArrived == i + 1; })) << "move " << i;
    }
    const int nAfterMoves = nLines;
    EXPECT_TRUE(WaitFor([&] { return nLines >= nAfterMoves + 500; }));
    View().removeEventFilter(&moves);
    reader.Stop();
    engine.Close();
    EXPECT_GT(Frame().GetThinkDetailWnd()->GetList()->topLevelItemCount(), 0);
}

}  // namespace
